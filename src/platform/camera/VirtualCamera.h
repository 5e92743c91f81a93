#pragma once

#include "platform/camera/VirtualCameraBase.h"

namespace Platform {

// A rig that stands at its follow target plus `followOffset` (in the world), on its
// tracked dolly's path when it has one, or where its object is; and aims at `lookAt`.
class VirtualCamera : public Cloneable<VirtualCamera, VirtualCameraBase> {
public:
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};

protected:
    glm::vec3 BodyPosition(float deltaTime) override;
};

}  // namespace Platform
