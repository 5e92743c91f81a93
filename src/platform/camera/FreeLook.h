#pragma once

#include <array>

#include "platform/camera/AxisState.h"
#include "platform/camera/VirtualCameraBase.h"

namespace Platform {

// A rig on three orbits (top, middle, bottom: height above and radius around the follow
// target). The y axis (0 bottom, 0.5 middle, 1 top) picks the height and radius between
// them; the x axis is the heading in degrees the camera looks along at the target (0
// stands behind it on -z looking along +z, 90 looks along +x).
class FreeLook : public Cloneable<FreeLook, VirtualCameraBase> {
public:
    struct Orbit {
        float height;
        float radius;
    };
    std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};
    AxisState xAxis{0.0f, -180.0f, 180.0f, true, 300.0f, "Mouse X"};
    AxisState yAxis{0.5f, 0.0f, 1.0f, false, 2.0f, "Mouse Y"};

    // The height and radius at the given y value.
    Orbit OrbitAt(float y) const;

protected:
    glm::vec3 BodyPosition(float deltaTime) override;
};

}  // namespace Platform
