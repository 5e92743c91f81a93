/*
 * Builds a unit from loaded templates and then runs its motions, held items, hair, face and
 * attached effects. The static address functions list what to load in a fixed order, and
 * AssembleRest reads the same list by position to attach weapons, attack effect and tools to the
 * joints. PlayAnimation is the centre afterwards: it picks the layer, swaps the face texture and
 * the held item, sets the speed and hands the motion to Actor, and its completion puts the held
 * item right for the state the animator is then in. Callbacks that may arrive late check a weak
 * pointer before they touch the unit.
 */
#include "actors/UnitActor.h"

#include <algorithm>

#include "actors/UnitFx.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/util/UtilsDelay.h"
#include "model/master/MasterVO.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace Quillmere::Voranth2::Common {

using Core::AssetAddressPaths;
using Platform::Ref;
using Platform::SceneObject;
using S = UnitConstants::AnimState;

namespace {
// Holds the one asset loader shared by the units, apart from any instance.
struct Shared {
    std::unique_ptr<Core::AssetLoader> loader;
};
Shared& Statics() {
    static Shared s;
    return s;
}
}  // namespace

// A role missing here is handled in RoleEffectAddress, which falls back to a default address.
const std::map<VO::Role, std::string>& UnitActor::effectDictionary() {
    static const std::map<VO::Role, std::string> table{
        {VO::Role::sword, "e_1040101"},      {VO::Role::knuckle, "e_1040107"}, {VO::Role::twin_sword, "e_1040103"},
        {VO::Role::spear, "e_1040102"},      {VO::Role::axe, "e_1040104"},     {VO::Role::bow, "e_1040108"},
        {VO::Role::fan, "e_1040105"},        {VO::Role::ring, "e_1040106"}};
    return table;
}

// Weapons that come as two different models, right and left. The list is consulted only for the
// knuckle and twin_sword roles.
const std::vector<std::string>& UnitActor::PairWeapon() {
    static const std::vector<std::string> list{"wp_1040", "wp_1050", "wp_1070", "wp_1090", "wp_1130", "wp_1235",
                                               "wp_2070", "wp_2100", "wp_3040", "wp_6130", "wp_8010", "wp_en_pc_8000"};
    return list;
}

Core::AssetLoader& UnitActor::assetLoader() {
    auto& s = Statics();
    // Made on first use, and again on the first use after ResetStatics, so a reference kept across
    // a reset would dangle.
    if (!s.loader) s.loader = std::make_unique<Core::AssetLoader>();
    return *s.loader;
}

void UnitActor::ResetStatics() { Statics().loader.reset(); }

// Splits one weapon name over two hands. With twin_sword, "wp_1040" gives "wp_1040_R" and
// "wp_1040_L", while a name outside PairWeapon goes unchanged into both. A bow goes to the left
// hand only, any other role to the right only, and the free hand gets BareHand, as an empty name
// does.
void UnitActor::GetWeaponNameLR(const std::string& wp_name, VO::Role role, std::string& rwp_name, std::string& lwp_name) {
    const std::string wp = wp_name.empty() ? BareHand : wp_name;
    rwp_name = wp;
    lwp_name = BareHand;
    if (role == VO::Role::knuckle || role == VO::Role::twin_sword) {
        lwp_name = wp;
        const auto& pairs = PairWeapon();
        if (std::find(pairs.begin(), pairs.end(), wp) != pairs.end()) {
            rwp_name = wp + "_R";
            lwp_name = wp + "_L";
        }
    } else if (role == VO::Role::bow) {
        rwp_name = BareHand;
        lwp_name = wp;
    }
}

std::string UnitActor::RoleEffectAddress(VO::Role role) {
    const auto& table = effectDictionary();
    auto it = table.find(role);
    if (it == table.end()) {
        // Unit rows may carry `all` (999); the model then shows the folder's empty effect.
        Platform::Log::Warning("[UnitActor] no role effect for role " + std::to_string(static_cast<int>(role)) +
                               "; the default effect stands in");
        return AssetAddressPaths::GetFxModelAssetAddress("");
    }
    return AssetAddressPaths::GetFxModelAssetAddress(it->second);
}

