#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/camera/FreeLook.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The field camera: an orbiting rig around the own avatar that a twist turns, zoomed
// between two heights, and the flattened view directions the stick walks along.
class CameraControl : public Platform::Component {
public:
    enum class ZoomMode { None = 0, ZoomIn = 1, ZoomOut = 2 };
    static constexpr float ZoomDuration = 0.5f;
    static constexpr float ZoomInYAxis = 0.0f;
    static constexpr float ZoomOutYAxis = 0.5f;

    static std::shared_ptr<CameraControl> Instance();

    void SetTarget(const std::shared_ptr<Platform::SceneObject>& target);
    // A twist's rotation in degrees turns the rig for the next two frames.
    void MoveCameraRotation(float rotateSpeed);
    void StopCameraRotation();
    void ZoomIn() { Zoom(ZoomMode::ZoomIn, ZoomInYAxis); }
    void ZoomOut() { Zoom(ZoomMode::ZoomOut, ZoomOutYAxis); }
    // Out while the target moves or the stick is dragged, in when it stands; no field
    // routine calls it.
    void ZoomCheck();
    void StopTween() { _zoom.StopAll(); }
    float CurrentYAxis() const { return yaxis; }
    void SetCurrentYAxis(float y);

    std::shared_ptr<Platform::FreeLook> vcam;
    glm::vec3 rightVec{1, 0, 0};
    glm::vec3 forwardVec{0, 0, 1};
    int rotationCounter = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupCamera();
    void Zoom(ZoomMode mode, float to);

    std::weak_ptr<Platform::SceneObject> target;
    glm::vec3 oldPos{0.0f};
    float yaxis = 0.5f;
    ZoomMode zoomMode = ZoomMode::None;
    Platform::RoutineRunner _zoom;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
