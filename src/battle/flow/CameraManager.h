#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's camera rig: which of its virtual cameras is live, the dolly camera's place
// on its path (kept between battles), the three target groups the units join and leave,
// and the impulses that jolt it.
class CameraManager {
public:
    enum class Group { Player, Enemy, AllUnits };
    static constexpr float DefaultDollyPosition = 0.53f;
    // Slots of each target group (template data of the rig).
    static constexpr size_t GroupSlots = 8;
    // The field camera draws every layer until a show narrows it.
    static constexpr int EveryLayer = -1;

    static CameraManager& Instance();
    static void Reset() { Instance() = CameraManager(); }

    struct Slot {
        Group group = Group::AllUnits;
        std::string target;
        float radius = 0.0f;
    };

    // Empties the groups, cuts to the enemies and puts the dolly where the last battle left it.
    void Setup();
    void ChangeCurrentCamera() { ChangeBattleCamera(); }
    void ChangeBattleCamera() { liveCamera = "dolly"; }
    void ChangePlayerCamera() { liveCamera = "player"; }
    void ChangeEnemyCamera() { liveCamera = "enemy"; }
    // The two-finger twist, in degrees of the frame.
    void MoveDollyCamera(float delta) { dollyPosition += delta / 100.0f; }
    void ResetDollyCamera() { dollyPosition = DefaultDollyPosition; }
    // Kept in the saved battle settings for the next battle.
    void SaveCameraPosition();
    void Impulse() { ++impulses; }

    // Into the group's first empty slot; nothing when it holds the target already or is full.
    void AddGroupTarget(Group group, const std::string& target, float radius);
    void RemoveGroupTarget(Group group, const std::string& target);
    // From every group.
    void RemoveGroupTarget(const std::string& target);
    size_t GroupCount(Group group) const {
        return static_cast<size_t>(
            std::count_if(groupSlots.begin(), groupSlots.end(), [&](const Slot& s) { return s.group == group; }));
    }

    std::string liveCamera;
    float dollyPosition = DefaultDollyPosition;
    int savedPositions = 0;
    int impulses = 0;
    int fieldCameraCullingMask = EveryLayer;
    std::vector<Slot> groupSlots;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
