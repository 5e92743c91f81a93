/*
 * Runs a wall clock on the loop's unscaled time: the current instant is a stored base plus the
 * time elapsed in the loop. Conversions to and from local time go through the C library, whose
 * zone is chosen by the process-wide TZ variable. One mutex guards the base and the zone state
 * across the public methods.
 */
#include "platform/device/WallClock.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>

#include "platform/loop/Loop.h"

namespace Platform {

namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::seconds;

struct State {
    std::mutex mutex;
    std::optional<WallClock::TimePoint> base;  // Now() at unscaled time 0
    std::string zone;
    std::optional<std::string> originalTz;     // TZ before the first SetTimeZone
    // Needed beside originalTz, because an empty originalTz can also mean that TZ was not set at
    // all.
    bool zoneSet = false;
};

State& S() {
    static State state;
    return state;
}

microseconds LoopElapsed() {
    return std::chrono::round<microseconds>(std::chrono::duration<double>(Loop::Instance().unscaledTime()));
}

// The caller must hold the mutex. An empty zone brings back the TZ saved at the first call, or
// removes the variable if there was none.
void ApplyZone(State& s, const std::string& zone) {
    if (!s.zoneSet) {
        const char* tz = std::getenv("TZ");
        s.originalTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        s.zoneSet = true;
    }
    if (!zone.empty())
        setenv("TZ", zone.c_str(), 1);
    else if (s.originalTz)
        setenv("TZ", s.originalTz->c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library take up the new TZ, since localtime_r need not reread it by itself.
    tzset();
    s.zone = zone;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.base) {
        // The one read of the system clock: the base instant of this run.
        auto real = std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
        // With the loop at 5 s and the system clock at 12:00:00 the base is 11:59:55, so at 8 s
        // Now gives 12:00:03.
        s.base = real - LoopElapsed();
    }
    return *s.base + LoopElapsed();
}

void WallClock::SetNow(TimePoint now) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.base = now - LoopElapsed();
}

void WallClock::SetTimeZone(const std::string& zone) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    ApplyZone(s, zone);
}

std::string WallClock::TimeZone() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.zone.empty()) return s.zone;
    const char* tz = std::getenv("TZ");
    return tz ? tz : "";
}

std::chrono::seconds WallClock::UtcOffset(TimePoint at) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Floor keeps instants before 1970 in the right second: -0.5 s becomes -1, not 0.
    auto secs = std::chrono::floor<seconds>(at).time_since_epoch().count();
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return seconds(0);
    return seconds(tm.tm_gmtoff);
}

WallClock::LocalTime WallClock::ToLocal(TimePoint at) {
    // Takes no lock here because UtcOffset locks the same mutex, which is not recursive.
    return LocalTime(at.time_since_epoch() + duration_cast<microseconds>(UtcOffset(at)));
}

WallClock::TimePoint WallClock::FromLocal(LocalTime local) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto day = std::chrono::floor<std::chrono::days>(local);
    std::chrono::year_month_day ymd{day};
    std::chrono::hh_mm_ss hms{std::chrono::floor<seconds>(local - day)};
    // mktime works in whole seconds, so the fraction is set aside and added back at the end.
    auto fraction = local - std::chrono::floor<seconds>(local);
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(hms.hours().count());
    tm.tm_min = static_cast<int>(hms.minutes().count());
    tm.tm_sec = static_cast<int>(hms.seconds().count());
    // A negative value lets mktime work out whether daylight saving applies at that local time.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    return TimePoint(duration_cast<microseconds>(seconds(t)) + fraction);
}

void WallClock::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.base.reset();
    if (s.zoneSet) {
        // Must run while zoneSet is still true; otherwise ApplyZone would save the current TZ as
        // the original.
        ApplyZone(s, "");
        s.zoneSet = false;
    }
    s.zone.clear();
}

}  // namespace Platform
