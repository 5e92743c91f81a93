/*
 * Turns a view-projection matrix into six normalised planes and tests a box against one plane at a
 * time. The camera overload multiplies projection by view and passes the result on, so the planes
 * come out in world space and boxes must be given there too.
 */
#include "platform/render/GeometryUtility.h"

#include <cmath>

namespace Platform {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const glm::mat4& m) {
    // Rows of the matrix (glm stores columns).
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A point is in the clip volume while -w <= x <= w, so r3 + r0 is the left side and r3 - r0
    // the right; the depth pair assumes z from -w to w.
    const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        glm::vec3 n(raw[i]);
        float length = glm::length(n);
        // A zero normal has no length to divide by; 1 leaves the plane unscaled instead of filling
        // it with NaN.
        if (length <= 0.0f) length = 1.0f;
        planes[i] = Plane{n / length, raw[i].w / length};
    }
    return planes;
}

// If even this corner is behind the plane, the whole box is. A box beyond an edge of the frustum
// can still pass all six planes.
bool GeometryUtility::InsideOrAcross(const Plane& plane, const Bounds& bounds) {
    // The corner furthest along the normal.
    glm::vec3 corner = bounds.center + glm::vec3(plane.normal.x >= 0 ? bounds.extents.x : -bounds.extents.x,
                                                 plane.normal.y >= 0 ? bounds.extents.y : -bounds.extents.y,
                                                 plane.normal.z >= 0 ? bounds.extents.z : -bounds.extents.z);
    return plane.GetDistanceToPoint(corner) >= 0.0f;
}

}  // namespace Platform
