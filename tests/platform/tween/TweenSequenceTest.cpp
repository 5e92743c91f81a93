#include "platform/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace Platform;

namespace {

class TweenSequenceTest : public TweenFixture {
protected:
    // A linear tween of `v` to `to` that logs as `name`.
    TweenHandle Move(float& v, float to, float duration, const std::string& name) {
        auto t = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
        t->SetEase(Ease::Linear);
        Watch(t, name);
        return t;
    }
};

}  // namespace

TEST_F(TweenSequenceTest, ChainRunsStepsOneAfterAnotherWithPausesAndCallbacks) {
    float scale = 1.0f;
    auto chain = Tweens::Chain();
    ASSERT_TRUE(chain->Append(Move(scale, 0.85f, 0.1f, "press")));
    ASSERT_TRUE(chain->AppendInterval(0.2f));
    ASSERT_TRUE(chain->AppendCallback([&] { log.push_back("callback"); }));
    ASSERT_TRUE(chain->Append(Move(scale, 0.95f, 0.1f, "settle")));
    Watch(chain, "chain");
    EXPECT_NEAR(chain->Duration(), 0.4f, 1e-6f);

    std::vector<float> scales;
    for (int i = 0; i < 5; ++i) {
        Step();
        scales.push_back(scale);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"chain start", "press start", "press complete", "callback",
                                             "settle start", "settle complete", "chain complete", "press kill",
                                             "settle kill", "chain kill"}));
    std::vector<float> expected = {0.85f, 0.85f, 0.85f, 0.95f, 0.95f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
}

TEST_F(TweenSequenceTest, FlowRunsStepsSideBySideFromTheirStartTimes) {
    float a = 0.0f, b = 0.0f;
    auto flow = Tweens::Flow();
    flow->Insert(Move(a, 1.0f, 0.4f, "a"));
    flow->Insert(0.2f, Move(b, 1.0f, 0.2f, "b"));
    flow->InsertCallback(0.3f, [&] { log.push_back("at 0.3"); });
    EXPECT_NEAR(flow->Duration(), 0.4f, 1e-6f);
    Step(2);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step();
    EXPECT_NEAR(a, 0.75f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    Step();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "at 0.3", "a complete", "b complete", "a kill",
                                             "b kill"}));
}

