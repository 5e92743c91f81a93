#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Loop.h"
#include "platform/rx/CompositeDisposable.h"

namespace Quillmere::Core::Util {

namespace detail {
struct DeferredCall {
    std::function<void()> callback;
    Platform::HookHandle hook;
    bool done = false;
};
}  // namespace detail

// The handle of a deferred call. Dispose() before the call runs cancels it. Dropping the
// handle does not cancel: a call whose handle is ignored still runs.
class DeferredCallHandle {
public:
    DeferredCallHandle() = default;
    explicit DeferredCallHandle(std::shared_ptr<detail::DeferredCall> call) : _call(std::move(call)) {}

    void Dispose();
    // True once the call has run or was cancelled.
    bool IsDone() const { return !_call || _call->done; }
    // Cancels the call when `owner` is disposed (a component's subscriptions, say).
    void AddTo(Platform::CompositeDisposable& owner) const {
        owner.Add(Platform::Disposable([handle = *this]() mutable { handle.Dispose(); }));
    }

private:
    std::shared_ptr<detail::DeferredCall> _call;
};

}  // namespace Quillmere::Core::Util
