/*
 * Runs one battle unit as a state machine, from its loaded model through entering, acting, taking
 * effects and falling to the win pose. SetObjectActive(true) creates the machine if it was
 * deferred, Tick advances it frame by frame, and ChangeState moves between states, running the
 * exit and enter hooks. Snapshots, buff notices and effects write to the unit's record, and Tick
 * reads HP and the active flag there to decide on death and leaving. Callbacks can outlive the
 * unit, so those that use its raw pointer test the shared _alive flag first.
 */
#include "battle/units/BattleUnitCore.h"

#include <algorithm>

#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "actors/UnitInfo.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleAssets.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/CameraManager.h"
#include "core/util/LookAtTarget.h"
#include "core/util/SceneObjectExtension.h"
#include "platform/render/Renderer.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

using AnimState = Common::UnitConstants::AnimState;

namespace {
// A held buff's effect on the model; stopping it ends the effect at once.
class UnitFxBuff : public BuffFx {
public:
    explicit UnitFxBuff(const std::shared_ptr<Common::UnitFx>& fx) : _fx(fx) {}
    void StopImmediately() override {
        if (auto fx = _fx.get()) fx->Stop(0.0f);
    }

private:
    // Looked up at each stop: once the effect object is gone this yields null, and stopping the
    // buff's effect does nothing.
    Platform::Ref<Common::UnitFx> _fx;
};

constexpr int OtherUnitLayer = 11;
}  // namespace

// Returns true for a name it knows even when no handler is set, so the message counts as taken;
// any other name returns false.
bool UnitClipEvents::OnMessage(const std::string& method, const std::any&) {
    if (method == "Damage") {
        if (onDamage) onDamage();
        return true;
    }
    if (method == "Hit") {
        if (onHit) onHit();
        return true;
    }
    return false;
}

// The names follow the order of State, so a state inserted in the enum needs its name at the same
// place here. A value past the 13 names gives "?".
const char* BattleUnit::StateName(State state) {
    static const char* const names[] = {"Init",  "Inited", "StartDirection", "StartDirectionEnd", "Leave",
                                        "Ready", "Action", "Stance",         "Stone",             "BattleDead",
                                        "BattleDeadEnd", "WinDirection", "Finish"};
    const auto i = static_cast<size_t>(state);
    return i < std::size(names) ? names[i] : "?";
}

// The flag falls first, so a callback that arrives during or after the teardown sees the unit as
// gone. The charge effect is stopped before the model goes, because it was created on the model's
// hip joint.
BattleUnit::~BattleUnit() {
    *_alive = false;
    if (Platform::IsAlive(unitInfo))
        if (auto plate = unitInfo->object()) Platform::Destroy(plate);
    popNumEmitter.Dispose();
    DeleteChargeEffect();
    DeleteModel();
    if (unitObject) Platform::Destroy(unitObject);
}

void BattleUnit::AttachObject(std::shared_ptr<Platform::SceneObject> object) {
    unitObject = std::move(object);
    if (!unitObject) return;
    objectActive = unitObject->activeSelf();
    // For an object that starts hidden the machine waits for SetObjectActive(true); until then
    // ChangeState and Tick do nothing.
    if (!objectActive) DeferStateMachine();
    if (!unitObject->GetComponent<BattleUnitBody>()) unitObject->AddComponent<BattleUnitBody>();
    RefreshName();
}

// Runs the routine on the unit's own body component. If the object is missing or hidden in the
// hierarchy, the result is false and the routine is dropped, not kept for later.
bool BattleUnit::StartActionDirection(Platform::Routine routine) {
    if (!unitObject || !unitObject->activeInHierarchy()) return false;
    auto body = unitObject->GetComponent<BattleUnitBody>();
    if (!body) return false;
    body->StartCoroutine(std::move(routine));
    return true;
}

Platform::Promise<void> BattleUnit::Shake() {
    if (BattleActor)
        if (auto o = BattleActor->object(); o && o->activeInHierarchy())
            if (auto shaker = o->GetComponent<Shaker>()) return shaker->StartShake();
    // Without a visible model or a Shaker the promise is already resolved, so a caller waiting on
    // the shake goes straight on.
    return Platform::Promise<void>::Resolved();
}

