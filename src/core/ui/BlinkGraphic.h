#pragma once

#include <cmath>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace Quillmere::Core {

// Pulses the alpha (and optionally the colour) of its element's graphic between the
// remembered value and that value times `goalRatio`, with a period of 2 × `_vibrationSec`.
class BlinkGraphic : public Platform::Cloneable<BlinkGraphic> {
public:
    bool _alphaVibration = true;
    bool _colorVinration = false;
    float goalRatio = 0.5f;
    float _vibrationSec = 0.5f;

    BlinkGraphic() = default;
    BlinkGraphic(const BlinkGraphic& o)
        : Platform::Cloneable<BlinkGraphic>(o),
          _alphaVibration(o._alphaVibration),
          _colorVinration(o._colorVinration),
          goalRatio(o.goalRatio),
          _vibrationSec(o._vibrationSec) {}

    float sec() const { return _sec; }
    void sec(float value) { _sec = value; }

    void Initialize() {
        if (!_graphic) _graphic = GetComponent<Platform::Graphic>();
        if (auto g = _graphic.get()) _originalColor = g->color;
        _sec = 0.0f;
    }
    void SetLimitSec() {
        _sec = _vibrationSec;
        AlphaPulse();
    }

    // The value swung between v (k = 1) and v × goalRatio (k = -1).
    static float Pulse(float v, float goalRatio, float k) {
        return v * (goalRatio + 1.0f) * 0.5f + v * (1.0f - goalRatio) * 0.5f * k;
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
        if (_alphaVibration) AlphaPulse();
        if (_colorVinration) ColorPulse();
    }

private:
    float K() const { return std::cos(3.1415927f / _vibrationSec * _sec); }
    void AlphaPulse() {
        if (auto g = _graphic.get()) g->color.a = Pulse(_originalColor.a, goalRatio, K());
    }
    void ColorPulse() {
        auto g = _graphic.get();
        if (!g) return;
        const float k = K();
        g->color.r = Pulse(_originalColor.r, goalRatio, k);
        g->color.g = Pulse(_originalColor.g, goalRatio, k);
        g->color.b = Pulse(_originalColor.b, goalRatio, k);
    }

    Platform::Color _originalColor{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Ref<Platform::Graphic> _graphic;
    float _sec = 0.0f;
};

}  // namespace Quillmere::Core
