/*
 * Moves a value between two ends from a LateUpdate hook; the hook is the running state, and
 * releasing it ends the fade.
 */
#include "core/sound/FadeTween.h"

#include <algorithm>

namespace Quillmere::Core::Sound {

FadeTween::FadeTween(float from, float to, float duration, std::function<void(float)> onUpdate,
                     std::function<void()> onComplete)
    : _from(from), _to(to), _duration(duration), _onUpdate(std::move(onUpdate)), _onComplete(std::move(onComplete)) {
    // The hook captures this, so the tween must stay at one address.
    _hook = Platform::Loop::Instance().AddHook(Platform::Phase::LateUpdate, [this] { Tick(); });
}

void FadeTween::Kill() { _hook.Reset(); }

void FadeTween::Tick() {
    if (_paused) return;
    float dt = Platform::Time::deltaTime();
    // Clamping lets a flipped fade turn back at once from either end.
    _elapsed = std::clamp(_elapsed + (_backwards ? -dt : dt), 0.0f, std::max(_duration, 0.0f));
    // From 0 to 1 over 2 seconds, 0.5 elapsed gives 0.25.
    float t = _duration > 0.0f ? _elapsed / _duration : 1.0f;
    bool done = _backwards ? _elapsed <= 0.0f : t >= 1.0f;
    // Copies: the callbacks may destroy this tween.
    auto update = _onUpdate;
    if (update) update(_from + (_to - _from) * t);
    // An update that calls Kill empties the hook, which skips the completion.
    if (done && _hook) {
        _hook.Reset();
        auto complete = _onComplete;
        if (complete) complete();
    }
}

}  // namespace Quillmere::Core::Sound
