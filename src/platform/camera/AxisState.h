#pragma once

#include <string>

namespace Platform {

// One axis of a rig the player turns: its value within a range (wrapped or clamped), and
// the input axis that drives it at up to `maxSpeed` units per second.
struct AxisState {
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wrap = false;
    float maxSpeed = 0.0f;
    std::string inputAxisName;
    float inputAxisValue = 0.0f;  // read from the input axis each frame when it has a name
    bool invertInput = false;

    // Moves the value by the input for `deltaTime`.
    void Update(float deltaTime);
};

}  // namespace Platform
