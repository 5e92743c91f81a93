#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/fsm/StateMachine.h"
#include "platform/input/TapGesture.h"
#include "platform/input/TransformGesture.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
}

namespace Quillmere::Voranth2 {
class FieldActor;
class FieldPlayer;
}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2::Scenes::Field {

class Gimmick;

// Shows where a navigation walk is heading.
class DestinationMarker : public Platform::Cloneable<DestinationMarker> {
public:
    // Moves the marker there and shows it.
    void SetPosition(const glm::vec3& position);
    void SetShown(bool shown);
};

// The field's touch input: walks the own avatar by stick, tap and drag, turns the camera
// by a twist, and a counted lock that any screen, window, story or action takes while it
// is over the field.
class InputController : public Platform::Cloneable<InputController> {
public:
    enum class State { None = 0, Input = 1, Tap = 2, Drag = 3, Lock = 4 };
    static const char* StateName(State state);
    // The walkable ground's layer (8) as a mask: what a drag walks on.
    static constexpr int layerMask = 1 << 8;

    InputController() = default;
    // A copy finds or makes its own gestures and stick and subscribes on its own.
    InputController(const InputController& o) : Cloneable(o) {}

    // The field's input; null outside a field.
    static std::shared_ptr<InputController> Instance();
    // A navigation walk is under way or pending; outlives the field.
    static bool& IsAutoMove();
    static glm::vec3& destinationPosition();

    // The first lock halts the avatar; the last unlock resumes a pending walk.
    void Lock();
    // Nothing at 0.
    void UnLock();
    int locks() const { return lockCount; }
    bool IsLocked() const { return lockCount > 0; }

    State CurrentState() const { return _fsm ? _fsm->State() : State::None; }
    // Taking input: Input, Tap or Drag.
    bool IsReady() const;
    bool IsDrag() const { return CurrentState() == State::Drag; }

    // A navigation walk to `p`.
    void ChangeStateTap(const glm::vec3& p);
    // A walk there when ready and not already walking one (auto battle).
    void SetDestinationToPosition(const glm::vec3& p);
    // A walk to the ground under (x, z), as the minimap picks it.
    void SetDestinationToPosition2D(float x, float z);
    // A walk to the field object, which is worked on arrival (taps and the minimap).
    void SetDestinationToGimmick(const std::shared_ptr<Gimmick>& gimmick);
    // The own avatar follows the current quest: a walk to the goal nearest by foot.
    void SetDestinationToGoals();
    // Forgets the tapped object when it is `gimmick` (an object that locks the input).
    void CheckAndClearTappedGimmick(const std::shared_ptr<Gimmick>& gimmick);
    // Chasing another player: the avatar walks there, now when it can, else once it can.
    void SetFirstPosToOtherPlayer(float x, float y, float z);
    // The chased player moved: walk there whatever the state.
    void UpDateOtherPlayerPosition(const glm::vec3& p);
    // Ends any walk and goes back to taking input.
    void StopTarget();
    // Halts the walk but keeps a pending one.
    void PauseTarget();
    // Drops the model's path and hides the destination.
    void ResetDestination();
    void ResetAutoMove() { IsAutoMove() = false; }

    // The avatar the input drives: the own one once its model is set up.
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    std::weak_ptr<FieldActor> target;
    void SetTargetPlayer(const std::shared_ptr<FieldPlayer>& player);
    void SetTargetActor(const std::shared_ptr<FieldActor>& actor) { target = actor; }

    Platform::Ref<DestinationMarker> destinationMarker;
    Platform::Ref<Platform::VirtualJoystick> joystick;
    Platform::Ref<Platform::SceneObject> joystickBaseImage;
    Platform::Ref<Platform::TapGesture> tapGesture;
    Platform::Ref<Platform::TransformGesture> transformGesture;
    glm::vec2 inputAxis{0.0f};
    glm::vec2 screenPosition = Platform::Gesture::InvalidPosition();
    glm::vec3 moveDirection{0.0f};
    bool IsFollowingQuest = false;
    // The object under the last tap, and the one the running walk heads for.
    std::weak_ptr<Gimmick> tappedGimmick;
    std::weak_ptr<Gimmick> goalGimmick;
    // Told of each new destination, and of its showing or clearing.
    std::vector<std::function<void(const glm::vec3&)>> SetDestinationPositionCallbacks;
    std::vector<std::function<void(bool)>> SetDestinationActiveCallbacks;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeState(State state);
    void BindStates();
    void None_Update();
    void Input_Update();
    void Tap_Update();
    void Drag_Update();
    // Without a model to drive, back to waiting; true when it went.
    bool LostTarget();
    void CheckInput();
    void SetDestination(const glm::vec3& p);
    void CheckGimmick(const glm::vec2& point);
    void CheckDestination(const glm::vec2& point);
    void TappedHandle(const glm::vec2& point);
    void TransformedHandle(const Platform::TransformStep& step);
    void TransformCompletedHandle();
    void SetJoystickShown(bool shown);
    // The stick's own finger never taps or drags the field.
    bool OnStick(const glm::vec2& point) const;
    std::shared_ptr<FieldActor> Model() const;
    std::shared_ptr<Platform::Camera> FieldCamera() const;
    std::weak_ptr<InputController> Weak();

    std::shared_ptr<Platform::StateMachine<State>> _fsm;
    int lockCount = 0;
    std::vector<Platform::HookHandle> _gestureEvents;
    int64_t _twistFrame = -1;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