std::string BattleUnit::NameAndStateName() const {
    return GetName() + "(" + StateName(_state) + ") Pause:" + (pause ? "True" : "False");
}

void BattleUnit::RefreshName() {
    if (unitObject) unitObject->setName(NameAndStateName());
}

// A request made before the machine exists is dropped, not queued. Changing to the current state
// is allowed and runs both hooks again. Clock and step are reset before OnEnterState, so a further
// change made inside that hook is not overwritten when it returns.
void BattleUnit::ChangeState(State next) {
    if (!_machineCreated) return;
    const State previous = _state;
    OnExitState(previous);
    _state = next;
    _stateTime = 0.0f;
    _stateStep = 0;
    if (next == State::BattleDead) {
        koNormalizedTime = 0.0f;
        _koSeen = false;
    }
    RefreshName();
    OnEnterState(next);
}

void BattleUnit::ChangeStateReady() {
    // A unit without a record counts as dead here.
    ChangeState(BattleUnitVO && BattleUnitVO->IsAlive() ? State::Ready : State::BattleDead);
}

void BattleUnit::OnExitState(State state) {
    // Cleaning up on exit removes the charge effect and gauge whichever state follows the stance.
    if (state == State::Stance) {
        DeleteChargeEffect();
        if (Platform::IsAlive(unitInfo)) unitInfo->HideChargeGauge();
    }
}

void BattleUnit::OnEnterState(State state) {
    switch (state) {
        case State::StartDirection:
            break;  // the frames of the start run in TickStartDirection
        case State::Leave:
            SetObjectActive(false);
            break;
        case State::Ready:
            // Puts the unit back at its place after an action that moved it. Until placed is set,
            // the object stays where it is.
            if (unitObject && placed) unitObject->transform().setLocalPosition(BasePosition);
            break;
        case State::Action: {
            const auto name = actionDirection.AbilityName();
            if (!name.empty() && Platform::IsAlive(unitInfo)) unitInfo->ShowSkillName(name);
            // The presentation starts with the unit's next frame.
            _actionPending = actionDirection.HasInfo();
            break;
        }
        case State::Stance:
            if (BattleActor) {
                // Held weakly, so the pending callback does not keep the actor of a deleted model
                // alive.
                std::weak_ptr<Common::UnitActor> actor = BattleActor;
                const auto loop = AnimationChargeLoop();
                BattleActor->PlayAnimation(AnimationChargeStart(), [actor, loop] {
                    if (auto a = actor.lock()) a->PlayAnimation(loop, nullptr);
                });
                if (auto hip = BattleActor->GetJointHip()) {
                    auto alive = _alive;
                    const float size = EffectSize(3.0f);
                    auto* self = this;
                    Common::LoopUnitFx::Create(StanceEffect, hip, "StanceEffect",
                                               [alive, self, size](const std::shared_ptr<Common::LoopUnitFx>& fx) {
                                                   if (!fx) return;
                                                   // Late: the unit left its stance or went meanwhile.
                                                   if (!*alive || self->CurrentState() != State::Stance) {
                                                       fx->Stop(0.0f);
                                                       return;
                                                   }
                                                   Common::UnitFx::SetScale(fx, size);
                                                   self->_stanceEffect = fx->object();
                                               });
                }
            }
            break;
        case State::BattleDead:
            if (BattleActor) BattleActor->PlayAnimation(AnimationDown(), nullptr);
            break;
        case State::BattleDeadEnd:
            if (BuffFrame) BuffFrame->ClearIcons();
            break;
        case State::WinDirection:
            StopAllBuff();
            WinMotion();
            break;
        default:
            break;
    }
}

