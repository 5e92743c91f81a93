#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    auto o = object();
    glm::mat4 cameraToWorld(1.0f);
    if (o) {
        const auto& t = o->transform();
        cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    }
    // Forward is +z in the world but -z in view space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::vec2 Camera::screenPixels() const {
    if (pixelScreenSize.x > 0.0f && pixelScreenSize.y > 0.0f) return pixelScreenSize;
    const auto& facts = Device::Facts();
    return facts.screenWidth > 0 && facts.screenHeight > 0
               ? glm::vec2(static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight))
               : glm::vec2(1280.0f, 720.0f);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& point) const {
    const glm::vec2 screen = screenPixels();
    const glm::vec2 viewport0(rect.x * screen.x, rect.y * screen.y);
    const glm::vec2 viewportSize(rect.z * screen.x, rect.w * screen.y);
    if (viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) return {0.0f, 0.0f, point.z};
    const glm::vec2 fraction = (glm::vec2(point) - viewport0) / viewportSize;
    return {fraction.x, fraction.y, point.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 screen = screenPixels();
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    if (clip.w == 0.0f) return {0.0f, 0.0f, -view.z};
    const glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    const glm::vec2 viewport0(rect.x * screen.x, rect.y * screen.y);
    const glm::vec2 viewportSize(rect.z * screen.x, rect.w * screen.y);
    const glm::vec2 pixel = viewport0 + (ndc * 0.5f + 0.5f) * viewportSize;
    return {pixel.x, pixel.y, -view.z};
}

}  // namespace Platform
