/*
 * Turns one reported action into moves, a motion and timed hits. Setup classifies the action and
 * sorts its effects into groups, StartAction runs the steps for the chosen kind, and OnDamageEvent
 * releases the groups either directly or as projectiles. The pending groups are the shared state:
 * a release moves them out of the member before applying them. Delayed steps carry the owner's
 * alive flag, and the steps of a chain also compare a number that Setup raises, so late callbacks
 * do nothing. When the owner cannot take a routine, moves and hits are completed on the spot.
 */
#include "battle/direction/ActionDirection.h"

#include <algorithm>
#include <map>

#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/direction/Presentation.h"
#include "battle/units/RegistryUnitManager.h"
#include "battle/units/SideUnits.h"
#include "model/master/MasterVO.h"
#include "model/units/AbilityKind.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/DelayedDestroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include <cmath>
#include <glm/geometric.hpp>

namespace Quillmere::Voranth2::Scenes::Battle::Units {

using AnimState = Common::UnitConstants::AnimState;

namespace {
constexpr int HEAL = 10;
constexpr int HP_BURST = 57;
constexpr int HP_REGENE = 100;

// The return after the switch serves values that match no enumerator. Setup has already sent
// anything outside 1 to 5 to StaySafe, so an odd number in the data does not reach this point from
// there.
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

// An enum variable can hold a number that has no enumerator, so the raw value is tested: 1 and 5
// pass, 0 and 6 do not.
bool KnownActionType(VO::ActionType type) {
    const int v = static_cast<int>(type);
    return v >= 1 && v <= 5;
}

// Waits on the unit's clock, then goes on; a unit that went meanwhile is left alone.
Platform::Routine Delayed(float seconds, std::shared_ptr<bool> alive, std::function<void()> next) {
    // The flag is shared and held by the routine itself, so it can still be read after the unit
    // has gone; next may hold a plain pointer into that unit and must not run then.
    co_await Platform::WaitForSeconds(seconds);
    if (*alive && next) next();
}

// The effects of one target in the order the server made them (the record keeps the last first).
const std::shared_ptr<Effect>* NthEffect(const Unit& target, size_t i) {
    // With three effects, i = 0 gives list[2] and i = 2 gives list[0]. For i = 3 the result is
    // null, which is how a target with fewer effects drops out of the later groups.
    const auto& list = target.effect_infos;
    if (i >= list.size()) return nullptr;
    return &list[list.size() - 1 - i];
}
}  // namespace

bool ActionDirection::isEnemy() const { return dynamic_cast<const EnemyBattleUnit*>(&_owner) != nullptr; }

// Empty whenever no ability row is held, as for enemies and plain attacks, and IsEasyLimitBreak is
// then false.
std::string ActionDirection::mainHitEffect() const {
    if (!activeAbilityMasterVO) return {};
    auto main = activeAbilityMasterVO->mainEffectMasterVO();
    return main ? main->hit_effect : std::string();
}

// The kind is tested before the magic flag, so a healing row gets the healing effect even when it
// is also marked as magic. A row without a main effect counts as kind 0 and is decided by the flag
// alone.
std::string ActionDirection::GetActuateEffect(const VO::ActiveAbilityMasterVO& row) {
    const auto main = row.mainEffectMasterVO();
    const int kind = main ? main->ability_kind : 0;
    if (kind == HEAL || kind == HP_BURST || kind == HP_REGENE) return "e_1010105";
    return row.magic_flg ? "e_1010104" : "e_1010103";
}

void ActionDirection::StaySafe(const std::string& why) {
    // Staged plainly so that its effects still land.
    Platform::Log::Warning("[ActionDirection] " + _owner.GetName() + ": " + why);
    // Setup still builds the effect groups after this call, and Immediate releases them on the
    // damage event with no move or projectile in between.
    kind = Kind::Immediate;
    attackAnimation = isEnemy() ? AnimState::Nattack_1 : AnimState::attack_normal;
    actuateEffect = "e_1010103";
    shootEffect(DefaultShootEffect);
}

// Deals with groups that an earlier action left pending, before Setup replaces them. An incoming
// limit break drops them and makes the unit ready; any other input, null included, lands them.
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
    // The groups leave the member before the first is applied, so code reached through
    // ToBeAttacked sees nothing pending and cannot land them a second time.
    auto groups = std::exchange(effectListList, {});
    for (const auto& group : groups)
        for (const auto& e : group) Reflection(e);
}

