/*
 * Builds a unit out of separately loaded templates and hands it over through a promise. Each
 * creation function turns names into an address list; Load fetches that batch, runs Setup on it,
 * applies an optional last step and settles the promise a frame later. Setup makes the model and
 * both weapons, puts a component of the requested type T on the model and leaves the remainder to
 * AssembleRest. Position in the address list is the contract between these steps, so the list
 * builders and Setup must agree on it.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "actors/Actor.h"
#include "actors/ActorFace.h"
#include "core/assets/AssetLoader.h"
#include "model/units/UnitConstants.h"
#include "platform/async/Promise.h"
#include "platform/content/TemplateAsset.h"

namespace Quillmere::Voranth2::Common {

class UnitFx;

// The 3D model of a unit as every screen shows it: loaded with its weapons, tools and role
// effect, animated by state name with automatic layer, face texture and held equipment,
// with hair colour, facial expressions and the unit effects attached to it.
class UnitActor : public Platform::Cloneable<UnitActor, Actor> {
public:
    static constexpr const char* BareHand = "bare_hand";
    static constexpr const char* PickAx = "wp_0010";
    static constexpr const char* FishingRod = "wp_0020";
    static constexpr const char* Ax = "wp_0030";
    static constexpr const char* Parasol = "wp_0100";
    static constexpr float DefaultShadowSize = 0.5f;
    static constexpr float DefaultGroupTargetCenter = 0.5f;
    static constexpr float DefaultGroupTargetRadius = 0.5f;
    static constexpr const char* AdjustColor = "_AdjustColor";
    static constexpr const char* AdjustColorKeyWord = "ADJUST_COLOR";
    static constexpr const char* HairColor = "_HairColor";

    // The values are positions in the address vectors: Model is 0, RightWeapon 1, LeftWeapon 2, up
    // to Parasol at 7. Setup reads the first three by plain number, so reordering entries means
    // changing Setup and the address builders together.
    enum class AssetPathIndex : int { Model = 0, RightWeapon, LeftWeapon, AttackEffect, PickAx, FisingRod, Ax, Parasol };

    static const std::map<VO::Role, std::string>& effectDictionary();
    static const std::vector<std::string>& PairWeapon();
    // The process-wide cache of model, weapon, tool and effect templates.
    static Core::AssetLoader& assetLoader();
    static void ResetStatics();

    // Template values.
    std::shared_ptr<const FaceTextures> faceTextures;
    float ShadowSize = DefaultShadowSize;
    float GroupTargetCenter = DefaultGroupTargetCenter;
    float GroupTargetRadius = DefaultGroupTargetRadius;
    bool HasNormalLayerMotion = false;

    bool IsVisible = false;
    bool IsDestroyed = false;
    Platform::Ref<Platform::SceneObject> WeaponR, WeaponL, AttackEffect;
    Platform::Ref<Platform::SceneObject> ToolPickAx, ToolFishingRod, ToolAx, ToolParasol;
    Platform::Ref<Platform::SceneObject> LookAt;
    // Weak, so the list keeps no effect alive; an entry can expire and has to be locked before
    // use. Effects enter through AddFx in UnitFx::Start and leave through RemoveFx in
    // UnitFx::OnDestroy.
    std::vector<std::weak_ptr<UnitFx>> fxList;
    std::vector<std::shared_ptr<Platform::Material>> adjustMaterials;
    int current_hair_color_code = 0;
    Platform::Ref<ActorFace> actorFace;

    UnitActor() = default;
    // Takes the base part and the template values only. Weapon and tool references, effects,
    // materials, face, hair colour code, quality and visibility hooks start at their defaults
    // instead of pointing at the source's parts. A new template value has to be added here, or
    // clones fall back to its default.
    UnitActor(const UnitActor& o)
        : Cloneable(o), faceTextures(o.faceTextures), ShadowSize(o.ShadowSize), GroupTargetCenter(o.GroupTargetCenter),
          GroupTargetRadius(o.GroupTargetRadius), HasNormalLayerMotion(o.HasNormalLayerMotion) {}

    // Uses only the x axis of the world scale, which fits uniform scaling: a ShadowSize of 0.5 on
    // a model at scale 2 gives 1.0.
    float ScaledShadowSize() const { return ShadowSize * transform().lossyScale().x; }
    float ScaledGroupTargetCenter() const { return GroupTargetCenter * transform().lossyScale().x; }
    float ScaledGroupTargetRadius() const { return GroupTargetRadius * transform().lossyScale().x; }

    // --- creation ---------------------------------------------------------------------
    template <class T = UnitActor>
    static Platform::Promise<std::shared_ptr<T>> Create(const std::string& pc_name, const std::string& wp_name,
                                                        VO::Role role, int hair_color_code);
    template <class T = UnitActor>
    static Platform::Promise<std::shared_ptr<T>> CreateEnLumivane(const std::string& en_name, const std::string& wp_name,
                                                                  VO::Role role);
    template <class T = UnitActor>
    static Platform::Promise<std::shared_ptr<T>> CreateEnemy(const std::string& en_name, const std::string& wp_name);
    template <class T = UnitActor>
    static Platform::Promise<std::shared_ptr<T>> CreateNpc(const std::string& np_name);

    // The addresses each creation loads, in AssetPathIndex order.
    static std::vector<std::string> PcAddresses(const std::string& pc_name, const std::string& wp_name, VO::Role role);
    static std::vector<std::string> EnLumivaneAddresses(const std::string& en_name, const std::string& wp_name,
                                                        VO::Role role);
    static std::vector<std::string> EnemyAddresses(const std::string& en_name, const std::string& wp_name);
    static std::vector<std::string> NpcAddresses(const std::string& np_name);
    // The role effect's address; a role outside 1 to 8 gets the effect folder's default.
    static std::string RoleEffectAddress(VO::Role role);

    // The synchronous part of Load, for assets already in hand. Returns null when the model can't
    // be built. Hiding the model and waiting a frame belong to Load, so a direct caller gets
    // neither.
    template <class T>
    static std::shared_ptr<T> Setup(const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets,
                                    const std::vector<std::string>& addresses);

    static void GetWeaponNameLR(const std::string& wp_name, VO::Role role, std::string& rwp_name, std::string& lwp_name);

    // --- animation ----------------------------------------------------------------------
    void PlayAnimation(UnitConstants::AnimState animState, std::function<void()> callback = nullptr);
    // Declaring PlayAnimation in this class hides inherited overloads of that name for calls made
    // through a UnitActor. The callback has no default here, unlike in the AnimState overload.
    void PlayAnimation(const std::string& motionName, std::function<void()> callback) override;
    void PlayAnimationUnscaledTime(UnitConstants::AnimState animState);
    void SetAnimationSpeed(float speed);

    void SwitchEquipment(const std::string& motionName);
    void SwitchWeapon();
    void SwitchPickAx();
    void SwitchFishingRod();
    void SwitchAx();
    void SwitchParasol();
    void SwitchBareHand();

    Platform::Promise<void> ChangeWeaponModel(const std::string& wp_name);
    void SetWeaponModel(const std::shared_ptr<Platform::SceneObject>& weaponR,
                        const std::shared_ptr<Platform::SceneObject>& weaponL);
    void DestroyWeaponModel();

    void UpdateHairColor(int hair_color_code);
    void SetHairColor(const glm::vec4& color);
    void ResetHairColor();
    void SetFacial(UnitConstants::Facial facial);

    void AddFx(const std::shared_ptr<UnitFx>& fx);
    void RemoveFx(const UnitFx* fx);
    std::vector<std::shared_ptr<UnitFx>> attachedFx() const;
    void SetActiveFx(bool active);
    void SetVisibleFx(bool visible);
    void ChangeQuality(int bonesPerVertex);
    int quality = 0;
    void ColliderEnabled(bool enabled);
    void Copy(const UnitActor& from);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const Platform::Ref<Platform::SceneObject>& o, bool show) const;
    void ShowOnly(std::initializer_list<const Platform::Ref<Platform::SceneObject>*> shown);
    // Loads the batch through the shared loader, runs `setup`, and resolves the frame after.
    template <class T>
    static Platform::Promise<std::shared_ptr<T>> Load(std::vector<std::string> addresses,
                                                      std::function<void(T&)> afterSetup);
    static std::shared_ptr<Platform::SceneObject> Build(const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets,
                                                        const std::string& address,
                                                        const std::shared_ptr<Platform::SceneObject>& parent);
    static void ScheduleNextFrame(std::function<void()> action);
    // The part of Setup that doesn't depend on T, which is why it needs no template. It runs on
    // the final component, after any replacement by a derived type.
    std::shared_ptr<UnitActor> AssembleRest(const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets,
                                            const std::vector<std::string>& addresses,
                                            const std::shared_ptr<Platform::SceneObject>& right,
                                            const std::shared_ptr<Platform::SceneObject>& left);

    std::vector<Platform::HookHandle> _visibility;
};

// --- templates ------------------------------------------------------------------------------

template <class T>
std::shared_ptr<T> UnitActor::Setup(const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets,
                                    const std::vector<std::string>& addresses) {
    static_assert(std::is_base_of_v<UnitActor, T>);
    auto model = Build(assets, addresses.at(0), nullptr);
    if (!model) return nullptr;
    // Weapons are made without a parent, and only once the model exists. A null weapon is passed
    // on as it is; a list shorter than three entries throws std::out_of_range from at().
    auto right = Build(assets, addresses.at(1), nullptr);
    auto left = Build(assets, addresses.at(2), nullptr);
    std::shared_ptr<UnitActor> actor = model->GetComponent<UnitActor>();
    // A template can carry its own UnitActor with its values set; a model without one gets the
    // defaults, such as a ShadowSize of 0.5.
    if (!actor) actor = model->AddComponent<UnitActor>();
    // For a derived T the order matters: Copy needs the old component alive, and the old one must
    // be gone before AssembleRest, or the model would carry two UnitActor components and a lookup
    // by that type could find the wrong one.
    if constexpr (!std::is_same_v<T, UnitActor>) {
        auto derived = model->AddComponent<T>();
        derived->Copy(*actor);
        Platform::DestroyImmediate(std::static_pointer_cast<Platform::Component>(actor));
        actor = derived;
    }
    // The cast is unchecked. It holds because actor is a T by now, as long as AssembleRest returns
    // that component or null.
    auto result = std::static_pointer_cast<T>(actor->AssembleRest(assets, addresses, right, left));
    return result;
}

template <class T>
Platform::Promise<std::shared_ptr<T>> UnitActor::Load(std::vector<std::string> addresses, std::function<void(T&)> afterSetup) {
    Platform::Promise<std::shared_ptr<T>> promise;
    // The callback keeps its own copy of the addresses because the asset map is sorted by key and
    // has lost the order Setup depends on.
    assetLoader().LoadAssets<Platform::TemplateAsset>(
        addresses, [promise, addresses, afterSetup](const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets) {
            std::shared_ptr<T> actor;
            // An exception from Setup becomes a rejection, so whoever waits on the promise learns
            // of it. An empty address list also ends here, which makes the at(0) in the message
            // below valid.
            try {
                actor = Setup<T>(assets, addresses);
            } catch (...) {
                promise.Reject(std::current_exception());
                return;
            }
            if (!actor) {
                promise.Reject(std::make_exception_ptr(std::runtime_error("no model at " + addresses.at(0))));
                return;
            }
            // The model stays inactive until the next frame, so afterSetup changes it before it is
            // shown.
            if (auto o = actor->object()) o->SetActive(false);
            if (afterSetup) afterSetup(*actor);
            // Holding a Ref instead of the shared_ptr lets the model be destroyed during the wait;
            // get() then gives null and the promise is rejected.
            Platform::Ref<T> ref(actor);
            ScheduleNextFrame([promise, ref] {
                auto a = ref.get();
                if (!a) {
                    promise.Reject(std::make_exception_ptr(std::runtime_error("the model was destroyed while assembled")));
                    return;
                }
                if (auto o = a->object()) o->SetActive(true);
                promise.Resolve(a);
            });
        });
    return promise;
}

template <class T>
Platform::Promise<std::shared_ptr<T>> UnitActor::Create(const std::string& pc_name, const std::string& wp_name, VO::Role role,
                                                        int hair_color_code) {
    // The hair colour is applied as the afterSetup step, while the model is still inactive. The
    // other creation functions pass nullptr and leave the colour as Setup made it.
    return Load<T>(PcAddresses(pc_name, wp_name, role), [hair_color_code](T& a) { a.UpdateHairColor(hair_color_code); });
}

template <class T>
Platform::Promise<std::shared_ptr<T>> UnitActor::CreateEnLumivane(const std::string& en_name, const std::string& wp_name,
                                                                  VO::Role role) {
    return Load<T>(EnLumivaneAddresses(en_name, wp_name, role), nullptr);
}

template <class T>
Platform::Promise<std::shared_ptr<T>> UnitActor::CreateEnemy(const std::string& en_name, const std::string& wp_name) {
    return Load<T>(EnemyAddresses(en_name, wp_name), nullptr);
}

template <class T>
Platform::Promise<std::shared_ptr<T>> UnitActor::CreateNpc(const std::string& np_name) {
    return Load<T>(NpcAddresses(np_name), nullptr);
}

}  // namespace Quillmere::Voranth2::Common
