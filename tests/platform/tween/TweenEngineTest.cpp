#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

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
