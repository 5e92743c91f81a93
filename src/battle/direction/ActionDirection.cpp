#include "battle/direction/ActionDirection.h"

#include <algorithm>
#include <map>

#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/direction/Presentation.h"
#include "battle/units/SideUnits.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

using AnimState = Common::UnitConstants::AnimState;

namespace {
constexpr int HEAL = 10;
constexpr int HP_BURST = 57;
constexpr int HP_REGENE = 100;

ActionDirection::Kind KindOf(VO::ActionType type) {
    switch (type) {
        case VO::ActionType::immediately: return ActionDirection::Kind::Immediate;
        case VO::ActionType::fly: return ActionDirection::Kind::Shooting;
        case VO::ActionType::run_ground: return ActionDirection::Kind::Ground;
        case VO::ActionType::run: return ActionDirection::Kind::Runnig;
        case VO::ActionType::jump: return ActionDirection::Kind::Jumping;
    }
    return ActionDirection::Kind::Immediate;
}

bool KnownActionType(VO::ActionType type) {
    const int v = static_cast<int>(type);
    return v >= 1 && v <= 5;
}

// Waits on the unit's clock, then goes on; a unit that went meanwhile is left alone.
Platform::Routine Delayed(float seconds, std::shared_ptr<bool> alive, std::function<void()> next) {
    co_await Platform::WaitForSeconds(seconds);
    if (*alive && next) next();
}

// The effects of one target in the order the server made them (the record keeps the last first).
const std::shared_ptr<Effect>* NthEffect(const Unit& target, size_t i) {
    const auto& list = target.effect_infos;
    if (i >= list.size()) return nullptr;
    return &list[list.size() - 1 - i];
}
}  // namespace

bool ActionDirection::isEnemy() const { return dynamic_cast<const EnemyBattleUnit*>(&_owner) != nullptr; }

std::string ActionDirection::mainHitEffect() const {
    if (!activeAbilityMasterVO) return {};
    auto main = activeAbilityMasterVO->mainEffectMasterVO();
    return main ? main->hit_effect : std::string();
}

std::string ActionDirection::GetActuateEffect(const VO::ActiveAbilityMasterVO& row) {
    const auto main = row.mainEffectMasterVO();
    const int kind = main ? main->ability_kind : 0;
    if (kind == HEAL || kind == HP_BURST || kind == HP_REGENE) return "e_1010105";
    return row.magic_flg ? "e_1010104" : "e_1010103";
}

void ActionDirection::StaySafe(const std::string& why) {
    // Staged plainly so that its effects still land.
    Platform::Log::Warning("[ActionDirection] " + _owner.GetName() + ": " + why);
    kind = Kind::Immediate;
    attackAnimation = isEnemy() ? AnimState::Nattack_1 : AnimState::attack_normal;
    actuateEffect = "e_1010103";
    shootEffect(DefaultShootEffect);
}

void ActionDirection::Reset(const std::shared_ptr<ActionInfo>& info) {
    if (effectListList.empty()) return;
    const bool limitBreak = info && info->action && [&] {
        auto row = VO::MasterVO::GetActiveAbilityMasterVO(info->action->code);
        return row && row->limit_flg;
    }();
    if (limitBreak) {
        effectListList.clear();
        _owner.ChangeStateReady();
        return;
    }
    StartOrApply(EffectImmediateRoutine());
}

void ActionDirection::StartOrApply(Platform::Routine routine) {
    if (!_owner.StartActionDirection(std::move(routine))) ApplyAllNow();
}

void ActionDirection::ApplyAllNow() {
    auto groups = std::exchange(effectListList, {});
    for (const auto& group : groups)
        for (const auto& e : group) Reflection(e);
}

void ActionDirection::LandThen(std::function<void()> callback) {
    if (_owner.StartActionDirection(LandRoutine(callback))) return;
    ApplyAllNow();
    if (callback) callback();
}

Platform::Routine ActionDirection::LandRoutine(std::function<void()> callback) {
    auto alive = _owner.aliveFlag();
    auto landing = EffectImmediateRoutine();
    co_await landing;
    if (*alive && callback) callback();
}

