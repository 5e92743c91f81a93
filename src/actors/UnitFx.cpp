/*
 * Creates particle effects from templates, places them in the scene and ties their sound and
 * registration to their lifetime. The Create overloads obtain a template, instantiate it and pass
 * it to Setup, which parents and places the instance, adds the component, fills its fields and
 * then runs the caller's callback. Start registers the effect with a unit and begins its sound,
 * and OnDestroy undoes both. Both read fxName, so Setup has to set it before Start and it must
 * stay the same until the end. Single effects also schedule their own destruction in Start.
 */
#include "actors/UnitFx.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "actors/UnitActor.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "platform/async/UnhandledError.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/DelayedDestroy.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Common {

using Platform::SceneObject;

namespace {

// A renderer takes the "Transparent" layer; an object without one ends its branch.
void SetSortingLayer(const std::shared_ptr<SceneObject>& o) {
    auto r = o->GetComponent<Platform::Renderer>();
    if (!r) return;
    r->sortingLayerName = "Transparent";
    for (const auto& child : o->children()) SetSortingLayer(child);
}

// The name "hit" with the effect "spark" gives "hit(spark)".
std::string ObjectName(const std::string& name, const std::string& fxName) { return name + "(" + fxName + ")"; }

}  // namespace

// Looks up the address and passes `done` to the scene's asset loader. Without a scene loader
// `done` is dropped uncalled, so no effect is made.
void UnitFx::LoadTemplate(const std::string& fxName, std::function<void(const std::shared_ptr<Platform::TemplateAsset>&)> done) {
    const std::string address = Core::AssetAddressPaths::GetFxModelAssetAddress(fxName);
    // An effect without its own template shows nothing; said once per name.
    static constexpr std::string_view fallback = "/NullEffect";
    // Asking for NullEffect by name is no cause for a warning, hence the first test; substr(1)
    // drops the slash. The size test must come before compare: for an address of 8 characters, 8
    // minus 11 would wrap around and compare would throw.
    if (fxName != fallback.substr(1) && address.size() >= fallback.size() &&
        address.compare(address.size() - fallback.size(), fallback.size(), fallback) == 0) {
        static std::set<std::string> told;
        if (told.insert(fxName).second) Platform::Log::Warning("[UnitFx] no effect " + fxName + "; NullEffect in its place");
    }
    auto loader = Scenes::SceneLoader::Instance();
    if (!loader) {
        Platform::Log::Error("[UnitFx] no scene loader to load " + address);
        return;
    }
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(address, std::move(done));
}

// Returns null only for a null instance; a null parent is allowed and leaves the instance where it
// is. Setup calls this before writing the local position, because that position is relative to the
// parent.
std::shared_ptr<SceneObject> UnitFx::Attach(const std::shared_ptr<SceneObject>& instance,
                                            const std::shared_ptr<SceneObject>& parent) {
    if (!instance) return nullptr;
    if (parent) instance->SetParent(parent, true);
    SetSortingLayer(instance);
    return instance;
}

void UnitFx::Start() {
    if (auto o = object(); o && o->parent()) {
        // The search covers the parent and what lies below it, not the objects above. An effect
        // that finds no actor there stays unregistered but still plays its sound.
        if (auto actor = o->parent()->GetComponentInChildren<UnitActor>(true)) {
            unitActor = actor;
            actor->AddFx(std::static_pointer_cast<UnitFx>(shared_from_this()));
        }
    }
    if (!fxName.empty())
        if (auto* sound = Core::Sound::SoundManager::Instance()) sound->PlaySE(seName());
}

void UnitFx::OnDestroy() {
    // The actor may have gone first, in which case the Ref gives null and there is no list to
    // leave.
    if (auto actor = unitActor.get()) actor->RemoveFx(this);
    unitActor.reset();
    if (!fxName.empty())
        if (auto* sound = Core::Sound::SoundManager::Instance()) sound->StopSE(seName());
}

// Hierarchy scaling makes particle systems on child objects follow the scale set on the root. The
// scale replaces the current one: 2 and then 3 gives 3, not 6.
void UnitFx::SetScale(const std::shared_ptr<UnitFx>& fx, float scale) {
    if (!fx) return;
    for (const auto& p : fx->GetComponentsInChildren<Platform::ParticleSystem>(true))
        p->scalingMode = Platform::ParticleSystemScalingMode::Hierarchy;
    fx->transform().setLocalScale(glm::vec3(scale));
}

