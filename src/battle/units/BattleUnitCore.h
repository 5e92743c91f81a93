#pragma once

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/ActionInfo.h"
#include "battle/ui/BattleBuffFrame.h"
#include "battle/ui/BattleUnitInfo.h"
#include "battle/ui/UnitGauge.h"
#include "battle/flow/BattleUnit.h"
#include "battle/flow/TickInfos.h"
#include "battle/flow/Unit.h"
#include "battle/direction/ActionDirection.h"
#include "battle/direction/PopNum.h"
#include "battle/direction/Presentation.h"
#include "battle/units/UnitScene.h"
#include "model/battle/BattleUnitVO.h"
#include "model/units/UnitConstants.h"
#include "platform/async/Promise.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2::Common {
class UnitActor;
}

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// What runs the routines of a unit's presentation on its object.
class BattleUnitBody : public Platform::Component {};

// On the model: hands its motions' clip events "Hit" and "Damage" to the unit. A copy of
// the model (the limit-break show's) hands nothing on.
class UnitClipEvents : public Platform::Cloneable<UnitClipEvents> {
public:
    UnitClipEvents() = default;
    UnitClipEvents(const UnitClipEvents& o) : Cloneable(o) {}
    std::function<void()> onHit;
    std::function<void()> onDamage;

protected:
    bool OnMessage(const std::string& method, const std::any& argument) override;
};

// The marks a damage number carries: the hit's critical, double, counter and weakness, and
// whether one of the player's own units dealt it.
struct DamageMarks {
    bool critical = false, double_attack = false, counter = false, weak = false, self = false;
};

// One participant's mirror of the server: its record, buffs, shown HP and its state, and,
// once the manager gives it a scene, its object with the model, shadow, plate and gauge.
// Without a scene (or before its model is there) it keeps only the data.
class BattleUnit : public Battle::BattleUnit, public std::enable_shared_from_this<BattleUnit> {
public:
    enum class State {
        Init = 0, Inited, StartDirection, StartDirectionEnd, Leave, Ready, Action, Stance, Stone,
        BattleDead, BattleDeadEnd, WinDirection, Finish
    };
    static const char* StateName(State state);
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_PLUS = 1;
    static constexpr int TYPE_MINUS = 2;
    static constexpr float DeadGraceSec = 5.0f;
    // The longest a motion with a completion is waited for, should the model never end it.
    static constexpr float MotionWaitSec = 5.0f;
    static constexpr const char* StanceEffect = "e_1010106";

    BattleUnit() : actionDirection(*this) {}
    ~BattleUnit() override;

    std::shared_ptr<VO::BattleUnitVO> BattleUnitVO;
    std::vector<std::shared_ptr<Buff>> buffList;
    int64_t latestSyncUnixTime = 0;
    float deadTimer = DeadGraceSec;
    bool modelLoaded = false;
    bool objectActive = true;
    // How far the down motion has played (1 = to its end) when there is no model to ask.
    float koNormalizedTime = 0.0f;
    float koLengthSec = 1.0f;

    // What was shown: floating numbers, shakes, damage motions.
    PopNumEmitter popNumEmitter;
    std::vector<std::string>& popped = popNumEmitter.numbers;
    int shakes = 0;
    int damageMotions = 0;

    // The scene presence.
    std::shared_ptr<UnitScene> scene;
    std::shared_ptr<Platform::SceneObject> unitObject;
    std::shared_ptr<Common::UnitActor> BattleActor;
    std::shared_ptr<Platform::SceneObject> GroupTarget;
    std::shared_ptr<Platform::SceneObject> shadowObject;
    std::shared_ptr<BattleUnitInfo> unitInfo;
    std::shared_ptr<Battle::UnitGauge> unitGauge;
    std::unique_ptr<BattleBuffFrame> BuffFrame;
    glm::vec3 BasePosition{0.0f};
    bool placed = false;
    ActionDirection actionDirection;
    bool pause = false;

    State CurrentState() const { return _state; }
    // Nothing before the state machine exists (an object made hidden has none until shown).
    void ChangeState(State next);
    void ChangeStateReady();
    bool HasStateMachine() const { return _machineCreated; }

    // Takes the object the manager made for this unit; its state machine exists once it is active.
    void AttachObject(std::shared_ptr<Platform::SceneObject> object);

    // Applies the snapshot; false when it was older and carried no active flag.
    virtual bool ApplySnapshot(const Unit& unit, bool changeActiveFlag);
    void SyncUnit(const std::shared_ptr<Unit>& snapshot, bool changeActiveFlag) override {
        if (snapshot) ApplySnapshot(*snapshot, changeActiveFlag);
    }
    void BuffNotify(const std::shared_ptr<Buff>& buff) override;
    void BuffCheck() override;
    bool Action(const std::shared_ptr<ActionInfo>& info) override;
    void StancePrepare(const std::shared_ptr<StancePrepareInfo>& info) override;
    void SetTargetButtonDisable(bool) override {}
    void SetTargetButtonSelect(bool) override {}
    bool IsBoss() const override { return false; }
    bool IsDead() const override { return !BattleUnitVO || BattleUnitVO->IsDead(); }

