/*
 * Turns a path position into a world point by wrapping or clamping it, then interpolating linearly
 * between two neighbouring waypoints.
 */
#include "platform/camera/DollyPath.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Platform {

float DollyPath::maxPosition() const {
    if (waypoints.empty()) return 0.0f;
    const float n = static_cast<float>(waypoints.size());
    // A loop has an extra segment back to the start: four waypoints give 4, or 3 when open.
    return looped ? n : n - 1.0f;
}

glm::vec3 DollyPath::EvaluatePosition(float pathPosition) const {
    auto o = object();
    auto toWorld = [&](const glm::vec3& local) { return o ? o->transform().TransformPoint(local) : local; };
    if (waypoints.empty()) return toWorld(glm::vec3(0.0f));
    const float last = maxPosition();
    float p = std::isfinite(pathPosition) ? pathPosition : 0.0f;
    if (looped && last > 0.0f) {
        p = std::fmod(p, last);
        // fmod keeps the sign, so -0.5 on a loop of 4 becomes 3.5.
        if (p < 0.0f) p += last;
    } else {
        p = std::clamp(p, 0.0f, last);
    }
    const size_t n = waypoints.size();
    // Rounding can leave p equal to n; the cap then yields t = 1, the first waypoint again.
    const size_t i = std::min(static_cast<size_t>(std::floor(p)), n - 1);
    const float t = p - static_cast<float>(i);
    const glm::vec3& a = waypoints[i];
    const glm::vec3& b = waypoints[(i + 1) % n];
    return toWorld(i + 1 < n || looped ? a + (b - a) * t : a);
}

}  // namespace Platform