// The order is a contract with AssembleRest: body at 0, right and left weapon at 1 and 2, attack
// effect at 3, tools at 4 to 7. A new entry in the middle would shift what is built.
std::vector<std::string> UnitActor::PcAddresses(const std::string& pc_name, const std::string& wp_name, VO::Role role) {
    std::string r, l;
    GetWeaponNameLR(wp_name, role, r, l);
    return {AssetAddressPaths::GetPcModelAssetAddress(pc_name), AssetAddressPaths::GetWpModelAssetAddress(r),
            AssetAddressPaths::GetWpModelAssetAddress(l),       RoleEffectAddress(role),
            AssetAddressPaths::GetWpModelAssetAddress(PickAx),  AssetAddressPaths::GetWpModelAssetAddress(FishingRod),
            AssetAddressPaths::GetWpModelAssetAddress(Ax),      AssetAddressPaths::GetWpModelAssetAddress(Parasol)};
}

// Ends at index 3, so AssembleRest builds the attack effect but no tools.
std::vector<std::string> UnitActor::EnLumivaneAddresses(const std::string& en_name, const std::string& wp_name,
                                                        VO::Role role) {
    std::string r, l;
    GetWeaponNameLR(wp_name, role, r, l);
    return {AssetAddressPaths::GetEnModelAssetAddress(en_name), AssetAddressPaths::GetWpModelAssetAddress(r),
            AssetAddressPaths::GetWpModelAssetAddress(l), RoleEffectAddress(role)};
}

std::vector<std::string> UnitActor::EnemyAddresses(const std::string& en_name, const std::string& wp_name) {
    std::string r, l;
    // The fixed sword role puts the weapon in the right hand and BareHand in the left. With three
    // entries, neither effect nor tools are built.
    GetWeaponNameLR(wp_name, VO::Role::sword, r, l);
    return {AssetAddressPaths::GetEnModelAssetAddress(en_name), AssetAddressPaths::GetWpModelAssetAddress(r),
            AssetAddressPaths::GetWpModelAssetAddress(l)};
}

std::vector<std::string> UnitActor::NpcAddresses(const std::string& np_name) {
    std::string r, l;
    // An NPC brings no weapon name, so both hands are filled from BareHand; the list has the same
    // three places as an enemy's.
    GetWeaponNameLR(BareHand, VO::Role::knuckle, r, l);
    return {AssetAddressPaths::GetNpModelAssetAddress(np_name), AssetAddressPaths::GetWpModelAssetAddress(r),
            AssetAddressPaths::GetWpModelAssetAddress(l)};
}

// A missing template is logged and gives null. The callers here accept that, so a unit lacking one
// part is still assembled without it.
std::shared_ptr<SceneObject> UnitActor::Build(const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets,
                                              const std::string& address, const std::shared_ptr<SceneObject>& parent) {
    auto it = assets.find(address);
    if (it == assets.end() || !it->second) {
        Platform::Log::Error("[UnitActor] no template at " + address);
        return nullptr;
    }
    return it->second->Instantiate(parent);
}

void UnitActor::ScheduleNextFrame(std::function<void()> action) { Core::Util::Utils::NextFrameCall(std::move(action)); }