// The order is the same on both paths: first the hits, then the callback. Without a routine both
// happen before this method returns.
void ActionDirection::LandThen(std::function<void()> callback) {
    if (_owner.StartActionDirection(LandRoutine(callback))) return;
    ApplyAllNow();
    if (callback) callback();
}

Platform::Routine ActionDirection::LandRoutine(std::function<void()> callback) {
    // Copied before the wait, because the owner may be gone by the time the landing ends and could
    // not be asked for its flag then.
    auto alive = _owner.aliveFlag();
    auto landing = EffectImmediateRoutine();
    co_await landing;
    if (*alive && callback) callback();
}

// Reset must come first, as it works on the groups of the previous action. A null info still lands
// those groups and cuts the old chain, then leaves the remaining fields as they were.
void ActionDirection::Setup(const std::shared_ptr<ActionInfo>& info) {
    Reset(info);
    // What is left of the earlier action's chain must not end or land this one.
    ++*_chain;
    _hasAction = info != nullptr;
    if (!info) return;
    ability_name = info->action ? info->action->name : std::string();
    // DetermineHitEffect and mainHitEffect choose by whichever of these sources is set, so a row,
    // attack or preset kept from the last action would give this one the wrong hit effects.
    activeAbilityMasterVO.reset();
    // Reflection hands this to ToBeAttacked with each effect. It stays 0 unless a branch below
    // changes it: 1 for a limit break, 4 for the recovery after battle.
    popDelay = 0.0f;
    enemyAttack.reset();
    predeterminedHitEffect.clear();
    const std::string action = info->action ? info->action->action : std::string();
    const int code = info->action ? info->action->code : 0;
    // The owner's type is tested before the action's name, so an enemy's action is looked up among
    // its attacks by code, whatever the name says.
    if (auto* enemy = dynamic_cast<EnemyBattleUnit*>(&_owner)) {
        kind = Kind::Immediate;
        shootEffect(DefaultShootEffect);
        enemyAttack = enemy->enemyVO() ? enemy->enemyVO()->GetAttack(code) : nullptr;
        if (!enemyAttack) {
            StaySafe("no attack " + std::to_string(code) + " of this enemy");
        } else {
            attackAnimation = enemy->GetAttackMotion(static_cast<int>(enemyAttack->motion_type));
            // The stance effect's name is also what CreateActuateEffect compares against to attach
            // the effect to the hip joint instead of placing it at the feet.
            actuateEffect = enemyAttack->motion_type == VO::EnemyMotion::stance_attack ? "e_1010107" : "e_1010103";
        }
    } else if (action == ActionDetail::ACTION_ATTACK || action == ActionDetail::ACTION_COUNTER) {
        attackAnimation = AnimState::attack_normal;
        kind = Kind::Immediate;
        actuateEffect = "e_1010102";
        shootEffect(DefaultShootEffect);
        // DetermineHitEffect returns this preset before it looks at any row, so each hit of a
        // plain attack or counter shows the same effect.
        predeterminedHitEffect = "e_1050104";
    } else if (info->action && info->action->isAbilityAction()) {
        auto row = VO::MasterVO::GetActiveAbilityMasterVO(code);
        if (!row) {
            StaySafe("no ability row " + std::to_string(code));
        } else if (!KnownActionType(row->action_type)) {
            // The row is kept although its action type cannot be staged, so the hit effects still
            // come from it; StaySafe replaces only the motion, the start effect and the
            // projectile.
            activeAbilityMasterVO = row;
            StaySafe("ability " + std::to_string(code) + " has the action type " +
                     std::to_string(static_cast<int>(row->action_type)));
        } else {
            activeAbilityMasterVO = row;
            attackAnimation = PlayerBattleUnit::GetAttackMotion(static_cast<int>(row->motion_type));
            // The limit flag outranks the action type: a row marked both run and limit becomes
            // LimitBreak, not Runnig.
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
    // Comes last because the hit effects are looked up in the attack, row or preset chosen above.
    MakeEffectListList(*info);
}

// Turns the lists per target into groups per turn: group i holds the i-th effect of each target
// that has one. Target A with two effects and target B with one give the groups {A1, B1} and {A2}.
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
            // When the cast gives nothing, the entry still joins its group, and Reflection passes
            // over it later.
            e.targetBattleUnit = std::dynamic_pointer_cast<BattleUnit>(units.GetBattleUnit(t->unit_type, t->battle_index));
            e.hitEffect = DetermineHitEffect(**effect);
            (*effect)->hitEffect = e.hitEffect;
            // Written to the shared Effect itself, so it travels with the effect into
            // ToBeAttacked. For an enemy's action the field is left untouched.
            if (auto* player = dynamic_cast<PlayerBattleUnit*>(&_owner))
                (*effect)->actionUnitIsSelf = player->playerVO() && player->playerVO()->IsSelf();
            group.push_back(std::move(e));
        }
        // A group is added even if it came out empty; it then costs one doubleActionDelay in which
        // nothing lands.
        effectListList.push_back(std::move(group));
    }
}