TEST_F(TweenSequenceTest, SequencesNestAndAStepsDelayCountsInsideIt) {
    float x = 0.0f, alpha = 1.0f;
    auto rise = Tweens::Chain();
    rise->Append(Move(x, 100.0f, 0.2f, "rise"));
    auto fade = Move(alpha, 0.0f, 0.1f, "fade");
    fade->SetDelay(0.1f);
    rise->Append(fade);
    auto show = Tweens::Flow();
    show->Insert(0.1f, rise);
    EXPECT_NEAR(show->Duration(), 0.5f, 1e-6f);
    Step(3);
    EXPECT_FLOAT_EQ(x, 100.0f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FALSE(show->IsActive());
    EXPECT_FALSE(rise->IsActive());
}

TEST_F(TweenSequenceTest, OneLongFrameRunsEveryStepInOrder) {
    float a = 0.0f, b = 0.0f;
    auto chain = Tweens::Chain();
    chain->Append(Move(a, 1.0f, 0.2f, "a"));
    chain->AppendCallback([&] { log.push_back("between"); });
    chain->Append(Move(b, 1.0f, 0.2f, "b"));
    Loop::Instance().RunFrame(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a complete", "between", "b start", "b complete", "a kill",
                                             "b kill"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

// The fade of a screen: a kept flow that enters forwards and quits backwards.
TEST_F(TweenSequenceTest, KeptFlowPlaysForwardsThenBackwardsThenForwardsAgain) {
    float alpha = 0.6f;
    auto fadeIn = Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.2f);
    fadeIn->SetEase(Ease::Linear).OnStart([&] { alpha = 0.0f; });
    auto flow = Tweens::Flow();
    flow->Insert(fadeIn);
    flow->SetAutoKill(false).SetTag("SceneTransition");
    flow->Pause();
    std::vector<std::string> ends;
    flow->OnComplete([&] { ends.push_back(flow->IsBackwards() ? "quit" : "enter"); });

    flow->Goto(0.0f);
    flow->PlayForward();
    Step();
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    Step(2);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    flow->PlayBackwards();
    Step();
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    Step(2);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    flow->Goto(0.0f);
    flow->PlayForward();
    Step(3);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_EQ(ends, (std::vector<std::string>{"enter", "quit", "enter"}));
    EXPECT_TRUE(Tweens::IsTweening("SceneTransition"));
}

TEST_F(TweenSequenceTest, JumpingBackRestoresEveryStep) {
    float a = 0.0f, b = 0.0f;
    int calls = 0;
    auto chain = Tweens::Chain();
    chain->Append(Move(a, 1.0f, 0.2f, "a"));
    chain->AppendCallback([&] { ++calls; });
    chain->Append(Move(b, 1.0f, 0.2f, "b"));
    chain->SetAutoKill(false);
    Step(4);
    EXPECT_EQ(calls, 1);
    chain->Goto(0.0f, true);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(4);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(calls, 2);  // passed again in forward play
    chain->Goto(0.3f);    // a jump passes callbacks by
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenSequenceTest, KillingTheParentKillsEveryStepAndAStepMayBeKilledAlone) {
    float a = 0.0f, b = 0.0f;
    auto flow = Tweens::Flow();
    auto ta = Move(a, 1.0f, 0.4f, "a");
    auto tb = Move(b, 1.0f, 0.4f, "b");
    flow->Insert(ta);
    flow->Insert(tb);
    Step();
    tb->Kill();
    Step();
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);  // stopped where it was
    EXPECT_TRUE(flow->IsActive());
    flow->Kill();
    EXPECT_FALSE(ta->IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b kill", "a kill"}));
}

TEST_F(TweenSequenceTest, KillWithCompletionRunsTheRestOfTheSequence) {
    float a = 0.0f, b = 0.0f;
    auto chain = Tweens::Chain();
    chain->Append(Move(a, 1.0f, 0.2f, "a"));
    chain->Append(Move(b, 1.0f, 0.2f, "b"));
    Watch(chain, "chain");
    Step();
    log.clear();
    chain->Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "b start", "b complete", "chain complete", "a kill",
                                             "b kill", "chain kill"}));
}

TEST_F(TweenSequenceTest, RefusesStepsThatCannotBelongToIt) {
    float v = 0.0f;
    auto chain = Tweens::Chain();
    chain->SetAutoKill(false);
    auto other = Tweens::Flow();
    auto step = Move(v, 1.0f, 0.1f, "step");
    ASSERT_TRUE(other->Insert(step));
    auto started = Move(v, 1.0f, 1.0f, "started");
    auto killed = Move(v, 1.0f, 1.0f, "killed");
    killed->Kill();
    Step();
    struct Case {
        const char* name;
        TweenHandle tween;
    };
    auto fresh = Tweens::Chain();
    const Case cases[] = {{"already in a sequence", step},
                          {"started", started},
                          {"killed", killed},
                          {"itself", fresh},
                          {"nothing", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fresh->Append(c.tween));
    }
    EXPECT_FLOAT_EQ(fresh->Duration(), 0.0f);
    // A started sequence takes no more steps, nor does one placed in another sequence.
    EXPECT_FALSE(chain->Append(Move(v, 1.0f, 0.1f, "late")));
    auto inner = Tweens::Chain();
    auto outer = Tweens::Chain();
    ASSERT_TRUE(outer->Append(inner));
    EXPECT_FALSE(inner->Append(Move(v, 1.0f, 0.1f, "too late")));
    EXPECT_FALSE(inner->Append(outer));
}

TEST_F(TweenSequenceTest, StepsPlayOnTheSequencesClockNotTheirOwn) {
    Loop::Instance().setTimeScale(0.0f);
    float v = 0.0f;
    auto step = Move(v, 1.0f, 0.2f, "step");
    auto chain = Tweens::Chain();
    chain->Append(step);
    chain->SetIgnoreTimeScale();
    step->Pause();  // a step's own controls do nothing
    Step();
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_TRUE(step->IsPlaying());
    chain->Pause();
    EXPECT_FALSE(step->IsPlaying());
}