// Finishes a unit whose body already exists, as the joints are taken from it. The hand models come
// in ready made; the rest is built from positions 3 and up when the list is long enough.
std::shared_ptr<UnitActor> UnitActor::AssembleRest(
    const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets, const std::vector<std::string>& addresses,
    const std::shared_ptr<SceneObject>& right, const std::shared_ptr<SceneObject>& left) {
    auto self = std::static_pointer_cast<UnitActor>(shared_from_this());
    SetWeaponModel(right, left);
    if (addresses.size() > 3) {
        if (auto effect = Build(assets, addresses[3], GetJointRoot())) {
            // Hidden until PlayAnimation starts attack_normal.
            effect->SetActive(false);
            AttackEffect = effect;
        }
    }
    if (addresses.size() > 7) {
        // Same order as the addresses at 4 to 7; changing one without the other would put a wrong
        // model into a tool slot.
        Ref<SceneObject>* tools[] = {&ToolPickAx, &ToolFishingRod, &ToolAx, &ToolParasol};
        for (size_t i = 0; i < 4; ++i)
            if (auto tool = Build(assets, addresses[4 + i], GetJointHandR())) {
                tool->transform().setLocalPosition(glm::vec3(0.0f));
                *tools[i] = tool;
            }
    }
    // Comes after the tools are attached, because it hides them and leaves just the weapons
    // showing.
    SwitchWeapon();
    auto look = SceneObject::Create("LookAt", object());
    // A point half a unit above the unit's origin that moves with it as a child.
    look->transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    LookAt = look;
    if (auto animator = this->animator()) animator->keepAnimatorStateOnDisable = true;
    InitModel();
    return self;
}

void UnitActor::Awake() {
    Actor::Awake();
    std::weak_ptr<Component> weak = weak_from_this();
    for (const auto& r : GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true)) {
        // The handles are stored so that OnDestroy can drop the subscriptions; the weak pointer
        // covers a call that comes once the unit is gone.
        _visibility.push_back(r->onBecameVisible.Subscribe([this, weak] {
            if (!weak.expired()) IsVisible = true;
        }));
        _visibility.push_back(r->onBecameInvisible.Subscribe([this, weak] {
            if (!weak.expired()) IsVisible = false;
        }));
    }
    for (const auto& r : GetComponentsInChildren<Platform::Renderer>(true))
        for (const auto& m : r->materialInstances()) {
            // Keeps the materials whose shader name ends in "AdjustColor", the ones the hair
            // colour methods write to. A name with that word only at its start or middle does not
            // count. Just the renderers below the unit at this moment are gathered.
            if (!m || !m->shader()) continue;
            const std::string& shader = m->shader()->name();
            const std::string suffix = "AdjustColor";
            if (shader.size() >= suffix.size() && shader.compare(shader.size() - suffix.size(), suffix.size(), suffix) == 0)
                adjustMaterials.push_back(m);
        }
    actorFace = GetComponent<ActorFace>();
}

void UnitActor::OnDestroy() {
    Actor::OnDestroy();
    // Parts are destroyed one by one and their references cleared; a reference that no longer
    // resolves is simply reset.
    for (auto* r : {&WeaponR, &WeaponL, &AttackEffect, &ToolPickAx, &ToolFishingRod, &ToolAx, &ToolParasol, &LookAt}) {
        if (auto o = r->get()) Platform::Destroy(o);
        r->reset();
    }
    fxList.clear();
    adjustMaterials.clear();
    _visibility.clear();
    // Completions and weapon loads still under way test this flag, as the component may outlive
    // its destruction while something holds it.
    IsDestroyed = true;
}

// --- animation -------------------------------------------------------------------------------

void UnitActor::PlayAnimation(UnitConstants::AnimState animState, std::function<void()> callback) {
    PlayAnimation(UnitConstants::ToStringQuickly(animState), std::move(callback));
}

