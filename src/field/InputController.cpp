/*
 * Turns taps, drags, twists, the stick and the movement keys into walking, camera turns and object
 * interaction for the actor set by SetTargetPlayer. A state machine drives it: None waits until
 * the field, camera and player are ready, Input steers directly, Tap walks to a point or object,
 * Drag follows the finger, and Lock holds input. Gesture handlers pick goals and switch states,
 * while the per-frame state handlers do the moving. The auto-move flag and the destination are
 * static, so a pending walk outlasts a lock, a spell in None or the controller itself. Callback
 * lists tell listeners, such as the marker, where the walk goes and when to hide.
 */
#include "field/InputController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/sound/SESoundAssets.h"
#include "core/util/InputName.h"
#include "core/util/TagName.h"
#include "field/players/CameraControl.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayer.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbolManager.h"
#include "platform/async/UnhandledError.h"
#include "platform/input/Input.h"
#include "platform/loop/Loop.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// Held weakly, so being the current controller does not keep one alive.
std::weak_ptr<InputController>& Current() {
    static std::weak_ptr<InputController> current;
    return current;
}

constexpr float kEpsilon = 1e-6f;
bool Approximately(float a, float b) { return std::abs(a - b) < kEpsilon; }

// Does nothing when there is no auto-battle controller.
void StopAutoBattle() {
    if (auto autoBattle = AutoBattleController::Current()) autoBattle->StopAutoMode();
}

// The avatar a hit belongs to, found among the collider's object and its parents.
std::shared_ptr<FieldPlayer> AvatarOf(const Platform::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    for (auto o = hit.collider->object(); o; o = o->parent())
        if (auto avatar = o->GetComponent<FieldPlayer>()) return avatar;
    return nullptr;
}

// The field object a hit belongs to, found among the collider's object and its parents.
std::shared_ptr<Gimmick> GimmickOf(const Platform::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    auto o = hit.collider->object();
    auto gimmick = o ? o->GetComponentInParent<Gimmick>(true) : nullptr;
    return gimmick && !gimmick->destroyed() ? gimmick : nullptr;
}

// A field object can be destroyed while something still holds its pointer, so a successful lock
// alone does not mean it is usable.
std::shared_ptr<Gimmick> Live(const std::weak_ptr<Gimmick>& weak) {
    auto g = weak.lock();
    return g && !g->destroyed() ? g : nullptr;
}
}  // namespace

// Also activates the marker, so announcing a position is enough to bring a hidden marker back.
void DestinationMarker::SetPosition(const glm::vec3& position) {
    auto o = object();
    if (!o) return;
    o->transform().setPosition(position);
    o->SetActive(true);
}

void DestinationMarker::SetShown(bool shown) {
    if (auto o = object()) o->SetActive(shown);
}

// Indexed by the state's numeric value, so the array must keep the enumerators' order. A value
// past the last name gives an empty string.
const char* InputController::StateName(State state) {
    static constexpr std::array<const char*, 5> names{"None", "Input", "Tap", "Drag", "Lock"};
    const auto i = static_cast<size_t>(state);
    return i < names.size() ? names[i] : "";
}

// Null once the controller is destroyed, even if a pointer elsewhere still holds it.
std::shared_ptr<InputController> InputController::Instance() {
    auto held = Current().lock();
    return held && !held->destroyed() ? held : nullptr;
}

// True while a walk is wanted, whether or not it is running. SetDestination raises it and
// StopTarget clears it. PauseTarget leaves it set, which is how UnLock and None_Update know to
// take the walk up again.
bool& InputController::IsAutoMove() {
    static bool value = false;
    return value;
}

// The last walk goal, meaningful only while IsAutoMove() is true; stopping a walk does not clear
// it.
glm::vec3& InputController::destinationPosition() {
    static glm::vec3 value{0.0f};
    return value;
}

// False in None and Lock, the two states in which gestures must not start a walk.
bool InputController::IsReady() const {
    const auto s = CurrentState();
    return s == State::Input || s == State::Tap || s == State::Drag;
}

std::weak_ptr<InputController> InputController::Weak() {
    return std::static_pointer_cast<InputController>(shared_from_this());
}

