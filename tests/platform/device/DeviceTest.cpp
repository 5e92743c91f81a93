#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "platform/device/Device.h"
#include "platform/device/WallClock.h"
#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

namespace {

using namespace std::chrono;
using Platform::WallClock;

class DeviceTest : public VoranthTest::LoopTest {
protected:
    void TearDown() override {
        Platform::Device::Reset();
        WallClock::Reset();
        LoopTest::TearDown();
    }
};

TEST_F(DeviceTest, FactsComeFromTheBuildUntilSet) {
    const auto& facts = Platform::Device::Facts();
    EXPECT_EQ(facts.appVersion, BuildSettings::kAppVersion);
    EXPECT_EQ(facts.versionCode, BuildSettings::kVersionCode);
    EXPECT_EQ(facts.buildNumber, std::to_string(BuildSettings::kVersionCode));
    EXPECT_EQ(facts.isDevelopmentBuild, BuildSettings::kDevelopmentBuild);

    Platform::DeviceFacts custom;
    custom.operatingSystem = "Android OS 13";
    custom.isDevelopmentBuild = false;
    custom.versionCode = 42;
    custom.reachability = Platform::NetworkReachability::NotReachable;
    Platform::Device::Configure(custom);
    EXPECT_EQ(Platform::Device::Facts().operatingSystem, "Android OS 13");
    Platform::Device::Mutable().screenWidth = 640;
    EXPECT_EQ(Platform::Device::Facts().screenWidth, 640);
    Platform::Device::Reset();
    EXPECT_EQ(Platform::Device::Facts().versionCode, BuildSettings::kVersionCode);
}

TEST_F(DeviceTest, NowMovesWithTheLoopsUnscaledTime) {
    const auto base = sys_days{2026y / 3 / 14} + 9h;
    WallClock::SetNow(WallClock::TimePoint(base));
    Platform::Loop::Instance().setTimeScale(0.0f);  // a paused game still sees the clock move
    Platform::Loop::Instance().Advance(90.5);
    EXPECT_EQ(WallClock::Now(), WallClock::TimePoint(base + 90s + 500ms));
    WallClock::SetNow(WallClock::TimePoint(base));
    EXPECT_EQ(WallClock::Now(), WallClock::TimePoint(base));
}

TEST_F(DeviceTest, LocalTimeFollowsThePinnedZone) {
    const auto instant = WallClock::TimePoint(sys_days{2026y / 7 / 1} + 15h + 30min);
    struct Case {
        const char* zone;
        minutes offset;
    };
    const Case cases[] = {
        {"Asia/Tokyo", 9h},
        {"UTC", 0min},
        {"America/New_York", -4h},  // summer time
        {"Asia/Kolkata", 5h + 30min},
    };
    for (const auto& c : cases) {
        WallClock::SetTimeZone(c.zone);
        EXPECT_EQ(WallClock::TimeZone(), c.zone);
        EXPECT_EQ(WallClock::UtcOffset(instant), c.offset) << c.zone;
        auto local = WallClock::ToLocal(instant);
        EXPECT_EQ(local.time_since_epoch(), instant.time_since_epoch() + c.offset) << c.zone;
        EXPECT_EQ(WallClock::FromLocal(local), instant) << c.zone;
    }
    WallClock::SetTimeZone("America/New_York");
    const auto winter = WallClock::TimePoint(sys_days{2026y / 1 / 15});
    EXPECT_EQ(WallClock::UtcOffset(winter), -5h);
}

}  // namespace
