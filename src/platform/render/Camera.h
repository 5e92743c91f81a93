#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Ray.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A camera as state. It looks along its object's forward (+z) axis; view space is
// right-handed with the camera looking down -z, as the projection expects.
class Camera : public Cloneable<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport on the screen: x, y, width, height as fractions
    int cullingMask = ~0;  // the layers it shows
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float depth = 0.0f;  // draw order among cameras

    // The screen the camera draws to, in pixels (the device's screen unless set).
    glm::vec2 pixelScreenSize{0.0f, 0.0f};

    // The first enabled camera tagged "MainCamera"; null when none.
    static std::shared_ptr<Camera> main();
    // Every enabled camera of active objects, in the order they were enabled.
    static std::vector<std::shared_ptr<Camera>> allCameras();

    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;
    // The pixel size of the screen the camera draws to: pixelScreenSize, else the
    // device's, else 1280 x 720.
    glm::vec2 screenPixels() const;
    // Pixels from the screen's lower-left corner; z is the depth in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // 0 to 1 across the camera's viewport; z as above.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // A screen point (pixels) as a fraction of the camera's viewport, 0 to 1 inside it.
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // From the near plane through the pixel (z ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    // The world point at depth `screen.z` in front of the camera under the pixel.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    bool ShowsLayer(int layer) const { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