void UnitFx::Stop(float delay) {
    auto self = object();
    if (!self) return;
    // Down the tree while each object has a particle system.
    std::function<void(const std::shared_ptr<SceneObject>&)> unloop = [&](const std::shared_ptr<SceneObject>& o) {
        auto p = o->GetComponent<Platform::ParticleSystem>();
        if (!p) return;
        p->loop = false;
        for (const auto& child : o->children()) unloop(child);
    };
    // Particles already emitted play on during the delay. Destroying the object then leads to
    // OnDestroy, which ends the sound and the registration.
    unloop(self);
    Platform::Destroy(self, delay);
}

// --- loop ------------------------------------------------------------------------------------

std::shared_ptr<LoopUnitFx> LoopUnitFx::Setup(const std::shared_ptr<SceneObject>& instance,
                                              const std::shared_ptr<SceneObject>& parent, const glm::vec3& localPosition,
                                              const std::string& name, const std::string& fxName, const Callback& callback) {
    if (!Attach(instance, parent)) return nullptr;
    auto fx = instance->AddComponent<LoopUnitFx>();
    instance->transform().setLocalPosition(localPosition);
    instance->setName(ObjectName(name, fxName));
    fx->fxName = fxName;
    // Runs last, so the callback sees an effect that is already placed, named and given its
    // fxName.
    if (callback) callback(fx);
    return fx;
}

void LoopUnitFx::Create(const std::string& fxName, const std::shared_ptr<SceneObject>& parent, const std::string& name,
                        Callback callback) {
    // A zero offset leaves the effect at the template's own local position.
    Create(fxName, parent, glm::vec3(0.0f), name, std::move(callback));
}

// Works without loading, so the callback runs before this returns.
void LoopUnitFx::Create(const std::shared_ptr<Platform::TemplateAsset>& loaded, const std::string& templateName,
                        const std::shared_ptr<SceneObject>& parent, const std::string& name, Callback callback) {
    if (!loaded) return;
    auto instance = loaded->Instantiate();
    if (!instance) return;
    Setup(instance, parent, instance->transform().localPosition(), name, templateName, callback);
}

void LoopUnitFx::Create(const std::string& fxName, const std::shared_ptr<SceneObject>& parent, const glm::vec3& offset,
                        const std::string& name, Callback callback) {
    Platform::Ref<SceneObject> parentRef(parent);
    // A null from the Ref could mean that no parent was given or that it has since been destroyed.
    // This flag separates the two: without a parent the effect is still made, with a lost one it
    // is dropped.
    const bool hadParent = parent != nullptr;
    // Captures by value, since the caller's references may be gone when the load ends. Naming
    // `parent` inside would capture the shared_ptr and keep the parent alive, so only parentRef is
    // used.
    LoadTemplate(fxName, [=](const std::shared_ptr<Platform::TemplateAsset>& loaded) {
        auto p = parentRef.get();
        if (!loaded || (hadParent && !p)) return;  // the owner went while it loaded
        auto instance = loaded->Instantiate();
        if (!instance) return;
        // The position is read before Setup reparents the instance, so it is the template's own:
        // (0, 1, 0) with an offset of (0, 0.5, 0) gives (0, 1.5, 0).
        Setup(instance, p, instance->transform().localPosition() + offset, name, fxName, callback);
    });
}

// --- single ----------------------------------------------------------------------------------

std::shared_ptr<SingleUnitFx> SingleUnitFx::Setup(const std::shared_ptr<SceneObject>& instance,
                                                  const std::shared_ptr<SceneObject>& parent, const glm::vec3& localPosition,
                                                  const glm::quat& localRotation, const std::string& name,
                                                  const std::string& fxName, const Callback& callback,
                                                  std::function<void()> finish) {
    if (!Attach(instance, parent)) return nullptr;
    auto fx = instance->AddComponent<SingleUnitFx>();
    instance->transform().setLocalPosition(localPosition);
    instance->transform().setLocalRotation(localRotation);
    instance->setName(ObjectName(name, fxName));
    fx->fxName = fxName;
    // Kept on the component until OnDestroy. When no instance is made, as with a null template,
    // `finish` isn't run.
    fx->finishCallback = std::move(finish);
    if (callback) callback(fx);
    return fx;
}

