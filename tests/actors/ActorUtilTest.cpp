/*
 * Tests the static helpers behind the actors: movement and turning, state name hashes, angles,
 * layer masks, the search for child objects and the event receiver. Most tests call a helper
 * directly and compare numbers; the last one runs the loop so that an animation can fire its
 * event. State names and layers are shared by the whole process, so the fixture clears them around
 * the tests.
 */
#include "actors/ActorUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/AnimEventTransfer.h"
#include "actors/TorvMath.h"
#include "core/ui/MotionEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/loop/Loop.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

using Torv::ActorUtil;
using Torv::TorvMath;

namespace {

class ActorUtilTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        ActorUtil::ResetStatics();
    }
    void TearDown() override {
        ActorUtil::ResetStatics();
        // Layer names set by one test would otherwise still be there for the next.
        Platform::LayerMask::Reset();
        LoopTest::TearDown();
    }
};

TEST_F(ActorUtilTest, CalcMoveTurnsTowardTheStepAndSlowsBackwardSteps) {
    struct Case {
        const char* what;
        glm::vec3 facing;
        glm::vec3 move;
        float rot;  // NaN: no turn
        float moveRatio;
    };
    const float none = std::nanf("");
    // The straight-back numbers agree with a dot product held at -0.99: its arc cosine is 171.89
    // degrees, and 1 - 0.5 x 0.99 is 0.505. Back and right has a dot product of -0.707, which
    // gives a ratio of about 0.646. Steps to the side or ahead keep the full ratio.
    const Case cases[] = {
        {"ahead", {0, 0, 1}, {0, 0, 2}, none, 1.0f},
        {"right", {0, 0, 1}, {1, 0, 0}, 90.0f, 1.0f},
        {"left", {0, 0, 1}, {-1, 0, 0}, -90.0f, 1.0f},
        {"straight back", {0, 0, 1}, {0, 0, -1}, 171.89f, 0.505f},
        {"back and right", {0, 0, 1}, {1, 0, -1}, 135.0f, 1.0f - 0.5f * std::sqrt(0.5f)},
        {"facing +x, moving +z", {1, 0, 0}, {0, 0, 1}, -90.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message, since all cases share the same lines.
        SCOPED_TRACE(c.what);
        auto target = Platform::SceneObject::Create("target");
        target->transform().setLocalEulerAngles({0.0f, TorvMath::DirectionToAngle(c.facing), 0.0f});
        ActorUtil::MoveParam p;
        ActorUtil::CalcMove(p, target, c.move);
        // NaN is not equal to anything, itself included, so the case without a turn has to be
        // found with isnan.
        if (std::isnan(c.rot)) {
            EXPECT_FALSE(p.enableRot()) << p.rot;
        } else {
            EXPECT_NEAR(p.rot, c.rot, 0.05f);
        }
        EXPECT_NEAR(p.moveRatio, c.moveRatio, 1e-4f);
        EXPECT_NEAR(p.length, glm::length(c.move), 1e-5f);
        // The direction has length 1 whatever the length of the step, which is kept apart in
        // `length`.
        EXPECT_NEAR(glm::length(p.direction), 1.0f, 1e-5f);
    }
}

TEST_F(ActorUtilTest, CalcMoveOnATargetFacingStraightUpDoesNotTurn) {
    auto target = Platform::SceneObject::Create("target");
    // A pitch of -90 points the forward vector straight up and leaves it no direction on the
    // ground. The result has to be no turn and the full ratio, not a NaN from a zero-length
    // vector.
    target->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ActorUtil::MoveParam p;
    ActorUtil::CalcMove(p, target, {1, 0, 0});
    EXPECT_FALSE(p.enableRot());
    EXPECT_EQ(p.moveRatio, 1.0f);
}

TEST_F(ActorUtilTest, TurnsAreLimitedToAFullCirclePerTurnDuration) {
    ActorUtil::MoveParam p;
    p.rot = 180.0f;
    // A full circle in 0.5 s is 720 degrees a second, or 12 in a sixtieth. The -5 below is under
    // that limit, so it passes whole and keeps its sign.
    EXPECT_NEAR(p.calcRotation(0.5f, 1.0f / 60.0f), 12.0f, 1e-4f);
    p.rot = -5.0f;
    EXPECT_FLOAT_EQ(p.calcRotation(0.5f, 1.0f / 60.0f), -5.0f);
    p.rot = 180.0f;
    // A duration of 0 means no limit: the whole turn is made in one frame.
    EXPECT_FLOAT_EQ(p.calcRotation(0.0f, 1.0f / 60.0f), 180.0f);
    p.Init();
    EXPECT_FALSE(p.enableRot());
    EXPECT_EQ(p.length, 0.0f);
}

TEST_F(ActorUtilTest, StateNamesRegisterOnceAndUnknownHashesReadAsNone) {
    const int h = ActorUtil::AddStateHash("attack_1");
    EXPECT_EQ(ActorUtil::AddStateHash("attack_1"), h);
    EXPECT_EQ(ActorUtil::stateHashes().size(), 1u);
    EXPECT_EQ(ActorUtil::HashToState(h), "attack_1");
    // StateToHash only computes the number and registers nothing, so the name cannot be found
    // again from it.
    EXPECT_EQ(ActorUtil::HashToState(ActorUtil::StateToHash("never")), std::nullopt);
    ActorUtil::InitStateHash();
    // The second call must add nothing; the six names include the "attack_1" registered above.
    ActorUtil::InitStateHash();
    EXPECT_EQ(ActorUtil::stateHashes().size(), 6u);
    EXPECT_EQ(ActorUtil::HashToState(ActorUtil::idleStateHash), "idle");
    EXPECT_EQ(ActorUtil::HashToState(ActorUtil::StateToHash("damage_B")), "damage_B");
}

TEST_F(ActorUtilTest, AnglesClipOnceAndTurnIntoVectors) {
    // One full circle is taken off or added: 190 - 360 = -170. Exactly 180 is inside the range and
    // stays positive.
    EXPECT_FLOAT_EQ(TorvMath::ClipAngleDeg(190.0f), -170.0f);
    EXPECT_FLOAT_EQ(TorvMath::ClipAngleDeg(-190.0f), 170.0f);
    EXPECT_FLOAT_EQ(TorvMath::ClipAngleDeg(180.0f), 180.0f);
    // Angles are measured from +z towards +x, so 90 degrees points along +x and a direction of -z
    // reads as 180.
    const glm::vec3 right = TorvMath::AngleToVec(90.0f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.z, 0.0f, 1e-6f);
    EXPECT_NEAR(TorvMath::DirectionToAngle({0, 0, -1}), 180.0f, 1e-4f);
}

TEST_F(ActorUtilTest, OppositeLayerMasksReadZeroUntilTheLayersAreRead) {
    Platform::LayerMask::SetLayerName(16, "Enemy");
    Platform::LayerMask::SetLayerName(17, "PlayerObj");
    EXPECT_EQ(ActorUtil::GetOppositLayerMask("Player"), 0);
    const int enemy = ActorUtil::GetLayerMask("Enemy");
    // GetLayerMask gives the layer's number, 16, and not a bit, while the opposite masks below
    // hold bits and are tested with shifts.
    EXPECT_EQ(enemy, 16);
    EXPECT_EQ(ActorUtil::GetOppositLayerMask("Enemy") & (1 << 17), 1 << 17);
    EXPECT_EQ(ActorUtil::GetOppositLayerMask("PlayerObj") & (1 << 16), 1 << 16);
    // A layer that belongs to neither side has no opposite and reads 0.
    EXPECT_EQ(ActorUtil::GetOppositLayerMask("Water"), 0);
}

TEST_F(ActorUtilTest, FindTransformTakesADirectPathFirstThenSearchesDepthFirst) {
    auto root = Platform::SceneObject::Create("root");
    auto a = Platform::SceneObject::Create("A", root);
    auto deep = Platform::SceneObject::Create("Reference", Platform::SceneObject::Create("B", a));
    auto b = Platform::SceneObject::Create("B", root);
    // A search in depth would meet the "B" under "A" first; the direct child wins because the path
    // is tried before the search.
    EXPECT_EQ(ActorUtil::FindTransform(root, "B"), b);
    // The root has no direct child of this name, so the search goes down through "A" and its "B"
    // to find it.
    EXPECT_EQ(ActorUtil::FindTransform(root, "Reference"), deep);
    EXPECT_EQ(ActorUtil::FindTransform(root, "A/B/Reference"), deep);
    EXPECT_EQ(ActorUtil::FindTransform(root, "none"), nullptr);
}

}  // namespace

