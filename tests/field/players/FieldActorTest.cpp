/*
 * Checks how an avatar's model moves on the navigation surface: by path, by jump, by stick and by
 * destination, and what its frame update derives from that, such as the moved flag and the drawing
 * layer. The fixture readies a town field with the own player at the origin and two others, waits
 * until all three models have an agent, then locks the input so that the tests alone drive the own
 * model. A test calls the movement method itself and steps the loop so that the agent, animator
 * and flags can follow.
 */
#include "field/players/FieldActor.h"

#include <cmath>

#include "field/FieldFixture.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace FieldTest;

namespace {

// The walking model of avatars on a town map whose surface has an island joined to nothing.
class FieldActorTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        field = ReadyField(State::TownStart, 0, {Row(8, 0, 5), Row(9, 0, -15)});
        // Models and their agents arrive some time after the rows, and the tests use the agents
        // without asking again. FindById can still give null here, so each link is tested before
        // the next one is followed.
        ASSERT_TRUE(PumpUntil([&] {
            for (int id : {7, 8, 9}) {
                auto p = FieldPlayers::FindById(id);
                if (!p || !p->fieldActor || !p->fieldActor->agent) return false;
            }
            return true;
        }));
        me = FieldPlayers::GetMyFieldPlayer()->fieldActor;
        // The input leaves the model alone.
        input->Lock();
    }
    // Drops the height, since a model stands above the surface by its agent's baseOffset and would
    // otherwise never be close to a point given with y = 0.
    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

    std::shared_ptr<FieldSceneController> field;
    std::shared_ptr<FieldActor> me;
};

TEST_F(FieldActorTest, APlaceThatCannotBeWalkedToIsJumpedToAndAnyOtherIsWalked) {
    struct Case {
        const char* name;
        glm::vec3 point;
        bool reachable;
    } const cases[] = {
        {"on the same ground", {6, 0, 3}, true},
        {"a step away", {0.5f, 0, 0}, true},
        {"on the island", kIsland, false},
        {"off every surface", {25, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(me->CheckPath(c.point), c.reachable);
    }
    // Walked: Warp leaves the model where it is.
    const glm::vec3 start = me->transform().position();
    // The result tells whether a jump took place, not whether the point is valid: false means it
    // can be walked to, and the walking is left to the caller.
    EXPECT_FALSE(me->Warp({6, 0, 3}));
    EXPECT_EQ(me->transform().position(), start);
    // Jumped: at once on the island.
    EXPECT_TRUE(me->Warp(kIsland));
    EXPECT_LT(glm::distance(Flat(me->transform().position()), kIsland), 0.01f);
    // From the island the mainland is out of reach in turn.
    EXPECT_FALSE(me->CheckPath({0, 0, 0}));
    EXPECT_TRUE(me->CheckPath(kIsland + glm::vec3(1, 0, 1)));
}

TEST_F(FieldActorTest, PathDistanceFollowsTheCornersAndIsInfiniteWithoutASurfacePoint) {
    // A straight way over open ground: sides of 6 and 8 give a distance of 10. The second argument
    // is how far from the point a place on the surface is looked for, so z = 60 finds none within
    // 2, while z = 21 finds the edge at z = 20.
    EXPECT_NEAR(me->CalculatePathDistance({6, 0, 8}, 1.0f), 10.0f, 0.3f);
    EXPECT_TRUE(std::isinf(me->CalculatePathDistance({0, 0, 60}, 2.0f)));
    // Within reach of the surface's edge, the edge point is walked to.
    EXPECT_NEAR(me->CalculatePathDistance({0, 0, 21}, 2.0f), 20.0f, 0.3f);
    // The island has a surface point but no path from here: its end is short, not infinite.
    EXPECT_FALSE(std::isinf(me->CalculatePathDistance(kIsland, 1.0f)));
}

TEST_F(FieldActorTest, AWalkToADestinationDrivesTheWalkAnimationAndEndsAtTheGoal) {
    auto animator = me->animator();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(me->SetDestination({4, 0, 0}));
    EXPECT_FALSE(me->IsGoal());
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60);
    loop.Step(30);
    // The animator's values are refreshed by this call and not by the steps alone, so it comes
    // before each look at them.
    me->UpdateDestinationMove();
    EXPECT_TRUE(animator->GetBool("moving"));
    EXPECT_NEAR(animator->GetFloat("Speed"), me->AgentSpeed, 0.5f);
    EXPECT_TRUE(me->IsMoved);
    loop.Advance(2.0);
    me->UpdateDestinationMove();
    EXPECT_TRUE(me->IsGoal());
    EXPECT_FALSE(animator->GetBool("moving"));
    EXPECT_LT(glm::distance(Flat(me->transform().position()), glm::vec3(4, 0, 0)), 0.05f);
    // IsMoved compares one frame with the frame before. It needs frames in which the model stands
    // before it falls back to false.
    loop.Step(2);
    EXPECT_FALSE(me->IsMoved);
}

TEST_F(FieldActorTest, OnlyAMoveOnTheGroundPlaneCountsAsMoved) {
    struct Case {
        const char* name;
        glm::vec3 by;
        bool moved;
    } const cases[] = {
        {"nothing", {0, 0, 0}, false},
        {"height only", {0, 0.5f, 0}, false},
        {"along x", {0.2f, 0, 0}, true},
        {"along z", {0, 0, -0.2f}, true},
    };
    auto& loop = Platform::Loop::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This step takes in the place where the previous case left the model, so that only this
        // case's own shift is judged.
        loop.Step(1);
        auto& t = me->transform();
        t.setLocalPosition(t.localPosition() + c.by);
        loop.Step(1);
        EXPECT_EQ(me->IsMoved, c.moved);
    }
}

