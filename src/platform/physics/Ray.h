#pragma once

#include <glm/glm.hpp>

namespace Platform {

// A half-line: an origin and a unit direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // A zero direction stays zero and hits nothing.
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o) {
        const float length = glm::length(d);
        direction = length > 0.0f ? d / length : glm::vec3(0.0f);
    }
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
