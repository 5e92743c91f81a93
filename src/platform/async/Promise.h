#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/AsyncState.h"
#include "platform/async/StateAwaiter.h"

namespace Platform {

template <class T>
class Promise;

namespace AsyncDetail {
template <class R>
struct IsPromise : std::false_type {};
template <class U>
struct IsPromise<Promise<U>> : std::true_type {
    using Value = U;
};

template <class T, class F>
decltype(auto) CallWith(F& f, const State<T>& s) {
    if constexpr (std::is_void_v<T>)
        return f();
    else
        return f(s.value());
}

// What a handler returns; chosen without naming `const T&`, which void cannot form.
template <class T, class F>
struct ResultOf : std::invoke_result<F&, const T&> {};
template <class F>
struct ResultOf<void, F> : std::invoke_result<F&> {};
}  // namespace AsyncDetail

// A value that arrives later, or a failure. Copies share one outcome. Settled once; the
// handlers run on the main thread, at once when it has settled already.
template <class T>
class Promise {
public:
    using ValueType = T;
    using State = AsyncDetail::State<T>;

    Promise() : _state(std::make_shared<State>()) {}

    static Promise Resolved(AsyncDetail::Stored<T> value = {}) {
        Promise p;
        p.Resolve(std::move(value));
        return p;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }

    // Both return false when the promise was settled before (the call then does nothing).
    bool Resolve(AsyncDetail::Stored<T> value = {}) const { return _state->Resolve(std::move(value)); }
    bool Reject(std::exception_ptr error) const { return _state->Reject(std::move(error)); }

    bool IsPending() const { return _state->pending(); }
    bool IsResolved() const { return _state->status() == State::Status::Resolved; }
    bool IsRejected() const { return _state->status() == State::Status::Rejected; }
    const AsyncDetail::Stored<T>& Value() const { return _state->value(); }
    std::exception_ptr Error() const { return _state->error(); }

    // `onResolved` takes the value (nothing for Promise<void>) and returns the next value,
    // nothing, or a promise to wait for. A rejection, or an exception thrown by the
    // handler, rejects the returned promise.
    template <class F>
    auto Then(F onResolved) const {
        using R = typename AsyncDetail::ResultOf<T, F>::type;
        auto source = _state;
        if constexpr (AsyncDetail::IsPromise<R>::value) {
            Promise<typename AsyncDetail::IsPromise<R>::Value> result;
            source->OnSettled([result, f = std::move(onResolved)](const State& source) mutable {
                if (source.status() == State::Status::Rejected) {
                    result.Reject(source.error());
                    return;
                }
                try {
                    R next = AsyncDetail::CallWith<T>(f, source);
                    next.ForwardTo(result);
                } catch (...) {
                    result.Reject(std::current_exception());
                }
            });
            return result;
        } else {
            Promise<R> result;
            source->OnSettled([result, f = std::move(onResolved)](const State& source) mutable {
                if (source.status() == State::Status::Rejected) {
                    result.Reject(source.error());
                    return;
                }
                try {
                    if constexpr (std::is_void_v<R>) {
                        AsyncDetail::CallWith<T>(f, source);
                        result.Resolve();
                    } else {
                        result.Resolve(AsyncDetail::CallWith<T>(f, source));
                    }
                } catch (...) {
                    result.Reject(std::current_exception());
                }
            });
            return result;
        }
    }

    // Handles a rejection. `onRejected` takes the exception and returns nothing (the
    // returned promise then resolves with a default value) or a value to go on with.
    // A resolved value passes through untouched.
    template <class F>
    Promise<T> Catch(F onRejected) const {
        using R = std::invoke_result_t<F&, std::exception_ptr>;
        auto source = _state;
        Promise<T> result;
        source->OnSettled([result, f = std::move(onRejected)](const State& source) mutable {
            if (source.status() == State::Status::Resolved) {
                result.Resolve(source.value());
                return;
            }
            try {
                if constexpr (std::is_void_v<R>) {
                    f(source.error());
                    result.Resolve(AsyncDetail::Stored<T>{});
                } else {
                    result.Resolve(f(source.error()));
                }
            } catch (...) {
                result.Reject(std::current_exception());
            }
        });
        return result;
    }

    // Runs `onSettled` on either outcome and passes the outcome on; if it throws, the
    // returned promise is rejected with that exception.
    Promise<T> Finally(std::function<void()> onSettled) const {
        auto source = _state;
        Promise<T> result;
        source->OnSettled([result, f = std::move(onSettled)](const State& source) {
            try {
                if (f) f();
            } catch (...) {
                result.Reject(std::current_exception());
                return;
            }
            if (source.status() == State::Status::Resolved)
                result.Resolve(source.value());
            else
                result.Reject(source.error());
        });
        return result;
    }

    // Ends a chain. A rejection without `onRejected`, and any exception a handler throws,
    // goes to UnhandledError.
    template <class F = std::nullptr_t>
    void Done(F onResolved = nullptr, std::function<void(std::exception_ptr)> onRejected = nullptr) const {
        auto source = _state;
        source->OnSettled([onResolved = std::move(onResolved), onRejected = std::move(onRejected)](const State& source) mutable {
            if (source.status() == State::Status::Resolved) {
                if constexpr (!std::is_same_v<F, std::nullptr_t>) AsyncDetail::CallWith<T>(onResolved, source);
            } else if (onRejected) {
                onRejected(source.error());
            } else {
                UnhandledError::Report(source.error());
            }
        });
    }

    // Resolves when every promise has, with their values in order; rejects with the first
    // rejection. An empty list resolves at once.
    static auto All(std::vector<Promise<T>> promises) {
        if constexpr (std::is_void_v<T>) {
            Promise<void> result;
            AllInto(std::move(promises), [result](std::vector<AsyncDetail::Stored<T>>) { result.Resolve(); },
                    result);
            return result;
        } else {
            Promise<std::vector<T>> result;
            AllInto(std::move(promises), [result](std::vector<T> values) { result.Resolve(std::move(values)); },
                    result);
            return result;
        }
    }

    // Settles `target` the way this promise settles.
    template <class U>
    void ForwardTo(const Promise<U>& target) const {
        auto source = _state;
        source->OnSettled([target](const State& source) {
            if (source.status() == State::Status::Resolved)
                target.Resolve(source.value());
            else
                target.Reject(source.error());
        });
    }

    bool operator==(const Promise& other) const { return _state == other._state; }

    // A task may await a promise: a rejection is rethrown at the await.
    AsyncDetail::StateAwaiter<T> operator co_await() const { return AsyncDetail::StateAwaiter<T>(_state); }

private:
    template <class>
    friend class Promise;

    template <class OnAll, class Target>
    static void AllInto(std::vector<Promise<T>> promises, OnAll done, Target target) {
        using Values = std::vector<AsyncDetail::Stored<T>>;
        struct Gather {
            Values values;
            std::size_t left;
        };
        if (promises.empty()) {
            done(Values{});
            return;
        }
        auto gather = std::make_shared<Gather>(Gather{Values(promises.size()), promises.size()});
        for (std::size_t i = 0; i < promises.size(); ++i) {
            auto source = promises[i]._state;
            source->OnSettled([gather, i, done, target](const State& source) {
                if (source.status() == State::Status::Rejected) {
                    target.Reject(source.error());
                    return;
                }
                gather->values[i] = source.value();
                if (--gather->left == 0) done(std::move(gather->values));
            });
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace Platform
