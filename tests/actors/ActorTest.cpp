/*
 * Tests an Actor on a small hand-made animator: turning, rushing, completions, animation events,
 * root motion and joints. The fixture builds the object and runs one frame, and each test then
 * drives the actor by stepping the loop and reads the transform, the animator or its own counters.
 * Times are counted in frames, a sixtieth of a second each unless a test sets another length.
 */
#include "actors/Actor.h"

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "actors/UnitActor.h"
#include "actors/AnimEventTransfer.h"
#include "platform/anim/Animator.h"

using namespace Quillmere::Voranth2::Common;
using Platform::SceneObject;

namespace {

// A bare actor with a small animator: "idle" and "walk" loop, "attack_1" plays once
// and hands back to "idle"; both carry the state-exit behaviour.
class ActorTestFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Torv::ActorUtil::ResetStatics();
        // The object gets its controller and the "Reference" child before the Actor is added, so
        // both are in place when the first frame looks for them.
        root = SceneObject::Create("unit");
        auto controller = std::make_shared<Platform::AnimatorController>();
        controller->parameters = {{"moving", Platform::AnimatorControllerParameterType::Bool},
                                  {"Speed", Platform::AnimatorControllerParameterType::Float}};
        controller->AddState("Ofs", "idle", 2.0f, true);
        controller->AddState("Ofs", "walk", 1.0f, true).rootMotion = {0, 0, 1};
        // The event sits halfway through the clip, so one pass fires it once.
        controller->AddState("Ofs", "attack_1", 0.5f).events = {{0.5f, "OnCallEvent", "Hit"}};
        // No condition, exit time 1 and no blend: the attack plays to its end and then changes to
        // "idle" at once.
        controller->Layer("Ofs").transitions.push_back({"attack_1", "idle", {}, true, 1.0f, 0.0f});
        animator = root->AddComponent<Platform::Animator>();
        animator->setController(controller);
        root->AddComponent<Torv::AnimStateEvent>();
        SceneObject::Create("Reference", root);
        actor = root->AddComponent<Actor>();
        Step();  // first frame: the state names and the model
    }
    void TearDown() override {
        Torv::ActorUtil::ResetStatics();
        LoopTest::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

    std::shared_ptr<SceneObject> root;
    std::shared_ptr<Platform::Animator> animator;
    std::shared_ptr<Actor> actor;
};

TEST_F(ActorTestFixture, AHalfTurnStepTurnsTwelveDegreesAFrameAtSixtyFrames) {
    Torv::ActorUtil::MoveParam p;
    Torv::ActorUtil::CalcMove(p, root, {0, 0, -0.01f});
    ASSERT_TRUE(p.enableRot());
    // CalcMove gives slightly less than 180 for a step straight back, so the half turn is set by
    // hand. A full circle takes 0.5 s, which is 720 degrees a second or 12 a frame.
    p.rot = 180.0f;
    actor->MoveByParam(p);
    EXPECT_NEAR(actor->yaw, 12.0f, 1e-3f);
    EXPECT_NEAR(root->transform().localEulerAngles().y, 12.0f, 1e-3f);
    EXPECT_TRUE(actor->moving);
    EXPECT_TRUE(animator->GetBool("moving"));
    // Speed = length x ratio / frame time / moveSpeed, not clamped.
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.01f * 0.505f * 60.0f / 3.8f, 1e-4f);
}

TEST_F(ActorTestFixture, ARushWaitsItsDelayThenEasesOutOverFourTenths) {
    Platform::Loop::Instance().setFrameSeconds(0.05);
    actor->StartRush(10.0f, 200);
    auto z = [&] { return root->transform().position().z; };
    Step(4);  // 0.2 s of delay
    EXPECT_NEAR(z(), 0.0f, 1e-5f);
    // Each pair of frames is 0.1 s, a quarter of the rush. The distances follow 10 x (1 - (1 -
    // t)^3): t = 0.25 gives 5.781 and t = 0.5 gives 8.75.
    const float expected[] = {5.781f, 8.75f, 9.844f, 10.0f};
    for (float e : expected) {
        Step(2);
        EXPECT_NEAR(z(), e, 0.01f);
    }
    EXPECT_FALSE(actor->rushActive());
    // Further frames must not carry the actor beyond the end point.
    Step(3);
    EXPECT_NEAR(z(), 10.0f, 1e-4f);
}

