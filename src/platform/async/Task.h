#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/AsyncState.h"
#include "platform/async/Promise.h"
#include "platform/async/StateAwaiter.h"

namespace Platform {

template <class T = void>
class Task;

namespace AsyncDetail {

template <class T>
struct TaskPromiseValue : TaskPromiseBase {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();
    void return_value(T value) { state->Resolve(std::move(value)); }
};

template <>
struct TaskPromiseValue<void> : TaskPromiseBase {
    std::shared_ptr<State<void>> state = std::make_shared<State<void>>();
    void return_void() { state->Resolve({}); }
};

}  // namespace AsyncDetail

// An awaitable task. A coroutine returning Task runs at once until its first await that
// has to wait, and on from there when the awaited outcome arrives, on the main thread.
// Copies share one outcome; the coroutine keeps running when every copy is gone. An
// exception that leaves the body faults the task and is rethrown where it is awaited; an
// OperationCanceledException makes it cancelled.
template <class T>
class [[nodiscard]] Task {
public:
    using ValueType = T;
    using State = AsyncDetail::State<T>;

    struct promise_type : AsyncDetail::TaskPromiseValue<T> {
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { this->state->Reject(std::current_exception()); }
    };

    // An empty task counts as completed successfully (with no value to read).
    Task() = default;

    static Task FromResult(AsyncDetail::Stored<T> value = {}) {
        auto s = std::make_shared<State>();
        s->Resolve(std::move(value));
        return Task(s);
    }
    static Task FromException(std::exception_ptr error) {
        auto s = std::make_shared<State>();
        s->Reject(std::move(error));
        return Task(s);
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const { return !_state || !_state->pending(); }
    bool IsCompletedSuccessfully() const { return !_state || _state->status() == State::Status::Resolved; }
    bool IsCanceled() const { return _state && _state->canceled(); }
    bool IsFaulted() const { return _state && _state->status() == State::Status::Rejected && !_state->canceled(); }
    std::exception_ptr Exception() const { return _state ? _state->error() : nullptr; }
    // The value of a completed task; rethrows its failure; throws when still pending.
    const AsyncDetail::Stored<T>& Result() const {
        if (!_state) throw std::runtime_error("an empty task has no result");
        if (_state->pending()) throw std::runtime_error("the task has not completed");
        if (_state->status() == State::Status::Rejected) std::rethrow_exception(_state->error());
        return _state->value();
    }

    // Lets the task run with nobody awaiting it. A failure other than cancellation goes
    // to `onError`, or to UnhandledError without one.
    void Forget(std::function<void(std::exception_ptr)> onError = nullptr) const {
        if (!_state) return;
        auto s = _state;
        s->OnSettled([onError = std::move(onError)](const State& s) {
            if (s.status() != State::Status::Rejected || s.canceled()) return;
            if (onError)
                onError(s.error());
            else
                UnhandledError::Report(s.error());
        });
    }

    // The same outcome as a promise.
    Promise<T> AsPromise() const {
        Promise<T> p;
        if (!_state) {
            p.Resolve();
            return p;
        }
        auto s = _state;
        s->OnSettled([p](const State& s) {
            if (s.status() == State::Status::Resolved)
                p.Resolve(s.value());
            else
                p.Reject(s.error());
        });
        return p;
    }

    AsyncDetail::StateAwaiter<T> operator co_await() const { return AsyncDetail::StateAwaiter<T>(_state); }

private:
    template <class>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

}  // namespace Platform