void InputController::Awake() {
    // The controller that woke last becomes the current one.
    Current() = Weak();
    auto self = object();
    // The gestures and the stick come with the controller's object; a bare one gets its own.
    if (self) {
        auto tap = self->GetComponent<Platform::TapGesture>();
        if (!tap) tap = self->AddComponent<Platform::TapGesture>();
        tapGesture = tap;
        auto transform = self->GetComponent<Platform::TransformGesture>();
        if (!transform) transform = self->AddComponent<Platform::TransformGesture>();
        transformGesture = transform;
        auto stick = self->GetComponentInChildren<Platform::VirtualJoystick>(true);
        if (!stick) stick = Platform::SceneObject::Create("Joystick", self)->AddComponent<Platform::VirtualJoystick>();
        joystick = stick;
        if (!joystickBaseImage) joystickBaseImage = Platform::SceneObject::Create("JoystickBase", stick->object());
    }
    // A copy gets a machine of its own.
    _fsm = std::make_shared<Platform::StateMachine<State>>(shared_from_this());
    // The handlers must be bound before None is entered, because its enter handler is what hides
    // the joystick.
    BindStates();
    ChangeState(State::None);
}

void InputController::Start() {
    auto self = object();
    if (!destinationMarker && self) {
        auto marker = self->GetComponentInChildren<DestinationMarker>(true);
        if (!marker) {
            auto o = Platform::SceneObject::Create("DestinationMarker", self);
            marker = o->AddComponent<DestinationMarker>();
            // Stays hidden until the first destination is announced.
            o->SetActive(false);
        }
        destinationMarker = marker;
    }
    // The callbacks capture the marker's reference and not the controller, so they neither keep
    // the controller alive nor need it.
    Platform::Ref<DestinationMarker> marker = destinationMarker;
    SetDestinationPositionCallbacks.push_back([marker](const glm::vec3& p) {
        if (auto m = marker.get()) m->SetPosition(p);
    });
    SetDestinationActiveCallbacks.push_back([marker](bool shown) {
        if (auto m = marker.get()) m->SetShown(shown);
    });
}

void InputController::BindStates() {
    auto weak = Weak();
    // Wraps a member handler so that the machine, which the controller owns, holds only a weak
    // pointer back. A strong one would form a cycle and the controller would never be freed.
    auto on = [weak](void (InputController::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) (self.get()->*handler)();
        };
    };
    auto& m = *_fsm;
    m.OnEnter(State::None, [weak] {
        if (auto self = weak.lock()) self->SetJoystickShown(false);
    });
    m.OnUpdate(State::None, on(&InputController::None_Update));
    m.OnExit(State::None, [weak] {
        // Leaving None for any state shows the stick, including Lock.
        if (auto self = weak.lock()) self->SetJoystickShown(true);
    });
    m.OnUpdate(State::Input, on(&InputController::Input_Update));
    m.OnUpdate(State::Tap, on(&InputController::Tap_Update));
    m.OnUpdate(State::Drag, on(&InputController::Drag_Update));
    // Enemy symbols wait while the field input is held.
    m.OnEnter(State::Lock, [] {
        if (auto symbols = EnemySymbolManager::Current()) symbols->PauseIn();
    });
    m.OnExit(State::Lock, [] {
        if (auto symbols = EnemySymbolManager::Current()) symbols->PauseOut();
    });
}

void InputController::OnEnable() {
    auto weak = Weak();
    // Dropping the old subscriptions first keeps a repeated enable from handling each gesture
    // twice.
    _gestureEvents.clear();
    if (auto tap = tapGesture.get())
        _gestureEvents.push_back(tap->tapped.Subscribe([weak](const glm::vec2& point) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TappedHandle(point);
        }));
    if (auto transform = transformGesture.get()) {
        _gestureEvents.push_back(transform->transformed.Subscribe([weak](const Platform::TransformStep& step) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TransformedHandle(step);
        }));
        _gestureEvents.push_back(transform->transformCompleted.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TransformCompletedHandle();
        }));
    }
}

void InputController::OnDisable() { _gestureEvents.clear(); }

void InputController::OnDestroy() {
    _gestureEvents.clear();
    SetDestinationPositionCallbacks.clear();
    SetDestinationActiveCallbacks.clear();
    _fsm.reset();
    // A newer controller may already have registered itself; only the own registration is removed.
    if (Current().lock().get() == this) Current().reset();
}

