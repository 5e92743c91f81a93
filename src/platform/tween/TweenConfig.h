#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {

// A tween described ahead of time (a window's open and close, a backdrop's colour):
// its value, ease and timing, applied to each tween made from it.
template <class T>
struct TweenConfig {
    T value{};
    bool relative = false;
    Ease ease = kDefaultEase;
    float delay = 0.0f;
    bool ignoreTimeScale = false;

    void ApplyTo(Tween& tween) const {
        tween.SetEase(ease).SetDelay(delay).SetRelative(relative).SetIgnoreTimeScale(ignoreTimeScale);
    }
};

}  // namespace Platform
