#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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

    // The values until `other` first emits (or completes), then completion.
    template <class U>
    Observable<T> TakeUntil(Observable<U> other) const {
        auto source = *this;
        return Observable<T>([source, other](Observer<T> down) {
            struct State {
                bool done = false;
                Disposable upstream;
                Disposable stopper;
                Observer<T> down;
            };
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            auto finish = [](const std::shared_ptr<State>& s) {
                if (s->done) return;
                s->done = true;
                auto completed = std::move(s->down.onCompleted);
                s->down = {};
                if (completed) completed();
                s->upstream.Dispose();
                s->stopper.Dispose();
            };
            state->stopper = other.Subscribe([state, finish](const U&) { finish(state); }, [state, finish] { finish(state); });
            if (!state->done) {
                state->upstream = source.Subscribe(
                    [state](const T& value) {
                        if (state->done) return;
                        auto next = state->down.onNext;
                        if (next) next(value);
                    },
                    [state, finish] { finish(state); });
            }
            if (state->done) {
                state->upstream.Dispose();
                state->stopper.Dispose();
            }
            std::weak_ptr<State> weak = state;
            return Disposable([weak] {
                if (auto s = weak.lock()) {
                    s->done = true;
                    s->down = {};
                    s->upstream.Dispose();
                    s->stopper.Dispose();
                }
            });
        });
    }

    // Subscribes again each time the source completes. A source that completes while
    // being subscribed (it can emit no more, e.g. its subject is gone) ends the repeat,
    // so it never spins.
    Observable<T> Repeat() const {
        auto source = *this;
        return Observable<T>([source](Observer<T> down) {
            auto state = std::make_shared<RepeatState>();
            state->source = source;
            state->down = std::move(down);
            RepeatState::Run(state);
            std::weak_ptr<RepeatState> weak = state;
            return Disposable([weak] {
                if (auto s = weak.lock()) {
                    s->disposed = true;
                    s->down = {};
                    s->current.Dispose();
                }
            });
        });
    }

    // One subscription to the source shared by every subscriber: made with the first
    // one, ended when the last one leaves (and made afresh for the next).
    Observable<T> Share() const {
        auto shared = std::make_shared<ShareState>();
        shared->source = *this;
        return Observable<T>([shared](Observer<T> observer) { return ShareState::Join(shared, std::move(observer)); });
    }

private:
    struct RepeatState {
        Observable<T> source;
        Observer<T> down;
        Disposable current;
        bool disposed = false;
        bool subscribing = false;
        bool completedWhileSubscribing = false;

        static void Run(const std::shared_ptr<RepeatState>& s) {
            if (s->disposed) return;
            s->subscribing = true;
            s->completedWhileSubscribing = false;
            // The source holds the state, so a released subscription keeps repeating.
            s->current = s->source.Subscribe(
                [s](const T& value) {
                    if (s->disposed) return;
                    auto next = s->down.onNext;
                    if (next) next(value);
                },
                [s] {
                    if (s->disposed) return;
                    if (s->subscribing) {
                        s->completedWhileSubscribing = true;
                        return;
                    }
                    auto self = s;  // the subscription holding this callback is replaced
                    Run(self);
                });
            s->subscribing = false;
            if (s->completedWhileSubscribing && !s->disposed) {
                s->disposed = true;
                auto completed = std::move(s->down.onCompleted);
                s->down = {};
                s->current.Dispose();
                if (completed) completed();
            }
        }
    };

    struct ShareState {
        struct Hub {
            std::vector<std::pair<uint64_t, Observer<T>>> observers;
        };
        Observable<T> source;
        std::shared_ptr<Hub> hub;
        Disposable upstream;
        uint64_t nextId = 1;

        static Disposable Join(const std::shared_ptr<ShareState>& s, Observer<T> observer) {
            uint64_t id = s->nextId++;
            if (!s->hub) s->hub = std::make_shared<Hub>();
            auto hub = s->hub;
            hub->observers.emplace_back(id, std::move(observer));
            if (hub->observers.size() == 1) {
                std::weak_ptr<Hub> weakHub = hub;
                // The source holds the shared state while connected, so subscribers keep
                // hearing after every copy of the stream itself is gone.
                s->upstream = s->source.Subscribe(
                    [s, weakHub](const T& value) {
                        auto h = weakHub.lock();
                        if (!h) return;
                        auto observers = h->observers;  // a snapshot: subscribers may come and go
                        for (auto& [oid, o] : observers) {
                            bool present = std::any_of(h->observers.begin(), h->observers.end(),
                                                       [id = oid](const auto& p) { return p.first == id; });
                            if (present && o.onNext) o.onNext(value);
                        }
                    },
                    [s, weakHub] {
                        auto h = weakHub.lock();
                        if (!h) return;
                        auto observers = std::move(h->observers);
                        h->observers.clear();
                        if (s->hub == h) s->hub = nullptr;
                        for (auto& [oid, o] : observers)
                            if (o.onCompleted) o.onCompleted();
                    });
            }
            std::weak_ptr<ShareState> weak = s;
            std::weak_ptr<Hub> weakHub = hub;
            return Disposable([weak, weakHub, id] {
                auto h = weakHub.lock();
                if (!h) return;
                auto& list = h->observers;
                auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p.first == id; });
                if (it == list.end()) return;
                list.erase(it);
                auto st = weak.lock();
                if (list.empty() && st && st->hub == h) {
                    st->hub = nullptr;
                    st->upstream.Dispose();
                }
            });
        }
    };

    SubscribeFn _subscribe;
};

// The read-only side of a source kept in `state`: subscribing goes through `add` while the
// state lives; once it is gone the stream never emits.
template <class T, class State, class Add>
Observable<T> ObservableOver(const std::shared_ptr<State>& state, Add add) {
    std::weak_ptr<State> weak = state;
    return Observable<T>([weak, add](Observer<T> observer) {
        auto s = weak.lock();
        if (!s) return Disposable();
        return add(s, std::move(observer));
    });
}

}  // namespace Platform
