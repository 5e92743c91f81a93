/*
 * Drives the singleton frame loop by hand and checks its clocks, phase order, hook lifetime,
 * posted work and error reporting. Step runs a number of frames of the configured length and
 * Advance covers a span of seconds, so simulated time moves without waiting for real time. Within
 * a frame, posted work runs first, then the phases in order, and inside a phase the hooks go by
 * order value and then by insertion. A hook stays registered while its HookHandle lives.
 * Loop::Reset destroys the loop, so a reference from Loop::Instance() must be fetched again
 * afterwards.
 */
#include "platform/loop/Loop.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/UnhandledError.h"
#include "platform/loop/RecordedErrors.h"
#include "support/TestEnvironment.h"

using Platform::Loop;
using Platform::Phase;

class LoopFixture : public VoranthTest::LoopTest {};

TEST_F(LoopFixture, StepAdvancesScaledAndUnscaledTime) {
    auto& loop = Loop::Instance();
    loop.setFrameSeconds(0.1);
    loop.Step(3);
    EXPECT_EQ(loop.frameCount(), 3);
    EXPECT_NEAR(loop.time(), 0.3, 1e-9);
    // The scale affects only later frames: 3 * 0.1 + 2 * 0.1 * 0.5 = 0.4 scaled, against 5 * 0.1 =
    // 0.5 unscaled.
    loop.setTimeScale(0.5f);
    loop.Step(2);
    EXPECT_NEAR(loop.time(), 0.4, 1e-9);
    EXPECT_NEAR(loop.unscaledTime(), 0.5, 1e-9);
    EXPECT_NEAR(loop.realtimeSinceStartup(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(loop.deltaTime(), 0.05f);
    loop.setTimeScale(0.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(loop.deltaTime(), 0.0f);
    EXPECT_NEAR(loop.time(), 0.4, 1e-9);
}

TEST_F(LoopFixture, AdvanceRunsWholeFramesAndAShortLastOne) {
    auto& loop = Loop::Instance();
    loop.setFrameSeconds(0.25);
    // Four frames of 0.25 cover 1.0 s and a fifth of 0.1 s covers the rest, so the clock lands on
    // 1.1 and not on 1.25.
    loop.Advance(1.1);
    EXPECT_EQ(loop.frameCount(), 5);
    EXPECT_NEAR(loop.unscaledTime(), 1.1, 1e-9);
}

TEST_F(LoopFixture, ClockInputsThatAreNotNumbersOrEndlessChangeNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite span has no last frame, so it has to be refused up front for Advance to return
    // at all.
    for (double seconds : {inf, nan, -1.0}) {
        SCOPED_TRACE(seconds);
        Loop::Reset();
        auto& loop = Loop::Instance();
        loop.Advance(seconds);
        EXPECT_EQ(loop.frameCount(), 0);
    }
    auto& loop = Loop::Instance();
    loop.setFrameSeconds(0.1);
    // NaN and negative scales are stored as 0: scaled time then stands still while unscaled time
    // still gains the 0.1 s frame.
    for (float scale : {std::numeric_limits<float>::quiet_NaN(), -2.0f}) {
        loop.setTimeScale(scale);
        EXPECT_EQ(loop.timeScale(), 0.0f);
    }
    loop.Step();
    EXPECT_EQ(loop.time(), 0.0);
    EXPECT_NEAR(loop.unscaledTime(), 0.1, 1e-9);
}

TEST_F(LoopFixture, PhasesRunInOrderAndHooksByOrderThenInsertion) {
    auto& loop = Loop::Instance();
    std::vector<std::string> seen;
    auto a = loop.AddHook(Phase::LateUpdate, [&] { seen.push_back("late"); });
    // Shares order 5 with update3, so insertion decides between them; update1 is added later but
    // goes first with order 1.
    auto b = loop.AddHook(Phase::Update, [&] { seen.push_back("update2"); }, 5);
    auto c = loop.AddHook(Phase::Update, [&] { seen.push_back("update1"); }, 1);
    auto d = loop.AddHook(Phase::EarlyUpdate, [&] { seen.push_back("early"); });
    auto e = loop.AddHook(Phase::Update, [&] { seen.push_back("update3"); }, 5);
    loop.Post([&] { seen.push_back("post"); });
    loop.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"post", "early", "update1", "update2", "update3", "late"}));
}