TEST_F(FieldActorTest, AStickWalksAtTheAgentsSpeedAndAZeroStickStops) {
    auto animator = me->animator();
    ASSERT_NE(animator, nullptr);
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60);
    const glm::vec3 start = me->transform().position();
    // Facing +z, a full stick ahead for half a second.
    for (int i = 0; i < 30; ++i) {
        me->UpdateInputMove({0, 0, 1});
        loop.Step(1);
    }
    EXPECT_NEAR(me->transform().position().z - start.z, me->AgentSpeed * 0.5f, 0.1f);
    EXPECT_TRUE(animator->GetBool("moving"));
    me->UpdateInputMove({0, 0, 0});
    EXPECT_FALSE(animator->GetBool("moving"));
    // Taken right after the zero stick, with no frame between, so any glide in the next three
    // frames would show as a difference.
    const glm::vec3 stopped = me->transform().position();
    loop.Step(3);
    EXPECT_EQ(me->transform().position(), stopped);
}

TEST_F(FieldActorTest, TheStickNeverTakesTheModelOffTheWalkableGround) {
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60);
    // Starts 2 units short of the edge at x = 20, so that most of the two seconds are spent
    // pushing against it.
    ASSERT_TRUE(me->agent->Warp({18, 0, 0}));
    loop.Step(1);
    // Two seconds toward the gap before the island, then along the edge.
    for (const glm::vec3 way : {glm::vec3(1, 0, 0), glm::normalize(glm::vec3(1, 0, 1))}) {
        for (int i = 0; i < 120; ++i) {
            me->UpdateInputMove(way);
            loop.Step(1);
        }
        const glm::vec3 at = me->transform().position();
        EXPECT_LE(at.x, 20.0f + 1e-3f);
        // The height has to stay at the agent's offset above the surface; leaving the ground would
        // change it even if x stayed in range.
        EXPECT_NEAR(at.y, me->agent->baseOffset, 1e-3f);
    }
    // Sliding along the edge still goes somewhere.
    EXPECT_GT(me->transform().position().z, 3.0f);
}

TEST_F(FieldActorTest, AModelOutOfTheFieldCamerasViewLeavesItsDrawingLayer) {
    // Both avatars come from the fixture's rows: 8 stands at z = 5 in front of the camera and 9 at
    // z = -15 behind it.
    auto ahead = FieldPlayers::FindById(8)->fieldActor;
    auto behind = FieldPlayers::FindById(9)->fieldActor;
    Platform::Loop::Instance().Step(3);
    EXPECT_EQ(ahead->object()->layer(), 11);
    EXPECT_EQ(behind->object()->layer(), FieldActor::ObjectsNoDrawLayer);
    // Its parts go with it.
    for (const auto& child : behind->object()->children()) EXPECT_EQ(child->layer(), FieldActor::ObjectsNoDrawLayer);
    // Back in view, back on its own layer.
    behind->agent->Warp({2, 0, 6});
    // The layer is chosen during the frame update, so the warp shows in it only after a step.
    Platform::Loop::Instance().Step(2);
    EXPECT_EQ(behind->object()->layer(), 11);
}

TEST_F(FieldActorTest, TriggerEventsOfTheModelReachItsOwner) {
    std::vector<std::string> heard;
    me->onTriggerEnter = [&](const std::shared_ptr<Platform::Collider>& c) { heard.push_back("enter " + c->object()->name()); };
    me->onTriggerExit = [&](const std::shared_ptr<Platform::Collider>& c) { heard.push_back("exit " + c->object()->name()); };
    auto volume = Platform::SceneObject::Create("Volume");
    volume->transform().setPosition(me->transform().position() + glm::vec3(0, 0.8f, 0));
    volume->AddComponent<Platform::SphereCollider>()->isTrigger = true;
    Platform::Loop::Instance().Step(3);
    // Moving the volume far away, rather than destroying it, is what ends the contact here. The
    // exact list also shows that staying inside for several frames reports no second enter.
    volume->transform().setPosition({15, 0, 15});
    Platform::Loop::Instance().Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Volume", "exit Volume"}));
}

}  // namespace
