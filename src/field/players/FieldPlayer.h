#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "model/field/FieldPlayerVO.h"
#include "model/units/UnitConstants.h"
#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2 {

// One player on the field, the own one included: mirrors its row, walks its model, reports
// the own position and motions to the field server, sits, leaves.
class FieldPlayer : public Platform::Component {
public:
    enum class State {
        None = 0,
        Init = 1,
        Pop = 2,
        Ready = 3,
        Sitting = 4,
        Cheering = 5,
        Produce = 6,
        Encount = 7,
        TappedAction = 8,
        GimmickAction = 9,
        PlayMotion = 10,
        Battle = 11,
        Leave = 12,
        Finish = 13,
    };
    static const char* StateName(State state);

    static constexpr float StartBreakTime = 5.0f;
    static constexpr int EntryFrame = 90;
    static constexpr int ExitFrame = 67;
    static constexpr double SendMoveInterval = 0.5;
    static constexpr float RecoveryInterval = 10.0f;

    // An avatar for `vo` under the field's player layer, building its model.
    static std::shared_ptr<FieldPlayer> Create(const std::shared_ptr<VO::FieldPlayerVO>& vo);

    std::shared_ptr<VO::FieldPlayerVO> fieldPlayerVO;
    // The model's object; its local position is where the avatar stands.
    std::shared_ptr<Platform::SceneObject> model;
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    glm::vec3 pos{0.0f};
    float stoppedTime = 0.0f;
    float progressTime = 0.0f;
    double lastSendMoveInterval = -SendMoveInterval;
    State stateAfterSetupModel = State::Pop;

    int id() const { return fieldPlayerVO ? fieldPlayerVO->id : 0; }
    int battle_id() const { return fieldPlayerVO ? fieldPlayerVO->battle_id : 0; }
    bool IsMyPlayer() const { return fieldPlayerVO && fieldPlayerVO->IsMyPlayer(); }
    bool IsPossibleJoinBattle() const {
        return !IsMyPlayer() && CurrentState() == State::Battle && fieldPlayerVO && fieldPlayerVO->IsPossibleJoinBattle();
    }
    State CurrentState() const { return fsm ? fsm->State() : State::None; }
    bool IsReady() const { return CurrentState() == State::Ready; }
    bool CanMove() const;
    bool CanEncount() const;

    void ChangeState(State state);
    bool ChangeStateEncount();
    void ChangeStateReady() { ChangeState(State::Ready); }
    void Leave() { ChangeState(State::Leave); }
    // Plays an animation; the own avatar tells the server which motion it is.
    void PlayAnimation(Common::UnitConstants::AnimState animState);
    void SendMoveCommand(bool force);
    // Shows or hides the model with its shadow and plate.
    void SetObjectActive(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindStates();
    void Init_Enter();
    void SetupModel();
    Platform::Routine Pop_Enter();
    void Ready_Enter();
    void Ready_Update();
    void Sitting_Enter();
    void Sitting_Update();
    void Sitting_Exit();
    Platform::Routine Leave_Enter();
    void Finish_Enter();
    bool IsMoved();
    std::weak_ptr<FieldPlayer> Weak();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
    glm::vec3 _lastModelPosition{0.0f};
};

}  // namespace Quillmere::Voranth2
