#pragma once

#include <chrono>
#include <string>

namespace Platform {

// The device's date and time. Now() is a base instant plus the frame loop's unscaled
// time, so it moves with the loop's clock and tests can pin it. Local times go
// through the device's time zone (an IANA name; empty means the process default).
class WallClock {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;
    using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

    static TimePoint Now();
    static LocalTime NowLocal() { return ToLocal(Now()); }
    // Makes Now() read `now` at the loop's current time.
    static void SetNow(TimePoint now);

    static void SetTimeZone(const std::string& zone);
    static std::string TimeZone();
    // The zone's offset from UTC at `at`.
    static std::chrono::seconds UtcOffset(TimePoint at);
    static LocalTime ToLocal(TimePoint at);
    // A local time in a gap or overlap resolves as the C library does.
    static TimePoint FromLocal(LocalTime local);

    // Forgets the base (the next Now() takes the real time once) and the zone.
    static void Reset();
};

}  // namespace Platform
