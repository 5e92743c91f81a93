#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// A path of waypoints local to its object, walked straight from one to the next. A path
// position of 1.5 lies halfway between the second and third waypoints.
class DollyPath : public Cloneable<DollyPath> {
public:
    std::vector<glm::vec3> waypoints;
    bool looped = false;

    float maxPosition() const;
    // Clamped to the path (wrapped when looped); the object's origin for an empty path.
    glm::vec3 EvaluatePosition(float pathPosition) const;
};

}  // namespace Platform
