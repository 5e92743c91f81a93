#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/async/UnhandledError.h"
#include "platform/loop/RecordedErrors.h"

using namespace Platform;

namespace {

class TweenEngineTest : public TweenFixture {
protected:
    std::vector<float> values = std::vector<float>(8, 0.0f);
    TweenHandle Move(int i, float duration = 0.4f) {
        auto t = Tweens::To([this, i] { return values[i]; }, [this, i](float v) { values[i] = v; }, 1.0f, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};

}  // namespace

TEST_F(TweenEngineTest, RunsInLateUpdateAfterTheFramesUpdate) {
    float seenInUpdate = -1.0f;
    auto hook = Loop::Instance().AddHook(Phase::Update, [&] { seenInUpdate = values[0]; });
    auto t = Move(0);
    Step();
    EXPECT_FLOAT_EQ(seenInUpdate, 0.0f);
    EXPECT_NEAR(values[0], 0.25f, 1e-5f);
}

TEST_F(TweenEngineTest, TweenMadeInsideAFrameMovesInThatFramesLateUpdate) {
    TweenHandle late;
    auto hook = Loop::Instance().AddHook(Phase::Update, [&] {
        if (!late) late = Move(0);
    });
    Step();
    EXPECT_NEAR(values[0], 0.25f, 1e-5f);
}

TEST_F(TweenEngineTest, TagsFindAndKillTweensAtAnyDepth) {
    auto flow = Tweens::Flow();
    flow->SetTag("CreateNumGOs");
    auto digit = Move(0);
    digit->SetTag("CreateNumGOs2");
    flow->Insert(digit);
    auto other = Move(1);
    other->SetTag("CreateNumGOs2");
    auto untagged = Move(2);
    EXPECT_EQ(Tweens::WithTag("CreateNumGOs2").size(), 2u);
    EXPECT_TRUE(Tweens::IsTweening("CreateNumGOs"));
    EXPECT_FALSE(Tweens::IsTweening("nothing"));
    EXPECT_EQ(Tweens::Kill("CreateNumGOs2"), 2);
    EXPECT_FALSE(digit->IsActive());
    EXPECT_TRUE(flow->IsActive());
    EXPECT_EQ(Tweens::Kill("CreateNumGOs2"), 0);
    EXPECT_EQ(Tweens::Kill("CreateNumGOs", true), 1);
    EXPECT_TRUE(flow->IsComplete());
    EXPECT_TRUE(untagged->IsActive());
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0);
}

// Callbacks that change the set of tweens while the engine walks it.
TEST_F(TweenEngineTest, CallbacksMayKillAndStartTweensMidFrame) {
    auto first = Move(0, 0.1f);
    auto second = Move(1);
    auto third = Move(2);
    TweenHandle started;
    first->OnComplete([&] {
        second->Kill();         // not yet run this frame: skipped
        third->Kill(true);      // jumps to its end now
        started = Move(3);      // moves from the next frame on
        Tweens::KillAll();      // everything, the dying caller included
    });
    Step();
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_FLOAT_EQ(values[2], 1.0f);
    EXPECT_FALSE(started->IsActive());  // KillAll reached the new one too

    auto fourth = Move(4, 0.1f);
    TweenHandle made;
    fourth->OnComplete([&] { made = Move(5); });
    Step();
    EXPECT_FLOAT_EQ(values[5], 0.0f);
    Step();
    EXPECT_NEAR(values[5], 0.25f, 1e-5f);
}

TEST_F(TweenEngineTest, AHandleOnlyHeldByTheEngineRunsToItsEnd) {
    bool completed = false;
    Move(0)->OnComplete([&] { completed = true; });
    Step(4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0);
}

TEST_F(TweenEngineTest, ResettingTheLoopOrTheEngineForgetsEveryTween) {
    bool called = false;
    auto t = Move(0);
    t->OnKill([&] { called = true; }).OnUpdate([&] { called = true; });
    Loop::Reset();
    Loop::Instance().setFrameSeconds(0.1);
    EXPECT_FALSE(Tweens::IsTweening(""));
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0);
    auto fresh = Move(1);
    Step();
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_NEAR(values[1], 0.25f, 1e-5f);
    EXPECT_FALSE(called);

    TweenEngine::Reset();
    Step();
    EXPECT_NEAR(values[1], 0.25f, 1e-5f);
    auto again = Move(2);
    Step();
    EXPECT_NEAR(values[2], 0.25f, 1e-5f);
}

TEST_F(TweenEngineTest, ACallbackMayResetTheEngine) {
    auto t = Move(0, 0.1f);
    auto other = Move(1);
    t->OnComplete([] { TweenEngine::Reset(); });
    Step(2);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_NEAR(values[1], 0.25f, 1e-5f);  // ran this frame, forgotten afterwards
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0);
}

TEST_F(TweenEngineTest, AThrowingCallbackIsReportedAndEveryTweenStillRunsToItsEnd) {
    VoranthTest::RecordedErrors errors(&UnhandledError::SetHandler);
    std::vector<std::string> done;
    auto throwsOnUpdate = Move(0);
    throwsOnUpdate->OnUpdate([] { throw std::runtime_error("update"); }).OnComplete([&] { done.push_back("0"); });
    auto throwsOnComplete = Move(1);
    throwsOnComplete->OnComplete([] { throw std::runtime_error("complete"); }).OnKill([&] { done.push_back("1 kill"); });
    auto throwsOnKill = Move(2);
    throwsOnKill->OnKill([] { throw std::runtime_error("kill"); });
    auto plain = Move(3);
    plain->OnComplete([&] { done.push_back("3"); });
    Step(4);
    EXPECT_EQ(done, (std::vector<std::string>{"0", "1 kill", "3"}));
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(values[i], 1.0f) << i;
    // A thrower is cleaned up like any other tween: nothing stays behind in the engine.
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0);
    EXPECT_EQ(std::count(errors.messages.begin(), errors.messages.end(), "update"), 4);
    EXPECT_EQ(std::count(errors.messages.begin(), errors.messages.end(), "complete"), 1);
    EXPECT_EQ(std::count(errors.messages.begin(), errors.messages.end(), "kill"), 1);
}
