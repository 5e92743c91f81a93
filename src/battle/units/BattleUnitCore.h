#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/ActionInfo.h"
#include "battle/flow/BattleUnit.h"
#include "battle/flow/TickInfos.h"
#include "battle/flow/Unit.h"
#include "model/battle/BattleUnitVO.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// One participant's mirror of the server: its record, buffs, shown HP and its state. The
// model, numbers and shake are kept as what they were asked to show.
class BattleUnit : public Battle::BattleUnit {
public:
    enum class State {
        Init = 0, Inited, StartDirection, StartDirectionEnd, Leave, Ready, Action, Stance, Stone,
        BattleDead, BattleDeadEnd, WinDirection, Finish
    };
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_PLUS = 1;
    static constexpr int TYPE_MINUS = 2;
    static constexpr float DeadGraceSec = 5.0f;

    std::shared_ptr<VO::BattleUnitVO> BattleUnitVO;
    std::vector<std::shared_ptr<Buff>> buffList;
    int64_t latestSyncUnixTime = 0;
    float deadTimer = DeadGraceSec;
    bool modelLoaded = false;
    bool objectActive = true;
    // How far the down motion has played (1 = to its end).
    float koNormalizedTime = 0.0f;
    float koLengthSec = 1.0f;

    // What was shown: floating numbers ("damage 300", "heal 20", "mp 5"), shakes, damage motions.
    std::vector<std::string> popped;
    int shakes = 0;
    int damageMotions = 0;

    State CurrentState() const { return _state; }
    void ChangeState(State next);
    void ChangeStateReady();

    // Applies the snapshot; false when it was older and carried no active flag.
    virtual bool ApplySnapshot(const Unit& unit, bool changeActiveFlag);
    void SyncUnit(const std::shared_ptr<Unit>& snapshot, bool changeActiveFlag) override {
        if (snapshot) ApplySnapshot(*snapshot, changeActiveFlag);
    }
    void BuffNotify(const std::shared_ptr<Buff>& buff) override;
    void BuffCheck() override;
    bool Action(const std::shared_ptr<ActionInfo>& info) override;
    void StancePrepare(const std::shared_ptr<StancePrepareInfo>&) override { ChangeState(State::Stance); }
    void SetTargetButtonDisable(bool) override {}
    void SetTargetButtonSelect(bool) override {}
    bool IsBoss() const override { return false; }
    bool IsDead() const override { return !BattleUnitVO || BattleUnitVO->IsDead(); }

    // One landing effect: its numbers, the shake and the shown HP.
    void ToBeAttacked(const Effect& effect, float popDelay);
    void DamageEffect();

    virtual void StartStone() {}
    virtual void StopStone() {}
    bool HasBuff(EffectType type) const;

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
    bool CheckDead(float deltaTime);
    void CheckLeave();

private:
    void StartBuff(const std::shared_ptr<Buff>& buff);
    void EndBuff(const std::shared_ptr<Buff>& buff);
    State _state = State::Init;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
