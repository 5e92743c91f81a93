#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace Torv {

struct TorvMath {
    static constexpr float R2D = 57.2957763671875f;
    static constexpr float D2R = 0.01745329238474369f;

    // One correction only: callers step by less than a full turn.
    static float ClipAngleDeg(float deg) {
        if (deg > 180.0f) return deg - 360.0f;
        if (deg < -180.0f) return deg + 360.0f;
        return deg;
    }
    // 0 degrees is +z, 90 degrees +x.
    static glm::vec3 AngleToVec(float angleDeg) {
        const float a = angleDeg * D2R;
        return {std::sin(a), 0.0f, std::cos(a)};
    }
    static float DirectionToAngle(const glm::vec3& dir) { return std::atan2(dir.x, dir.z) * R2D; }
};

}  // namespace Torv
