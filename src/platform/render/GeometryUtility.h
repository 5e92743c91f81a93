#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"

namespace Platform {

// A plane with its normal pointing into the space it bounds: dot(normal, p) + distance >= 0
// for the points inside.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
};

class GeometryUtility {
public:
    // In the order left, right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    static std::array<Plane, 6> CalculateFrustumPlanes(const glm::mat4& worldToProjection);
    // Whether the box lies inside or across every plane given.
    template <size_t N>
    static bool TestPlanesAABB(const std::array<Plane, N>& planes, const Bounds& bounds) {
        for (const auto& plane : planes)
            if (!InsideOrAcross(plane, bounds)) return false;
        return true;
    }

private:
    static bool InsideOrAcross(const Plane& plane, const Bounds& bounds);
};

}  // namespace Platform
