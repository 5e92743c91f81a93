/*
 * Moves cameras around a target and turns objects by pointer. The controlled camera works in a
 * fixed order each frame: it reads its axes from the transform, samples input, updates yaw and
 * pitch, walks the target or itself, and last takes its place on the orbit. The follow camera
 * shares the orbit placement but reads no input. Rotations are written when the angles differ from
 * the cached ones, and isFirst forces the first write. Angles are in degrees throughout.
 */
#include "actors/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "actors/Actor.h"
#include "actors/ActorUtil.h"
#include "actors/InputGesture.h"
#include "platform/input/Input.h"
#include "platform/loop/Loop.h"
#include "platform/render/Camera.h"

namespace Torv {

using Platform::SceneObject;

// Yaw 0 and pitch 0 with distance 2.5 and height 1 give the offset (0, 1, -2.5), behind a target
// that faces +z. Raising pitch to 10 lifts the camera to about 1.43 and brings it in to -2.46.
void PlaceOnOrbit(SceneObject& camera, const SceneObject& target, float yaw, float pitch, float distance, float height) {
    const float y = yaw * CameraControl::D2R, p = pitch * CameraControl::D2R;
    const glm::vec3 offset =
        glm::vec3(std::sin(y) * -std::cos(p), std::sin(p), std::cos(y) * -std::cos(p)) * distance + glm::vec3(0, height, 0);
    glm::vec3 at = target.transform().position();
    // The target's position is in world space but the camera is placed in its parent's frame. The
    // offset is added after the conversion, so it is measured along the parent's axes.
    if (auto parent = camera.parent()) at = parent->transform().InverseTransformPoint(at);
    camera.transform().setLocalPosition(at + offset);
}

void CameraControl::SetThirdPersonControl(const std::shared_ptr<SceneObject>& newTarget) {
    // The actor is looked up when the target changes. A null target still selects THIRD_PERSON,
    // but Update then moves the camera freely, because its third-person path also needs a live
    // target.
    if (target.get() != newTarget) {
        target = newTarget;
        targetActor = newTarget ? newTarget->GetComponent<Quillmere::Voranth2::Common::Actor>() : nullptr;
    }
    controlType = ControlType::THIRD_PERSON;
}

void CameraControl::Start() {
    prevMousePosition = Platform::Input::mousePosition();
    isFirst = true;
    cachedYaw = yaw;
    cachedPitch = pitch;
    // Covers a target that was assigned directly rather than through SetThirdPersonControl.
    if (auto t = target.get()) targetActor = t->GetComponent<Quillmere::Voranth2::Common::Actor>();
}

void CameraControl::Update() {
    const float dt = Platform::Time::deltaTime();
    auto t = target.get();
    const bool third = controlType == ControlType::THIRD_PERSON && t;
    auto& self = transform();

    glm::vec3 right = self.right();
    right.y = 0.0f;
    // When the right axis is vertical, the last usable one is kept, as normalizing a zero vector
    // would give NaN.
    if (glm::length(right) > 0.0f) _vRight = glm::normalize(right);
    const glm::vec3 f = glm::normalize(self.forward());
    const float horizontal = std::sqrt(f.x * f.x + f.z * f.z);
    // Looking straight up or down leaves no horizontal heading, so yaw keeps its value and the
    // forward input moves the camera vertically.
    if (horizontal < 1e-6f) {
        _vForward = {0.0f, f.y >= 0.0f ? 1.0f : -1.0f, 0.0f};
        if (!third) pitch = f.y > 0.0f ? -90.0f : 90.0f;
    } else {
        // In free flight the angles are read back from the transform each frame, so a rotation set
        // elsewhere is carried on from. On an orbit the yaw and pitch fields lead instead.
        if (!third) {
            yaw = std::atan2(f.x, f.z) * R2D;
            pitch = std::atan2(-f.y, horizontal) * R2D;
        }
        _vForward = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
    }

    inputAxisX = Platform::Input::GetAxis("Horizontal");
    inputAxisZ = Platform::Input::GetAxis("Vertical");
    inputYaw = Platform::Input::GetAxis("Yaw");
    inputPitch = Platform::Input::GetAxis("Pitch");
    const glm::vec2 pointer = Platform::Input::mousePosition();
    if (third && InputGesture::gesture == InputGesture::GestureType::DRAG) {
        const float s = InputGesture::ScreenShortSide();
        // A drag of a quarter of the short screen side is full deflection: with 720 pixels, 180
        // give 1 and 90 give 0.5. The drag replaces the axis values.
        inputAxisX = std::clamp((InputGesture::currentTouchPos.x - InputGesture::firstTouchPos.x) / (0.25f * s), -1.0f, 1.0f);
        inputAxisZ = std::clamp((InputGesture::currentTouchPos.y - InputGesture::firstTouchPos.y) / (0.25f * s), -1.0f, 1.0f);
    }
    // While the second button is held, pointer travel in pixels replaces both look axes.
    if (Platform::Input::GetMouseButton(1)) {
        inputYaw = pointer.x - prevMousePosition.x;
        inputPitch = prevMousePosition.y - pointer.y;
    }
    // Stored on every frame, held or not, so the first frame of a press sees only that frame's
    // travel and the view does not jump.
    prevMousePosition = pointer;

    const float tYaw = inputYaw * pan_speed * dt;
    if (tYaw != 0.0f) {
        // Ten pixels at pan_speed 1 and 0.02 s turn by 8 degrees. From 175 that makes 183, which
        // wraps to -177.
        yaw += 40.0f * tYaw;
        if (yaw > 180.0f) yaw -= 360.0f;
        else if (yaw < -180.0f) yaw += 360.0f;
    }
    const float uPitch = inputPitch * pan_speed * dt;
    // The limit of 89 keeps the view off the poles, where yaw would lose its meaning.
    if (uPitch != 0.0f) pitch = std::clamp(pitch + 40.0f * uPitch, -89.0f, 89.0f);
    if (isFirst || yaw != cachedYaw || pitch != cachedPitch) {
        cachedYaw = yaw;
        cachedPitch = pitch;
        self.setLocalEulerAngles({pitch, yaw, 0.0f});
    }

    const float a = inputAxisX * speed * dt, b = inputAxisZ * speed * dt;
    if (third) {
        if (a != 0.0f || b != 0.0f) {
            MoveTarget(_vForward * b + _vRight * a, dt);
        } else if (auto actor = targetActor.get()) {
            actor->Stop();
        }
        // Placed after the walk, so a target moved above is followed within the same frame.
        if (auto o = object()) PlaceOnOrbit(*o, *t, yaw, pitch, distance, height);
    } else {
        self.setLocalPosition(self.localPosition() + _vForward * b + _vRight * a);
    }
    isFirst = false;
}

// An actor gets the whole step and carries it out itself. Without one, the target is turned and
// shifted here.
void CameraControl::MoveTarget(const glm::vec3& move, float dt) {
    auto t = target.get();
    if (!t) return;
    ActorUtil::MoveParam p;
    ActorUtil::CalcMove(p, t, move);
    if (auto actor = targetActor.get()) {
        actor->MoveByParam(p);
        return;
    }
    if (p.enableRot()) {
        const float turn = p.calcRotation(turnDuration, dt);
        t->transform().setLocalRotation(t->transform().localRotation() * glm::angleAxis(turn * D2R, glm::vec3(0, 1, 0)));
    }
    // The shift follows the input direction at once, even while the turn is still catching up.
    t->transform().setLocalPosition(t->transform().localPosition() + p.direction * (p.length * p.moveRatio));
}

}  // namespace Torv