// Unknown names are refused before anything changes, so a bad request leaves layer, face and held
// item as they were.
void UnitActor::PlayAnimation(const std::string& requested, std::function<void()> callback) {
    if (IsDestroyed) return;
    if (!UnitConstants::IsStateName(requested)) {
        Platform::Log::Error("[UnitActor] \"" + requested + "\" is no animation state");
        return;
    }
    S state = UnitConstants::StringToState(requested);
    std::string motionName = requested;
    const int v = static_cast<int>(state);
    // States 30 to 33 play on the normal layer if the unit has motions there; every other state
    // uses LayerOfs.
    const std::string layer = HasNormalLayerMotion && v >= 30 && v <= 33 ? LayerNormal : LayerOfs;
    // Has to precede SwitchEquipment, which decides by the current layer.
    ChangeLayer(layer);
    if (faceTextures)
        if (auto face = actorFace.get()) face->SetTexture(faceTextures->GetTexture(layer));
    // idle2 is played as plain idle, but only after its own number has chosen the layer above.
    if (state == S::idle2) {
        state = S::idle;
        motionName = "idle";
    }
    SwitchEquipment(motionName);
    switch (state) {
        case S::idle: SetMovingAndSpeed(true, 0.0f); break;
        case S::walk: SetMovingAndSpeed(true, 0.3f); break;
        case S::run: SetMovingAndSpeed(true, 1.0f); break;
        // Leaves the moving flag and speed as the previous motion set them, unlike the default
        // case, which stops the unit.
        case S::attack_normal: Show(AttackEffect, true); break;
        default: SetMovingAndSpeed(false, 0.0f); break;
    }
    const bool wasAttack = state == S::attack_normal;
    std::weak_ptr<Component> weak = weak_from_this();
    auto completion = [this, weak, wasAttack, callback = std::move(callback)] {
        if (weak.expired() || IsDestroyed) return;
        // The held item follows the state the animator is in now, not the one requested, since it
        // may have moved on by itself.
        if (auto animator = this->animator()) {
            const auto now = Torv::ActorUtil::HashToState(animator->GetCurrentAnimatorStateInfo(currentLayer).shortNameHash);
            // The "Normal" layer (index 0) is always bare-handed; elsewhere an unknown state keeps what is held.
            if (currentLayer == 0)
                SwitchBareHand();
            else if (now && UnitConstants::IsStateName(*now))
                SwitchEquipment(*now);
        }
        if (wasAttack) Show(AttackEffect, false);
        // Called last, so an attack started from the callback keeps its effect: the hiding above
        // is already done.
        if (callback) callback();
    };
    Actor::PlayAnimation(motionName, std::move(completion));
}

void UnitActor::PlayAnimationUnscaledTime(UnitConstants::AnimState animState) {
    // An inactive object is switched on first, so that the animator has an active object to run
    // on.
    if (auto o = object(); o && !o->activeSelf()) o->SetActive(true);
    // Lets the motion run while game time is stopped. The mode belongs to the animator, not to
    // this single motion, so it stays set afterwards.
    if (auto animator = this->animator()) animator->updateMode = Platform::Animator::UpdateMode::UnscaledTime;
    PlayAnimation(animState, nullptr);
}

void UnitActor::SetAnimationSpeed(float speed) {
    if (auto animator = this->animator()) animator->speed = speed;
}

void UnitActor::Show(const Ref<SceneObject>& o, bool show) const {
    if (auto p = o.get()) p->SetActive(show);
}

// Compares the addresses of the member references, not the objects they point to, so callers must
// pass the members themselves. AttackEffect is not among the six; PlayAnimation shows and hides
// it.
void UnitActor::ShowOnly(std::initializer_list<const Ref<SceneObject>*> shown) {
    for (const Ref<SceneObject>* r : {&WeaponR, &WeaponL, &ToolPickAx, &ToolFishingRod, &ToolAx, &ToolParasol})
        Show(*r, std::find(shown.begin(), shown.end(), r) != shown.end());
}

void UnitActor::SwitchWeapon() { ShowOnly({&WeaponR, &WeaponL}); }
void UnitActor::SwitchPickAx() { ShowOnly({&ToolPickAx}); }
void UnitActor::SwitchFishingRod() { ShowOnly({&ToolFishingRod}); }
void UnitActor::SwitchAx() { ShowOnly({&ToolAx}); }
void UnitActor::SwitchParasol() { ShowOnly({&ToolParasol}); }
void UnitActor::SwitchBareHand() { ShowOnly({}); }

