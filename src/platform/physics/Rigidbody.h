#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Makes the colliders on its object and below report trigger overlaps. Bodies here are
// moved by their transforms (kinematic); gravity is kept as a setting only.
class Rigidbody : public Cloneable<Rigidbody> {
public:
    bool isKinematic = true;
    bool useGravity = false;
};

}  // namespace Platform
