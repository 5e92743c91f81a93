#include "field/InputController.h"

#include <array>
#include <string>

#include "field/players/CameraControl.h"
#include "field/players/FieldPlayer.h"
#include "field/scene/FieldSceneController.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
std::weak_ptr<InputController>& Current() {
    static std::weak_ptr<InputController> current;
    return current;
}
}  // namespace

const char* InputController::StateName(State state) {
    static constexpr std::array<const char*, 5> names{"None", "Input", "Tap", "Drag", "Lock"};
    const auto i = static_cast<size_t>(state);
    return i < names.size() ? names[i] : "";
}

std::shared_ptr<InputController> InputController::Instance() {
    auto held = Current().lock();
    return held && !held->destroyed() ? held : nullptr;
}

bool& InputController::IsAutoMove() {
    static bool value = false;
    return value;
}

glm::vec3& InputController::destinationPosition() {
    static glm::vec3 value{0.0f};
    return value;
}

bool InputController::IsReady() const {
    const auto s = CurrentState();
    return s == State::Input || s == State::Tap || s == State::Drag;
}

void InputController::Awake() {
    Current() = std::static_pointer_cast<InputController>(shared_from_this());
    // A copy gets a machine of its own.
    _fsm = std::make_shared<Platform::StateMachine<State>>(shared_from_this());
    std::weak_ptr<InputController> weak = std::static_pointer_cast<InputController>(shared_from_this());
    _fsm->OnUpdate(State::None, [weak] {
        if (auto self = weak.lock()) self->None_Update();
    });
    _fsm->ChangeState(State::None);
}

void InputController::OnDestroy() {
    _fsm.reset();
    if (Current().lock().get() == this) Current().reset();
}

void InputController::Update() {
    if (auto go = object())
        go->setName(std::string("InputController(") + StateName(CurrentState()) + "):LockCount(" +
                    std::to_string(_locks) + ")");
    if (auto camera = CameraControl::Instance()) camera->StopCameraRotation();
}

void InputController::ChangeState(State state) {
    if (_fsm) _fsm->ChangeState(state);
}

void InputController::None_Update() {
    if (!FieldSceneController::IsReady()) return;
    auto player = targetFieldPlayer.lock();
    if (!player || player->destroyed() || !player->CanMove()) return;
    if (_locks > 0) ChangeState(State::Lock);
    else if (IsAutoMove()) ChangeStateTap(destinationPosition());
    else ChangeState(State::Input);
}

void InputController::Lock() {
    if (_locks == 0 && CurrentState() != State::None) {
        if (CurrentState() == State::Drag) StopTarget();
        else PauseTarget();
        ChangeState(State::Lock);
    }
    ++_locks;
}

void InputController::UnLock() {
    if (_locks == 0) return;
    --_locks;
    if (_locks > 0 || CurrentState() == State::None) return;
    if (IsAutoMove()) ChangeStateTap(destinationPosition());
    else ChangeState(State::Input);
}

void InputController::ChangeStateTap(const glm::vec3& p) {
    IsAutoMove() = true;
    destinationPosition() = p;
    ChangeState(State::Tap);
}

void InputController::SetFirstPosToOtherPlayer(float x, float y, float z) {
    IsAutoMove() = true;
    // Kept for the walk that starts when the input becomes ready.
    destinationPosition() = {x, y, z};
    if (IsReady() && CurrentState() != State::Tap) ChangeStateTap(destinationPosition());
}

void InputController::BeginDrag() {
    if (IsReady() && CurrentState() != State::Drag) ChangeState(State::Drag);
}

void InputController::StopTarget() {
    if (CurrentState() == State::None) return;
    IsAutoMove() = false;
    ChangeState(State::Input);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
