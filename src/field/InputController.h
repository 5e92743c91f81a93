#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/fsm/StateMachine.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2 {
class FieldPlayer;
}

namespace Quillmere::Voranth2::Scenes::Field {

// The field's touch input: walks the own avatar by stick, tap and drag, and a counted lock
// that any screen, window, story or action takes while it is over the field.
class InputController : public Platform::Cloneable<InputController> {
public:
    enum class State { None = 0, Input = 1, Tap = 2, Drag = 3, Lock = 4 };
    static const char* StateName(State state);

    // The field's input; null outside a field.
    static std::shared_ptr<InputController> Instance();
    // A navigation walk is under way or pending; outlives the field.
    static bool& IsAutoMove();
    static glm::vec3& destinationPosition();

    // The first lock halts the avatar; the last unlock resumes a pending walk.
    void Lock();
    // Nothing at 0.
    void UnLock();
    int locks() const { return _locks; }
    bool IsLocked() const { return _locks > 0; }

    State CurrentState() const { return _fsm ? _fsm->State() : State::None; }
    // Taking input: Input, Tap or Drag.
    bool IsReady() const;
    bool IsDrag() const { return CurrentState() == State::Drag; }

    // A navigation walk to `p`.
    void ChangeStateTap(const glm::vec3& p);
    // Chasing another player: the avatar walks there, now when it can, else once it can.
    void SetFirstPosToOtherPlayer(float x, float y, float z);
    // A one-finger drag takes over the avatar.
    void BeginDrag();
    // Ends any walk and goes back to taking input.
    void StopTarget();
    // Halts the walk but keeps a pending one.
    void PauseTarget() {}

    // The avatar the input drives: the own one once it exists.
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    void SetTargetPlayer(const std::shared_ptr<FieldPlayer>& player) { targetFieldPlayer = player; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeState(State state);
    void None_Update();

    std::shared_ptr<Platform::StateMachine<State>> _fsm;
    int _locks = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
