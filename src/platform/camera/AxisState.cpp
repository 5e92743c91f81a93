/*
 * Advances an axis by its input, then brings the value back into range; non-finite input is
 * skipped and a non-finite value restarts at the minimum.
 */
#include "platform/camera/AxisState.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace Platform {

void AxisState::Update(float deltaTime) {
    if (!inputAxisName.empty()) inputAxisValue = Input::GetAxis(inputAxisName);
    if (std::isfinite(inputAxisValue) && std::isfinite(deltaTime)) value += (invertInput ? -inputAxisValue : inputAxisValue) * maxSpeed * deltaTime;
    if (!std::isfinite(value)) value = minValue;
    const float range = maxValue - minValue;
    if (wrap && range > 0.0f) {
        // From -180 to 180, 190 gives 370 mod 360 = 10, hence -170. fmod keeps the sign, so
        // negative remainders need one range added.
        value = std::fmod(value - minValue, range);
        if (value < 0.0f) value += range;
        value += minValue;
    } else {
        value = std::clamp(value, minValue, std::max(minValue, maxValue));
    }
}

}  // namespace Platform
