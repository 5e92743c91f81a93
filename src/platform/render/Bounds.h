/*
 * Holds a box as centre and half size, and derives its corners and full size on request.
 */
#pragma once

#include <glm/glm.hpp>

namespace Platform {

// An axis-aligned box.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    Bounds() = default;
    // Takes the full size: 4 gives an extent of 2.
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
};

}  // namespace Platform
