#include "battle/flow/BattleUnitManager.h"

#include "battle/flow/BattleAlias.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
std::shared_ptr<BattleUnitManager>& Slot() {
    static std::shared_ptr<BattleUnitManager> manager;
    return manager;
}
}  // namespace

BattleUnitManager& BattleUnitManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<BattleUnitManager>();
    return *slot;
}

void BattleUnitManager::SetInstance(std::shared_ptr<BattleUnitManager> manager) { Slot() = std::move(manager); }

Platform::Routine BattleUnitManager::CreateUnit() { co_return; }
Platform::Routine BattleUnitManager::CreatePlayerUnits() { co_return; }

std::shared_ptr<BattleUnit> BattleUnitManager::GetBattleUnit(int unit_type, int battle_index) const {
    return unit_type == BattleAlias::UNIT_TYPE_PLAYER ? GetUnitPlayer(battle_index) : GetUnitEnemy(battle_index);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
