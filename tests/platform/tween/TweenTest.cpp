#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace Platform;

namespace {

class TweenTest : public TweenFixture {
protected:
    float value = 0.0f;
    TweenHandle Linear(float to, float duration) {
        auto t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};

}  // namespace

TEST_F(TweenTest, CallbacksInOrderAndCompletionBeforeTheKill) {
    auto t = Linear(1.0f, 0.2f);
    Watch(t, "t");
    int updates = 0;
    t->OnUpdate([&] { ++updates; });
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FALSE(t->IsStarted());
    Step();
    EXPECT_TRUE(t->IsStarted());
    bool completeAtKill = false;
    t->OnKill([&] {
        completeAtKill = t->IsComplete();
        log.push_back("t kill");
    });
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"t start", "t complete", "t kill"}));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(completeAtKill);
    EXPECT_FALSE(t->IsPlaying());
}

// How a tween ends, as someone waiting for it (an awaitable task) sees it.
TEST_F(TweenTest, WaysToEnd) {
    struct Case {
        const char* name;
        std::function<void(const TweenHandle&)> end;
        std::vector<std::string> expected;
        bool complete;
        float value;
    };
    const std::vector<Case> cases = {
        {"runs out", [](const TweenHandle&) { Loop::Instance().Step(3); }, {"t start", "t complete", "t kill"}, true,
         1.0f},
        {"killed while running",
         [](const TweenHandle& t) {
             Loop::Instance().Step();
             t->Kill();
         },
         {"t start", "t kill"}, false, 0.5f},
        {"killed with completion while running",
         [](const TweenHandle& t) {
             Loop::Instance().Step();
             t->Kill(true);
         },
         {"t start", "t complete", "t kill"}, true, 1.0f},
        {"killed with completion before its first frame", [](const TweenHandle& t) { t->Kill(true); },
         {"t start", "t complete", "t kill"}, true, 1.0f},
        {"killed before its first frame", [](const TweenHandle& t) { t->Kill(); }, {"t kill"}, false, 0.0f},
        {"killed twice",
         [](const TweenHandle& t) {
             t->Kill();
             t->Kill(true);
         },
         {"t kill"}, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine::Reset();
        log.clear();
        value = 0.0f;
        auto t = Linear(1.0f, 0.2f);
        Watch(t, "t");
        c.end(t);
        Step(2);  // nothing more happens after the end
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(t->IsComplete(), c.complete);
        EXPECT_FALSE(t->IsActive());
        EXPECT_NEAR(value, c.value, 1e-5f);
    }
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
    auto t = Linear(1.0f, 0.4f);
    Step();
    t->Pause();
    Step(3);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    Step();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, MadePausedItWaitsToBePlayed) {
    auto t = Linear(1.0f, 0.2f);
    t->Pause();
    Watch(t, "t");
    Step(5);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(value, 0.0f);
    t->Play();
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"t start", "t complete", "t kill"}));
}

TEST_F(TweenTest, KeptTweenPlaysBackwardsAndForwardsAgain) {
    auto t = Linear(1.0f, 0.2f);
    t->SetAutoKill(false);
    std::vector<std::string> ends;
    t->OnComplete([&] { ends.push_back(t->IsBackwards() ? "back at start" : "at end"); });
    Step(3);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    t->PlayForward();  // already there: nothing to do
    Step();
    t->PlayBackwards();
    Step();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // A paused backwards run turned forwards goes on from where it stood.
    t->PlayForward();
    Step();
    t->Pause();
    t->PlayBackwards();
    t->Pause();
    t->PlayForward();
    Step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(ends, (std::vector<std::string>{"at end", "back at start", "at end"}));
}

TEST_F(TweenTest, GotoAndRewind) {
    auto t = Linear(1.0f, 0.4f);
    t->SetAutoKill(false);
    int updates = 0, completions = 0;
    t->OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    t->Goto(0.3f);
    EXPECT_TRUE(t->IsStarted());
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_EQ(updates, 0);
    Step();
    EXPECT_EQ(completions, 1);
    t->Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    Step();
    EXPECT_FLOAT_EQ(value, 0.0f);
    t->Goto(0.1f, true);
    Step();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneStopsQuietly) {
    struct Widget {
        float alpha = 0.0f;
    };
    auto widget = std::make_shared<Widget>();
    std::weak_ptr<Widget> weak = widget;
    int writes = 0;
    auto t = Tweens::To([weak] { return weak.lock() ? weak.lock()->alpha : 0.0f; },
                        [weak, &writes](float v) {
                            ++writes;
                            if (auto w = weak.lock()) w->alpha = v;
                        },
                        1.0f, 1.0f);
    t->SetTarget(widget);
    Watch(t, "t");
    Step();
    widget.reset();
    Step();
    t->Kill(true);  // gone: no jump to the end
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"t start", "t kill"}));
    EXPECT_FALSE(t->IsComplete());

    // A scene object reads as gone once destroyed, even while something still holds it.
    struct SceneThing {
        bool gone = false;
        bool destroyed() const { return gone; }
    };
    auto thing = std::make_shared<SceneThing>();
    auto onThing = Linear(1.0f, 1.0f);
    onThing->SetTarget(thing);
    Step();
    thing->gone = true;
    Step();
    EXPECT_FALSE(onThing->IsActive());

    bool alive = true;
    auto guarded = Linear(1.0f, 1.0f);
    guarded->SetGuard([&] { return alive; });
    Step();
    alive = false;
    Step();
    EXPECT_FALSE(guarded->IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrReplaceThemselves) {
    auto a = Linear(1.0f, 1.0f);
    a->OnUpdate([&] { a->Kill(); });
    Step(2);
    EXPECT_FALSE(a->IsActive());
    EXPECT_NEAR(value, 0.1f, 1e-5f);

    int first = 0, second = 0;
    auto b = Linear(1.0f, 0.1f);
    b->SetAutoKill(false);
    b->OnComplete([&] {
        ++first;
        b->OnComplete([&] { ++second; });  // replaced while running
        b->PlayBackwards();                // and sent back from its own completion
    });
    Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(b->IsActive());
}

TEST_F(TweenTest, KilledTweenLetsGoOfWhatItsCallbacksHold) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto t = Linear(1.0f, 0.1f);
    t->OnComplete([t, held] {});  // holds its own handle: a cycle until the kill
    held.reset();
    Step(2);
    EXPECT_TRUE(watch.expired());
}
