#include "battle/units/BattleUnitCore.h"

#include <algorithm>

namespace Quillmere::Voranth2::Scenes::Battle::Units {

void BattleUnit::ChangeState(State next) {
    _state = next;
    if (next == State::BattleDead) koNormalizedTime = 0.0f;
}

void BattleUnit::ChangeStateReady() {
    ChangeState(BattleUnitVO && BattleUnitVO->IsAlive() ? State::Ready : State::BattleDead);
}

bool BattleUnit::ApplySnapshot(const Unit& unit, bool changeActiveFlag) {
    if (!BattleUnitVO) return false;
    if (unit.unixTime >= latestSyncUnixTime)
        latestSyncUnixTime = unit.unixTime;
    else if (!changeActiveFlag)
        return false;
    auto& vo = *BattleUnitVO;
    vo.real_hp = unit.real_hp;
    vo.max_hp = unit.max_hp;
    vo.real_mp = unit.real_mp;
    vo.max_mp = unit.max_mp;
    if (changeActiveFlag) {
        vo.active = unit.active;
        vo.UpdateBattleRealHp(unit.real_hp, unit.unixTime);
    }
    for (const auto& buff : unit.buffs)
        if (buff) BuffNotify(buff);
    return true;
}

void BattleUnit::BuffNotify(const std::shared_ptr<Buff>& buff) {
    if (!buff) return;
    if (buff->start)
        StartBuff(buff);
    else
        EndBuff(buff);
    BuffCheck();
}

void BattleUnit::StartBuff(const std::shared_ptr<Buff>& buff) {
    const bool held = std::any_of(buffList.begin(), buffList.end(), [&](auto& b) { return b->Equals(*buff); });
    if (!held) buffList.push_back(buff);
    if (buff->effect_type == EffectType::Stun) StartStone();
}

void BattleUnit::EndBuff(const std::shared_ptr<Buff>& buff) {
    auto held = std::find_if(buffList.begin(), buffList.end(), [&](auto& b) { return b->Equals(*buff); });
    if (held != buffList.end()) (*held)->StopFx();
    std::erase_if(buffList, [&](auto& b) { return b->Equals(*buff); });
    // A held stun that ends lets the unit act again at once, its countdowns running.
    if (buff->effect_type == EffectType::Stun) StopStone();
}

void BattleUnit::BuffCheck() {
    if (!BattleUnitVO) return;
    BattleUnitVO->hasStun = HasBuff(EffectType::Stun);
    BattleUnitVO->hasPoison = HasBuff(EffectType::Poison);
    BattleUnitVO->hasSilence = HasBuff(EffectType::Silence);
}

bool BattleUnit::HasBuff(EffectType type) const {
    return std::any_of(buffList.begin(), buffList.end(), [&](auto& b) { return b->effect_type == type; });
}

bool BattleUnit::Action(const std::shared_ptr<ActionInfo>& info) {
    if (!CanAction() || !info) return false;
    if (_state == State::Action) ChangeState(State::Ready);
    ChangeState(State::Action);
    return true;
}

void BattleUnit::ToBeAttacked(const Effect& effect, float) {
    if (!modelLoaded || !BattleUnitVO) return;
    const bool shown = _state > State::Leave;
    if (effect.hp_type == TYPE_PLUS) {
        if (shown)
            for (int v : effect.hp_value) popped.push_back("heal " + std::to_string(v));
    } else if (effect.hp_type == TYPE_MINUS) {
        if (shown) {
            for (int v : effect.hp_value) popped.push_back("damage " + std::to_string(v));
            for (int v : effect.barrier_hp_value) popped.push_back("barrier " + std::to_string(v));
        }
        DamageEffect();
    }
    BattleUnitVO->UpdateBattleRealHp(effect.real_hp, effect.unixTime);
    if (shown && effect.mp_type == TYPE_PLUS)
        for (int v : effect.mp_value) popped.push_back("mp " + std::to_string(v));
    if (shown && effect.mp_type == TYPE_MINUS)
        for (int v : effect.mp_value) popped.push_back("mp damage " + std::to_string(v));
}

void BattleUnit::DamageEffect() {
    ++shakes;
    if (_state == State::Ready) ++damageMotions;
}

bool BattleUnit::CheckDead(float deltaTime) {
    if (BattleUnitVO->IsDeadOnTheServer()) {
        deadTimer -= deltaTime;
        if (deadTimer < 0.0f) BattleUnitVO->battle_real_hp = 0;
    }
    if (BattleUnitVO->battle_real_hp <= 0) {
        ChangeState(State::BattleDead);
        return true;
    }
    return false;
}

void BattleUnit::CheckLeave() {
    if (!BattleUnitVO->active) ChangeState(State::Leave);
}

void BattleUnit::Tick(float deltaTime) {
    if (!BattleUnitVO) return;
    switch (_state) {
        case State::Ready:
            if (!CheckDead(deltaTime)) CheckLeave();
            break;
        case State::Action:
        case State::Stance:
            CheckDead(deltaTime);
            break;
        case State::BattleDead:
            koNormalizedTime += koLengthSec > 0.0f ? deltaTime / koLengthSec : 1.0f;
            if (koNormalizedTime >= 1.0f) ChangeState(State::BattleDeadEnd);
            break;
        case State::BattleDeadEnd:
            CheckLeave();
            break;
        default:
            break;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
