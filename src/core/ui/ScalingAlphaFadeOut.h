#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "core/ui/PulsingGraphic.h"

namespace Quillmere::Core {

// Each cycle grows the element from `_fromScale` to `_toScale` while its alpha falls from the
// remembered alpha to that alpha × `goalRatio`, then starts again.
class ScalingAlphaFadeOut : public PulsingGraphic<ScalingAlphaFadeOut> {
public:
    float _cycleTime = 0.5f;
    glm::vec2 _fromScale{0.0f, 0.0f};
    glm::vec2 _toScale{1.0f, 1.0f};

    ScalingAlphaFadeOut() = default;
    ScalingAlphaFadeOut(const ScalingAlphaFadeOut& o)
        : PulsingGraphic<ScalingAlphaFadeOut>(o), _cycleTime(o._cycleTime), _fromScale(o._fromScale), _toScale(o._toScale) {}

protected:
    void Update() override {
        auto g = Advance();
        if (!g) return;
        g->color.a = Pulse(_originalColor.a, goalRatio, PulseFactor(_cycleTime));
        const float t = std::clamp(_sec / _cycleTime, 0.0f, 1.0f);
        const glm::vec2 scale = glm::mix(_fromScale, _toScale, t);
        transform().setLocalScale(glm::vec3(scale, 0.0f));
        if (_sec > _cycleTime) _sec = 0.0f;
    }
};

}  // namespace Quillmere::Core
