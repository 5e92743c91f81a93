#include "core/util/WaitForAnimation.h"

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::Loop;

class WaitForAnimationTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Loop::Instance().setFrameSeconds(0.1);
        auto controller = std::make_shared<Platform::AnimatorController>();
        controller->AddState("Base", "Idle", 1.0f, true);
        controller->AddState("Base", "Wave", 0.5f);
        animator = Platform::SceneObject::Create("actor")->AddComponent<Platform::Animator>();
        animator->setController(controller);
    }

    Platform::Routine WaitOnce(WaitForAnimation wait, bool& done) {
        co_await wait;
        done = true;
    }

    std::shared_ptr<Platform::Animator> animator;
};

TEST_F(WaitForAnimationTest, ALoopingStateEndsTheWaitAfterItsFirstPass) {
    Platform::RoutineRunner runner;
    bool done = false;
    runner.Start(WaitOnce(WaitForAnimation(animator, 0), done));
    Loop::Instance().Step(8);
    EXPECT_FALSE(done);
    Loop::Instance().Step(4);
    EXPECT_TRUE(done);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(WaitForAnimationTest, AnotherStateBeginningEndsTheWait) {
    WaitForAnimation wait(animator, 0);
    EXPECT_TRUE(wait.keepWaiting());
    animator->Play("Wave", 0, 0.0f);
    EXPECT_FALSE(wait.keepWaiting());
    wait.Init(animator, 0, Platform::StringToHash("Base.Wave"));
    EXPECT_TRUE(wait.keepWaiting());
    wait.Init(nullptr, 0, 0);
    EXPECT_FALSE(wait.keepWaiting());
}

}  // namespace
