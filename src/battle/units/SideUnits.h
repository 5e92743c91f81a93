#pragma once

#include <memory>

#include "battle/units/BattleUnitCore.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/master/EnemyMasterRows.h"
#include "model/units/UnitConstants.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// A unit of a player's party: its turn gauge and recasts count down between snapshots.
class PlayerBattleUnit : public BattleUnit {
public:
    void Initialize(std::shared_ptr<VO::PlayerBattleUnitVO> vo);
    std::shared_ptr<VO::PlayerBattleUnitVO> playerVO() const { return _vo; }

    // False while the unit has no place in a formation (it waits in Init).
    bool SetupPosition() const;
    bool ApplySnapshot(const Unit& unit, bool changeActiveFlag) override;
    // The owner's own units wait for the battle's start; every other unit starts at once.
    void EnterInited();
    void StartStone() override { ChangeState(State::Stone); }
    void StopStone() override { ChangeStateReady(); }
    // `canTimeUpdate`: the scene lets battle time advance.
    void Tick(float deltaTime, bool canTimeUpdate);
    void Tick(float deltaTime) override { Tick(deltaTime, true); }

    static Common::UnitConstants::AnimState GetAttackMotion(int playerMotion);

protected:
    bool IsPlayerSide() const override { return true; }

private:
    void AbilityInfo(const std::vector<std::shared_ptr<Ability>>& abilities);
    std::shared_ptr<VO::PlayerBattleUnitVO> _vo;
};

// An enemy: its place, its barrier, and the count of enemies left when it dies.
class EnemyBattleUnit : public BattleUnit {
public:
    void Initialize(std::shared_ptr<VO::EnemyBattleUnitVO> vo, bool bigGauge);
    std::shared_ptr<VO::EnemyBattleUnitVO> enemyVO() const { return _vo; }

    bool IsBoss() const override { return _vo && _vo->boss_flg(); }
    std::string asset_name() const override { return _vo ? _vo->asset_name() : std::string(); }
    bool ApplySnapshot(const Unit& unit, bool changeActiveFlag) override;
    void BuffCheck() override {}
    void StartStone() override { ChangeStateReady(); }
    void StopStone() override {}
    Common::UnitConstants::AnimState GetAttackMotion(int enemyMotion) const;

    // The barrier panel: its label, its fill, whether it broke (and how often the break showed).
    bool barrierShown = false;
    std::string barrierText;
    float barrierFill = 0.0f;
    bool barrierBreaked = false;
    int barrierBreaks = 0;
    bool hideInRaidActive = true;
    void UpdateBarrier();

private:
    std::shared_ptr<VO::EnemyBattleUnitVO> _vo;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