void InputController::Update() {
    if (auto go = object())
        go->setName(std::string("InputController(") + StateName(CurrentState()) + "):LockCount(" +
                    std::to_string(lockCount) + ")");
    if (auto base = joystickBaseImage.get())
        if (auto camera = FieldCamera())
            if (auto o = camera->object()) {
                // The base image turns about its own z axis by the camera's yaw: with the camera
                // at 90 degrees, the image is rotated 90 degrees.
                const float yaw = o->transform().eulerAngles().y;
                base->transform().setLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 0, 1)));
            }
    // Gestures arrive before this update: a twist's own frame is the first of its two.
    if (Platform::Time::frameCount() != _twistFrame)
        if (auto camera = CameraControl::Instance()) camera->StopCameraRotation();
}

void InputController::ChangeState(State state) {
    // The machine is gone after OnDestroy, so late calls are ignored.
    if (_fsm) _fsm->ChangeState(state);
}

void InputController::SetJoystickShown(bool shown) {
    if (auto stick = joystick.get())
        if (auto o = stick->object()) o->SetActive(shown);
}

// Callers ask again at each use instead of keeping the result, since the actor may go away between
// frames.
std::shared_ptr<FieldActor> InputController::Model() const {
    auto actor = target.lock();
    return actor && !actor->destroyed() ? actor : nullptr;
}

std::shared_ptr<Platform::Camera> InputController::FieldCamera() const {
    auto field = FieldSceneController::Instance();
    if (!field || !field->FieldCamera || field->FieldCamera->destroyed()) return nullptr;
    return field->FieldCamera->GetComponent<Platform::Camera>();
}

// The player's actor is read once, here. If the player is given another actor, this has to be
// called again. Passing null clears both, and the next state update falls back to None.
void InputController::SetTargetPlayer(const std::shared_ptr<FieldPlayer>& player) {
    targetFieldPlayer = player;
    target = player ? player->fieldActor : nullptr;
}

// Falls back to None when the actor is gone. None_Update then waits for a usable target and leaves
// None by itself.
bool InputController::LostTarget() {
    if (Model()) return false;
    ChangeState(State::None);
    return true;
}

void InputController::None_Update() {
    if (!FieldSceneController::IsReady()) return;
    if (!CameraControl::Instance() || !FieldCamera()) return;
    auto player = targetFieldPlayer.lock();
    if (!Model() || !player || player->destroyed() || !player->CanMove()) return;
    // A Lock() taken during None only raised the count, so it takes effect here. It comes before a
    // pending walk, which UnLock starts later.
    if (lockCount > 0) ChangeState(State::Lock);
    else if (IsAutoMove()) ChangeStateTap(destinationPosition());
    else ChangeState(State::Input);
}

void InputController::Input_Update() {
    if (LostTarget()) return;
    IsFollowingQuest = false;
    CheckInput();
    if (CurrentState() != State::Input) return;
    // Runs with a zero direction too, so the actor also learns that the stick was released.
    if (auto model = Model()) model->UpdateInputMove(moveDirection);
}

void InputController::Tap_Update() {
    if (LostTarget()) return;
    CheckInput();
    // Stick or key movement inside CheckInput stops the walk and switches to Input; without this
    // check the cancelled walk would advance one more step.
    if (CurrentState() != State::Tap) return;
    auto model = Model();
    if (!model) return;
    model->UpdateDestinationMove();
    auto goal = Live(goalGimmick);
    auto player = targetFieldPlayer.lock();
    // A walk to an object ends when the player is within its trigger, which can be before the
    // exact point. A walk to bare ground ends when the actor reports its goal.
    const bool arrived = goal ? player && player->CheckGimmickTrigger(goal) : model->IsGoal();
    if (!arrived) return;
    IsFollowingQuest = false;
    // This clears goalGimmick, so the comparison below relies on the local copy taken earlier. The
    // walk is also ended before the object reacts.
    StopTarget();
    auto tapped = Live(tappedGimmick);
    // The object reacts only if it is still the one last tapped. A later tap elsewhere or
    // CheckAndClearTappedGimmick breaks the match, and the walk then ends without an interaction.
    if (tapped && tapped == goal && player && !player->destroyed()) tapped->OnTapped(player);
    goalGimmick.reset();
}

void InputController::Drag_Update() {
    if (LostTarget()) return;
    CheckInput();
    if (CurrentState() != State::Drag) return;
    // Cast again each frame from the last finger position, so the goal keeps moving under a still
    // finger as the camera follows.
    CheckDestination(screenPosition);
    if (auto model = Model()) model->UpdateDestinationMove();
}

