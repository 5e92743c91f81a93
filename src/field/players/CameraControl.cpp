/*
 * Keeps an orbiting camera rig on a target object, turns it, zooms it between heights and
 * publishes flattened view directions. SetTarget builds the rig at the first change of target and
 * re-aims it afterwards. Turning takes two halves: MoveCameraRotation sets the axis input, and
 * later StopCameraRotation calls count down and clear it. Zooming runs as a timed routine that
 * goes through SetCurrentYAxis, which keeps the stored height and the rig's axis equal.
 */
#include "field/players/CameraControl.h"

#include <glm/geometric.hpp>

#include "core/util/AspectController.h"
#include "field/InputController.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// Weak, so this static does not keep a camera alive after its scene object is gone.
std::weak_ptr<CameraControl>& Current() {
    static std::weak_ptr<CameraControl> current;
    return current;
}

// Drops the height and rescales to length 1: (3, 5, 4) becomes (0.6, 0, 0.8). A straight up or
// down vector has no ground part and comes back as zero instead of being divided by zero.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    const float len = glm::length(v);
    return len > 0.0f ? v / len : v;
}
}  // namespace

std::shared_ptr<CameraControl> CameraControl::Instance() {
    auto held = Current().lock();
    return held && !held->destroyed() ? held : nullptr;
}

void CameraControl::Awake() {
    Current() = std::static_pointer_cast<CameraControl>(shared_from_this());
    if (auto go = object()) {
        if (!go->GetComponent<Platform::CameraBrain>()) go->AddComponent<Platform::CameraBrain>();
        if (!go->GetComponent<Core::AspectController>()) go->AddComponent<Core::AspectController>();
    }
}

void CameraControl::Start() {
    // Rig changes take effect at once.
    if (auto go = object())
        if (auto brain = go->GetComponent<Platform::CameraBrain>())
            brain->defaultBlend = {Platform::CameraBlendDefinition::Style::Cut, 0.0f};
}

void CameraControl::OnDestroy() {
    StopTween();
    // Another camera may have registered itself in Awake meanwhile; its entry must stay.
    if (Current().lock().get() == this) Current().reset();
}

void CameraControl::Update() {
    if (auto go = object()) {
        rightVec = Flat(go->transform().right());
        forwardVec = Flat(go->transform().forward());
    }
}

void CameraControl::SetTarget(const std::shared_ptr<Platform::SceneObject>& newTarget) {
    if (target.lock() == newTarget) return;
    target = newTarget;
    if (newTarget) oldPos = newTarget->transform().position();
    SetupCamera();
}

void CameraControl::ZoomCheck() {
    auto t = target.lock();
    if (!t || !vcam) return;
    const auto pos = t->transform().position();
    auto input = InputController::Instance();
    if (pos != oldPos || (input && input->IsDrag()))
        ZoomOut();
    else
        ZoomIn();
    oldPos = pos;
}

void CameraControl::SetupCamera() {
    auto t = target.lock();
    if (vcam) {
        vcam->lookAt = t;
        vcam->follow = t;
        return;
    }
    auto go = Platform::SceneObject::Create("VirtualCamera");
    vcam = go->AddComponent<Platform::FreeLook>();
    vcam->lookAt = t;
    vcam->follow = t;
    vcam->fieldOfView = 50.0f;
    // Only this component turns the rig.
    vcam->xAxis.inputAxisName.clear();
    vcam->yAxis.inputAxisName.clear();
    vcam->xAxis.invertInput = false;
    vcam->orbits = {{{10.0f, 6.0f}, {3.0f, 6.5f}, {0.5f, 3.5f}}};
    SetCurrentYAxis(0.5f);
    auto collider = go->AddComponent<Platform::CameraCollider>();
    collider->strategy = Platform::CameraCollider::Strategy::PullCameraForward;
    collider->smoothingTime = 2.0f;
    collider->damping = 2.0f;
    collider->dampingWhenOccluded = 2.0f;
}

void CameraControl::SetCurrentYAxis(float y) {
    yaxis = y;
    if (vcam) vcam->yAxis.value = y;
}

void CameraControl::MoveCameraRotation(float rotateSpeed) {
    if (!vcam) return;
    vcam->xAxis.inputAxisValue = rotateSpeed * 0.25f;
    // The first StopCameraRotation call lowers this to 1 and leaves the input on, the second
    // reaches 0 and clears it. A new twist in between starts the count again.
    rotationCounter = 2;
}

void CameraControl::StopCameraRotation() {
    if (rotationCounter <= 0) return;
    if (--rotationCounter == 0 && vcam) vcam->xAxis.inputAxisValue = 0.0f;
}

void CameraControl::Zoom(ZoomMode mode, float to) {
    if (zoomMode == mode) return;
    // Recorded before the tween runs, so repeated requests for the same mode do not restart it.
    zoomMode = mode;
    StopTween();
    std::weak_ptr<CameraControl> weak = std::static_pointer_cast<CameraControl>(shared_from_this());
    // The routine outlives this call, so its state comes in as parameters, which the coroutine
    // frame copies; lambda captures would be gone by then.
    auto run = [](std::weak_ptr<CameraControl> weak, float from, float to) -> Platform::Routine {
        float elapsed = 0.0f;
        while (elapsed < ZoomDuration) {
            co_await Platform::NextFrame();
            elapsed += Platform::Loop::Instance().deltaTime();
            auto self = weak.lock();
            if (!self || self->destroyed()) co_return;
            // The last step is held at 1, so a long frame cannot overshoot. Zooming in from 0.5 to
            // 0 stands at 0.25 after 0.25 s.
            const float k = elapsed >= ZoomDuration ? 1.0f : elapsed / ZoomDuration;
            self->SetCurrentYAxis(from + (to - from) * k);
        }
    };
    _zoom.Start(run(weak, yaxis, to));
}

}  // namespace Quillmere::Voranth2::Scenes::Field
