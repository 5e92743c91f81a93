#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenConfig.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenSequence.h"

namespace Platform {

using TweenHandle = std::shared_ptr<Tween>;

// Makes tweens on the engine and looks them up by tag. A property is reached through a
// getter and a setter, so any member of any object can be tweened; values may be float,
// double, int, glm vectors (colours are vec4) and quaternions.
class Tweens {
public:
    template <class Getter>
    using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

    // From the value at the start (after any delay) to `end`.
    template <class Getter, class Setter>
    static TweenHandle To(Getter getter, Setter setter, const ValueOf<Getter>& end, float duration) {
        return Make<ValueOf<Getter>>(PropertyTween<ValueOf<Getter>>::Kind::To, std::move(getter), std::move(setter),
                                     end, end, duration);
    }

    // From `from` (shown at once) to the value the property has now.
    template <class Getter, class Setter>
    static TweenHandle From(Getter getter, Setter setter, const ValueOf<Getter>& from, float duration) {
        return Make<ValueOf<Getter>>(PropertyTween<ValueOf<Getter>>::Kind::From, std::move(getter), std::move(setter),
                                     from, from, duration);
    }

    // From `from` (shown at once) to `to`.
    template <class Getter, class Setter>
    static TweenHandle FromTo(Getter getter, Setter setter, const ValueOf<Getter>& from, const ValueOf<Getter>& to,
                              float duration) {
        return Make<ValueOf<Getter>>(PropertyTween<ValueOf<Getter>>::Kind::FromTo, std::move(getter),
                                     std::move(setter), from, to, duration);
    }

    // Towards, or from, the value of `config`, with its settings.
    template <class Getter, class Setter>
    static TweenHandle To(Getter getter, Setter setter, const TweenConfig<ValueOf<Getter>>& config, float duration) {
        auto tween = To(std::move(getter), std::move(setter), config.value, duration);
        config.ApplyTo(*tween);
        return tween;
    }
    template <class Getter, class Setter>
    static TweenHandle From(Getter getter, Setter setter, const TweenConfig<ValueOf<Getter>>& config,
                            float duration) {
        auto tween = From(std::move(getter), std::move(setter), config.value, duration);
        config.ApplyTo(*tween);
        return tween;
    }

    // Jitters the value within ±magnitude on every frame for `duration`, then puts it back.
    template <class Getter, class Setter>
        requires Shakeable<ValueOf<Getter>>
    static TweenHandle Shake(Getter getter, Setter setter, const ValueOf<Getter>& magnitude, float duration) {
        using T = ValueOf<Getter>;
        auto& engine = TweenEngine::Instance();
        auto tween = std::make_shared<ShakeTween<T>>(std::move(getter), std::move(setter), magnitude, duration,
                                                     engine.Random());
        engine.Add(tween);
        return tween;
    }

    static std::shared_ptr<TweenChain> Chain() { return Register(std::make_shared<TweenChain>()); }
    static std::shared_ptr<TweenFlow> Flow() { return Register(std::make_shared<TweenFlow>()); }

    static std::vector<TweenHandle> WithTag(const std::string& tag) { return TweenEngine::Instance().WithTag(tag); }
    static bool IsTweening(const std::string& tag) { return TweenEngine::Instance().IsTweening(tag); }
    static int Kill(const std::string& tag, bool complete = false) {
        return TweenEngine::Instance().Kill(tag, complete);
    }
    static int KillAll(bool complete = false) { return TweenEngine::Instance().KillAll(complete); }

private:
    template <class T, class Getter, class Setter>
    static TweenHandle Make(typename PropertyTween<T>::Kind kind, Getter getter, Setter setter, const T& value,
                            const T& to, float duration) {
        auto tween = std::make_shared<PropertyTween<T>>(kind, std::move(getter), std::move(setter), value, to, duration);
        TweenEngine::Instance().Add(tween);
        return tween;
    }

    template <class S>
    static std::shared_ptr<S> Register(std::shared_ptr<S> sequence) {
        TweenEngine::Instance().Add(sequence);
        return sequence;
    }
};

}  // namespace Platform
