/*
 * Adds per-axis dimensions to the common collider, one unit each by default.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 size{1.0f};

    Shape WorldShape() const override;
};

}  // namespace Platform
