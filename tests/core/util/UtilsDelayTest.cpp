#include "core/util/UtilsDelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Core::Util;
using Platform::Loop;

class DeferredCalls : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Loop::Instance().setFrameSeconds(0.1);
    }
    std::vector<std::string> calls;
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(DeferredCalls, DelayCallWaitsScaledOrRealTime) {
    Utils::DelayCall(0.3f, Record("scaled"));
    Utils::DelayCall(0.3f, Record("real"), true);
    Loop::Instance().Step(2);
    EXPECT_TRUE(calls.empty());
    Loop::Instance().Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"scaled", "real"}));
    Loop::Instance().Step(10);
    EXPECT_EQ(calls.size(), 2u);  // once only
}

TEST_F(DeferredCalls, TimeScaleZeroHoldsGameTimeOnly) {
    Loop::Instance().setTimeScale(0.0f);
    Utils::DelayCall(0.2f, Record("scaled"));
    Utils::DelayCall(0.2f, Record("real"), true);
    Utils::NextFrameCall(Record("next"));
    Loop::Instance().Step(5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "scaled"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "real"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "next"), 1);
    Loop::Instance().setTimeScale(0.5f);
    Loop::Instance().Step(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "scaled"), 0);  // 0.15 s of game time
    Loop::Instance().Step(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "scaled"), 1);
}

TEST_F(DeferredCalls, FrameCallsCountFramesFromTheCall) {
    Utils::DelayFrameCall(3, Record("three"));
    Utils::NextFrameCall(Record("next"));
    Utils::DelayFrameCall(0, Record("zero"));
    Loop::Instance().Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "zero"}));
    Loop::Instance().Step(1);
    EXPECT_EQ(calls.size(), 2u);
    Loop::Instance().Step(1);
    EXPECT_EQ(calls.back(), "three");

    // Scheduled from inside a frame: the current frame does not count.
    calls.clear();
    Utils::NextFrameCall([this] { Utils::NextFrameCall(Record("nested")); });
    Loop::Instance().Step(1);
    EXPECT_TRUE(calls.empty());
    Loop::Instance().Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"nested"}));
}

TEST_F(DeferredCalls, DisposingBeforeTheCallCancelsIt) {
    auto delayed = Utils::DelayCall(0.1f, Record("delay"));
    auto framed = Utils::DelayFrameCall(1, Record("frame"));
    EXPECT_FALSE(delayed.IsDone());
    delayed.Dispose();
    framed.Dispose();
    EXPECT_TRUE(delayed.IsDone());
    Loop::Instance().Step(5);
    EXPECT_TRUE(calls.empty());

    auto ran = Utils::NextFrameCall(Record("ran"));
    Loop::Instance().Step(1);
    EXPECT_TRUE(ran.IsDone());
    ran.Dispose();  // after the call: nothing to undo
    EXPECT_EQ(calls, (std::vector<std::string>{"ran"}));
}

TEST_F(DeferredCalls, AnOwnerCancelsTheCallsAddedToIt) {
    {
        Platform::CompositeDisposable owner;
        Utils::DelayCall(0.1f, Record("owned")).AddTo(owner);
    }
    Platform::CompositeDisposable keeper;
    Utils::DelayCall(0.1f, Record("kept")).AddTo(keeper);
    Utils::DelayCall(0.1f, Record("ignored"));  // a dropped handle does not cancel
    Loop::Instance().Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "ignored"}));
}

TEST_F(DeferredCalls, HandlesOutliveTheLoop) {
    auto pending = Utils::DelayCall(5.0f, Record("never"));
    Loop::Reset();
    pending.Dispose();
    Loop::Instance().Step(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DeferredCalls, GetTimerIsScaledMilliseconds) {
    Loop::Instance().setFrameSeconds(0.0125);
    Loop::Instance().Step(1);
    EXPECT_EQ(Utils::GetTimer(), 12);
    Loop::Instance().setTimeScale(2.0f);
    Loop::Instance().Step(2);
    EXPECT_EQ(Utils::GetTimer(), 62);
}

}  // namespace
