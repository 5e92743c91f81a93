#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
class CameraBrain;
class DollyPath;
class ImpulseSource;
class SceneObject;
class TargetGroup;
class TrackedDolly;
class VirtualCamera;
}  // namespace Platform

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's camera rig: which of its virtual cameras is live, the dolly camera's place
// on its path (kept between battles), the three target groups the units join and leave,
// and the impulses that jolt it. The rig itself is the battle background's ("BattleCameraRig"
// beside the camera tagged "FieldCamera"); without one the manager keeps the same state alone.
class CameraManager {
public:
    enum class Group { Player, Enemy, AllUnits };
    static constexpr float DefaultDollyPosition = 0.53f;
    // Slots of each target group when the background brings no rig.
    static constexpr size_t GroupSlots = 8;
    // The field camera draws every layer until a show narrows it.
    static constexpr int EveryLayer = -1;
    static constexpr const char* RigName = "BattleCameraRig";
    static constexpr const char* FieldCameraTag = "FieldCamera";

    static CameraManager& Instance();
    static void Reset() { Instance() = CameraManager(); }

    struct Slot {
        Group group = Group::AllUnits;
        std::string target;
        float radius = 0.0f;
    };

    // Takes the field camera and the rig of the loaded background, empties the groups, cuts
    // to the enemies and puts the dolly where the last battle left it.
    void Setup();
    void ChangeCurrentCamera() { ChangeBattleCamera(); }
    void ChangeBattleCamera() { Cut("dolly"); }
    void ChangePlayerCamera() { Cut("player"); }
    void ChangeEnemyCamera() { Cut("enemy"); }
    // The two-finger twist, in degrees of the frame.
    void MoveDollyCamera(float delta) { SetDollyPosition(dollyPosition + delta / 100.0f); }
    void ResetDollyCamera() { SetDollyPosition(DefaultDollyPosition); }
    // Kept in the saved battle settings for the next battle.
    void SaveCameraPosition();
    void Impulse();

    // Into the group's first empty slot; nothing when it holds the target already or is full.
    void AddGroupTarget(Group group, const std::shared_ptr<Platform::SceneObject>& target, float radius);
    void RemoveGroupTarget(Group group, const std::shared_ptr<Platform::SceneObject>& target);
    // From every group.
    void RemoveGroupTarget(const std::shared_ptr<Platform::SceneObject>& target);
    size_t GroupCount(Group group) const {
        return static_cast<size_t>(
            std::count_if(groupSlots.begin(), groupSlots.end(), [&](const Slot& s) { return s.group == group; }));
    }
    size_t GroupCapacity(Group group) const;
    // Empties every slot of the three groups.
    void ClearGroups();

    // The real camera's layer mask (the limit-break show narrows it).
    int FieldCameraCullingMask() const;
    void SetFieldCameraCullingMask(int mask);
    std::shared_ptr<Platform::Camera> FieldCamera() const;
    std::shared_ptr<Platform::CameraBrain> cameraBrain() const;
    std::shared_ptr<Platform::VirtualCamera> LiveVirtualCamera() const;
    float DollyPathPosition() const;

    std::string liveCamera;
    float dollyPosition = DefaultDollyPosition;
    int savedPositions = 0;
    int impulses = 0;
    int fieldCameraCullingMask = EveryLayer;
    std::vector<Slot> groupSlots;

private:
    void Cut(const std::string& camera);
    void SetDollyPosition(float position);
    std::shared_ptr<Platform::TargetGroup> GroupOf(Group group) const;
    Platform::Ref<Platform::Camera> _fieldCamera;
    Platform::Ref<Platform::CameraBrain> _brain;
    Platform::Ref<Platform::VirtualCamera> _playerCamera, _enemyCamera, _allUnitCamera, _dollyCamera;
    Platform::Ref<Platform::TargetGroup> _playerGroup, _enemyGroup, _allUnitGroup;
    Platform::Ref<Platform::TrackedDolly> _dolly;
    Platform::Ref<Platform::ImpulseSource> _impulseSource;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
