#pragma once

#include <concepts>
#include <optional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/loop/Loop.h"
#include "platform/rx/HookedStream.h"
#include "platform/rx/Observable.h"

namespace Platform {

namespace ValueChangeDetail {

// Polled after the tweens and timers of the frame, so it sees what they wrote.
inline constexpr int kHookOrder = 100;

template <class T, class Read>
Observable<T> Make(Read read) {
    static_assert(std::equality_comparable<T>, "a watched value must be comparable");
    return Observable<T>([read](Observer<T> observer) {
        struct State : HookedStream<T> {
            T last{};
        };
        auto state = std::make_shared<State>();
        state->observer = std::move(observer);
        auto first = read();
        if (!first) {
            state->Complete();
            return Disposable();
        }
        state->last = *first;
        // A released subscription lives while its target does.
        state->hook = Loop::Instance().AddHook(
            Phase::LateUpdate,
            [state, read] {
                if (state->done) return;
                auto value = read();
                if (!value) {
                    state->Complete();
                    return;
                }
                if (*value == state->last) return;
                state->last = *value;
                auto next = state->observer.onNext;  // the callback may end the watch
                if (next) next(state->last);
            },
            kHookOrder);
        // The first value goes out at once, as it stands when subscribing.
        if (auto next = state->observer.onNext) next(state->last);
        return State::StopOnDispose(state);
    });
}

}  // namespace ValueChangeDetail

// The value `getter` returns, at subscription and then once per frame whenever it differs
// from the last one delivered.
template <class Getter>
auto ObserveEveryValueChanged(Getter getter) -> Observable<std::decay_t<std::invoke_result_t<Getter&>>> {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    auto read = [getter]() -> std::optional<T> { return getter(); };
    return ValueChangeDetail::Make<T>(std::move(read));
}

// The same over `target`'s state; the stream completes once the target is gone.
template <class U, class Getter>
auto ObserveEveryValueChanged(std::weak_ptr<U> target, Getter getter)
    -> Observable<std::decay_t<std::invoke_result_t<Getter&, U&>>> {
    using T = std::decay_t<std::invoke_result_t<Getter&, U&>>;
    auto read = [target, getter]() -> std::optional<T> {
        auto t = target.lock();
        if (!t) return std::nullopt;
        return getter(*t);
    };
    return ValueChangeDetail::Make<T>(std::move(read));
}

}  // namespace Platform
