#pragma once

#include <exception>
#include <memory>
#include <stdexcept>

#include "platform/async/Task.h"

namespace Platform {

// Completes a task from the outside, from any thread (the task completes on the main
// thread). Copies complete the same task; the first completion wins.
template <class T = void>
class TaskCompletionSource {
public:
    using State = AsyncDetail::State<T>;

    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    Platform::Task<T> Task() const { return Platform::Task<T>(_state); }

    bool TrySetResult(AsyncDetail::Stored<T> value = {}) const { return _state->Resolve(std::move(value)); }
    bool TrySetException(std::exception_ptr error) const { return _state->Reject(std::move(error)); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    // As the Try forms, but completing twice throws.
    void SetResult(AsyncDetail::Stored<T> value = {}) const { Check(TrySetResult(std::move(value))); }
    void SetException(std::exception_ptr error) const { Check(TrySetException(std::move(error))); }
    void SetCanceled() const { Check(TrySetCanceled()); }

private:
    static void Check(bool set) {
        if (!set) throw std::runtime_error("the task has already been completed");
    }
    std::shared_ptr<State> _state;
};

}  // namespace Platform
