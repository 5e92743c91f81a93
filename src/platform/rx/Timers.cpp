/*
 * Turns frame-loop hooks into observable streams: each subscription builds its own shared state,
 * registers a hook that captures it, and returns what StopOnDispose makes of it. The one-shot,
 * delayed and interval factories all go through MakeTimer and differ only in due time and period,
 * while the frame counter hooks Phase::Update directly.
 */
#include "platform/rx/Timers.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/loop/Loop.h"
#include "platform/rx/HookedStream.h"

namespace Platform {

namespace {

double Now(TimerClock clock) {
    auto& loop = Loop::Instance();
    return clock == TimerClock::Scaled ? loop.time() : loop.unscaledTime();
}

Observable<int64_t> MakeTimer(double due, std::optional<double> period, TimerClock clock) {
    return Observable<int64_t>([due, period, clock](Observer<int64_t> observer) {
        struct State : HookedStream<int64_t> {
            double next = 0.0;
            int64_t tick = 0;
        };
        auto state = std::make_shared<State>();
        // A negative delay counts as 0, so it is due at the first LateUpdate check after
        // subscribing.
        state->next = Now(clock) + std::max(0.0, due);
        state->observer = std::move(observer);
        state->hook = Loop::Instance().AddHook(
            Phase::LateUpdate,
            [state, period, clock] {
                if (state->done) return;
                // A small tolerance keeps float sums of frame times from slipping a frame.
                if (Now(clock) + 1e-9 < state->next) return;
                int64_t tick = state->tick++;
                bool last = !period.has_value();
                if (last) {
                    state->done = true;
                } else {
                    // Steps from the previous due time, not from now, so lateness does not add up.
                    // With a period of 0.5 and a due time of 1.0, a frame at 2.1 fires tick 0 and
                    // sets 1.5; the next two frames fire ticks 1 and 2 and leave 2.5.
                    state->next += std::max(0.0, *period);
                }
                auto current = state->observer;  // the callback may dispose this timer
                if (current.onNext) current.onNext(tick);
                if (last) {
                    // The timer is stopped before completion is reported; `current` is a separate
                    // copy, so onCompleted stays callable whatever happens to the state's
                    // observer.
                    state->Stop();
                    if (current.onCompleted) current.onCompleted();
                }
            },
            Timers::kHookOrder);
        return State::StopOnDispose(state);
    });
}

}  // namespace

Observable<int64_t> Timers::Timer(double seconds, TimerClock clock) { return MakeTimer(seconds, std::nullopt, clock); }

Observable<int64_t> Timers::Timer(double dueSeconds, double periodSeconds, TimerClock clock) {
    return MakeTimer(dueSeconds, periodSeconds, clock);
}

Observable<int64_t> Timers::Interval(double periodSeconds, TimerClock clock) {
    return MakeTimer(periodSeconds, periodSeconds, clock);
}

Observable<int64_t> Timers::EveryUpdate() {
    return Observable<int64_t>([](Observer<int64_t> observer) {
        auto state = std::make_shared<HookedStream<int64_t>>();
        state->observer = std::move(observer);
        state->hook = Loop::Instance().AddHook(Phase::Update, [state] {
            if (state->done) return;
            auto next = state->observer.onNext;  // the callback may end the stream
            if (next) next(Loop::Instance().frameCount());
        });
        return HookedStream<int64_t>::StopOnDispose(state);
    });
}

}  // namespace Platform
