#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/Disposable.h"

namespace Platform {

// The value of a stream that carries no data (a click, a reset).
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

// A stream described by what subscribing to it does. Copies describe the same stream;
// a default-made one never emits. Main thread only, like every stream of the platform.
template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const {
        if (!_subscribe) return Disposable();
        return _subscribe(std::move(observer));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // Only the values that pass `keep`.
    Observable<T> Where(std::function<bool(const T&)> keep) const {
        auto source = *this;
        return Observable<T>([source, keep](Observer<T> down) {
            auto next = std::move(down.onNext);
            return source.Subscribe(Observer<T>{
                [keep, next](const T& value) {
                    if (keep(value) && next) next(value);
                },
                std::move(down.onCompleted)});
        });
    }

    // Each value mapped through `map`.
    template <class F>
    auto Select(F map) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        auto source = *this;
        return Observable<R>([source, map](Observer<R> down) {
            auto next = std::move(down.onNext);
            return source.Subscribe(Observer<T>{
                [map, next](const T& value) mutable {
                    if (next) next(map(value));
                },
                std::move(down.onCompleted)});
        });
    }

    // Drops the first `count` values of each subscription.
    Observable<T> Skip(int count) const {
        auto source = *this;
        return Observable<T>([source, count](Observer<T> down) {
            auto left = std::make_shared<int>(count);
            auto next = std::move(down.onNext);
            return source.Subscribe(Observer<T>{
                [left, next](const T& value) {
                    if (*left > 0) {
                        --*left;
                        return;
                    }
                    if (next) next(value);
                },
                std::move(down.onCompleted)});
        });
    }

    // The first `count` values, then completion; the source subscription ends there.
    Observable<T> Take(int count) const {
        auto source = *this;
        return Observable<T>([source, count](Observer<T> down) {
            if (count <= 0) {
                if (down.onCompleted) down.onCompleted();
                return Disposable();
            }
            struct State {
                int left = 0;
                bool done = false;
                Disposable upstream;
                Observer<T> down;
            };
            auto state = std::make_shared<State>();
            state->left = count;
            state->down = std::move(down);
            auto finish = [](const std::shared_ptr<State>& s) {
                s->done = true;
                auto completed = std::move(s->down.onCompleted);
                s->down = {};
                if (completed) completed();
                s->upstream.Dispose();
            };
            state->upstream = source.Subscribe(Observer<T>{
                [state, finish](const T& value) {
                    if (state->done) return;
                    auto next = state->down.onNext;  // a copy: the callback may end the subscription
                    bool last = --state->left == 0;
                    if (next) next(value);
                    if (last && !state->done) finish(state);
                },
                [state] {
                    if (state->done) return;
                    state->done = true;
                    auto completed = std::move(state->down.onCompleted);
                    state->down = {};
                    if (completed) completed();
                }});
            // A source that emitted while subscribing (a property's current value) may be done already.
            if (state->done) state->upstream.Dispose();
            std::weak_ptr<State> weak = state;
            return Disposable([weak] {
                if (auto s = weak.lock()) {
                    s->done = true;
                    s->down = {};
                    s->upstream.Dispose();
                }
            });
        });
    }

private:
    SubscribeFn _subscribe;
};

}  // namespace Platform