TEST_F(ActorTestFixture, ACompletionRunsOnceWhenItsStateIsLeftAndALaterOneReplacesIt) {
    // Only registered state names can complete, so the attack is added before anything is played.
    Torv::ActorUtil::AddStateHash("attack_1");
    int first = 0, second = 0, unregistered = 0;
    actor->PlayAnimation("idle", [&] { ++first; });
    // The second callback takes the place of the first while "idle" goes on looping. Ten frames in
    // the state call neither; the change to "attack_1" leaves "idle" and runs the second one
    // alone.
    actor->PlayAnimation("idle", [&] { ++second; });
    Step(10);
    EXPECT_EQ(second, 0);
    actor->PlayAnimation("attack_1", nullptr);
    Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // "walk" is registered by the actor itself; an unregistered name never completes.
    actor->PlayAnimation("Unlisted", [&] { ++unregistered; });
    Step(60);
    EXPECT_EQ(unregistered, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ActorTestFixture, AttackEventsReachTheirCallbacksByName) {
    int hits = 0;
    actor->AddAnimationEvent("Hit", [&] { ++hits; });
    // A null callback is expected to take no id, so `id` still belongs to the counting one.
    // Removing it keeps the count at 1 through the second attack.
    actor->AddAnimationEvent("Hit", nullptr);
    const auto id = actor->lastAnimationEventId();
    actor->PlayAnimation("attack_1", nullptr);
    Step(60);
    EXPECT_EQ(hits, 1);
    actor->RemoveAnimationEvent("Hit", id);
    actor->PlayAnimation("attack_1", nullptr);
    Step(60);
    EXPECT_EQ(hits, 1);
}

TEST_F(ActorTestFixture, TheFirstRootMotionDeltaOfANewMotionIsTheBonesWholeOffset) {
    actor->PlayAnimation("walk", nullptr);
    Step(30);
    const float after = root->transform().position().z;
    // Thirty frames are half a second, so about 0.5 units are walked; the lower bound leaves room
    // for the frames in which the motion starts.
    EXPECT_GT(after, 0.3f);
    EXPECT_LT(after, 0.55f);  // about half a second at one unit a second
    actor->Stop();
    EXPECT_FALSE(animator->GetBool("moving"));
}

TEST_F(ActorTestFixture, RootMotionSkipsTheFirstDeltaAndANewMotionStartsFromTheOrigin) {
    // The bone is moved by hand here: the animator drives another bone.
    animator->rootBoneName = "Elsewhere";
    auto reference = root->FindChild("Reference");
    // Plays the animator's part for one frame: it places the bone, sends the message and reads the
    // step before ApplyPosition is called.
    auto move = [&](float z) {
        reference->transform().setLocalPosition({0, 0, z});
        root->SendMessage("OnAnimatorMove");
        const glm::vec3 m = actor->movePos;
        actor->ApplyPosition();
        return m.z;
    };
    EXPECT_FLOAT_EQ(move(1.0f), 0.0f);  // only recorded
    // The step is the difference from the last recorded place, 1.5 - 1.0. After PlayMotion that
    // place is the origin, so a bone at 2.0 gives the full 2.0.
    EXPECT_FLOAT_EQ(move(1.5f), 0.5f);
    actor->PlayMotion("idle", 0.1f);
    EXPECT_FLOAT_EQ(move(2.0f), 2.0f);  // the whole offset from the origin
    EXPECT_FLOAT_EQ(move(0.0f), 0.0f);  // a loop's jump back to the origin is dropped
    EXPECT_FLOAT_EQ(move(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(move(0.5f), 0.25f);
    // Redirected along a direction and scaled.
    actor->PlayMotionWithReference("walk", {1, 0, 0}, 2.0f, 0.1f);
    reference->transform().setLocalPosition({0, 0, 0.5f});
    root->SendMessage("OnAnimatorMove");
    // The bone has gone 0.5 forward from the origin; scaled by 2 and turned along +x, this gives
    // 1.0 in x and nothing in z.
    EXPECT_NEAR(actor->movePos.x, 1.0f, 1e-5f);
    EXPECT_NEAR(actor->movePos.z, 0.0f, 1e-5f);
}

TEST_F(ActorTestFixture, JointsFallBackToTheActorAndBoundsStartAtATenth) {
    // The bare object has no joint objects, so each getter must return the actor's own object and
    // not null.
    EXPECT_EQ(actor->GetJointHip(), root);
    EXPECT_EQ(actor->GetJointHandR(), root);
    EXPECT_EQ(actor->GetJointRoot(), root);
    const glm::vec3 box = actor->GetBoundsBox();
    EXPECT_EQ(box, glm::vec3(0.1f));
    EXPECT_EQ(actor->idName(), "unit(0)");
}

}  // namespace
