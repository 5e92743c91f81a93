/*
 * Schedules a callback on the loop's scaled clock and ties it to both a handle and an owning
 * component. The returned handle keeps the shared state alive, while the frame hook and the
 * owner's stop listener only look at it weakly.
 */
#include "platform/scene/RepeatingInvoke.h"

#include <cmath>
#include <memory>

#include "platform/async/UnhandledError.h"
#include "platform/scene/Component.h"

namespace Platform {

HookHandle InvokeRepeating(Component& owner, std::function<void()> work, float delay, float rate) {
    struct State {
        std::function<void()> work;
        double due;
        double rate;
        HookHandle hook;
        HookHandle stop;
    };
    auto& loop = Loop::Instance();
    auto state = std::make_shared<State>();
    state->work = std::move(work);
    state->due = loop.time() + (std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
    state->rate = std::isfinite(rate) ? rate : 0.0;
    // The state contains both hook handles, so a strong capture in their callbacks could keep it
    // alive after the caller's handle is gone.
    std::weak_ptr<State> weak = state;
    state->hook = loop.AddHook(Phase::Update, [weak] {
        auto s = weak.lock();
        if (!s || !s->work) return;
        const double now = Loop::Instance().time();
        if (now + 1e-6 < s->due) return;  // float delays, double clock
        auto work = s->work;  // the call may end the invocation
        if (s->rate > 0.0) {
            s->due += s->rate;
            // Skips missed calls: with a rate of 1, a due time of 2 and a frame at 5.3, the step
            // gives 3, which is past, so the next call is due at 6.3.
            if (s->due <= now) s->due = now + s->rate;
        } else {
            // Cleared before the single call, so later frames return early.
            s->work = nullptr;
        }
        UnhandledError::Call([&] {
            work();
        });
    });
    state->stop = owner.AddStopListener([weak] {
        if (auto s = weak.lock()) {
            s->work = nullptr;
            s->hook.Reset();
        }
    });
    return HookHandle([state] {
        state->work = nullptr;
        state->hook.Reset();
        state->stop.Reset();
    });
}

}  // namespace Platform