void InputController::CheckInput() {
    auto stick = joystick.get();
    const glm::vec2 stickValue = stick && stick->isActiveAndEnabled() ? stick->value() : glm::vec2(0.0f);
    // Keys count only while the stick is at rest or inactive.
    if (Approximately(stickValue.x, 0.0f) && Approximately(stickValue.y, 0.0f)) {
        glm::vec2 keys{Platform::Input::GetAxis(Core::Util::InputName::Horizontal),
                       Platform::Input::GetAxis(Core::Util::InputName::Vertical)};
        const float length = glm::length(keys);
        // Keys are scaled to length 1, so a diagonal (1, 1) becomes about (0.71, 0.71) and is no
        // faster than a straight move. The zero check avoids dividing by zero. Stick values keep
        // their own strength.
        inputAxis = length > 0.0f ? keys / length : glm::vec2(0.0f);
    } else {
        inputAxis = stickValue;
    }
    // World axes stand in when there is no camera control.
    glm::vec3 right{1, 0, 0}, forward{0, 0, 1};
    if (auto camera = CameraControl::Instance()) {
        right = camera->rightVec;
        forward = camera->forwardVec;
    }
    moveDirection = forward * inputAxis.y + right * inputAxis.x;
    // The stick takes over from any walk: a tap, a chase or auto battle.
    if (moveDirection != glm::vec3(0.0f)) {
        StopTarget();
        StopAutoBattle();
    }
}

void InputController::SetDestination(const glm::vec3& p) {
    IsAutoMove() = true;
    destinationPosition() = p;
    if (auto model = Model()) model->SetDestination(p);
    // Iterates over a copy, so a callback may add or remove callbacks without invalidating the
    // loop.
    const auto callbacks = SetDestinationPositionCallbacks;
    for (const auto& callback : callbacks)
        if (callback) Platform::UnhandledError::Call([&] { callback(p); });
}

// Listeners are told to hide first, then SetDestination gives them the new position, which shows
// the marker again; the reverse order would leave it hidden. There is no readiness check because
// UnLock and None_Update call this from Lock and None.
void InputController::ChangeStateTap(const glm::vec3& p) {
    const auto hide = SetDestinationActiveCallbacks;
    for (const auto& callback : hide)
        if (callback) Platform::UnhandledError::Call([&] { callback(false); });
    SetDestination(p);
    ChangeState(State::Tap);
}

void InputController::SetDestinationToPosition(const glm::vec3& p) {
    // A Tap walk already under way is not redirected.
    if (!IsReady() || CurrentState() == State::Tap) return;
    goalGimmick.reset();
    ChangeStateTap(p);
}

void InputController::SetDestinationToGimmick(const std::shared_ptr<Gimmick>& gimmick) {
    if (!IsReady() || !gimmick || !gimmick->VO()) return;
    // Both references are set to the same object, which is the condition under which Tap_Update
    // lets it react on arrival.
    tappedGimmick = gimmick;
    goalGimmick = gimmick;
    ChangeStateTap(gimmick->VO()->localPosition());
}

void InputController::SetDestinationToGoals() {
    IsFollowingQuest = true;
    auto model = Model();
    if (!model) return;
    std::shared_ptr<Gimmick> nearest;
    // Starting at infinity with a strict comparison means a goal at infinite distance is never
    // chosen, and the first of equal ones wins: distances 12, 7, 7 select the second goal. With no
    // choice, nothing moves.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& goal : Gimmicks::GoalsList()) {
        const float d = model->CalculatePathDistance(goal->VO()->localPosition(), goal->GetRadius() + 2.0f);
        if (d < best) {
            best = d;
            nearest = goal;
        }
    }
    if (nearest) SetDestinationToGimmick(nearest);
}

// Leaves the reference alone when another object has been tapped since.
void InputController::CheckAndClearTappedGimmick(const std::shared_ptr<Gimmick>& gimmick) {
    if (gimmick && tappedGimmick.lock() == gimmick) tappedGimmick.reset();
}

