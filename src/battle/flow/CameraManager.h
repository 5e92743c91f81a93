#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's cameras. This form only keeps which camera is live.
class CameraManager {
public:
    static CameraManager& Instance();
    static void Reset() { Instance() = CameraManager(); }

    void Setup() { liveCamera = "setup"; }
    void ChangeCurrentCamera() { liveCamera = "current"; }
    void ChangeBattleCamera() { liveCamera = "battle"; }
    void ChangePlayerCamera() { liveCamera = "player"; }
    void ChangeEnemyCamera() { liveCamera = "enemy"; }
    void SaveCameraPosition() { savedPositions++; }

    // The camera frames the units of a group through their group targets.
    enum class Group { Player, Enemy, AllUnits };
    struct Slot {
        Group group = Group::AllUnits;
        std::string target;
        float radius = 0.0f;
    };
    void AddGroupTarget(Group group, const std::string& target, float radius) {
        RemoveGroupTarget(group, target);
        groupSlots.push_back({group, target, radius});
    }
    void RemoveGroupTarget(Group group, const std::string& target) {
        std::erase_if(groupSlots, [&](const Slot& s) { return s.group == group && s.target == target; });
    }
    // From every group.
    void RemoveGroupTarget(const std::string& target) {
        std::erase_if(groupSlots, [&](const Slot& s) { return s.target == target; });
    }
    size_t GroupCount(Group group) const {
        return static_cast<size_t>(
            std::count_if(groupSlots.begin(), groupSlots.end(), [&](const Slot& s) { return s.group == group; }));
    }

    // A short jolt of the live camera.
    void Impulse() { ++impulses; }

    std::string liveCamera;
    int savedPositions = 0;
    int impulses = 0;
    std::vector<Slot> groupSlots;
};

inline CameraManager& CameraManager::Instance() {
    static CameraManager manager;
    return manager;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