// Plays a motion and changes to `then` on completion, provided the unit is still in `expected`.
// Without a model there is no completion to wait for, so the change is made at once and the unit
// does not get stuck.
void BattleUnit::PlayMotionThen(AnimState motion, State expected, State then) {
    if (!BattleActor) {
        ChangeState(then);
        return;
    }
    auto alive = _alive;
    auto* self = this;
    BattleActor->PlayAnimation(motion, [alive, self, expected, then] {
        // A late completion, after the unit moved on or went, does nothing.
        if (*alive && self->CurrentState() == expected) self->ChangeState(then);
    });
}

// Refuses a snapshot older than the newest one seen unless changeActiveFlag is set. With
// latestSyncUnixTime at 100, a snapshot stamped 90 is refused without the flag; with it the values
// are written, yet the stamp stays at 100 for later comparisons. An equal stamp is accepted.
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
    // Without the flag a snapshot changes real_hp but makes no UpdateBattleRealHp call; that call
    // then comes from ToBeAttacked, with the effect's own HP and time.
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
    // A snapshot can list a buff that is already held. Without this test each repeat would add
    // another entry and start another effect.
    const bool held = std::any_of(buffList.begin(), buffList.end(), [&](auto& b) { return b->Equals(*buff); });
    if (!held) {
        buffList.push_back(buff);
        StartBuffFx(buff);
    }
    // Only a living unit at rest or at work can be stunned: a notice for one that is still
    // entering, leaving, dead or done changes nothing but its buffs.
    if (buff->effect_type == EffectType::Stun && CanAction() && BattleUnitVO && BattleUnitVO->IsAlive()) StartStone();
}

void BattleUnit::StartBuffFx(const std::shared_ptr<Buff>& buff) {
    if (!BattleActor) return;
    const auto* asset = BattleAssets::Instance().GetBuffDebuffAsset(*buff);
    // An effect type without an asset shows no effect.
    if (!asset) return;
    // The buff's own flag picks the up or the down effect; an empty name means there is none for
    // that direction.
    const auto& fxName = buff->buff ? asset->fxUpTemplate : asset->fxDownTemplate;
    if (fxName.empty()) return;
    auto root = BattleActor->GetJointRoot();
    if (!root) return;
    // Weak, because the buff may end before its effect has loaded, and the callback should not
    // keep it alive.
    std::weak_ptr<Buff> weakBuff = buff;
    auto alive = _alive;
    auto* self = this;
    auto keep = [weakBuff, alive, self](const std::shared_ptr<Common::UnitFx>& fx) {
        if (!fx) return;
        auto b = weakBuff.lock();
        // The buff and the flag are tested before self is touched. The search compares pointers
        // and does not use Equals: if the buff ended and an equal one began meanwhile, this late
        // effect belongs to the old one and is stopped.
        const bool held = b && *alive &&
                          std::any_of(self->buffList.begin(), self->buffList.end(), [&](auto& h) { return h == b; });
        // The buff ended before its effect was there.
        if (!held) {
            fx->Stop(0.0f);
            return;
        }
        b->unitFx = std::make_shared<UnitFxBuff>(fx);
    };
    if (asset->loop)
        Common::LoopUnitFx::Create(fxName, root, asset->name, [keep](const std::shared_ptr<Common::LoopUnitFx>& fx) { keep(fx); });
    else
        Common::SingleUnitFx::Create(fxName, root, asset->name,
                                     [keep](const std::shared_ptr<Common::SingleUnitFx>& fx) { keep(fx); }, nullptr);
}

void BattleUnit::EndBuff(const std::shared_ptr<Buff>& buff) {
    auto held = std::find_if(buffList.begin(), buffList.end(), [&](auto& b) { return b->Equals(*buff); });
    // The stop has to come before the erase, and on the held object: the notice may be a different
    // object that merely equals it and carries no effect.
    if (held != buffList.end()) (*held)->StopFx();
    std::erase_if(buffList, [&](auto& b) { return b->Equals(*buff); });
    // A stunned unit whose stun ends acts again at once, its countdowns running; for any
    // other the end changes no state.
    if (buff->effect_type == EffectType::Stun && _state == State::Stone) StopStone();
}

