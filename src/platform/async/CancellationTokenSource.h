#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"

namespace Platform {

// Requests cancellation of the tokens it hands out. Copies share one source.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<AsyncDetail::CancelState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->requested.load(); }
    // Any thread; the registered callbacks run once, on the main thread, in the order
    // registered. A callback that throws goes to UnhandledError; the others still run.
    void Cancel() const;

private:
    std::shared_ptr<AsyncDetail::CancelState> _state;
};

}  // namespace Platform
