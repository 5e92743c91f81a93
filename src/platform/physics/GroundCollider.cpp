/*
 * Describes the ground to the shared ray and overlap code as a world box with no thickness.
 */
#include "platform/physics/GroundCollider.h"

#include "platform/scene/SceneObject.h"

namespace Platform {

Shape GroundCollider::WorldShape() const {
    auto* o = LiveObject();
    const glm::vec3 s = o ? o->transform().lossyScale() : glm::vec3(1.0f);
    const glm::quat r = o ? o->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Size 100 by 100 at scale (2, 1, 1) gives half extents (100, 0, 50).
    return Shape::Box(WorldCenter(), r, glm::vec3(size.x * s.x, 0.0f, size.y * s.z) * 0.5f);
}

}  // namespace Platform
