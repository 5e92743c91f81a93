#include "platform/async/Delay.h"

#include <memory>

#include "platform/async/TaskCompletionSource.h"
#include "platform/loop/Loop.h"

namespace Platform {

Task<void> Delay(double seconds, CancellationToken token, bool realtime) {
    TaskCompletionSource<void> source;
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return source.Task();
    }
    struct Waiting {
        TaskCompletionSource<void> source;
        HookHandle hook;
        CancellationRegistration registration;
    };
    auto& loop = Loop::Instance();
    auto waiting = std::make_shared<Waiting>();
    waiting->source = source;
    const int64_t startFrame = loop.frameCount();
    const double end = (realtime ? loop.unscaledTime() : loop.time()) + seconds;
    // The hook holds the wait; the loop lets go of it when it completes or the loop goes.
    waiting->hook = loop.AddHook(
        Phase::LateUpdate,
        [w = waiting, startFrame, end, realtime] {
            auto& l = Loop::Instance();
            double now = realtime ? l.unscaledTime() : l.time();
            if (l.frameCount() <= startFrame || now + 1e-9 < end) return;
            w->registration.Dispose();
            auto source = w->source;
            w->hook.Reset();
            source.TrySetResult();
        },
        0);
    std::weak_ptr<Waiting> weak = waiting;
    waiting->registration = token.Register([weak] {
        if (auto w = weak.lock()) {
            auto source = w->source;
            w->hook.Reset();
            source.TrySetCanceled();
        }
    });
    return source.Task();
}

}  // namespace Platform
