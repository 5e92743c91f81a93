#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

namespace AsyncDetail {
struct CancelState {
    std::atomic<bool> requested{false};
    bool notified = false;  // the callbacks have run (main thread)
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
}  // namespace AsyncDetail

// Removes one callback from a token when disposed; disposing twice does nothing.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<AsyncDetail::CancelState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::weak_ptr<AsyncDetail::CancelState> _state;
    uint64_t _id = 0;
};

// Tells whether cancellation was requested. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->requested.load(); }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Main thread. `callback` runs on the main thread when cancellation is requested, at
    // once when it already was.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<AsyncDetail::CancelState> state) : _state(std::move(state)) {}
    std::shared_ptr<AsyncDetail::CancelState> _state;
};

}  // namespace Platform