void SingleUnitFx::Create(const std::string& fxName, const std::shared_ptr<SceneObject>& parent, const std::string& name,
                          Callback callback, std::function<void()> finish) {
    Create(fxName, parent, glm::vec3(0.0f), name, std::move(callback), std::move(finish));
}

void SingleUnitFx::Create(const std::shared_ptr<Platform::TemplateAsset>& loaded, const std::string& templateName,
                          const std::shared_ptr<SceneObject>& parent, const std::string& name, Callback callback,
                          std::function<void()> finish) {
    if (!loaded) return;
    auto instance = loaded->Instantiate();
    if (!instance) return;
    const auto& t = instance->transform();
    Setup(instance, parent, t.localPosition(), t.localRotation(), name, templateName, callback, std::move(finish));
}

void SingleUnitFx::Create(const std::string& fxName, const std::shared_ptr<SceneObject>& parent, const glm::vec3& offset,
                          const std::string& name, Callback callback, std::function<void()> finish) {
    Platform::Ref<SceneObject> parentRef(parent);
    const bool hadParent = parent != nullptr;
    LoadTemplate(fxName, [=](const std::shared_ptr<Platform::TemplateAsset>& loaded) {
        auto p = parentRef.get();
        if (!loaded || (hadParent && !p)) return;
        auto instance = loaded->Instantiate();
        if (!instance) return;
        const auto& t = instance->transform();
        Setup(instance, p, t.localPosition() + offset, t.localRotation(), name, fxName, callback, finish);
    });
}

void SingleUnitFx::Create(const std::string& fxName, const std::shared_ptr<SceneObject>& parent,
                          const std::shared_ptr<SceneObject>& target, const std::string& name, Callback callback,
                          std::function<void()> finish) {
    Platform::Ref<SceneObject> parentRef(parent), targetRef(target);
    const bool hadParent = parent != nullptr;
    LoadTemplate(fxName, [=](const std::shared_ptr<Platform::TemplateAsset>& loaded) {
        auto p = parentRef.get();
        auto at = targetRef.get();
        if (!loaded || (hadParent && !p)) return;
        auto instance = loaded->Instantiate();
        if (!instance) return;
        const auto& t = instance->transform();
        glm::vec3 position = t.localPosition();
        glm::quat rotation = t.localRotation();
        // Unlike a lost parent, a lost target doesn't cancel the effect; it keeps the template's
        // placement. The target is read once, so the effect doesn't follow it afterwards: a
        // template at (0, 1, 0) and a target at (5, 0, 2) give (5, 1, 2).
        if (at) {
            position += at->transform().position();
            rotation = rotation * at->transform().rotation();
        }
        Setup(instance, p, position, rotation, name, fxName, callback, finish);
    });
}

// A system with duration 2, delay 0.5 and lifetime 1 counts as 2; one with duration 1, delay 1 and
// lifetime 3 counts as 4, so together they give 4. Without particle systems the result is 0.
float SingleUnitFx::DestroyTime(const SceneObject& root) {
    float longest = 0.0f;
    for (const auto& p : root.GetComponentsInChildren<Platform::ParticleSystem>(true))
        longest = std::max({longest, p->duration, p->startDelay + p->startLifetime});
    return longest;
}

void SingleUnitFx::Start() {
    UnitFx::Start();
    // The time is measured once, here; later changes to the particle systems don't move the
    // destruction.
    if (auto o = object()) Platform::Destroy(o, DestroyTime(*o));
}

void SingleUnitFx::OnDestroy() {
    UnitFx::OnDestroy();
    // The base has already taken the effect off its unit when `finish` runs. Moving the callback
    // out and clearing the field first means that it can't run twice. It also runs when Stop or
    // another destruction ends the effect early.
    auto finish = std::move(finishCallback);
    finishCallback = nullptr;
    if (finish) Platform::UnhandledError::Call(finish);
}

}  // namespace Quillmere::Voranth2::Common