void InputController::SetDestinationToPosition2D(float x, float z) {
    auto model = Model();
    if (!IsReady() || !model) return;
    const glm::vec3 at = model->transform().position();
    // The ray covers 50 units above to 50 below the actor's height: with the actor at y = 10, it
    // runs from 60 down to -40.
    const glm::vec3 origin{x, at.y + 50.0f, z};
    auto hits = Platform::Physics::RaycastAll(Platform::Ray(origin, {0, -1, 0}), 100.0f);
    if (hits.empty()) return;
    auto squared = [&](const Platform::RaycastHit& h) {
        const glm::vec3 d = h.point - at;
        return glm::dot(d, d);
    };
    // Picks the hit closest to the actor, not the topmost, so a floor at the actor's level wins
    // over a roof. At y = 10, with x and z the same, hits at 25 and 9 give 9.
    const auto nearest = std::min_element(hits.begin(), hits.end(),
                                          [&](const auto& a, const auto& b) { return squared(a) < squared(b); });
    goalGimmick.reset();
    ChangeStateTap(nearest->point);
}

void InputController::SetFirstPosToOtherPlayer(float x, float y, float z) {
    IsAutoMove() = true;
    // Kept for the walk that starts when the input becomes ready.
    destinationPosition() = {x, y, z};
    // In None or Lock the stored goal is enough: None_Update or UnLock starts the walk from it.
    if (IsReady() && CurrentState() != State::Tap) {
        goalGimmick.reset();
        ChangeStateTap(destinationPosition());
    }
}

void InputController::UpDateOtherPlayerPosition(const glm::vec3& p) {
    IsAutoMove() = true;
    destinationPosition() = p;
    goalGimmick.reset();
    ChangeStateTap(p);
}

// Ends a walk for good: with the flag cleared, a later UnLock returns to Input. Does nothing in
// None, so a walk waiting there stays pending.
void InputController::StopTarget() {
    if (CurrentState() == State::None) return;
    // The walk is over: a later one goes where it is sent, not to this object.
    goalGimmick.reset();
    if (auto model = Model()) model->StopAnimation();
    ResetDestination();
    IsAutoMove() = false;
    ChangeState(State::Input);
}

// Halts the actor but keeps the auto-move flag, the static destination and goalGimmick, so the
// same walk can resume after a lock.
void InputController::PauseTarget() {
    if (CurrentState() == State::None) return;
    if (auto model = Model()) model->StopAnimation();
    ResetDestination();
}

void InputController::ResetDestination() {
    if (CurrentState() == State::None) return;
    if (auto model = Model()) model->ResetDestination();
    const auto callbacks = SetDestinationActiveCallbacks;
    for (const auto& callback : callbacks)
        if (callback) Platform::UnhandledError::Call([&] { callback(false); });
}

void InputController::Lock() {
    if (lockCount == 0 && CurrentState() != State::None) {
        // A drag has no goal worth resuming once the finger is off, so it is ended; a tap walk is
        // only paused.
        if (CurrentState() == State::Drag) StopTarget();
        else PauseTarget();
        ChangeState(State::Lock);
    }
    // Counted in None as well, so that None_Update enters Lock once the field is ready.
    ++lockCount;
}

void InputController::UnLock() {
    // A surplus UnLock is ignored, so the count never drops below zero.
    if (lockCount == 0) return;
    --lockCount;
    // Locks nest: after two Lock calls, the first UnLock takes the count from 2 to 1 and input
    // stays held; the second reaches 0 and releases it.
    if (lockCount > 0 || CurrentState() == State::None) return;
    if (IsAutoMove()) ChangeStateTap(destinationPosition());
    else ChangeState(State::Input);
}

bool InputController::OnStick(const glm::vec2& point) const {
    auto stick = joystick.get();
    return stick && stick->isActiveAndEnabled() && glm::distance(point, stick->centre) <= stick->radius;
}

void InputController::TappedHandle(const glm::vec2& point) {
    // Taps on the stick belong to the stick and must not also send the actor walking.
    if (OnStick(point)) return;
    if (auto sounds = Core::Sound::SESoundAssets::Instance()) sounds->PlaySETap();
    if (!IsReady()) return;
    IsFollowingQuest = false;
    CheckGimmick(point);
    StopAutoBattle();
}

