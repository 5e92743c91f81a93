#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "core/ui/BlinkGraphic.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace Quillmere::Core {

// Each cycle grows the element from `_fromScale` to `_toScale` while its alpha falls from the
// remembered alpha to that alpha × `goalRatio`, then starts again.
class ScalingAlphaFadeOut : public Platform::Cloneable<ScalingAlphaFadeOut> {
public:
    float goalRatio = 0.5f;
    float _cycleTime = 0.5f;
    glm::vec2 _fromScale{0.0f, 0.0f};
    glm::vec2 _toScale{1.0f, 1.0f};

    ScalingAlphaFadeOut() = default;
    ScalingAlphaFadeOut(const ScalingAlphaFadeOut& o)
        : Platform::Cloneable<ScalingAlphaFadeOut>(o),
          goalRatio(o.goalRatio),
          _cycleTime(o._cycleTime),
          _fromScale(o._fromScale),
          _toScale(o._toScale) {}

    float sec() const { return _sec; }
    void sec(float value) { _sec = value; }

    void Initialize() {
        if (!_graphic) _graphic = GetComponent<Platform::Graphic>();
        if (auto g = _graphic.get()) _originalColor = g->color;
        _sec = 0.0f;
    }

protected:
    void Awake() override {
        _graphic = GetComponent<Platform::Graphic>();
        if (_graphic) Initialize();
    }
    void Update() override {
        auto g = _graphic.get();
        if (!g || !g->isActiveAndEnabled()) return;
        _sec += Platform::Time::deltaTime();
        g->color.a = BlinkGraphic::Pulse(_originalColor.a, goalRatio, std::cos(3.1415927f / _cycleTime * _sec));
        const float t = std::clamp(_sec / _cycleTime, 0.0f, 1.0f);
        const glm::vec2 scale = glm::mix(_fromScale, _toScale, t);
        transform().setLocalScale(glm::vec3(scale, 0.0f));
        if (_sec > _cycleTime) _sec = 0.0f;
    }

private:
    Platform::Color _originalColor{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Ref<Platform::Graphic> _graphic;
    float _sec = 0.0f;
};

}  // namespace Quillmere::Core
