/*
 * Advances both axes, then places the camera on a ring around the follow target, with height and
 * radius taken from the y axis and the angle from the x axis.
 */
#include "platform/camera/FreeLook.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Platform {

FreeLook::Orbit FreeLook::OrbitAt(float y) const {
    y = std::clamp(std::isfinite(y) ? y : 0.5f, 0.0f, 1.0f);
    const Orbit& bottom = orbits[2];
    const Orbit& middle = orbits[1];
    const Orbit& top = orbits[0];
    const Orbit& a = y < 0.5f ? bottom : middle;
    const Orbit& b = y < 0.5f ? middle : top;
    // Each half of the range is stretched to 0..1: y = 0.75 gives t = 0.5, so the default orbits
    // yield height 3.5 and radius 2.375.
    const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    return {a.height + (b.height - a.height) * t, a.radius + (b.radius - a.radius) * t};
}

glm::vec3 FreeLook::BodyPosition(float deltaTime) {
    // The axes advance even without a target.
    xAxis.Update(deltaTime);
    yAxis.Update(deltaTime);
    auto target = follow.get();
    if (!target) {
        auto o = object();
        return o ? o->transform().position() : glm::vec3(0.0f);
    }
    const Orbit orbit = OrbitAt(yAxis.value);
    const glm::quat turn = glm::angleAxis(glm::radians(xAxis.value), glm::vec3(0, 1, 0));
    return target->transform().position() + turn * glm::vec3(0.0f, orbit.height, -orbit.radius);
}

}  // namespace Platform