// The sources are tried in a fixed order: the preset, then the enemy's attack effects, then the
// ability's rows. Rows are matched by effect_master_id, and an effect without a match gets an
// empty name, for which no impact effect is made.
std::string ActionDirection::DetermineHitEffect(const Effect& effect) {
    if (!predeterminedHitEffect.empty()) return predeterminedHitEffect;
    if (isEnemy()) {
        // An attack the enemy does not have names no hit effect.
        if (!enemyAttack) return {};
        // This lookup has a side effect. It runs during Setup, once per effect, so a stance attack
        // with two effects on each of three targets fires six impulses before the motion starts.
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

// Picks the unit that runs and jumps aim at. Candidates are the entries with a hit effect from the
// first group that has any, or else the whole first group. The highest party position wins and a
// tie keeps the earlier entry: of 2, 5 and 5, the first 5 is taken. An enemy's action gets no such
// target.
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
    // Starts below zero so that a unit at position 0 can be chosen.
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
    // A chain that ends after its unit has moved on (its victory, its death, a newer action)
    // leaves it there.
    auto current = [alive, chain = _chain, mine = *_chain] { return *alive && *chain == mine; };
    // current() is tested first because owner is a plain pointer, valid only while the alive flag
    // is true. The state test then leaves alone a unit that has already left Action by another
    // way.
    auto ready = [current, owner] {
        if (current() && owner->CurrentState() == BattleUnit::State::Action) owner->ChangeStateReady();
    };
    // Handled before the test for empty groups, because the shake does not depend on effects and
    // the unit must be handed back after it in either case.
    if (kind == Kind::Paralyze) {
        _owner.Shake().Then([ready] { ready(); });
        return;
    }
    // With no effects there is nothing to stage, so the unit becomes ready at once without playing
    // its motion.
    if (effectListList.empty()) {
        _owner.ChangeStateReady();
        return;
    }
    // Must precede the switch: the run, the jump and the easy limit break effect all read this
    // target.
    ChooseRepresentTarget();
    switch (kind) {
        case Kind::Immediate:
        case Kind::Shooting:
        case Kind::Ground:
            // These three kinds act from where they stand and differ only in how OnDamageEvent
            // releases their groups.
            StartAnimation(ready);
            break;
        case Kind::Runnig: {
            auto* self = this;
            // Three steps follow one another: run up, motion, run back. Each callback tests
            // current() again, since a newer action may have been set up while the previous step
            // was running.
            StartRunning().Then([current, self, ready] {
                if (!current()) return;
                self->StartAnimation([current, self, ready] {
                    if (current()) self->StartTurnBack().Then([ready] { ready(); });
                });
            });
            break;
        }
        case Kind::Jumping: {
            auto* self = this;
            StartJumping().Then([current, self, ready] {
                if (!current()) return;
                self->StartAnimation([current, self, ready] {
                    if (current()) self->StartBackJump().Then([ready] { ready(); });
                });
            });
            break;
        }
        case Kind::LimitBreak: {
            auto controller = LimitBreakController::Instance();
            // OnDamageEvent ignores this kind, so the groups stay pending until another entry
            // point, such as LandThen, takes them. The controller receives ready as the step that
            // hands the unit back.
            LimitBreakController::StartDirection(controller, *this, ready);
            break;
        }
        default:
            break;
    }
}

void ActionDirection::StartAnimation(std::function<void()> then) {
    CreateActuateEffect();
    auto done = std::make_shared<bool>(false);
    auto alive = _owner.aliveFlag();
    auto* self = this;
    // Once: the motion's end, or the way out should the model never end it; nothing once a
    // newer action has been set up (the effects are that action's by then).
    auto finish = [done, alive, self, then, chain = _chain, mine = *_chain] {
        if (*done || !*alive || *chain != mine) return;
        *done = true;
        // A motion whose damage event never came still lands its effects.
        self->OnDamageEvent();
        if (then) then();
    };
    // Without an actor there is no motion to wait for, so the damage event and the end of the step
    // are run by hand, in that order.
    if (!_owner.BattleActor) {
        OnDamageEvent();
        finish();
        return;
    }
    _owner.BattleActor->PlayAnimation(attackAnimation, finish);
    // A state for which this check is false gets its damage event as the motion starts, instead of
    // waiting for finish to supply it at the end.
    if (!Common::UnitConstants::CheckStateForAnimationEvent(attackAnimation)) OnDamageEvent();
    // The done flag lets only the earlier of this timer and the actor's callback through. If the
    // owner cannot take the routine, After calls finish immediately.
    After(BattleUnit::MotionWaitSec, finish);
}

// An event that arrives after the groups have been taken does nothing, so finish can call this
// without knowing whether the motion already did.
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

namespace {
// Cubic ease-in-out.
float Cubic(float x) { return x < 0.5f ? 4.0f * x * x * x : 1.0f - std::pow(-2.0f * x + 2.0f, 3.0f) / 2.0f; }

glm::vec3 WorldOf(const BattleUnit& unit) {
    return unit.unitObject ? unit.unitObject->transform().position() : unit.BasePosition;
}

// Falls back from the hip joint to the unit's object and then to its base position, so callers get
// a point even for a unit without a model.
glm::vec3 CentreOf(const BattleUnit& unit) {
    if (unit.BattleActor)
        if (auto hip = unit.BattleActor->GetJointHip()) return hip->transform().position();
    return WorldOf(unit);
}
}  // namespace

glm::vec3 ActionDirection::TargetRayHit(const glm::vec3& from, const BattleUnit& target, bool* met, bool toCentre) const {
    if (met) *met = false;
    const glm::vec3 to = toCentre ? CentreOf(target) : WorldOf(target);
    const glm::vec3 d = to - from;
    // A vector of length zero has no direction to normalize, so a caster standing exactly on the
    // aim point skips the ray and gets the target's centre.
    if (glm::length(d) > 0.0f && target.unitObject) {
        auto hits = Platform::Physics::RaycastAll(Platform::Ray(from, glm::normalize(d)), 100.0f);
        // Nearest first, so that the closest point is returned when the ray passes through several
        // of the target's colliders.
        std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        for (const auto& hit : hits) {
            // The parents are searched too, so a collider on a child of the unit's object, such as
            // a limb, counts as the target.
            auto o = hit.collider ? hit.collider->object() : nullptr;
            // Other units' colliders and the scenery in between are passed over.
            for (; o; o = o->parent())
                if (o == target.unitObject) {
                    if (met) *met = true;
                    return hit.point;
                }
        }
    }
    // No collider met: the target's centre, so that every move and effect still ends.
    return CentreOf(target);
}

// The y of value is a rise to add, not a height. With power 0.2 and four equal steps it is 0.1, 0,
// -0.1 and -0.2, so jumpY goes 0.1, 0.1, 0, -0.2, and the last is raised to 0 to keep the unit on
// the ground.
void ActionDirection::SetMovePosition(const glm::vec3& value) {
    movePosition = value;
    jumpY += value.y;
    if (_owner.unitObject) _owner.unitObject->transform().setPosition({value.x, std::max(jumpY, 0.0f), value.z});
}

Platform::Routine ActionDirection::Move(glm::vec3 from, glm::vec3 to, float duration, bool cubic,
                                        Platform::Promise<void> done) {
    auto alive = _owner.aliveFlag();
    float t = 0.0f;
    while (*alive && t < duration) {
        co_await Platform::NextFrame();
        // Tested again after the wait, because the unit may have gone during that frame and _owner
        // must not be touched then.
        if (!*alive) co_return;
        t += Platform::Time::deltaTime();
        const float x = std::clamp(t / duration, 0.0f, 1.0f);
        // With cubic set, a 0.5 s move that is 0.125 s in has x = 0.25 and has covered 0.0625 of
        // the way. The clamp makes the last step end exactly on the goal, however long the frame
        // was.
        if (_owner.unitObject) _owner.unitObject->transform().setPosition(from + (to - from) * (cubic ? Cubic(x) : x));
    }
    // Left unresolved for a unit that has gone, so the steps waiting on the promise do not run.
    if (*alive) done.Resolve();
}

Platform::Routine ActionDirection::Jump(float duration, Platform::Promise<void> done) {
    auto alive = _owner.aliveFlag();
    // Copied because SetMovePosition overwrites movePosition on each step, while the interpolation
    // needs the fixed start.
    const glm::vec3 from = movePosition;
    float t = 0.0f;
    while (*alive && t < duration) {
        co_await Platform::NextFrame();
        if (!*alive) co_return;
        t += Platform::Time::deltaTime();
        const float x = std::clamp(t / duration, 0.0f, 1.0f);
        SetMovePosition(from + (endPosition - from) * x);
    }
    if (*alive) done.Resolve();
}

Platform::Promise<void> ActionDirection::MoveTo(const glm::vec3& to, float duration, bool cubic) {
    Platform::Promise<void> done;
    const glm::vec3 from = WorldOf(_owner);
    if (!_owner.StartActionDirection(Move(from, to, duration, cubic, done))) {
        // Without a routine the unit is put at its goal and the promise resolved, so the chain
        // continues as if the move had ended.
        if (_owner.unitObject) _owner.unitObject->transform().setPosition(to);
        done.Resolve();
    }
    return done;
}

Platform::Promise<void> ActionDirection::JumpTo(const glm::vec3& to, float power, float duration) {
    const glm::vec3 from = WorldOf(_owner);
    // Set before Jump is started, which reads movePosition and endPosition. Zeroing jumpY keeps
    // the height left by an earlier jump out of this one.
    jumpY = 0.0f;
    movePosition = {from.x, power, from.z};
    endPosition = {to.x, -power, to.z};
    Platform::Promise<void> done;
    if (!_owner.StartActionDirection(Jump(duration, done))) {
        if (_owner.unitObject) _owner.unitObject->transform().setPosition({to.x, 0.0f, to.z});
        done.Resolve();
    }
    return done;
}

Platform::Promise<void> ActionDirection::StartRunning() {
    auto target = representTarget.lock();
    // Without a target the move counts as finished, so the motion plays where the unit stands.
    if (!target) return Platform::Promise<void>::Resolved();
    const glm::vec3 from = WorldOf(_owner);
    const glm::vec3 hit = TargetRayHit(from, *target);
    // Stops short of the target: a hit 5 units away leads to a move of 4.
    return MoveTo(from + (hit - from) * 0.8f, RuningDuration, true);
}

Platform::Promise<void> ActionDirection::StartJumping() {
    auto target = representTarget.lock();
    if (!target) return Platform::Promise<void>::Resolved();
    const glm::vec3 from = WorldOf(_owner);
    const glm::vec3 hit = TargetRayHit(from, *target);
    // Only the x and z of this point matter, since JumpTo makes its own height from the power.
    return JumpTo(from + (hit - from) * 0.8f, 0.2f, JumpingDuration);
}

Platform::Promise<void> ActionDirection::StartTurnBack() { return MoveTo(BaseWorld(), TurnBackDuration, true); }

Platform::Promise<void> ActionDirection::StartBackJump() { return JumpTo(BaseWorld(), 0.2f, BackJumpDuration); }

glm::vec3 ActionDirection::BaseWorld() const {
    auto parent = _owner.unitObject ? _owner.unitObject->parent() : nullptr;
    // The base is a place within the unit's parent.
    return parent ? parent->transform().TransformPoint(_owner.BasePosition) : _owner.BasePosition;
}

// Null when the unit has no scene. Callers then skip the visual effect, while the hits themselves
// still land.
std::shared_ptr<Platform::SceneObject> ActionDirection::effectParent() const {
    return _owner.scene ? _owner.scene->effectLayer : nullptr;
}

void ActionDirection::CreateActuateEffect() {
    if (actuateEffect.empty() || !_owner.BattleActor) return;
    if (actuateEffect == "e_1010107") {
        auto hip = _owner.BattleActor->GetJointHip();
        if (!hip) return;
        const float size = _owner.EffectSize(3.0f);
        Common::SingleUnitFx::Create(actuateEffect, hip, "EmitEffect", [size](const std::shared_ptr<Common::SingleUnitFx>& fx) {
            if (fx) Common::UnitFx::SetScale(fx, size);
        }, nullptr);
        return;
    }
    auto parent = effectParent();
    if (!parent) return;
    // At the actor's feet, where its shadow lies.
    const glm::vec3 feet = _owner.shadowObject ? _owner.shadowObject->transform().position() : WorldOf(_owner);
    const float size = _owner.EffectSize(1.0f);
    Common::SingleUnitFx::Create(actuateEffect, parent, parent->transform().InverseTransformPoint(feet), actuateEffect,
                                 [size](const std::shared_ptr<Common::SingleUnitFx>& fx) {
                                     if (fx) Common::UnitFx::SetScale(fx, size);
                                 },
                                 nullptr);
}

void ActionDirection::CreateImpactEffect(const BattleUnit& target, const GroupedEffect& e) {
    // A miss shows no impact. An easy limit break shows none per target either, because
    // CreateEasyLimitBreakEffect makes one for the whole side.
    if (!e.effect || e.effect->miss || IsEasyLimitBreak() || e.hitEffect.empty()) return;
    auto parent = effectParent();
    if (!parent) return;
    const std::string name = ability_name;
    auto at = [&](const glm::vec3& world) { return parent->transform().InverseTransformPoint(world); };
    const auto& hit = e.hitEffect;
    // The length is tested first because size() - 2 would wrap around to a huge offset for a
    // shorter name.
    if (hit.size() >= 2 && hit.compare(hit.size() - 2, 2, "_o") == 0) {
        // At the target's feet, at its size.
        const float size = target.TargetSize();
        lastImpact = Placed{name, WorldOf(target)};
        Common::SingleUnitFx::Create(hit, parent, at(WorldOf(target)), name,
                                     [size](const std::shared_ptr<Common::SingleUnitFx>& fx) {
                                         if (fx) Common::UnitFx::SetScale(fx, size);
                                     },
                                     nullptr);
        return;
    }
    const int kind = e.effect->ability_kind;
    if (VO::AbilityKind::IsNeedRaycastKind(kind)) {
        // Where the ray from the actor's centre meets the target; nothing when it meets none.
        bool met = false;
        const glm::vec3 point = TargetRayHit(CentreOf(_owner), target, &met, true);
        if (!met) return;
        lastImpact = Placed{name.empty() ? "通常攻撃" : name, point};
        Common::SingleUnitFx::Create(hit, parent, at(point), lastImpact->name, nullptr, nullptr);
        return;
    }
    lastImpact = Placed{name, WorldOf(target)};
    Common::SingleUnitFx::Create(hit, parent, at(WorldOf(target)), name, nullptr, nullptr);
}

// Immediate hits, projectiles and the fallback without a routine all land their effects here. An
// effect whose target has gone is dropped.
void ActionDirection::Reflection(const GroupedEffect& e) {
    auto target = e.targetBattleUnit.lock();
    if (!target || !e.effect) return;
    target->ToBeAttacked(*e.effect, popDelay);
    CreateImpactEffect(*target, e);
}

void ActionDirection::CreateEasyLimitBreakEffect() {
    auto parent = effectParent();
    auto* units = dynamic_cast<RegistryUnitManager*>(&BattleAlias::battleUnitManager());
    if (!parent || !units) return;
    auto target = representTarget.lock();
    // Also false when there is no target at all; the effect then goes to the enemies' centre, but
    // the impulse below is left out.
    const bool onPlayers = target && dynamic_cast<PlayerBattleUnit*>(target.get());
    // Once for all the targets, at the centre of their side.
    const glm::vec3 centre = onPlayers ? units->GetPlayersCenterPosition() : units->GetEnemiesCenterPosition();
    lastImpact = Placed{ability_name, centre};
    Common::SingleUnitFx::Create(mainHitEffect(), parent, parent->transform().InverseTransformPoint(centre), ability_name,
                                 nullptr, nullptr);
    if (target && !onPlayers) {
        ++impulses;
        CameraManager::Instance().Impulse();
    }
}

Platform::Routine ActionDirection::EffectImmediateRoutine() {
    // Done before the groups are taken, while the member still tells whether there is anything to
    // land.
    if (!effectListList.empty() && IsEasyLimitBreak()) CreateEasyLimitBreakEffect();
    // The routine keeps its own groups, so a Setup during one of the waits can fill the member
    // without mixing two actions.
    auto groups = std::exchange(effectListList, {});
    auto alive = _owner.aliveFlag();
    for (auto& group : groups) {
        if (!*alive) co_return;
        for (const auto& e : group) Reflection(e);
        group.clear();
        // Three groups land at 0, 0.3 and 0.6 s. The wait also follows the last one, so the
        // callback of LandThen comes at about 0.9 s.
        co_await Platform::WaitForSeconds(doubleActionDelay);
    }
}

namespace {
// The projectile's renderers and those below them draw in the transparent pass.
void SetSortingLayer(const std::shared_ptr<Platform::SceneObject>& o) {
    if (!o) return;
    auto renderer = o->GetComponent<Platform::Renderer>();
    if (!renderer) return;
    renderer->sortingLayerName = "Transparent";
    for (const auto& child : o->children()) SetSortingLayer(child);
}
}  // namespace

void ActionDirection::StartProjectile(const GroupedEffect& e, bool ground, float flightSec) {
    auto target = e.targetBattleUnit.lock();
    if (!target) return;
    const glm::vec3 from = CentreOf(_owner);
    const glm::vec3 hit = TargetRayHit(from, *target, nullptr, true);
    // A ground projectile runs along the ground, whatever the height of the actor's centre.
    const glm::vec3 start = ground ? glm::vec3(from.x, 0.0f, from.z) : from;
    const glm::vec3 end = ground ? glm::vec3(hit.x, 0.0f, hit.z) : hit;
    auto alive = _owner.aliveFlag();
    // Shared between the creation callback, which fills it, and the landing, which stops the
    // projectile. It stays empty if no projectile was made, and the landing then only applies the
    // effect.
    auto flying = std::make_shared<Platform::Ref<Common::LoopUnitFx>>();
    if (auto parent = effectParent()) {
        const char* name = ground ? "StartGroundEffect" : "StartShootingEffect";
        Platform::Ref<Platform::SceneObject> parentRef(parent);
        // It lives until it is stopped on arrival.
        Common::LoopUnitFx::Create(
            shootEffect(), parent, parent->transform().InverseTransformPoint(start), name,
            [flying, end, flightSec](const std::shared_ptr<Common::LoopUnitFx>& fx) {
                if (!fx || !fx->object()) return;
                *flying = fx;
                auto o = fx->object();
                SetSortingLayer(o);
                // The tween's functions hold the object weakly, so they neither keep a destroyed
                // projectile alive nor move it.
                std::weak_ptr<Platform::SceneObject> weak = o;
                auto tween = Platform::Tweens::To(
                    [weak] {
                        auto p = weak.lock();
                        return p ? p->transform().position() : glm::vec3(0.0f);
                    },
                    [weak](const glm::vec3& at) {
                        if (auto p = weak.lock()) p->transform().setPosition(at);
                    },
                    end, flightSec);
                tween->SetTarget(o);
                // Gone in any case, should its unit go before it lands.
                Platform::Destroy(o, flightSec + GroundLingerSec + 0.5f);
            });
    }
    auto* self = this;
    // A copy, because e refers into a group that EffectProjectileRoutine clears right after
    // launching, long before the flight ends.
    GroupedEffect landing = e;
    // The effect lands when the flight ends, whether or not its projectile could be made.
    auto land = [self, landing, flying, ground] {
        self->Reflection(landing);
        if (auto fx = flying->get()) fx->Stop(ground ? GroundLingerSec : 0.0f);
        ++self->projectilesLanded;
    };
    if (!_owner.StartActionDirection(Delayed(flightSec, alive, land))) land();
}

Platform::Routine ActionDirection::EffectProjectileRoutine(float flightSec) {
    auto groups = std::exchange(effectListList, {});
    auto alive = _owner.aliveFlag();
    // Read before the first wait, since a newer Setup may change kind while later groups are still
    // to be launched.
    const bool ground = kind == Kind::Ground;
    for (auto& group : groups) {
        if (!*alive) co_return;
        // Each lands when its projectile arrives; later groups fly meanwhile.
        for (const auto& e : group)
            if (!e.targetBattleUnit.expired()) StartProjectile(e, ground, flightSec);
        group.clear();
        // Only launches are spaced by this wait. Three ground groups start at 0, 0.3 and 0.6 s
        // and, with a flight of 1 s, land at about 1.0, 1.3 and 1.6 s.
        co_await Platform::WaitForSeconds(doubleActionDelay);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
