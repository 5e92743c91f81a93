#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// A camera as state. It looks along its object's forward (+z) axis; view space is
// right-handed with the camera looking down -z, as the projection expects.
class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport on the screen: x, y, width, height as fractions

    // The screen the camera draws to, in pixels (the device's screen unless set).
    glm::vec2 pixelScreenSize{0.0f, 0.0f};

    glm::mat4 projectionMatrix() const;
    // Pixels from the screen's lower-left corner; z is the depth in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // A screen point (pixels) as a fraction of the camera's viewport, 0 to 1 inside it.
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // The pixel size of the screen the camera draws to.
    glm::vec2 screenPixels() const;
    glm::mat4 worldToCameraMatrix() const;
};

}  // namespace Platform