void InputController::CheckGimmick(const glm::vec2& point) {
    if (Platform::Gesture::IsInvalid(point)) return;
    auto camera = FieldCamera();
    if (!camera) return;
    const auto ray = camera->ScreenPointToRay({point.x, point.y, 0.0f});
    auto hits = Platform::Physics::RaycastAll(ray, 100.0f);
    // Both passes below depend on near-to-far order. Squared distances sort the same way as real
    // ones.
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
        const glm::vec3 da = a.point - ray.origin, db = b.point - ray.origin;
        return glm::dot(da, da) < glm::dot(db, db);
    });
    // First pass: another player in a joinable battle takes the tap before what lies behind
    // it, and a field object before the ground behind it.
    std::vector<Platform::RaycastHit> rest;
    auto me = targetFieldPlayer.lock();
    auto model = Model();
    for (const auto& hit : hits) {
        auto gimmick = GimmickOf(hit);
        // Overwritten by each hit, with null for one that has no object, so an earlier tap's
        // object no longer reacts on arrival.
        tappedGimmick = gimmick;
        if (auto avatar = AvatarOf(hit); avatar && avatar->IsPossibleJoinBattle()) {
            avatar->OnTapped(me);
            return;
        }
        if (!gimmick) {
            rest.push_back(hit);
            continue;
        }
        // An object that takes no tap (a start point, an ornament, one not popped) lets the tap
        // through to what lies behind it, as one that refuses it does.
        if (!gimmick->CanTapped()) continue;
        // With an object radius of 1.0 and an actor radius of 0.3, the reach is 1.5: an object 1.4
        // away is tapped at once, one 2.0 away is walked to first.
        const float reach = gimmick->GetRadius() + (model ? model->Radius : 0.0f) + 0.2f;
        const glm::vec3 from = model ? model->transform().position() : glm::vec3(0.0f);
        if (glm::distance(gimmick->transform().position(), from) > reach) {
            SetDestinationToGimmick(gimmick);
            return;
        }
        // An object in reach may refuse the tap; the loop then goes on to the next hit behind it.
        if (me && gimmick->OnTapped(me)) return;
    }
    // Second pass, over the hits that belong to no field object, still nearest first. The first
    // one that is not a camera collider decides the tap.
    for (const auto& hit : rest) {
        if (!hit.collider) continue;
        auto o = hit.collider->object();
        const std::string tag = o ? o->tag() : std::string();
        if (tag == Core::Util::TagName::Player) {
            if (auto avatar = AvatarOf(hit)) avatar->OnTapped(me);
            // A hit tagged as a player uses up the tap even when no avatar is found, so the actor
            // does not walk to the ground behind it.
            return;
        }
        if (tag == Core::Util::TagName::CameraCollider) continue;
        goalGimmick.reset();
        ChangeStateTap(hit.point);
        return;
    }
}

void InputController::CheckDestination(const glm::vec2& point) {
    if (Platform::Gesture::IsInvalid(point)) return;
    auto camera = FieldCamera();
    if (!camera) return;
    Platform::RaycastHit hit;
    // Takes a single hit within layerMask at any distance. A miss keeps the previous destination,
    // so dragging over empty space does not stop the walk.
    if (Platform::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0.0f}), hit,
                                   Platform::Physics::kInfinity, layerMask))
        SetDestination(hit.point);
}

void InputController::TransformedHandle(const Platform::TransformStep& step) {
    if (!IsReady()) return;
    if (!Approximately(step.deltaRotation, 0.0f)) {
        // A twist only turns the camera.
        float turn = step.deltaRotation;
        // A twist across the 0/360 boundary arrives as a jump: 350 becomes -10 and -350 becomes
        // 10, so the camera takes the short way round.
        if (turn > 300.0f) turn -= 360.0f;
        if (turn < -300.0f) turn += 360.0f;
        if (auto camera = CameraControl::Instance()) camera->MoveCameraRotation(turn);
        // Marks this frame so that Update does not stop the rotation in it. A twist in frame 100
        // is left running by that frame's update and, with no further twist, stopped in frame 101.
        _twistFrame = Platform::Time::frameCount();
        return;
    }
    // While the stick is held, a moving finger must not start a drag and compete with it.
    if (auto stick = joystick.get(); stick && stick->held()) return;
    // Only one finger moving without a pinch counts as a drag.
    if (Approximately(step.deltaScale, 1.0f) && step.activePointers == 1 && step.deltaPosition != glm::vec2(0.0f)) {
        screenPosition = step.screenPosition;
        // Only the first step of a drag switches state; later ones just refresh the position that
        // Drag_Update casts from.
        if (CurrentState() != State::Drag) {
            goalGimmick.reset();
            ChangeState(State::Drag);
            StopAutoBattle();
        }
    }
}

// Stopping also clears the auto-move flag that the drag's destinations raised; otherwise the
// finished drag would start up again as a walk after the next lock.
void InputController::TransformCompletedHandle() {
    // Only a drag ends here: a twist that lifts during a walk or a lock leaves them be.
    if (IsDrag()) StopTarget();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
