/*
 * Tests a box against the first four frustum planes only, which leaves the near and far planes
 * out.
 */
#include "core/util/FrustumClling.h"

#include "platform/render/GeometryUtility.h"

bool FrustumClling::ObjectFrustum(const Platform::Bounds& bound, const Platform::Camera& fCamera) {
    const auto all = Platform::GeometryUtility::CalculateFrustumPlanes(fCamera);
    const std::array<Platform::Plane, 4> sides = {all[0], all[1], all[2], all[3]};
    return Platform::GeometryUtility::TestPlanesAABB(sides, bound);
}
