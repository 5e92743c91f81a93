/*
 * Keeps the registry of the field objects spawned for the current field and answers lookups on it.
 * Create starts one asynchronous load per row, and each finished load goes through Spawn into a
 * shared list. The queries go through List, which filters out objects destroyed elsewhere. A
 * generation counter ties each load to the field it was started for, so Destroy can cancel the
 * pending ones without tracking them.
 */
#include "field/scene/Gimmicks.h"

#include <limits>

#include "field/scene/Gimmick.h"
#include "field/scene/GimmickTemplates.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// The list does not own the objects; the scene does. Entries of dead objects stay in it until
// Destroy, so read it through List.
std::vector<std::weak_ptr<Gimmick>>& Spawned() {
    static std::vector<std::weak_ptr<Gimmick>> list;
    return list;
}
// Bumped by Destroy: a load of an earlier field spawns nothing.
uint64_t& Generation() {
    static uint64_t generation = 0;
    return generation;
}

// Builds one loaded model and turns it into a field object. A failure costs just this object: it
// is logged and the other rows carry on.
void Spawn(const std::shared_ptr<Platform::TemplateAsset>& model, const std::shared_ptr<VO::FieldObjectVO>& vo,
           const std::shared_ptr<Platform::SceneObject>& parent) {
    std::shared_ptr<Platform::SceneObject> instance;
    try {
        instance = model->Instantiate();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gimmicks] the object model does not build: ") + e.what());
        return;
    }
    if (!instance) return;
    auto gimmick = Gimmick::CreateFromFieldObjectVO(instance, vo, parent);
    if (!gimmick) {
        Platform::Log::Warning("[Gimmicks] " + vo->AssetAddress() + " is no field object");
        // The model was built but carries no field object, so the instance is removed rather than
        // left in the scene unregistered.
        Platform::Destroy(instance);
        return;
    }
    Spawned().push_back(gimmick);
}
}  // namespace

void Gimmicks::Create(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos,
                      const std::shared_ptr<Platform::SceneObject>& parent) {
    // The component readers must be known before a loaded template is instantiated.
    GimmickTemplates::Register();
    auto loader = SceneLoader::Instance();
    if (!loader) {
        Platform::Log::Warning("[Gimmicks] no scene loader; no field objects");
        return;
    }
    const uint64_t generation = Generation();
    std::weak_ptr<Platform::SceneObject> weakParent = parent;
    // Tells a caller that gave no parent from a parent that has died since; both look the same
    // once the weak pointer is locked.
    const bool hadParent = parent != nullptr;
    for (const auto& vo : vos) {
        if (!vo || !vo->master) continue;
        const std::string address = vo->AssetAddress();
        loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(
            address, [vo, weakParent, hadParent, generation, address](std::shared_ptr<Platform::TemplateAsset> model) {
                auto p = weakParent.lock();
                // A load started at generation 2 that returns after Destroy has raised the counter
                // to 3 is dropped. So is one whose parent has gone, as its object would have
                // nowhere to stand.
                if (generation != Generation() || (hadParent && (!p || p->destroyed()))) return;
                if (!model) {
                    Platform::Log::Warning("[Gimmicks] no object model at " + address);
                    return;
                }
                Spawn(model, vo, p);
            });
    }
}

void Gimmicks::Update(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState) {
    if (!vo) return;
    for (const auto& gimmick : List())
        if (gimmick->VO() && gimmick->VO()->id == vo->id) gimmick->UpdateFieldObjectVO(vo, updateState);
}

std::vector<std::shared_ptr<Gimmick>> Gimmicks::List() {
    std::vector<std::shared_ptr<Gimmick>> live;
    for (const auto& weak : Spawned())
        if (auto g = weak.lock(); g && !g->destroyed()) live.push_back(g);
    return live;
}

void Gimmicks::Destroy() {
    // Raised first, so that loads already under way no longer match.
    ++Generation();
    // Strong pointers are taken before the list is cleared, which keeps the objects reachable for
    // the loop and leaves the registry empty while they are being destroyed.
    auto list = List();
    Spawned().clear();
    for (const auto& gimmick : list)
        if (auto o = gimmick->object()) Platform::Destroy(o);
}

std::shared_ptr<Gimmick> Gimmicks::GetGimmick(int code) {
    for (const auto& gimmick : List())
        if (gimmick->Master() && gimmick->Master()->code == code) return gimmick;
    return nullptr;
}

std::shared_ptr<Gimmick> Gimmicks::GetGimmickFromPosition(const glm::vec3& position) {
    std::shared_ptr<Gimmick> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& gimmick : List()) {
        // Compares local positions, so `position` must be given in the space of the objects'
        // parent.
        const glm::vec3 d = gimmick->transform().localPosition() - position;
        // The squared distance orders the objects just as the distance would and saves the root:
        // an offset of (1, 0, 2) gives 5.
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        if (squared < best) {
            best = squared;
            nearest = gimmick;
        }
    }
    return nearest;
}

std::vector<std::shared_ptr<Gimmick>> Gimmicks::GoalsList() {
    std::vector<std::shared_ptr<Gimmick>> goals;
    for (const auto& gimmick : List())
        if (gimmick->VO() && gimmick->VO()->IsActive() && gimmick->VO()->IsGoals()) goals.push_back(gimmick);
    return goals;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
