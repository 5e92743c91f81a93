#include "core/util/UtilsTween.h"

#include "core/util/UIExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/async/CancellationTokenSource.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Core::Util;
using Platform::Loop;

class TweenTasks : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Platform::TweenEngine::Reset();
        Loop::Instance().setFrameSeconds(0.1);
    }
    void TearDown() override {
        Platform::TweenEngine::Reset();
        LoopTest::TearDown();
    }
    Platform::TweenHandle Fade(float duration) {
        return Platform::Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
    }
    float value = 0.0f;
};

TEST_F(TweenTasks, EndsWithTheTween) {
    struct Case {
        const char* name;
        bool cancelToken;
        bool killEarly;
        bool completeOnKill;
        bool expectCanceled;
    };
    const Case cases[] = {
        {"completes by itself", false, false, false, false},
        {"token cancelled: jumps to the end", true, false, false, false},
        {"killed with completion", false, true, true, false},
        {"killed without completion", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        Platform::CancellationTokenSource cts;
        auto tween = Fade(1.0f);
        auto task = Utils::CreateTaskWithTween(tween, cts.Token());
        Loop::Instance().Step(2);
        EXPECT_FALSE(task.IsCompleted());
        if (c.cancelToken) cts.Cancel();
        if (c.killEarly) tween->Kill(c.completeOnKill);
        Loop::Instance().Step(c.cancelToken || c.killEarly ? 1 : 10);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsCanceled(), c.expectCanceled);
        if (!c.expectCanceled) {
            EXPECT_FLOAT_EQ(value, 1.0f);
        }
    }
}

TEST_F(TweenTasks, ATweenAlreadyOverEndsTheTaskAtOnce) {
    auto finished = Fade(0.1f);
    Loop::Instance().Step(3);
    ASSERT_FALSE(finished->IsActive());
    EXPECT_TRUE(Utils::CreateTaskWithTween(finished).IsCompletedSuccessfully());

    auto killed = Fade(1.0f);
    killed->Kill();
    EXPECT_TRUE(Utils::CreateTaskWithTween(killed).IsCanceled());
    EXPECT_TRUE(Utils::CreateTaskWithTween(nullptr).IsCanceled());
}

Platform::Task<> AwaitTween(Platform::TweenHandle tween, bool& after) {
    co_await TweenExtentions::GetAwaiter(tween);
    after = true;
}

TEST_F(TweenTasks, ATaskCanAwaitATweenDirectly) {
    bool after = false;
    auto task = AwaitTween(Fade(0.3f), after);
    Loop::Instance().Step(2);
    EXPECT_FALSE(after);
    Loop::Instance().Step(3);
    EXPECT_TRUE(after);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TweenTasks, FadesMoveTheGroupsOpacity) {
    auto object = Platform::SceneObject::Create("panel");
    auto group = object->AddComponent<Platform::CanvasGroup>();
    group->alpha = 1.0f;
    auto out = UIExtensions::FadeOut(group, 0.4f);
    Loop::Instance().Step(3);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Loop::Instance().Step(3);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(out->IsActive());

    Platform::CancellationTokenSource cts;
    auto in = UIExtensions::FadeIn(group, 1.0f, cts.Token());
    Loop::Instance().Step(2);
    cts.Cancel();  // jumps to the end
    Loop::Instance().Step(1);
    EXPECT_TRUE(in.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // A destroyed group ends its fade: the task does not wait for ever.
    auto gone = UIExtensions::FadeOut(group, 1.0f, {});
    Loop::Instance().Step(1);
    Platform::DestroyImmediate(object);
    group.reset();
    Loop::Instance().Step(2);
    EXPECT_TRUE(gone.IsCanceled());
}

TEST_F(TweenTasks, PlayAsyncPlaysAPausedTween) {
    auto tween = Fade(0.2f);
    tween->Pause();
    auto task = UIExtensions::PlayAsync(tween);
    Loop::Instance().Step(4);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace
