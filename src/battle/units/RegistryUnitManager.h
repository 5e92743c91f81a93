#pragma once

#include <memory>
#include <vector>

#include "battle/flow/BattleUnitManager.h"
#include "battle/units/SideUnits.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// The battle's units made from the battle registries, one per frame, and the flow's
// questions about all of them.
class RegistryUnitManager : public BattleUnitManager {
public:
    std::vector<std::shared_ptr<PlayerBattleUnit>> playerBattleUnitList;
    std::vector<std::shared_ptr<PlayerBattleUnit>> myPlayerBattleUnitList;
    std::vector<std::shared_ptr<EnemyBattleUnit>> enemyBattleUnitList;

    Platform::Routine CreateUnit() override;
    Platform::Routine CreatePlayerUnits() override;
    Platform::Routine CreateEnemyUnit();
    // Nothing for a record already made into a unit or with a battle index below 1.
    void CreatePlayerUnit(const std::shared_ptr<VO::PlayerBattleUnitVO>& vo);
    void ClearUnit() override;

    bool IsCreatedUnit() const override;
    bool IsInitedAll() const override;
    bool IsStartDirectionEnd() const override;
    bool IsWaveEnd() const override;
    bool IsBattleEnd() const override;
    bool IsWinDirectionEnd() const override;

    std::shared_ptr<Battle::BattleUnit> GetBossEnemy() const override;
    std::shared_ptr<Battle::BattleUnit> GetUnitPlayer(int battle_index) const override;
    std::shared_ptr<Battle::BattleUnit> GetUnitEnemy(int battle_index) const override;
    std::vector<std::shared_ptr<Battle::BattleUnit>> EnemyUnits() const override;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
