#pragma once

#include <cstdint>
#include <optional>

#include "platform/device/WallClock.h"


namespace Faye {

// The delivery policy of one unanswered message. The dispatcher makes every one with
// unlimited attempts and no deadline, so every message stays deliverable.
class Scheduler {
public:
    Scheduler(double interval, double timeout, int32_t attempts = -1,
              std::optional<Platform::WallClock::TimePoint> deadline = std::nullopt)
        : _interval(interval), _timeout(timeout), _deadline(deadline), _attempts(attempts) {}

    double interval() const { return _interval; }
    double timeout() const { return _timeout; }
    bool IsDeliverable() const {
        if (_attempts != -1 && _localAttempts >= _attempts) return false;
        return !_deadline || Platform::WallClock::Now() <= *_deadline;
    }
    void Send() { ++_localAttempts; }
    void Succeed() {}
    void Fail() {}
    void Abort() {}
    int32_t localAttempts() const { return _localAttempts; }

private:
    double _interval;
    double _timeout;
    std::optional<Platform::WallClock::TimePoint> _deadline;
    int32_t _attempts;
    int32_t _localAttempts = 0;
};

}  // namespace Faye
