#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// What a rig hands the camera: its pose and lens.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {a.position + (b.position - a.position) * t, glm::slerp(a.rotation, b.rotation, t),
                a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
    }
};

}  // namespace Platform
