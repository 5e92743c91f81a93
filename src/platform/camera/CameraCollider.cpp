/*
 * Casts a ray from the target to the wanted position and stops short of the first obstacle that
 * passes the filters; otherwise the wanted position comes back unchanged.
 */
#include "platform/camera/CameraCollider.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

glm::vec3 CameraCollider::Resolve(const std::shared_ptr<SceneObject>& target, const glm::vec3& wanted) const {
    if (!avoidObstacles || !target) return wanted;
    const glm::vec3 from = target->transform().position();
    const glm::vec3 d = wanted - from;
    const float distance = glm::length(d);
    if (distance <= minimumDistanceFromTarget) return wanted;
    const Ray ray(from, d);
    const float reach = distanceLimit > 0.0f ? std::min(distanceLimit, distance) : distance;
    // The first accepted hit decides, so this relies on hits being listed nearest first.
    for (const auto& hit : Physics::RaycastAll(ray, reach, collideAgainst)) {
        auto o = hit.collider->object();
        if (!o || hit.collider->isTrigger || (!ignoreTag.empty() && o->CompareTag(ignoreTag))) continue;
        if (o == target || o->IsChildOf(*target)) continue;  // the target's own body
        // With the default radius and minimum, a hit at 5 gives 4.9, and one at 0.15 gives 0.1
        // rather than 0.05.
        const float keep = std::max(hit.distance - cameraRadius, minimumDistanceFromTarget);
        return ray.GetPoint(keep);
    }
    return wanted;
}

}  // namespace Platform
