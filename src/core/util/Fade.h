/*
 * Run drives everything: it tweens _cutoutRange, and the subscription made in Start passes each
 * value on to the first IFade component found on the same object. FadeOut goes from 1 to 0 and
 * FadeIn from 0 to 1, so each jumps to its own starting value whatever the current one is. One
 * tween is kept at a time, because Run kills the previous one first.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/util/IFade.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"

namespace Quillmere::Core {

// A screen fade: tweens `cutoutRange` and forwards every value to the fade graphic.
class Fade : public Platform::Cloneable<Fade> {
public:
    Fade() = default;
    // No running state is carried over; the copy gets its own property at 0.
    Fade(const Fade& other) : Platform::Cloneable<Fade>(other) {}

    void FadeOut(float duration, std::function<void()> action) { Run(1.0f, 0.0f, duration, std::move(action)); }
    void FadeIn(float duration, std::function<void()> action) { Run(0.0f, 1.0f, duration, std::move(action)); }
    void FadeOut(float time) { FadeOut(time, nullptr); }
    void FadeIn(float time) { FadeIn(time, nullptr); }

    float cutoutRange() const { return _cutoutRange->Value(); }

protected:
    void Start() override {
        auto self = object();
        std::shared_ptr<IFade> fade;
        if (self)
            for (auto& c : self->components())
                if ((fade = std::dynamic_pointer_cast<IFade>(c))) break;
        _fade = fade;
        std::weak_ptr<IFade> target = fade;
        _forward = _cutoutRange->Subscribe([target](const float& v) {
            if (auto f = target.lock()) f->Range(v);
        });
    }
    void OnDestroy() override { DisposeTween(); }

private:
    void DisposeTween() {
        if (_runningTween) _runningTween->Kill();
        _runningTween = nullptr;
    }
    void Run(float from, float to, float duration, std::function<void()> action) {
        DisposeTween();
        // Set before the tween is created, so that its getter reads the new starting value.
        _cutoutRange->SetValue(from);
        std::weak_ptr<Platform::ReactiveProperty<float>> range = _cutoutRange;
        auto tween = Platform::Tweens::To(
            [range] {
                auto r = range.lock();
                return r ? r->Value() : 0.0f;
            },
            [range](float v) {
                if (auto r = range.lock()) r->SetValue(v);
            },
            to, duration);
        tween->SetTarget(range);
        // A strong capture would make the tween hold itself through its own callback.
        std::weak_ptr<Platform::Tween> weak = tween;
        tween->OnComplete([this, weak, action] {
            // Cleared before action runs, and only if this tween is still the current one, so a
            // fade started from action keeps its handle.
            if (_runningTween == weak.lock()) _runningTween = nullptr;
            if (action) action();
        });
        _runningTween = tween;
    }

    std::weak_ptr<IFade> _fade;
    std::shared_ptr<Platform::ReactiveProperty<float>> _cutoutRange = std::make_shared<Platform::ReactiveProperty<float>>(0.0f);
    Platform::TweenHandle _runningTween;
    Platform::Disposable _forward;
};

}  // namespace Quillmere::Core
