#include "battle/units/SideUnits.h"

#include <algorithm>
#include <map>

#include "battle/flow/BattleAlias.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

using AnimState = Common::UnitConstants::AnimState;

void PlayerBattleUnit::Initialize(std::shared_ptr<VO::PlayerBattleUnitVO> vo) {
    _vo = vo;
    BattleUnitVO = std::move(vo);
}

bool PlayerBattleUnit::SetupPosition() const {
    if (!_vo || _vo->partyPosition == -1) return false;
    return _vo->partyPosition >= 0 && _vo->partyPosition <= 2 && _vo->formationIndex >= 0;
}

bool PlayerBattleUnit::ApplySnapshot(const Unit& unit, bool changeActiveFlag) {
    if (!BattleUnit::ApplySnapshot(unit, changeActiveFlag)) return false;
    _vo->until_next_turn = unit.until_next_turn;
    _vo->atb_total_msec = unit.atb_total_msec;
    _vo->ResetNextTurnSec();
    AbilityInfo(unit.ability_info);
    return true;
}

void PlayerBattleUnit::AbilityInfo(const std::vector<std::shared_ptr<Ability>>& abilities) {
    for (const auto& a : abilities) {
        if (!a) continue;
        auto ability = _vo->GetBattleActiveAbilityVO(a->code);
        if (!ability) continue;
        if (a->left_msec == 0) {
            ability->left_msec = 0;
        } else {
            // The client adds 100 ms to what the server reports, never past the recast.
            ability->left_msec = std::min(a->left_msec + 100, ability->recast_sec() * 1000);
        }
        ability->ResetLeftSec();
    }
}

void PlayerBattleUnit::EnterInited() {
    ChangeState(State::Inited);
    auto& battle = BattleAlias::currentBattleVO();
    const bool ownersUnitAtHome = battle && battle->IsOwner() && _vo && _vo->player_id == battle->owner_id;
    if (!ownersUnitAtHome) ChangeState(State::StartDirection);
}

void PlayerBattleUnit::Tick(float deltaTime, bool canTimeUpdate) {
    BattleUnit::Tick(deltaTime);
    if (canTimeUpdate && CanTimeUpdate() && _vo) _vo->UpdateDeltaTime(deltaTime);
}

AnimState PlayerBattleUnit::GetAttackMotion(int playerMotion) {
    static const std::map<int, AnimState> motions{
        {1, AnimState::attack_normal}, {11, AnimState::attack_1}, {12, AnimState::attack_2}, {13, AnimState::attack_3}};
    auto it = motions.find(playerMotion);
    return it == motions.end() ? AnimState::attack_normal : it->second;
}

void EnemyBattleUnit::Initialize(std::shared_ptr<VO::EnemyBattleUnitVO> vo, bool bigGauge) {
    _vo = vo;
    BattleUnitVO = std::move(vo);
    if (!_vo->active) {
        objectActive = false;
        ChangeState(State::BattleDeadEnd);
    }
    if (_vo->hasBarrier) {
        barrierShown = true;
        barrierText = "属性障壁";
        UpdateBarrier();
    }
    if (bigGauge) hideInRaidActive = false;
}

bool EnemyBattleUnit::ApplySnapshot(const Unit& unit, bool changeActiveFlag) {
    if (!BattleUnit::ApplySnapshot(unit, changeActiveFlag)) return false;
    _vo->real_barrier_hp = unit.real_barrier_hp;
    _vo->max_barrier_hp = unit.max_barrier_hp;
    _vo->pos = unit.pos;
    objectActive = _vo->active;
    if (_vo->hasBarrier) UpdateBarrier();
    return true;
}

void EnemyBattleUnit::UpdateBarrier() {
    if (barrierBreaked) return;
    // A barrier without a maximum shows empty rather than dividing by zero.
    barrierFill = _vo->max_barrier_hp > 0
                      ? std::clamp(static_cast<float>(_vo->real_barrier_hp) / _vo->max_barrier_hp, 0.0f, 1.0f)
                      : 0.0f;
    if (_vo->real_barrier_hp < 0) {
        barrierBreaked = true;
        ++barrierBreaks;
    }
}

AnimState EnemyBattleUnit::GetAttackMotion(int enemyMotion) const {
    static const std::map<int, AnimState> monster{{1, AnimState::Nattack_1}, {2, AnimState::Mattack_1},
                                                  {11, AnimState::Aattack_1}, {12, AnimState::Pattack_1},
                                                  {13, AnimState::Sattack_1}, {21, AnimState::skill_1_actuate}};
    static const std::map<int, AnimState> lumivane{{1, AnimState::attack_normal}, {2, AnimState::cure},
                                                   {11, AnimState::attack_1},     {12, AnimState::attack_2},
                                                   {13, AnimState::attack_3},     {21, AnimState::cure}};
    const bool asUnit = _vo && _vo->IsDarkLumivane();
    const auto& table = asUnit ? lumivane : monster;
    auto it = table.find(enemyMotion);
    if (it != table.end()) return it->second;
    return asUnit ? AnimState::attack_normal : AnimState::Nattack_1;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