// Ends the effects only. buffList keeps its entries, so HasBuff and the record's flags stay as
// they were.
void BattleUnit::StopAllBuff() {
    if (!BattleActor) return;
    for (auto& b : buffList)
        if (b) b->StopFx();
}

// The flags are derived from the whole list and not switched by a single notice, so if one of two
// different poisons ends, hasPoison stays true.
void BattleUnit::BuffCheck() {
    if (!BattleUnitVO) return;
    BattleUnitVO->hasStun = HasBuff(EffectType::Stun);
    BattleUnitVO->hasPoison = HasBuff(EffectType::Poison);
    BattleUnitVO->hasSilence = HasBuff(EffectType::Silence);
}

bool BattleUnit::HasBuff(EffectType type) const {
    return std::any_of(buffList.begin(), buffList.end(), [&](auto& b) { return b->effect_type == type; });
}

bool BattleUnit::IsAdditionalDamage(int additional_damage_type) const {
    return BattleAssets::Instance().IsAdditionalDamage(buffList, additional_damage_type);
}

bool BattleUnit::Action(const std::shared_ptr<ActionInfo>& info) {
    if (!CanAction() || !info) return false;
    // Setup comes before the state change because entering Action reads the ability name and
    // HasInfo from it. A unit that is already acting passes through Ready, which returns it to its
    // place before the new action begins.
    actionDirection.Setup(info);
    if (_state == State::Action) ChangeState(State::Ready);
    ChangeState(State::Action);
    return true;
}

void BattleUnit::StancePrepare(const std::shared_ptr<StancePrepareInfo>& info) {
    if (info && Platform::IsAlive(unitInfo)) {
        unitInfo->ShowSkillName(info->name);
        unitInfo->ShowChargeGauge(info->stance_sec);
    }
    ChangeState(State::Stance);
}

void BattleUnit::ToBeAttacked(const Effect& effect, float popDelay) {
    // Until the model is loaded the effect is dropped whole, its HP update included.
    if (!modelLoaded || !BattleUnitVO) return;
    const bool isPlayer = IsPlayerSide();
    if (effect.hp_type == TYPE_PLUS) {
        for (int v : effect.hp_value) SetRecoveryHpNum(v, isPlayer, popDelay);
    } else if (effect.hp_type == TYPE_MINUS) {
        // Relies on the order of State: the states declared after Leave show numbers, while Leave
        // and those before it do not. The shake below runs either way.
        if (_state > State::Leave) {
            for (int v : effect.hp_value) popNumEmitter.Pop("damage " + std::to_string(v));
            for (int v : effect.barrier_hp_value) popNumEmitter.Pop("barrier " + std::to_string(v));
            // The acting unit of the effect is one of the signed-in player's own.
            const bool isSelf = effect.actionUnitIsSelf;
            const bool weak = effect.resistance_type == Effect::ResistanceType::WEAKNESS;
            // Damage and barrier damage each get a popup routine of their own; an empty list
            // starts none.
            for (const auto* values : {&effect.hp_value, &effect.barrier_hp_value})
                if (!values->empty())
                    StartNumbers(popNumEmitter.PopDamage(*values, effect.critical, effect.double_attack, effect.counter,
                                                         weak, isPlayer, isSelf, popDelay));
        }
        DamageEffect();
    }
    // Also called for an effect that only changes MP, since real_hp and its time are taken from
    // the effect whatever its type.
    BattleUnitVO->UpdateBattleRealHp(effect.real_hp, effect.unixTime);
    if (effect.mp_type == TYPE_PLUS)
        for (int v : effect.mp_value) SetRecoveryMpNum(v, isPlayer, popDelay);
    if (effect.mp_type == TYPE_MINUS) {
        const DamageMarks marks{effect.critical, effect.double_attack, effect.counter,
                                effect.resistance_type == Effect::ResistanceType::WEAKNESS, effect.actionUnitIsSelf};
        for (int v : effect.mp_value) SetDamageNum(v, effect.ability_kind, isPlayer, popDelay, marks);
    }
}

