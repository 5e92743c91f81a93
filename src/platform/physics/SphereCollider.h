#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;  // scaled by the largest axis of the object's scale

    Shape WorldShape() const override;
};

}  // namespace Platform