void ActionDirection::Setup(const std::shared_ptr<ActionInfo>& info) {
    Reset(info);
    _hasAction = info != nullptr;
    if (!info) return;
    ability_name = info->action ? info->action->name : std::string();
    activeAbilityMasterVO.reset();
    popDelay = 0.0f;
    enemyAttack.reset();
    predeterminedHitEffect.clear();
    const std::string action = info->action ? info->action->action : std::string();
    const int code = info->action ? info->action->code : 0;
    if (auto* enemy = dynamic_cast<EnemyBattleUnit*>(&_owner)) {
        kind = Kind::Immediate;
        shootEffect(DefaultShootEffect);
        enemyAttack = enemy->enemyVO() ? enemy->enemyVO()->GetAttack(code) : nullptr;
        if (!enemyAttack) {
            StaySafe("no attack " + std::to_string(code) + " of this enemy");
        } else {
            attackAnimation = enemy->GetAttackMotion(static_cast<int>(enemyAttack->motion_type));
            actuateEffect = enemyAttack->motion_type == VO::EnemyMotion::stance_attack ? "e_1010107" : "e_1010103";
        }
    } else if (action == ActionDetail::ACTION_ATTACK || action == ActionDetail::ACTION_COUNTER) {
        attackAnimation = AnimState::attack_normal;
        kind = Kind::Immediate;
        actuateEffect = "e_1010102";
        shootEffect(DefaultShootEffect);
        predeterminedHitEffect = "e_1050104";
    } else if (info->action && info->action->isAbilityAction()) {
        auto row = VO::MasterVO::GetActiveAbilityMasterVO(code);
        if (!row) {
            StaySafe("no ability row " + std::to_string(code));
        } else if (!KnownActionType(row->action_type)) {
            activeAbilityMasterVO = row;
            StaySafe("ability " + std::to_string(code) + " has the action type " +
                     std::to_string(static_cast<int>(row->action_type)));
        } else {
            activeAbilityMasterVO = row;
            attackAnimation = PlayerBattleUnit::GetAttackMotion(static_cast<int>(row->motion_type));
            kind = row->limit_flg ? Kind::LimitBreak : KindOf(row->action_type);
            actuateEffect = GetActuateEffect(*row);
            shootEffect(row->shoot_effect);
            if (kind == Kind::LimitBreak) popDelay = 1.0f;
        }
    } else if (action == ActionDetail::ACTION_AFTER_BATTLE_RECOVER) {
        attackAnimation = AnimState::idle;
        kind = Kind::Immediate;
        actuateEffect = "e_1010105";
        popDelay = 4.0f;
    } else if (action == ActionDetail::ACTION_PARALYZE) {
        kind = Kind::Paralyze;
    }
    MakeEffectListList(*info);
}

void ActionDirection::MakeEffectListList(const ActionInfo& info) {
    size_t n = 0;
    for (const auto& t : info.targets)
        if (t) n = std::max(n, t->effect_infos.size());
    auto& units = BattleAlias::battleUnitManager();
    for (size_t i = 0; i < n; ++i) {
        Group group;
        for (const auto& t : info.targets) {
            if (!t) continue;
            const auto* effect = NthEffect(*t, i);
            if (!effect || !*effect) continue;
            GroupedEffect e;
            e.effect = *effect;
            e.targetBattleUnit = std::dynamic_pointer_cast<BattleUnit>(units.GetBattleUnit(t->unit_type, t->battle_index));
            e.hitEffect = DetermineHitEffect(**effect);
            (*effect)->hitEffect = e.hitEffect;
            if (auto* player = dynamic_cast<PlayerBattleUnit*>(&_owner))
                (*effect)->actionUnitIsSelf = player->playerVO() && player->playerVO()->IsSelf();
            group.push_back(std::move(e));
        }
        effectListList.push_back(std::move(group));
    }
}

std::string ActionDirection::DetermineHitEffect(const Effect& effect) {
    if (!predeterminedHitEffect.empty()) return predeterminedHitEffect;
    if (isEnemy()) {
        // An attack the enemy does not have names no hit effect.
        if (!enemyAttack) return {};
        if (enemyAttack->motion_type == VO::EnemyMotion::stance_attack) {
            ++impulses;
            CameraManager::Instance().Impulse();
        }
        auto master = VO::MasterVO::Instance();
        if (!master || !master->EnemyAttackEffectMasterVOs) return {};
        for (const auto& row : *master->EnemyAttackEffectMasterVOs)
            if (row && row->id == effect.effect_master_id) return row->hit_effect;
        return {};
    }
    if (!activeAbilityMasterVO) return {};
    for (const auto& row : activeAbilityMasterVO->effectMasterVOs())
        if (row && row->id == effect.effect_master_id) return row->hit_effect;
    return {};
}

void ActionDirection::ChooseRepresentTarget() {
    representTarget.reset();
    if (isEnemy() || effectListList.empty()) return;
    const Group* chosen = &effectListList.front();
    Group withHit;
    for (const auto& g : effectListList) {
        for (const auto& e : g)
            if (!e.hitEffect.empty()) withHit.push_back(e);
        if (!withHit.empty()) break;
    }
    if (!withHit.empty()) chosen = &withHit;
    int best = -1;
    for (const auto& e : *chosen) {
        auto unit = e.targetBattleUnit.lock();
        if (!unit || !unit->BattleUnitVO) continue;
        const int position = unit->BattleUnitVO->positionInTheParty();
        if (position > best) {
            best = position;
            representTarget = unit;
        }
    }
}