void UnitActor::SwitchEquipment(const std::string& motionName) {
    // Layer 0 overrides the motion name: hands are empty there even for a tool state.
    if (currentLayer == 0) {
        SwitchBareHand();
        return;
    }
    // An unknown name keeps whatever is held.
    if (!UnitConstants::IsStateName(motionName)) return;
    const S state = UnitConstants::StringToState(motionName);
    const int v = static_cast<int>(state);
    // The tool states are tested before the range 14 to 29, so a tool state inside that range
    // would still show its tool. States outside both groups show the weapons.
    if (state == S::mine)
        SwitchPickAx();
    else if (state == S::fish)
        SwitchFishingRod();
    else if (state == S::fell)
        SwitchAx();
    else if (state == S::umbrella_lp)
        SwitchParasol();
    else if (v >= 14 && v <= 29)
        SwitchBareHand();
    else
        SwitchWeapon();
}

// --- weapons ---------------------------------------------------------------------------------

Platform::Promise<void> UnitActor::ChangeWeaponModel(const std::string& wp_name) {
    Platform::Promise<void> promise;
    std::string r, l;
    // Uses the unit's present role, so the same name may fill other hands on another unit.
    GetWeaponNameLR(wp_name, role, r, l);
    const std::vector<std::string> addresses{AssetAddressPaths::GetWpModelAssetAddress(r),
                                             AssetAddressPaths::GetWpModelAssetAddress(l)};
    std::weak_ptr<Component> weak = weak_from_this();
    assetLoader().LoadAssets<Platform::TemplateAsset>(
        addresses, [this, weak, promise, addresses](const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets) {
            // The load can end after the unit has gone; the promise is then rejected so that a
            // waiting caller still gets an answer.
            if (weak.expired() || IsDestroyed) {
                promise.Reject(std::make_exception_ptr(std::runtime_error("the unit is gone")));
                return;
            }
            // Both hands may share one address, as with a pair weapon outside PairWeapon; each
            // Build call makes its own object from the one loaded template.
            auto right = Build(assets, addresses[0], nullptr);
            auto left = Build(assets, addresses[1], nullptr);
            // Must run before SetWeaponModel, which overwrites the references; the old models
            // would otherwise stay in the hands with nothing pointing to them.
            DestroyWeaponModel();
            SetWeaponModel(right, left);
            promise.Resolve();
        });
    return promise;
}

void UnitActor::SetWeaponModel(const std::shared_ptr<SceneObject>& weaponR, const std::shared_ptr<SceneObject>& weaponL) {
    auto place = [](const std::shared_ptr<SceneObject>& weapon, const std::shared_ptr<SceneObject>& hand) {
        if (!weapon || !hand) return;
        // Parented without keeping the world position, then moved to the joint's origin, so the
        // weapon sits in the hand wherever it was created. If weapon or joint is missing, this
        // step is skipped.
        weapon->SetParent(hand, false);
        weapon->transform().setLocalPosition(glm::vec3(0.0f));
    };
    place(weaponR, GetJointHandR());
    place(weaponL, GetJointHandL());
    WeaponR = weaponR;
    WeaponL = weaponL;
}

void UnitActor::DestroyWeaponModel() {
    for (auto* r : {&WeaponR, &WeaponL}) {
        if (auto o = r->get()) Platform::Destroy(o);
        r->reset();
    }
}

// --- hair and face ---------------------------------------------------------------------------

void UnitActor::SetHairColor(const glm::vec4& color) {
    for (const auto& m : adjustMaterials) {
        // The float and the keyword are switched together here, and ResetHairColor turns both
        // back.
        m->SetFloat(AdjustColor, 1.0f);
        m->EnableKeyword(AdjustColorKeyWord);
        m->SetColor(HairColor, color);
    }
}

void UnitActor::ResetHairColor() {
    for (const auto& m : adjustMaterials) {
        m->SetFloat(AdjustColor, 0.0f);
        m->DisableKeyword(AdjustColorKeyWord);
    }
}

