#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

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

}  // namespace Platform