// The routine runs on the unit's body, so for a hidden unit StartActionDirection drops it and the
// numbers do not appear later.
void BattleUnit::StartNumbers(Platform::Routine routine) {
    // Numbers show only once the emitter has its sprites and overlay.
    if (popNumEmitter.battleNumAsset && popNumEmitter.overlay) StartActionDirection(std::move(routine));
}

void BattleUnit::SetRecoveryHpNum(int value, bool isPlayer, float popDelay) {
    if (_state <= State::Leave) return;
    popNumEmitter.Pop("heal " + std::to_string(value));
    StartNumbers(popNumEmitter.PopRecoveryHP(value, isPlayer, popDelay));
}

void BattleUnit::SetRecoveryMpNum(int value, bool isPlayer, float popDelay) {
    if (_state <= State::Leave) return;
    popNumEmitter.Pop("mp " + std::to_string(value));
    StartNumbers(popNumEmitter.PopRecoveryMP(value, isPlayer, popDelay));
}

void BattleUnit::SetDamageNum(int value, int abilityKind, bool isPlayer, float popDelay, const DamageMarks& marks) {
    if (_state <= State::Leave) return;
    constexpr int POISON = 300;
    popNumEmitter.Pop((abilityKind == POISON ? "poison " : "mp damage ") + std::to_string(value));
    if (abilityKind == POISON) {
        // PopPoison is a direct call and not a routine, so it cannot go through StartNumbers and
        // repeats the same readiness test.
        if (popNumEmitter.battleNumAsset && popNumEmitter.overlay) popNumEmitter.PopPoison(value, isPlayer);
        return;
    }
    StartNumbers(popNumEmitter.PopDamage({value}, marks.critical, marks.double_attack, marks.counter, marks.weak, isPlayer,
                                         marks.self, popDelay));
}

// The shake is asked for in any state, but the damage motion plays only in Ready, as elsewhere it
// would replace the motion of an action, a stance or a fall. Both counters rise even when there is
// no model to move.
void BattleUnit::DamageEffect() {
    ++shakes;
    Shake();
    if (_state == State::Ready) {
        ++damageMotions;
        if (BattleActor) BattleActor->PlayAnimation(AnimationDamage(), nullptr);
    }
}

void BattleUnit::WinDirection() {
    // A unit whose fall has ended stays down, and one still in Init has not been set up yet.
    if (_state == State::Init || _state == State::BattleDeadEnd) return;
    ChangeState(State::WinDirection);
}

void BattleUnit::SetObjectActive(bool active) {
    objectActive = active;
    if (unitObject) unitObject->SetActive(active);
    // The state machine is made when the object first shows.
    if (active && !_machineCreated) {
        _machineCreated = true;
        // Set directly and not through ChangeState, as there is no earlier state to exit. Tick
        // moves on from Init once the model is loaded and placed.
        _state = State::Init;
        RefreshName();
    }
    // The unit's own object is switched even without a model; the shadow, name plate and gauge
    // follow only once there is an actor.
    if (!BattleActor) return;
    if (auto o = BattleActor->object()) o->SetActive(active);
    BattleActor->SetActiveFx(active);
    if (shadowObject) shadowObject->SetActive(active);
    if (Platform::IsAlive(unitInfo)) unitInfo->object()->SetActive(active);
    if (Platform::IsAlive(unitGauge)) unitGauge->SetShown(active);
}

// Switches the renderers and not the objects, so the model stays active and its components keep
// running, unlike with SetObjectActive(false).
void BattleUnit::SetVisible(bool visible) {
    if (!BattleActor) return;
    if (auto o = BattleActor->object())
        for (const auto& r : o->GetComponentsInChildren<Platform::Renderer>(true)) r->setEnabled(visible);
    if (shadowObject)
        if (auto shadow = shadowObject->GetComponent<Common::UnitShadow>()) shadow->SetVisible(visible);
}

void BattleUnit::DeleteChargeEffect() {
    if (auto fx = _stanceEffect) {
        // Cleared before the stop, so a second call, such as the destructor's after the exit hook,
        // finds nothing left to end.
        _stanceEffect.reset();
        if (auto unitFx = fx->GetComponent<Common::UnitFx>()) unitFx->Stop(0.0f);
    }
}