namespace Quillmere::Voranth2::Common {

void FollowCamera::OnCloned(const Platform::CloneMap& map) { map.Remap(target); }

void SceneObjectRotator::OnCloned(const Platform::CloneMap& map) { map.Remap(_target); }

void FollowCamera::Start() {
    isFirst = true;
    cachedYaw = yaw;
    cachedPitch = pitch;
}

void FollowCamera::Update() {
    auto t = target.get();
    auto self = object();
    if (!t || !self) return;
    if (fixedPosition) {
        // Stays in place and aims at the target, angles in degrees in the world frame.
        const glm::vec3 d = t->transform().position() - transform().position();
        const float aimYaw = std::atan2(d.x, d.z) * Torv::CameraControl::R2D;
        // The aim point lies `height` above the target: at 5 units away on the same level with
        // height 1, the pitch is about -11.3, which looks up.
        const float aimPitch = -std::atan2(d.y + height, std::sqrt(d.x * d.x + d.z * d.z)) * Torv::CameraControl::R2D;
        if (isFirst || aimYaw != cachedYaw || aimPitch != cachedPitch) {
            cachedYaw = yaw = aimYaw;
            cachedPitch = pitch = aimPitch;
            transform().setEulerAngles({pitch, yaw, 0.0f});
        }
        isFirst = false;
        return;
    }
    if (isFirst || yaw != cachedYaw || pitch != cachedPitch) {
        cachedYaw = yaw;
        cachedPitch = pitch;
        transform().setLocalEulerAngles({pitch, yaw, 0.0f});
    }
    // Runs every frame even with unchanged angles, because the target may have moved.
    Torv::PlaceOnOrbit(*self, *t, yaw, pitch, distance, height);
    isFirst = false;
}

// The result is the angle in degrees times 20, so it has meaning only as a difference between two
// calls. No target, no camera or an almost level vector gives 0.
float SceneObjectRotator::Angle(const glm::vec2& pointer) const {
    auto t = _target.get();
    const auto cameras = Platform::Camera::allCameras();
    if (!t || cameras.empty()) return 0.0f;
    const glm::vec3 screen = cameras.front()->WorldToScreenPoint(t->transform().position());
    const glm::vec2 v = -pointer - glm::vec2(screen);
    if (v.y * v.y < 0.00001f) return 0.0f;
    return std::atan2(v.y, v.x) * Torv::CameraControl::R2D * 20.0f;
}

void SceneObjectRotator::Update() {
    const bool down = Platform::Input::GetMouseButton(0);
    const bool pressed = down && !_wasDown, released = !down && _wasDown;
    // Updated before the early return, so a button pressed while the rotator is disabled does not
    // count as a new press once it is enabled.
    _wasDown = down;
    auto t = _target.get();
    if (!Enabled || !t) return;
    const glm::vec2 pointer = Platform::Input::mousePosition();
    if (pressed) {
        // Keeps the object still at the moment of the press. With the object at 30 and Angle at
        // 100, _rot is -70, and when Angle reaches 110 the object stands at 40.
        _rot = t->transform().eulerAngles().y - Angle(pointer);
        _rotating = true;
    }
    if (released) {
        _rot = 0.0f;
        _rotating = false;
    }
    if (_rotating) t->transform().setEulerAngles({0.0f, _rot + Angle(pointer), 0.0f});
}

}  // namespace Quillmere::Voranth2::Common
