#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/UnhandledError.h"

namespace Platform::AsyncDetail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Runs `work` now when called on the loop's thread, else posts it there.
void OnMainThread(std::function<void()> work);

bool IsCancellation(const std::exception_ptr& error);

// The outcome shared by a promise or task and everyone waiting on it. Settled once: the
// first Resolve or Reject wins, from any thread; the outcome and the continuations are
// applied on the main thread.
template <class T>
class State : public std::enable_shared_from_this<State<T>> {
public:
    enum class Status { Pending, Resolved, Rejected };

    Status status() const { return _status; }
    bool pending() const { return _status == Status::Pending; }
    bool canceled() const { return _canceled; }
    const Stored<T>& value() const { return *_value; }
    const std::exception_ptr& error() const { return _error; }

    bool Resolve(Stored<T> value) {
        if (_claimed.exchange(true)) return false;
        auto self = this->shared_from_this();
        auto held = std::make_shared<Stored<T>>(std::move(value));
        OnMainThread([self, held] { self->Settle(Status::Resolved, std::move(*held), nullptr); });
        return true;
    }

    bool Reject(std::exception_ptr error) {
        if (_claimed.exchange(true)) return false;
        auto self = this->shared_from_this();
        OnMainThread([self, error] { self->Settle(Status::Rejected, std::nullopt, error); });
        return true;
    }

    bool claimed() const { return _claimed.load(); }

    // Runs `continuation` with this state once settled: at once when it already is. The
    // state is passed in rather than captured, so a pending state never owns itself.
    void OnSettled(std::function<void(const State&)> continuation) {
        if (_status != Status::Pending)
            Run(continuation);
        else
            _continuations.push_back(std::move(continuation));
    }

private:
    void Settle(Status status, std::optional<Stored<T>> value, std::exception_ptr error) {
        auto self = this->shared_from_this();  // a continuation may drop the last owner
        _value = std::move(value);
        _error = error;
        _canceled = IsCancellation(error);
        _status = status;
        auto continuations = std::move(_continuations);
        _continuations.clear();
        for (auto& c : continuations) Run(c);
    }

    void Run(std::function<void(const State&)>& continuation) {
        try {
            continuation(*this);
        } catch (...) {
            UnhandledError::Report(std::current_exception());
        }
    }

    std::atomic<bool> _claimed{false};
    Status _status = Status::Pending;
    std::optional<Stored<T>> _value;
    std::exception_ptr _error;
    bool _canceled = false;
    std::vector<std::function<void(const State&)>> _continuations;
};

}  // namespace Platform::AsyncDetail
