/*
 * Connects co_await to a shared outcome: a settled one is read straight away, while a pending one
 * parks the coroutine as a suspended frame that the settling callback resumes. Either way
 * await_resume then turns the outcome into a value or an exception.
 */
#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/AsyncState.h"
#include "platform/async/SuspendedFrames.h"

namespace Platform::AsyncDetail {

struct TaskPromiseBase {};

// Waits inside a task for an outcome; the outcome's exception is rethrown at the await.
template <class T>
class StateAwaiter {
public:
    explicit StateAwaiter(std::shared_ptr<State<T>> state) : _state(std::move(state)) {}

    bool await_ready() const noexcept { return !_state || !_state->pending(); }

    template <class P>
        requires std::is_base_of_v<TaskPromiseBase, P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto frame = SuspendedFrame::Suspend(h);
        // The callback holds the frame, not the raw handle: if the loop has destroyed the
        // coroutine first, Resume finds null and does nothing.
        _state->OnSettled([frame](const State<T>&) { frame->Resume(); });
    }

    T await_resume() const {
        if (!_state) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::runtime_error("awaited an empty task");
        }
        if (_state->status() == State<T>::Status::Rejected) std::rethrow_exception(_state->error());
        if constexpr (!std::is_void_v<T>) return _state->value();
    }

private:
    std::shared_ptr<State<T>> _state;
};

}  // namespace Platform::AsyncDetail