TEST_F(LoopFixture, HookHandleRemovesAndHooksMayRemoveThemselves) {
    auto& loop = Loop::Instance();
    int count = 0;
    // Declared before the hook because the callback captures it by reference and resets it while
    // it is itself running. The hook must then stay silent: count is 1 after four frames.
    Platform::HookHandle self;
    self = loop.AddHook(Phase::Update, [&] {
        ++count;
        self.Reset();
    });
    int other = 0;
    {
        auto h = loop.AddHook(Phase::Update, [&] { ++other; });
        loop.Step();
    }
    loop.Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(LoopFixture, HookAddedDuringAFrameStartsNextFrame) {
    auto& loop = Loop::Instance();
    int inner = 0;
    Platform::HookHandle later;
    auto h = loop.AddHook(Phase::Update, [&] {
        // The check on later limits this to one registration, so inner is 0 after the first frame
        // and 1 after the second.
        if (!later) later = loop.AddHook(Phase::Update, [&] { ++inner; });
    });
    loop.Step();
    EXPECT_EQ(inner, 0);
    loop.Step();
    EXPECT_EQ(inner, 1);
}

TEST_F(LoopFixture, FixedStepsFollowScaledTime) {
    auto& loop = Loop::Instance();
    loop.setFrameSeconds(0.05);
    loop.setFixedDeltaTime(0.02f);
    int fixed = 0;
    auto h = loop.AddHook(Phase::FixedUpdate, [&] { ++fixed; });
    loop.Step(2);  // 0.1 s of scaled time
    // 0.1 / 0.02 = 5 steps. The remainder of a frame has to carry over: each 0.05 s frame on its
    // own holds only two steps, which would give 4.
    EXPECT_EQ(fixed, 5);
    loop.setTimeScale(0.0f);
    loop.Step(10);
    EXPECT_EQ(fixed, 5);
}

TEST_F(LoopFixture, PostsFromOtherThreadsRunOnTheNextFrameInOrder) {
    auto& loop = Loop::Instance();
    std::vector<int> seen;
    std::thread t([&] {
        // Posting only queues the work. It runs on the thread that calls Step, so seen needs no
        // lock, and i is captured by value to keep its number.
        for (int i = 0; i < 100; ++i) loop.Post([&seen, i] { seen.push_back(i); });
    });
    t.join();
    EXPECT_TRUE(seen.empty());
    loop.Step();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST_F(LoopFixture, PauseListenersHearOnlyChanges) {
    auto& loop = Loop::Instance();
    std::vector<bool> heard;
    auto h = loop.OnApplicationPause([&](bool p) { heard.push_back(p); });
    loop.SetApplicationPaused(true);
    // Repeats the current state, so listeners hear nothing.
    loop.SetApplicationPaused(true);
    loop.SetApplicationPaused(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(LoopFixture, HandlesOutliveAResetLoop) {
    Platform::HookHandle h = Loop::Instance().AddHook(Phase::Update, [] {});
    Loop::Reset();
    h.Reset();  // must not touch the destroyed loop
    SUCCEED();
}

TEST_F(LoopFixture, AThrowingHookOrPostIsReportedAndTheFramesGoOn) {
    auto& loop = Loop::Instance();
    VoranthTest::RecordedErrors recorded(&Platform::UnhandledError::SetHandler);
    std::vector<std::string> seen;
    auto failing = loop.AddHook(Phase::Update, [] { throw std::runtime_error("hook failed"); });
    auto after = loop.AddHook(Phase::Update, [&] { seen.push_back("update"); }, 1);
    auto late = loop.AddHook(Phase::LateUpdate, [&] { seen.push_back("late"); });
    // Throws once, in the first frame, while the hook throws in both; hence one "post failed" and
    // two "hook failed". The second post and the other hooks must still run.
    loop.Post([] { throw std::runtime_error("post failed"); });
    loop.Post([&] { seen.push_back("post"); });
    EXPECT_NO_THROW(loop.Step(2));
    EXPECT_EQ(loop.frameCount(), 2);
    EXPECT_FALSE(loop.inFrame());
    EXPECT_EQ(seen, (std::vector<std::string>{"post", "update", "late", "update", "late"}));
    EXPECT_EQ(recorded.messages, (std::vector<std::string>{"post failed", "hook failed", "hook failed"}));
}

TEST_F(LoopFixture, ARemovedHookLetsGoOfWhatItHoldsAtOnce) {
    auto& loop = Loop::Instance();
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // The callback's copy becomes the sole owner once token is reset, so an expired watch proves
    // that the callback itself was destroyed.
    Platform::HookHandle held = loop.AddHook(Phase::LateUpdate, [token] {});
    token.reset();
    bool goneInFrame = false;
    auto remover = loop.AddHook(Phase::Update, [&] {
        held.Reset();
        // Looked at inside the frame, before LateUpdate, so a clean-up put off until the end of
        // the frame would fail the test.
        goneInFrame = watch.expired();
    });
    loop.Step();
    EXPECT_TRUE(goneInFrame);
}
