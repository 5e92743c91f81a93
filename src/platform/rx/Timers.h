#pragma once

#include <cstdint>

#include "platform/rx/Observable.h"

namespace Platform {

enum class TimerClock {
    Scaled,    // game time: held back by the time scale, stopped at 0
    Unscaled,  // real time of the frames: ignores the time scale
};

// Main-thread timers. Each subscription starts its own schedule from the moment it is
// made and fires in Phase::LateUpdate of the first frame whose clock has reached the
// due time, at most once per frame (a period missed in a long frame follows on the next
// frames). The value is the tick count from 0. Disposing the subscription cancels it.
class Timers {
public:
    static constexpr int kHookOrder = 0;

    // Once, `seconds` after subscribing, then completes.
    static Observable<int64_t> Timer(double seconds, TimerClock clock = TimerClock::Scaled);
    // First `dueSeconds` after subscribing, then every `periodSeconds` (a period of 0 or
    // less fires every frame).
    static Observable<int64_t> Timer(double dueSeconds, double periodSeconds, TimerClock clock = TimerClock::Scaled);
    // Every `periodSeconds`, the first one period after subscribing.
    static Observable<int64_t> Interval(double periodSeconds, TimerClock clock = TimerClock::Scaled);
    // The frame count once per frame in Phase::Update, from the next Update on.
    static Observable<int64_t> EveryUpdate();
};

}  // namespace Platform