void BattleUnit::DeleteModel() {
    if (BattleActor) {
        if (auto o = BattleActor->object()) Platform::Destroy(o);
        BattleActor.reset();
    }
    if (shadowObject) {
        Platform::Destroy(shadowObject);
        shadowObject.reset();
    }
}

float BattleUnit::TargetSize() const {
    return (BattleActor ? BattleActor->GroupTargetRadius : Common::UnitActor::DefaultGroupTargetRadius) * MasterScale();
}

// Gives the scale that fits an effect made for effectBaseSize to this unit. With a radius of 1.5,
// a master scale of 2 and a base of 3, the result is 1.5 * 2 / 3 = 1. A base of zero or less
// cannot be divided by sensibly and gives 1.
float BattleUnit::EffectSize(float effectBaseSize) const {
    if (effectBaseSize <= 0.0f) return 1.0f;
    return (BattleActor ? BattleActor->GroupTargetRadius : Common::UnitActor::DefaultGroupTargetRadius) * MasterScale() /
           effectBaseSize;
}

// The load may finish after the unit went or lost its object. The model then has no owner, so it
// is destroyed here and does not stay behind in the scene.
void BattleUnit::OnModelLoaded(const std::weak_ptr<BattleUnit>& weak, const std::shared_ptr<Common::UnitActor>& actor) {
    auto self = weak.lock();
    if (!self || !*self->_alive || !self->unitObject) {
        if (actor && actor->object()) Platform::Destroy(actor->object());
        return;
    }
    self->SetupModel(actor);
}

void BattleUnit::SetupModelCmn(const std::shared_ptr<Common::UnitActor>& actor) {
    if (!actor || !actor->object()) return;
    auto model = actor->object();
    model->SetParent(unitObject, false);
    model->transform().setLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation: the model sits unturned at the unit's
    // origin.
    model->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ::SceneObjectExtension::SetLayer(model, OtherUnitLayer, true);
    BattleActor = actor;
    auto alive = _alive;
    auto* self = this;
    actor->AddAnimationEvent("Hit", [alive, self] {
        if (*alive) self->actionDirection.OnHitEvent();
    });
    actor->AddAnimationEvent("Damage", [alive, self] {
        if (*alive) self->actionDirection.OnDamageEvent();
    });
    // The clips name "Damage" as a method of their own.
    auto events = model->GetComponent<UnitClipEvents>();
    // A component already on the model is reused, and the handlers set below make it report to
    // this unit.
    if (!events) events = model->AddComponent<UnitClipEvents>();
    events->onHit = [alive, self] {
        if (*alive) self->actionDirection.OnHitEvent();
    };
    events->onDamage = [alive, self] {
        if (*alive) self->actionDirection.OnDamageEvent();
    };
    if (!model->GetComponent<Shaker>()) model->AddComponent<Shaker>();
    if (!model->GetComponent<Core::Util::LookAtTarget>()) model->AddComponent<Core::Util::LookAtTarget>();
    if (scene) {
        GroupTarget = Platform::SceneObject::Create("GroupTarget:" + GetName(), scene->effectLayer);
        if (scene->shadowTemplate) {
            shadowObject = Platform::Instantiate(scene->shadowTemplate, scene->effectLayer);
            if (shadowObject) {
                if (auto shadow = shadowObject->GetComponent<Common::UnitShadow>()) {
                    shadow->SetTarget(actor);
                    shadow->SetSize(actor->ShadowSize * MasterScale());
                }
                shadowObject->SetActive(false);
            }
        }
    }
    if (auto hud = BattleUIManager::Instance()) unitInfo = hud->CreateUnitInfo(actor, GetName());
    popNumEmitter.overlay = unitObject;
    // The model stays hidden until SetObjectActive(true). modelLoaded is set only after the parts
    // are in place, because on that flag Tick leaves Init and ToBeAttacked starts to accept
    // effects.
    model->SetActive(false);
    modelLoaded = true;
    RefreshName();
}

