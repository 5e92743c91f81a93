#include "platform/async/CancellationToken.h"

#include <algorithm>

#include "platform/async/AsyncState.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/UnhandledError.h"

namespace Platform {

namespace {
void RunGuarded(const std::function<void()>& callback) {
    try {
        if (callback) callback();
    } catch (...) {
        UnhandledError::Report(std::current_exception());
    }
}
}  // namespace

void CancellationRegistration::Dispose() {
    auto state = _state.lock();
    _state.reset();
    if (!state) return;
    auto& c = state->callbacks;
    c.erase(std::remove_if(c.begin(), c.end(), [id = _id](const auto& p) { return p.first == id; }), c.end());
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->requested.load()) {
        RunGuarded(callback);
        return {};
    }
    uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

void CancellationTokenSource::Cancel() const {
    if (_state->requested.exchange(true)) return;
    auto state = _state;
    AsyncDetail::OnMainThread([state] {
        if (state->notified) return;
        state->notified = true;
        // One at a time: a callback may dispose a later registration.
        while (!state->callbacks.empty()) {
            auto callback = std::move(state->callbacks.front().second);
            state->callbacks.erase(state->callbacks.begin());
            RunGuarded(callback);
        }
    });
}

}  // namespace Platform
