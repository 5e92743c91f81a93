#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A capsule along one local axis; `height` is the whole length, caps included.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;

    Shape WorldShape() const override;
};

}  // namespace Platform
