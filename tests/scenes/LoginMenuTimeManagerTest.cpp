/*
 * Checks how the time to a daily change hour is computed, and when the stored day-change countdown
 * is renewed. The countdown and the server time are static state, so the second test resets both
 * before and after itself.
 */
#include "scenes/LoginMenuTimeManager.h"

#include <gtest/gtest.h>

#include "model/master/MasterVO.h"
#include "model/master/ServerDate.h"
#include "net/http/ServerConfig.h"

namespace {

using Quillmere::Voranth2::ServerConfig;
using Quillmere::Voranth2::Scenes::LoginMenuTimeManager;
using Quillmere::Voranth2::VO::ServerDate;

TEST(LoginMenuTimeManagerTest, TheNextChangeIsTodaysHourUntilItIsReachedThenTomorrows) {
    struct Case {
        const char* now;
        int hour;
        float seconds;
    } cases[] = {
        {"2026-12-28 03:59:00", 4, 60.0f},
        {"2026-12-28 04:00:00", 4, 24 * 3600.0f},
        {"2026-12-28 03:59:59", 4, 1.0f},
        {"2026-12-28 23:30:00", 4, 4.5f * 3600.0f},
        {"2026-12-28 00:00:00", 0, 24 * 3600.0f},
        {"2026-12-31 12:00:00", 4, 16 * 3600.0f},
    };
    // An hour equal to now counts as reached: 04:00:00 with hour 4 gives a full day, 03:59:59
    // gives 1 s. Noon on December 31 gives 12 + 4 = 16 hours, across the year's end.
    for (const auto& c : cases) {
        const auto now = ServerDate::Parse(c.now);
        const auto at = LoginMenuTimeManager::NextChangeAt(now, c.hour);
        EXPECT_FLOAT_EQ(LoginMenuTimeManager::SecondsBetween(now, at), c.seconds) << c.now << " hour " << c.hour;
    }
}

TEST(LoginMenuTimeManagerTest, TheDayChangeIsRecomputedOnlyOnceReached) {
    LoginMenuTimeManager::ResetStatics();
    ServerConfig::Reset();
    Quillmere::Voranth2::VO::MasterVO::ResetInstance();  // no game info: the change at midnight
    ServerConfig::Instance().serverTime = ServerDate::Parse("2026-12-28 22:00:00");
    LoginMenuTimeManager::SetOffsetTime();
    EXPECT_FLOAT_EQ(LoginMenuTimeManager::diffSeconds(), 2 * 3600.0f);

    // The accessor returns a reference, so the test can plant a value. A recomputation at 23:00
    // would give 3600, so an unchanged 100 proves there was none.
    LoginMenuTimeManager::diffSeconds() = 100.0f;
    ServerConfig::Instance().serverTime = ServerDate::Parse("2026-12-28 23:00:00");
    LoginMenuTimeManager::SetOffsetTime();
    EXPECT_FLOAT_EQ(LoginMenuTimeManager::diffSeconds(), 100.0f) << "not reached: the running countdown stays";

    // Midnight itself counts as reached, so the target moves on to the following midnight.
    ServerConfig::Instance().serverTime = ServerDate::Parse("2026-12-29 00:00:00");
    LoginMenuTimeManager::SetOffsetTime();
    EXPECT_FLOAT_EQ(LoginMenuTimeManager::diffSeconds(), 24 * 3600.0f);
    EXPECT_EQ(LoginMenuTimeManager::offsetTime(), ServerDate::Parse("2026-12-30 00:00:00"));
    LoginMenuTimeManager::ResetStatics();
    ServerConfig::Reset();
}

}  // namespace