namespace {

// The receiver a screen finds among an animated object's components: the animation's own
// finish event reaches the callback, once per pass, and a copy of the object listens to its
// own animator only.
TEST_F(ActorUtilTest, EventRegisterTurnsTheAnimationsFinishEventIntoTheOwnersCallback) {
    auto o = Platform::SceneObject::Create("Caption");
    auto states = std::make_shared<Platform::AnimatorController>();
    Platform::AnimationEventSpec finished;
    // A normalized time of 1 is the end of the clip, here 0.5 s after the start.
    finished.normalizedTime = 1.0f;
    finished.functionName = "OnMotionFinish";
    finished.stringParameter = "SmokeText";
    states->AddState("Base Layer", "SmokeText", 0.5f).events.push_back(finished);
    o->AddComponent<Platform::Animator>()->setController(states);
    o->AddComponent<Torv::EventRegister>();
    std::shared_ptr<Quillmere::Core::MotionEventReceiver> receiver;
    // Looks through the components for the interface, so the finder does not need to know the
    // class EventRegister.
    for (const auto& c : o->components())
        if ((receiver = std::dynamic_pointer_cast<Quillmere::Core::MotionEventReceiver>(c))) break;
    ASSERT_TRUE(receiver);
    std::vector<std::string> heard;
    receiver->SetCallback([&heard](const std::string& m) { heard.push_back(m); });
    // The copy gets a callback and a list of its own. If either object also heard the other's
    // animator, one of the lists would end up with two entries.
    auto copy = Platform::Instantiate(o, nullptr, false);
    std::vector<std::string> heardByCopy;
    copy->GetComponent<Torv::EventRegister>()->SetCallback([&](const std::string& m) { heardByCopy.push_back(m); });
    // 0.3 s is before the end of the clip and the next 0.3 s goes past it, so the event must come
    // in the second step.
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(heard.empty());
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(heard, std::vector<std::string>{"MotionFinish:SmokeText"});
    EXPECT_EQ(heardByCopy, std::vector<std::string>{"MotionFinish:SmokeText"});
    Platform::Loop::Instance().Advance(1.0);
    EXPECT_EQ(heard.size(), 1u) << "a state that does not loop ends once";
    Platform::DestroyImmediate(copy);
    Platform::DestroyImmediate(o);
}

}  // namespace