// When the server already counts the unit as dead, deadTimer lets the shown HP catch up before
// death is forced. From 0.05 with frames of 0.02 it reads 0.03, 0.01, then -0.01, and the third
// call sets battle_real_hp to 0. HP that reaches 0 by itself does not wait for the timer.
// BattleUnitVO must be set, which Tick checks; a true result means the state has changed.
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

void BattleUnit::TickStartDirection(float) {
    // Shown, one frame, then the start motion.
    if (_stateStep == 0) {
        SetObjectActive(true);
        _stateStep = 1;
    } else if (_stateStep == 1) {
        // Set before the call: a state change made inside PlayAnimationStart resets the step, and
        // writing it afterwards would spoil the new state's count.
        _stateStep = 2;
        PlayAnimationStart();
    } else if (_stateTime >= MotionWaitSec) {
        // The way out if nothing else has changed the state by then. _stateTime counts from
        // entering the state, so the opening frames are part of the wait.
        ChangeState(State::StartDirectionEnd);
    }
}

void BattleUnit::TickBattleDead(float deltaTime) {
    bool ended;
    if (BattleActor && BattleActor->animator()) {
        const auto down = Common::UnitConstants::ToStringQuickly(AnimationDown());
        const float t = BattleActor->GetCurrentAnimatorNormalizeTime(down);
        // A time of 0 can mean that the down motion has not begun or that it has already passed;
        // _koSeen tells the two apart.
        if (t > 0.0f) _koSeen = true;
        koNormalizedTime = t;
        // Played to its end, or already passed on to the next state, or never started.
        ended = t >= 1.0f || (_koSeen && t == 0.0f) || _stateTime >= MotionWaitSec;
    } else {
        // Without an animator the fall is only timed: a koLengthSec of 2 with frames of 0.5 adds
        // 0.25 each, so the fourth frame ends it. A length of zero or less adds 1 and ends it at
        // once.
        koNormalizedTime += koLengthSec > 0.0f ? deltaTime / koLengthSec : 1.0f;
        ended = koNormalizedTime >= 1.0f;
    }
    if (ended) OnDownMotionEnd();
}

void BattleUnit::Tick(float deltaTime) {
    // A hidden unit is frozen, its state time included, and continues from there when shown again.
    // Leave hides the object, so getting out of it takes a call from outside Tick.
    if (!BattleUnitVO || !_machineCreated || !objectActive) return;
    _stateTime += deltaTime;
    switch (_state) {
        case State::Init:
            if (modelLoaded && SetupPosition()) ChangeState(State::Inited);
            break;
        case State::StartDirection:
            TickStartDirection(deltaTime);
            break;
        case State::StartDirectionEnd:
            // The unit waits here, its start motion over, until the record turns active.
            if (BattleUnitVO->active) ChangeStateReady();
            break;
        case State::Ready:
            if (!CheckDead(deltaTime)) CheckLeave();
            break;
        case State::Action:
            if (_actionPending) {
                // Cleared before StartAction: if that call enters Action anew, the enter hook sets
                // the flag again and it must survive for the next frame.
                _actionPending = false;
                actionDirection.MarkStarted();
                actionDirection.StartAction();
                // If the start has already moved the unit on, the death check is left to the new
                // state's own branch.
                if (_state != State::Action) break;
            }
            // There is no CheckLeave here or in Stance, so a unit that turns inactive meanwhile
            // does not leave until it is back in Ready.
            CheckDead(deltaTime);
            break;
        case State::Stance:
            CheckDead(deltaTime);
            break;
        case State::BattleDead:
            TickBattleDead(deltaTime);
            break;
        case State::BattleDeadEnd:
            CheckLeave();
            break;
        case State::WinDirection:
            // The win pose ends by time alone in this branch, so the unit reaches Finish even if
            // its motion reports no end.
            if (_stateTime >= MotionWaitSec) ChangeState(State::Finish);
            break;
        default:
            break;
    }
    if (BuffFrame) BuffFrame->Update();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
