#pragma once

#include <cmath>
#include <memory>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace Quillmere::Core {

// What the pulsing graphics share: the element's graphic with its remembered colour, the
// elapsed time, and the pulse that swings a value between v and v × `goalRatio`.
template <class Self>
class PulsingGraphic : public Platform::Cloneable<Self> {
public:
    float goalRatio = 0.5f;

    float sec() const { return _sec; }
    void sec(float value) { _sec = value; }

    void Initialize() {
        if (!_graphic) _graphic = this->template GetComponent<Platform::Graphic>();
        if (auto g = _graphic.get()) _originalColor = g->color;
        _sec = 0.0f;
    }

    // The value swung between v (k = 1) and v × goalRatio (k = -1).
    static float Pulse(float v, float goalRatio, float k) {
        return v * (goalRatio + 1.0f) * 0.5f + v * (1.0f - goalRatio) * 0.5f * k;
    }

protected:
    PulsingGraphic() = default;
    PulsingGraphic(const PulsingGraphic& o) : Platform::Cloneable<Self>(o), goalRatio(o.goalRatio) {}

    void Awake() override {
        _graphic = this->template GetComponent<Platform::Graphic>();
        if (_graphic) Initialize();
    }

    // The graphic to pulse this frame, the elapsed time moved on; null (and time held) while
    // the graphic is missing or disabled.
    std::shared_ptr<Platform::Graphic> Advance() {
        auto g = _graphic.get();
        if (!g || !g->isActiveAndEnabled()) return nullptr;
        _sec += Platform::Time::deltaTime();
        return g;
    }
    // The pulse factor for a half period of `halfPeriod` seconds.
    float PulseFactor(float halfPeriod) const { return std::cos(3.1415927f / halfPeriod * _sec); }

    Platform::Color _originalColor{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Ref<Platform::Graphic> _graphic;
    float _sec = 0.0f;
};

}  // namespace Quillmere::Core