void ActionDirection::After(float seconds, std::function<void()> next) {
    if (!_owner.StartActionDirection(Delayed(seconds, _owner.aliveFlag(), next))) next();
}

void ActionDirection::StartAction() {
    auto alive = _owner.aliveFlag();
    auto* owner = &_owner;
    auto ready = [alive, owner] {
        if (*alive) owner->ChangeStateReady();
    };
    if (kind == Kind::Paralyze) {
        _owner.Shake().Then([ready] { ready(); });
        return;
    }
    if (effectListList.empty()) {
        _owner.ChangeStateReady();
        return;
    }
    ChooseRepresentTarget();
    switch (kind) {
        case Kind::Immediate:
        case Kind::Shooting:
        case Kind::Ground:
            StartAnimation(ready);
            break;
        case Kind::Runnig:
            After(RuningDuration, [this, ready] { StartAnimation([this, ready] { After(TurnBackDuration, ready); }); });
            break;
        case Kind::Jumping:
            After(JumpingDuration, [this, ready] { StartAnimation([this, ready] { After(BackJumpDuration, ready); }); });
            break;
        case Kind::LimitBreak: {
            auto controller = LimitBreakController::Instance();
            LimitBreakController::StartDirection(controller, *this, ready);
            break;
        }
        default:
            break;
    }
}

void ActionDirection::StartAnimation(std::function<void()> then) {
    if (!actuateEffect.empty() && _owner.BattleActor)
        if (auto root = _owner.BattleActor->GetJointRoot())
            Common::SingleUnitFx::Create(actuateEffect, root, actuateEffect, nullptr, nullptr);
    auto done = std::make_shared<bool>(false);
    auto alive = _owner.aliveFlag();
    auto* self = this;
    // Once: the motion's end, or the way out should the model never end it.
    auto finish = [done, alive, self, then] {
        if (*done || !*alive) return;
        *done = true;
        // A motion whose damage event never came still lands its effects.
        self->OnDamageEvent();
        if (then) then();
    };
    if (!_owner.BattleActor) {
        OnDamageEvent();
        finish();
        return;
    }
    _owner.BattleActor->PlayAnimation(attackAnimation, finish);
    if (!Common::UnitConstants::CheckStateForAnimationEvent(attackAnimation)) OnDamageEvent();
    After(BattleUnit::MotionWaitSec, finish);
}

void ActionDirection::OnDamageEvent() {
    if (effectListList.empty()) return;
    switch (kind) {
        case Kind::Immediate:
        case Kind::Runnig:
        case Kind::Jumping:
            StartOrApply(EffectImmediateRoutine());
            break;
        case Kind::Shooting:
            StartOrApply(EffectProjectileRoutine(ShootingDuration));
            break;
        case Kind::Ground:
            StartOrApply(EffectProjectileRoutine(GroundDuration));
            break;
        default:
            break;
    }
}

void ActionDirection::Reflection(const GroupedEffect& e) {
    auto target = e.targetBattleUnit.lock();
    if (!target || !e.effect) return;
    target->ToBeAttacked(*e.effect, popDelay);
    if (e.hitEffect.empty() || !target->BattleActor) return;
    if (auto hip = target->BattleActor->GetJointHip())
        Common::SingleUnitFx::Create(e.hitEffect, hip, e.hitEffect, nullptr, nullptr);
}

Platform::Routine ActionDirection::EffectImmediateRoutine() {
    auto groups = std::exchange(effectListList, {});
    auto alive = _owner.aliveFlag();
    for (auto& group : groups) {
        if (!*alive) co_return;
        for (const auto& e : group) Reflection(e);
        group.clear();
        co_await Platform::WaitForSeconds(doubleActionDelay);
    }
}

Platform::Routine ActionDirection::EffectProjectileRoutine(float flightSec) {
    auto groups = std::exchange(effectListList, {});
    auto alive = _owner.aliveFlag();
    auto* self = this;
    for (auto& group : groups) {
        if (!*alive) co_return;
        for (const auto& e : group) {
            if (e.targetBattleUnit.expired()) continue;
            // Each lands when its projectile arrives; later groups fly meanwhile.
            GroupedEffect landing = e;
            if (!_owner.StartActionDirection(Delayed(flightSec, alive, [self, landing] { self->Reflection(landing); })))
                Reflection(landing);
        }
        group.clear();
        co_await Platform::WaitForSeconds(doubleActionDelay);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
