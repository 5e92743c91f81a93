#pragma once

#include "core/ui/PulsingGraphic.h"

namespace Quillmere::Core {

// Pulses the alpha (and optionally the colour) of its element's graphic between the
// remembered value and that value times `goalRatio`, with a period of 2 × `_vibrationSec`.
class BlinkGraphic : public PulsingGraphic<BlinkGraphic> {
public:
    bool _alphaVibration = true;
    bool _colorVinration = false;
    float _vibrationSec = 0.5f;

    BlinkGraphic() = default;
    BlinkGraphic(const BlinkGraphic& o)
        : PulsingGraphic<BlinkGraphic>(o),
          _alphaVibration(o._alphaVibration),
          _colorVinration(o._colorVinration),
          _vibrationSec(o._vibrationSec) {}

    void SetLimitSec() {
        _sec = _vibrationSec;
        AlphaPulse();
    }

protected:
    void Update() override {
        if (!Advance()) return;
        if (_alphaVibration) AlphaPulse();
        if (_colorVinration) ColorPulse();
    }

private:
    void AlphaPulse() {
        if (auto g = _graphic.get()) g->color.a = Pulse(_originalColor.a, goalRatio, PulseFactor(_vibrationSec));
    }
    void ColorPulse() {
        auto g = _graphic.get();
        if (!g) return;
        const float k = PulseFactor(_vibrationSec);
        g->color.r = Pulse(_originalColor.r, goalRatio, k);
        g->color.g = Pulse(_originalColor.g, goalRatio, k);
        g->color.b = Pulse(_originalColor.b, goalRatio, k);
    }
};

}  // namespace Quillmere::Core
