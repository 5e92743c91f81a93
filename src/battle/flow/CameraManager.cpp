/*
 * Steers the battle's cameras through one shared manager. Setup looks up the field camera and the
 * parts of the rig; until it has run, the references are empty. Later calls record the wanted
 * state in the manager's own fields and pass it on to the matching part when there is one, so the
 * same calls work without a rig. Cut picks the live camera, the group calls keep groupSlots and
 * the rig's target arrays side by side, and the dolly position goes to and from the battle
 * settings.
 */
#include "battle/flow/CameraManager.h"

#include "battle/flow/BattleAlias.h"
#include "core/save/BattleConfig.h"
#include "core/util/AspectController.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/DollyPath.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/TrackedDolly.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// A null rig, a missing child and a child without the component all give null, so Setup needs no
// checks of its own.
template <class T>
std::shared_ptr<T> Part(const std::shared_ptr<Platform::SceneObject>& rig, const std::string& name) {
    auto o = rig ? rig->FindChild(name) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

CameraManager& CameraManager::Instance() {
    static CameraManager manager;
    return manager;
}

std::shared_ptr<Platform::Camera> CameraManager::FieldCamera() const { return _fieldCamera.get(); }
std::shared_ptr<Platform::CameraBrain> CameraManager::cameraBrain() const { return _brain.get(); }

void CameraManager::Setup() {
    auto& scenes = Platform::SceneManager::Instance();
    if (auto go = scenes.FindWithTag(FieldCameraTag)) {
        _fieldCamera = go->GetComponent<Platform::Camera>();
        if (auto post = go->GetComponent<Platform::PostProcessLayer>()) post->setEnabled(false);
        auto brain = go->GetComponent<Platform::CameraBrain>();
        // The blend setting and the live camera are both reached through the brain, so one is
        // added when the camera has none.
        if (!brain) brain = go->AddComponent<Platform::CameraBrain>();
        _brain = brain;
        if (!go->GetComponent<Core::AspectController>()) go->AddComponent<Core::AspectController>();
    }
    // Takes over the mask the camera starts with, so FieldCameraCullingMask still has it to return
    // if the camera goes away.
    if (auto camera = _fieldCamera.get()) fieldCameraCullingMask = camera->cullingMask;
    auto rig = scenes.FindTopLevel(RigName);
    _playerCamera = Part<Platform::VirtualCamera>(rig, "PlayerCamera");
    _enemyCamera = Part<Platform::VirtualCamera>(rig, "EnemyCamera");
    _allUnitCamera = Part<Platform::VirtualCamera>(rig, "AllUnitCamera");
    _dollyCamera = Part<Platform::VirtualCamera>(rig, "DollyCamera");
    _dolly = Part<Platform::TrackedDolly>(rig, "DollyCamera");
    _playerGroup = Part<Platform::TargetGroup>(rig, "PlayerGroup");
    _enemyGroup = Part<Platform::TargetGroup>(rig, "EnemyGroup");
    _allUnitGroup = Part<Platform::TargetGroup>(rig, "AllUnitGroup");
    _impulseSource = Part<Platform::ImpulseSource>(rig, "ImpulseSource");
    // This call and the two below work through the references taken above, so they have to come
    // after them.
    ClearGroups();
    ChangeEnemyCamera();
    SetDollyPosition(BattleAlias::battleConfig().CameraPosition);
}

void CameraManager::Cut(const std::string& camera) {
    // Recorded before the null check below, so the choice is known even without a rig.
    liveCamera = camera;
    // Any name other than "dolly" and "player" picks the enemy camera.
    auto vcam = camera == "dolly" ? _dollyCamera.get() : camera == "player" ? _playerCamera.get() : _enemyCamera.get();
    if (auto brain = _brain.get()) brain->defaultBlend = {Platform::CameraBlendDefinition::Style::Cut, 0.0f};
    if (!vcam) return;
    // Above every other rig of the battle, so it is live at once.
    int top = vcam->priority;
    for (auto other : {_playerCamera.get(), _enemyCamera.get(), _allUnitCamera.get(), _dollyCamera.get()})
        if (other) top = std::max(top, other->priority);
    // Raised to the highest priority, not past it, so the numbers don't grow with every cut. With
    // priorities 10, 12 and 11, choosing the first gives it 12, and the move to the top of its
    // equals settles the tie.
    vcam->priority = top;
    vcam->MoveToTopOfPrioritySubqueue();
}

std::shared_ptr<Platform::VirtualCamera> CameraManager::LiveVirtualCamera() const {
    auto brain = _brain.get();
    auto live = brain ? brain->activeVirtualCamera() : nullptr;
    // Null without a brain, with nothing live, or when the live camera is of another kind.
    return std::dynamic_pointer_cast<Platform::VirtualCamera>(live);
}

void CameraManager::SetDollyPosition(float position) {
    // Not clamped here: the path's own extent applies.
    dollyPosition = position;
    if (auto dolly = _dolly.get()) dolly->pathPosition = position;
}

float CameraManager::DollyPathPosition() const {
    auto dolly = _dolly.get();
    // The dolly's own value comes first and is what SaveCameraPosition stores; the field stands in
    // when there is no dolly.
    return dolly ? dolly->pathPosition : dollyPosition;
}

void CameraManager::SaveCameraPosition() {
    auto& config = BattleAlias::battleConfig();
    config.CameraPosition = DollyPathPosition();
    config.Save();
    ++savedPositions;
}

void CameraManager::Impulse() {
    ++impulses;
    if (auto source = _impulseSource.get()) source->GenerateImpulse();
}

int CameraManager::FieldCameraCullingMask() const {
    auto camera = _fieldCamera.get();
    return camera ? camera->cullingMask : fieldCameraCullingMask;
}

void CameraManager::SetFieldCameraCullingMask(int mask) {
    fieldCameraCullingMask = mask;
    if (auto camera = _fieldCamera.get()) camera->cullingMask = mask;
}

std::shared_ptr<Platform::TargetGroup> CameraManager::GroupOf(Group group) const {
    switch (group) {
        case Group::Player: return _playerGroup.get();
        case Group::Enemy: return _enemyGroup.get();
        case Group::AllUnits: return _allUnitGroup.get();
    }
    return nullptr;
}

// Rig targets are blanked in place and the arrays keep their length, because GroupCapacity reads
// that length as the number of slots.
void CameraManager::ClearGroups() {
    groupSlots.clear();
    for (auto group : {Group::Player, Group::Enemy, Group::AllUnits})
        if (auto g = GroupOf(group))
            for (auto& t : g->targets) t = Platform::TargetGroup::Target{};
}

size_t CameraManager::GroupCapacity(Group group) const {
    auto g = GroupOf(group);
    return g ? g->targets.size() : GroupSlots;
}

void CameraManager::AddGroupTarget(Group group, const std::shared_ptr<Platform::SceneObject>& target, float radius) {
    if (!target) return;
    const std::string name = target->name();
    // Membership goes by object name within one group: a unit may be in Player and AllUnits
    // together, but not twice in either.
    for (const auto& s : groupSlots)
        if (s.group == group && s.target == name) return;
    if (GroupCount(group) >= GroupCapacity(group)) return;
    if (auto g = GroupOf(group)) {
        auto free = std::find_if(g->targets.begin(), g->targets.end(), [](const auto& t) { return !t.target.get(); });
        // Leaves before the push below, so groupSlots doesn't list a target that got no place in
        // the rig.
        if (free == g->targets.end()) return;
        free->target = target;
        free->radius = radius;
        free->weight = 1.0f;
    }
    groupSlots.push_back({group, name, radius});
}

void CameraManager::RemoveGroupTarget(Group group, const std::shared_ptr<Platform::SceneObject>& target) {
    if (!target) return;
    const std::string name = target->name();
    auto it = std::find_if(groupSlots.begin(), groupSlots.end(),
                           [&](const Slot& s) { return s.group == group && s.target == name; });
    if (it != groupSlots.end()) groupSlots.erase(it);
    if (auto g = GroupOf(group))
        for (auto& t : g->targets)
            if (t.target.get() == target) {
                // Blanked, not erased, so the capacity stays the same and a later AddGroupTarget
                // can take this slot.
                t = Platform::TargetGroup::Target{};
                break;
            }
}

void CameraManager::RemoveGroupTarget(const std::shared_ptr<Platform::SceneObject>& target) {
    for (auto group : {Group::Player, Group::Enemy, Group::AllUnits}) RemoveGroupTarget(group, target);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
