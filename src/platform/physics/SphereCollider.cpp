/*
 * Gives a sphere as a capsule whose ends coincide; scale (1, -3, 2) turns radius 0.5 into 1.5, as
 * signs are dropped.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Platform {

Shape SphereCollider::WorldShape() const {
    auto* o = LiveObject();
    const glm::vec3 s = o ? glm::abs(o->transform().lossyScale()) : glm::vec3(1.0f);
    const glm::vec3 c = WorldCenter();
    return Shape::Capsule(c, c, radius * std::max({s.x, s.y, s.z}));
}

}  // namespace Platform
