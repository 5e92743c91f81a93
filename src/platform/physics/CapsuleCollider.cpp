/*
 * Converts the capsule's local settings and its object's transform into a world-space segment with
 * a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Platform {

Shape CapsuleCollider::WorldShape() const {
    auto* o = LiveObject();
    const glm::vec3 s = o ? glm::abs(o->transform().lossyScale()) : glm::vec3(1.0f);
    const int axis = static_cast<int>(direction);
    // The larger scale of the two cross axes sets the radius, so the section stays round under
    // uneven scaling.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, s[i]);
    const float r = radius * across;
    // Half the segment between the cap centres: height 2 and radius 0.5 at scale 1 give 0.5. When
    // the caps use up the height it clamps to 0, leaving a sphere.
    const float half = std::max(height * s[axis] * 0.5f - r, 0.0f);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    const glm::vec3 worldAxis = o ? o->transform().rotation() * localAxis : localAxis;
    const glm::vec3 c = WorldCenter();
    return Shape::Capsule(c - worldAxis * half, c + worldAxis * half, r);
}

}  // namespace Platform
