#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace Platform {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    std::shared_ptr<Collider> collider;
};

}  // namespace Platform