    virtual std::string GetName() const { return BattleUnitVO ? BattleUnitVO->name() : std::string(); }
    virtual std::string NameAndStateName() const;
    virtual Common::UnitConstants::AnimState AnimationDamage() const { return Common::UnitConstants::AnimState::damage; }
    virtual Common::UnitConstants::AnimState AnimationDown() const { return Common::UnitConstants::AnimState::ko; }
    virtual Common::UnitConstants::AnimState AnimationChargeStart() const { return Common::UnitConstants::AnimState::idle; }
    virtual Common::UnitConstants::AnimState AnimationChargeLoop() const { return Common::UnitConstants::AnimState::idle; }
    virtual float MasterScale() const { return 1.0f; }
    virtual bool SetupPosition() { return true; }

    // Runs a routine of the presentation on the unit's object (paused while it is hidden);
    // false when the unit has no object to run it on.
    bool StartActionDirection(Platform::Routine routine);
    const std::shared_ptr<bool>& aliveFlag() const { return _alive; }
    // The model's shake; resolved at once without a model.
    Platform::Promise<void> Shake();

    // One landing effect: its numbers, the shake and the shown HP.
    void ToBeAttacked(const Effect& effect, float popDelay);
    void DamageEffect();
    void StartNumbers(Platform::Routine routine);
    void SetRecoveryHpNum(int value, bool isPlayer, float popDelay);
    void SetRecoveryMpNum(int value, bool isPlayer, float popDelay);
    void SetDamageNum(int value, int abilityKind, bool isPlayer, float popDelay, const DamageMarks& marks = {});

    virtual void StartStone() {}
    virtual void StopStone() {}
    bool HasBuff(EffectType type) const;
    // Whether a held buff carries that additional-damage type (a damage over time only as a debuff).
    bool IsAdditionalDamage(int additional_damage_type) const;
    void WinDirection();
    void SetObjectActive(bool active);
    void SetVisible(bool visible);
    void DeleteChargeEffect();
    virtual void DeleteModel();
    float TargetSize() const;
    float EffectSize(float effectBaseSize) const;

    bool IsModelLoaded() const { return modelLoaded; }
    bool CanAction() const { return _state >= State::Ready && _state <= State::Stone; }
    bool CanTimeUpdate() const { return _state == State::Ready || _state == State::Action; }
    bool IsBattleEnd() const {
        return !objectActive || _state == State::Init || _state == State::Ready || _state == State::Stance ||
               _state == State::BattleDeadEnd;
    }
    bool IsBattleDeadEnd() const { return !objectActive || _state == State::BattleDeadEnd; }
    bool IsFinish() const { return !objectActive || _state == State::Finish; }

    // One frame of `deltaTime` seconds.
    virtual void Tick(float deltaTime);

protected:
    virtual bool IsPlayerSide() const { return false; }
    virtual bool IsSelfUnit() const { return false; }
    // Starts loading the model; `SetupModel` follows when it is there.
    virtual void LoadModel() {}
    void SetupModelCmn(const std::shared_ptr<Common::UnitActor>& actor);
    // Hands a loaded model to the unit, or drops it when the unit went meanwhile.
    static void OnModelLoaded(const std::weak_ptr<BattleUnit>& weak, const std::shared_ptr<Common::UnitActor>& actor);
    virtual void SetupModel(const std::shared_ptr<Common::UnitActor>& actor) { SetupModelCmn(actor); }
    virtual void OnEnterState(State state);
    virtual void OnExitState(State state);
    // The start motion; `done` enters StartDirectionEnd.
    virtual void PlayAnimationStart() { ChangeState(State::StartDirectionEnd); }
    virtual void WinMotion() { ChangeState(State::Finish); }
    // A motion whose completion moves the unit on; without a model, or when the model never
    // ends it, `then` runs at once or after `MotionWaitSec`.
    void PlayMotionThen(Common::UnitConstants::AnimState motion, State expected, State then);
    virtual void TickStartDirection(float deltaTime);
    virtual void TickBattleDead(float deltaTime);
    virtual void OnDownMotionEnd() { ChangeState(State::BattleDeadEnd); }
    void RefreshName();
    void StopAllBuff();
    bool CheckDead(float deltaTime);
    void CheckLeave();

    // A unit whose object is made hidden gets its state machine when the object first shows.
    void DeferStateMachine() {
        _machineCreated = false;
        _state = State::Init;
    }

    float _stateTime = 0.0f;
    int _stateStep = 0;
    bool _actionPending = false;
    bool _koSeen = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::shared_ptr<Platform::SceneObject> _stanceEffect;

private:
    void StartBuff(const std::shared_ptr<Buff>& buff);
    void EndBuff(const std::shared_ptr<Buff>& buff);
    void StartBuffFx(const std::shared_ptr<Buff>& buff);
    State _state = State::Init;
    bool _machineCreated = true;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
