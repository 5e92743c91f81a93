/*
 * Checks at which loop frame the timer streams fire, by stepping the Loop by hand with fixed frame
 * lengths instead of waiting for real time. The fixture's Record turns a stream into lines such as
 * "3:0", for frame 3 and tick 0, with "done@3" at completion. Time starts to count at Subscribe,
 * and the returned Disposable cancels the timer when it is disposed or destroyed.
 */
#include "platform/rx/Timers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

using namespace Platform;

namespace {

class TimersFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Loop::Instance().setFrameSeconds(0.1);
    }
    // The frame numbers at which the stream fired, with "done" at completion.
    std::vector<std::string> fired;
    Disposable Record(const Observable<int64_t>& stream) {
        return stream.Subscribe(
            [this](int64_t tick) {
                fired.push_back(std::to_string(Loop::Instance().frameCount()) + ":" + std::to_string(tick));
            },
            [this] { fired.push_back("done@" + std::to_string(Loop::Instance().frameCount())); });
    }
};

}  // namespace

TEST_F(TimersFixture, SchedulesOnTheirClock) {
    struct Case {
        const char* name;
        Observable<int64_t> stream;
        float timeScale;
        std::vector<std::string> expected;  // over ten frames of 0.1 s
    };
    // At half speed a 0.1 s frame adds 0.05 s, so a 0.3 s timer is due on frame 6. With due 0.2
    // and period 0.3, the ticks fall on frames 2, 5 and 8.
    const std::vector<Case> cases = {
        {"one-shot", Timers::Timer(0.3), 1.0f, {"3:0", "done@3"}},
        {"one-shot at half speed", Timers::Timer(0.3), 0.5f, {"6:0", "done@6"}},
        {"one-shot stopped by time scale 0", Timers::Timer(0.3), 0.0f, {}},
        {"real time ignores time scale 0", Timers::Timer(0.3, TimerClock::Unscaled), 0.0f, {"3:0", "done@3"}},
        {"zero delay fires on the next frame", Timers::Timer(0.0), 1.0f, {"1:0", "done@1"}},
        {"interval", Timers::Interval(0.4), 1.0f, {"4:0", "8:1"}},
        {"due then period", Timers::Timer(0.2, 0.3), 1.0f, {"2:0", "5:1", "8:2"}},
        {"period 0 fires every frame", Timers::Timer(0.8, 0.0), 1.0f, {"8:0", "9:1", "10:2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh loop numbers its frames from 1 again. The streams were built before this reset
        // but are subscribed after it, so they run on the new loop.
        Loop::Reset();
        Loop::Instance().setFrameSeconds(0.1);
        Loop::Instance().setTimeScale(c.timeScale);
        fired.clear();
        auto s = Record(c.stream);
        Loop::Instance().Step(10);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(TimersFixture, ALongFrameCatchesUpOnePeriodPerFrame) {
    auto s = Record(Timers::Interval(0.1));
    // After 0.35 s the ticks for 0.1, 0.2 and 0.3 are all due, but one is delivered per frame. The
    // rest follow in later frames with their tick numbers intact, so none is lost.
    Loop::Instance().RunFrame(0.35);
    Loop::Instance().Step(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"1:0", "2:1", "3:2", "4:3"}));
}

TEST_F(TimersFixture, DisposingCancelsAndIsSafeFromTheCallback) {
    auto cancelled = Record(Timers::Timer(0.2));
    cancelled.Dispose();
    Disposable self;
    int ticks = 0;
    self = Timers::Interval(0.1).Subscribe([&](int64_t) {
        ++ticks;
        if (ticks == 2) self.Dispose();
    });
    Loop::Instance().Step(6);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(ticks, 2);
    cancelled.Dispose();  // long after: nothing happens
}

TEST_F(TimersFixture, AReleasedSubscriptionRunsToItsEnd) {
    // Without Release the temporary handle would be destroyed at the end of this statement and
    // cancel the timer.
    Record(Timers::Timer(0.2)).Release();
    Loop::Instance().Step(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"2:0", "done@2"}));
}

TEST_F(TimersFixture, StartsFromTheMomentOfSubscriptionInsideAFrame) {
    Disposable late;
    auto hook = Loop::Instance().AddHook(Phase::Update, [&] {
        // Subscribes in the Update phase of frame 2, so 0.3 s is over three frames later, on frame
        // 5.
        if (Loop::Instance().frameCount() == 2) late = Record(Timers::Timer(0.3));
    });
    Loop::Instance().Step(8);
    EXPECT_EQ(fired, (std::vector<std::string>{"5:0", "done@5"}));
}

TEST_F(TimersFixture, ResettingTheLoopDropsPendingTimers) {
    auto s = Record(Timers::Interval(0.1));
    Loop::Reset();
    Loop::Instance().setFrameSeconds(0.1);
    Loop::Instance().Step(3);
    EXPECT_TRUE(fired.empty());
    // The handle belongs to a timer of the loop that was replaced; disposing it must still be
    // harmless.
    s.Dispose();
}

TEST_F(TimersFixture, EveryUpdateRunsEachFrameUntilDisposed) {
    std::vector<int64_t> frames;
    Disposable s;
    // The value is the frame number itself, starting at 1, not a tick counted from 0.
    s = Timers::EveryUpdate().Subscribe([&](int64_t frame) {
        frames.push_back(frame);
        if (frames.size() == 3) s.Dispose();
    });
    Loop::Instance().Step(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}
