#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// Flat ground: a rectangle in the object's local x-z plane (through `center`), hit from
// either side.
class GroundCollider : public Cloneable<GroundCollider, Collider> {
public:
    glm::vec2 size{100.0f, 100.0f};  // local x and z

    Shape WorldShape() const override;
};

}  // namespace Platform
