#include "battle/flow/CameraManager.h"

#include "battle/flow/BattleAlias.h"
#include "core/save/BattleConfig.h"

namespace Quillmere::Voranth2::Scenes::Battle {

CameraManager& CameraManager::Instance() {
    static CameraManager manager;
    return manager;
}

void CameraManager::Setup() {
    groupSlots.clear();
    ChangeEnemyCamera();
    dollyPosition = BattleAlias::battleConfig().CameraPosition;
}

void CameraManager::SaveCameraPosition() {
    auto& config = BattleAlias::battleConfig();
    config.CameraPosition = dollyPosition;
    config.Save();
    ++savedPositions;
}

void CameraManager::AddGroupTarget(Group group, const std::string& target, float radius) {
    for (const auto& s : groupSlots)
        if (s.group == group && s.target == target) return;
    if (GroupCount(group) >= GroupSlots) return;
    groupSlots.push_back({group, target, radius});
}

void CameraManager::RemoveGroupTarget(Group group, const std::string& target) {
    auto it = std::find_if(groupSlots.begin(), groupSlots.end(),
                           [&](const Slot& s) { return s.group == group && s.target == target; });
    if (it != groupSlots.end()) groupSlots.erase(it);
}

void CameraManager::RemoveGroupTarget(const std::string& target) {
    for (auto group : {Group::Player, Group::Enemy, Group::AllUnits}) RemoveGroupTarget(group, target);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
