#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

class SceneObject;

// The collider extension of a virtual camera: when something on `collideAgainst` stands
// between the look-at target and the camera, the camera is pulled forward in front of it
// (never nearer the target than `minimumDistanceFromTarget`).
class CameraCollider : public Cloneable<CameraCollider> {
public:
    enum class Strategy { PullCameraForward, PreserveCameraHeight, PreserveCameraDistance };
    int collideAgainst = 1;
    std::string ignoreTag;
    bool avoidObstacles = true;
    float distanceLimit = 0.0f;  // 0: the whole way to the target
    float minimumDistanceFromTarget = 0.1f;
    float cameraRadius = 0.1f;
    Strategy strategy = Strategy::PullCameraForward;
    float smoothingTime = 0.0f;
    float damping = 0.0f;
    float dampingWhenOccluded = 0.0f;
    float optimalTargetDistance = 0.0f;

    // Where the camera may stand, seen from the target.
    glm::vec3 Resolve(const std::shared_ptr<SceneObject>& target, const glm::vec3& wanted) const;
};

}  // namespace Platform
