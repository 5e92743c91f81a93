#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Quillmere::Core {

// Spins its element about its own z axis.
class RotationObject : public Platform::Cloneable<RotationObject> {
public:
    float _rotationDegreePerSec = 90.0f;

protected:
    void Update() override {
        auto& t = transform();
        const float radians = glm::radians(_rotationDegreePerSec * Platform::Time::deltaTime());
        t.setLocalRotation(t.localRotation() * glm::angleAxis(radians, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
};

}  // namespace Quillmere::Core