void UnitActor::UpdateHairColor(int hair_color_code) {
    // Repeated calls with the code in use cost nothing and leave the materials alone.
    if (hair_color_code == current_hair_color_code) return;
    current_hair_color_code = hair_color_code;
    // Zero and negative codes mean no tint, so no master row is looked up.
    if (hair_color_code <= 0) {
        ResetHairColor();
        return;
    }
    if (!VO::MasterVO::Instance()) return;
    if (auto row = VO::MasterVO::GetUnitHairColorMasterVO(hair_color_code)) SetHairColor(row->color);
}

void UnitActor::SetFacial(UnitConstants::Facial facial) {
    if (!faceTextures) return;
    auto face = actorFace.get();
    if (!face) return;
    if (facial == UnitConstants::Facial::normal) {
        // Going back to normal frees the texture offset and returns to the texture of the layer
        // being played.
        face->UnLockTextureOffset();
        face->SetTexture(faceTextures->GetTexture(currentLayerName));
        return;
    }
    face->SetTexture(faceTextures->GetTexture(LayerNormal));
    // Other expressions are cells of the normal layer's texture, picked by a locked offset. The
    // lookup throws for a facial that has no entry in the dictionary.
    const auto& uv = UnitConstants::FacialUVDictionary().at(facial);
    face->LockTextureOffset(uv.x, uv.y);
}

// --- effects and the rest --------------------------------------------------------------------

void UnitActor::AddFx(const std::shared_ptr<UnitFx>& fx) {
    if (!fx) return;
    // Adding the same effect twice keeps one entry. The list holds weak pointers, so it does not
    // keep an effect alive.
    for (const auto& w : fxList)
        if (w.lock() == fx) return;
    fxList.push_back(fx);
}

void UnitActor::RemoveFx(const UnitFx* fx) {
    fxList.erase(std::remove_if(fxList.begin(), fxList.end(),
                                [fx](const std::weak_ptr<UnitFx>& w) {
                                    // Expired entries are cleared along the way. This also covers
                                    // an effect with no owners left: its entry can no longer be
                                    // locked and goes without a pointer match.
                                    auto p = w.lock();
                                    return !p || p.get() == fx;
                                }),
                 fxList.end());
}

// Returns owning pointers in a new list, so the loops over it are not disturbed if switching an
// effect changes fxList.
std::vector<std::shared_ptr<UnitFx>> UnitActor::attachedFx() const {
    std::vector<std::shared_ptr<UnitFx>> out;
    for (const auto& w : fxList)
        if (auto p = w.lock(); p && !p->destroyed()) out.push_back(p);
    return out;
}

void UnitActor::SetActiveFx(bool active) {
    for (const auto& fx : attachedFx())
        if (auto o = fx->object()) o->SetActive(active);
}

void UnitActor::SetVisibleFx(bool visible) {
    // Only the renderers are switched; the effect's object stays active, unlike in SetActiveFx.
    for (const auto& fx : attachedFx())
        for (const auto& r : fx->GetComponentsInChildren<Platform::Renderer>(true)) r->setEnabled(visible);
}

void UnitActor::ChangeQuality(int bonesPerVertex) {
    quality = bonesPerVertex;
    // Reaches the meshes attached at the time of the call; the value is also kept in quality.
    for (const auto& mesh : GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true)) mesh->bonesPerVertex = bonesPerVertex;
}

void UnitActor::ColliderEnabled(bool enabled) {
    for (const auto& c : GetComponentsInChildren<Platform::Collider>(true)) c->setEnabled(enabled);
}

// Takes over the placement, footprint, shadow and targeting settings only. Models, held items,
// hair, face and effects stay this unit's own.
void UnitActor::Copy(const UnitActor& from) {
    baseOffset = from.baseOffset;
    useFootPrint = from.useFootPrint;
    ShadowSize = from.ShadowSize;
    GroupTargetCenter = from.GroupTargetCenter;
    GroupTargetRadius = from.GroupTargetRadius;
}

}  // namespace Quillmere::Voranth2::Common
