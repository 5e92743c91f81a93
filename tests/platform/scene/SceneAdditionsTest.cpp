/*
 * Covers helpers built on top of the scene objects: reparenting with the world or the local
 * placement kept, searches by name and tag, delayed destruction and repeated calls. Placement is
 * compared within a tolerance because it passes through rotations and scales. The timed tests
 * advance the loop by hand, so their expected counts follow from frame length, delay and time
 * scale.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "SceneTestSupport.h"
#include "platform/async/UnhandledError.h"
#include "platform/scene/DelayedDestroy.h"
#include "platform/scene/RepeatingInvoke.h"
#include "platform/scene/SceneSearch.h"

using namespace Platform;

namespace {

class Ticker : public Cloneable<Ticker> {};

// Compares by distance, so one tolerance covers the three axes together, and prints the actual
// point on failure.
void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(glm::length(got - want), 0.0f, 1e-4f) << got.x << "," << got.y << "," << got.z;
}

class SceneAdditionsTest : public SceneTest::SceneFixture {};

}  // namespace

TEST_F(SceneAdditionsTest, ReparentingBothWaysUnderTurnedAndScaledParents) {
    struct Case {
        const char* name;
        glm::vec3 parentAt;
        glm::quat parentTurn;
        glm::vec3 parentScale;
    };
    // Each property of the parent is varied alone first, so a failure in the last, combined case
    // can be told from a fault in a single one.
    const Case cases[] = {
        {"moved", {1, 2, 3}, glm::quat(1, 0, 0, 0), {1, 1, 1}},
        {"turned", {0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {1, 1, 1}},
        {"scaled", {0, 0, 0}, glm::quat(1, 0, 0, 0), {2, 2, 2}},
        {"all three", {5, 0, -2}, glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0)), {0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = SceneObject::Create("parent");
        parent->transform().setPosition(c.parentAt);
        parent->transform().setRotation(c.parentTurn);
        parent->transform().setLocalScale(c.parentScale);
        auto child = SceneObject::Create("child");
        child->transform().setPosition({1, 1, 1});
        const glm::quat ownTurn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
        child->transform().setRotation(ownTurn);

        // In, keeping the world placement: the local values change to match.
        ASSERT_TRUE(child->SetParent(parent, true));
        ExpectNear(child->transform().position(), {1, 1, 1});
        // A quaternion and its negation describe the same turn, so the dot product may be 1 or -1;
        // the absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(child->transform().rotation(), ownTurn)), 1.0f, 1e-5f);
        // Sends the new local position back through the parent. In the scaled case it must be
        // (0.5, 0.5, 0.5), which doubles to (1, 1, 1).
        ExpectNear(parent->transform().TransformPoint(child->transform().localPosition()), {1, 1, 1});
        // Out, keeping the world placement: local equals world again.
        ASSERT_TRUE(child->SetParent(nullptr, true));
        ExpectNear(child->transform().localPosition(), {1, 1, 1});
        ExpectNear(child->transform().position(), {1, 1, 1});
        // In, keeping the local values: the world placement follows the parent.
        ASSERT_TRUE(child->SetParent(parent, false));
        ExpectNear(child->transform().localPosition(), {1, 1, 1});
        ExpectNear(child->transform().position(), parent->transform().TransformPoint({1, 1, 1}));
        // Remembered before the child leaves the parent, because the last check needs the
        // placement it had inside.
        const glm::vec3 world = child->transform().position();
        // Out, keeping the local values: it jumps to them in the world.
        ASSERT_TRUE(child->SetParent(nullptr, false));
        ExpectNear(child->transform().position(), {1, 1, 1});
        // A parent with no placement of its own would leave the child at (1, 1, 1); otherwise it
        // must have moved visibly. The moved case gives (2, 3, 4) and the scaled one (2, 2, 2).
        EXPECT_TRUE(c.parentScale == glm::vec3(1) && c.parentTurn == glm::quat(1, 0, 0, 0) && c.parentAt == glm::vec3(0)
                        ? world == glm::vec3(1, 1, 1)
                        : glm::length(world - glm::vec3(1, 1, 1)) > 1e-3f);
        DestroyImmediate(parent);
        // The child is top-level again by now, so destroying the parent does not take it along.
        DestroyImmediate(child);
    }
}

TEST_F(SceneAdditionsTest, FindByNameAndTagWithInactiveObjects) {
    auto root = SceneObject::Create("field");
    auto hidden = SceneObject::Create("FootPrintPlane", root);
    hidden->setTag("Gimmick");
    hidden->SetActive(false);
    auto shown = SceneObject::Create("CameraCollider", root);
    shown->setTag("Gimmick");
    // Active itself but below a hidden object, so it is inactive in the hierarchy.
    auto under = SceneObject::Create("deep", hidden);
    struct Case {
        const char* name;
        bool inactive;
        ObjectPtr want;
    };
    // The same name is looked up with and without inactive objects. "deep" shows that a hidden
    // ancestor is enough to exclude an object.
    const Case cases[] = {
        {"FootPrintPlane", true, hidden}, {"FootPrintPlane", false, nullptr}, {"deep", true, under},
        {"deep", false, nullptr},         {"CameraCollider", false, shown},   {"missing", true, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(FindObjectByName(c.name, c.inactive), c.want) << c.name << " " << c.inactive;
    // Matches come in hierarchy order, so the hidden sibling made first leads the list.
    EXPECT_EQ(FindObjectsByTag("Gimmick", true), (std::vector<ObjectPtr>{hidden, shown}));
    EXPECT_EQ(FindObjectsByTag("Gimmick", false), (std::vector<ObjectPtr>{shown}));
}

TEST_F(SceneAdditionsTest, DestroyAfterADelayOnScaledTime) {
    auto effect = SceneObject::Create("effect");
    auto gone = SceneObject::Create("gone");
    Destroy(effect, 0.1f);
    Destroy(gone, 0.1f);
    DestroyImmediate(gone);  // going first changes nothing later
    auto& loop = Loop::Instance();  // frames of 0.02 s
    // Four frames of 0.02 s make 0.08 s, short of the 0.1 s delay; the fifth reaches it.
    loop.Step(4);
    EXPECT_FALSE(effect->destroyed());
    loop.Step();
    EXPECT_TRUE(effect->destroyed());

    auto slow = SceneObject::Create("slow");
    Destroy(slow, 0.1f);
    loop.setTimeScale(0.0f);
    // Twenty frames would be 0.4 s, well past the delay, but at time scale 0 none of it counts as
    // game time.
    loop.Step(20);
    EXPECT_FALSE(slow->destroyed()) << "the delay waits for game time";
    loop.setTimeScale(1.0f);
    loop.Step(5);
    EXPECT_TRUE(slow->destroyed());

    auto now = SceneObject::Create("now");
    // A delay of zero is over by the end of the next frame.
    Destroy(now, 0.0f);
    loop.Step();
    EXPECT_TRUE(now->destroyed());
}

TEST_F(SceneAdditionsTest, RepeatedInvocationRunsEveryRateWhileItsOwnerIsActive) {
    auto& loop = Loop::Instance();
    loop.setFrameSeconds(1.0 / 60.0);
    auto o = SceneObject::Create("blinker");
    auto owner = o->AddComponent<Ticker>();
    int calls = 0;
    // The rate of 0.0167 s is slightly longer than a frame of 1/60 s, so now and then a frame
    // passes without a call. One second has room for about 59.9 intervals, hence a range rather
    // than an exact count.
    auto handle = InvokeRepeating(*owner, [&] { ++calls; }, 0.0f, 0.0167f);
    loop.Advance(1.0);
    EXPECT_GE(calls, 58);
    EXPECT_LE(calls, 60) << "at most once a frame";
    o->SetActive(false);
    const int stoppedAt = calls;
    // Switching the object on again must not bring the old invocation back, so the count is taken
    // before this.
    o->SetActive(true);
    loop.Step(10);
    EXPECT_EQ(calls, stoppedAt) << "leaving the active hierarchy ends it";

    int later = 0;
    auto delayed = InvokeRepeating(*owner, [&] { ++later; }, 0.5f, 0.25f);
    // Stops just short of the first delay. The next advance brings the total to 1.01 s, which
    // covers three calls.
    loop.Advance(0.49);
    EXPECT_EQ(later, 0);
    loop.Advance(0.52);  // 0.5, 0.75, 1.0
    EXPECT_EQ(later, 3);
    // Resetting the handle ends the invocation while its owner is still active.
    delayed.Reset();
    loop.Advance(1.0);
    EXPECT_EQ(later, 3);

    // A call that throws is reported and the next one still comes; one that destroys its
    // owner ends the invocation.
    int thrown = 0;
    int reported = 0;
    // The handler is shared by the whole process and this one refers to a local counter, so it is
    // replaced again before the test returns.
    UnhandledError::SetHandler([&](std::exception_ptr) { ++reported; });
    auto throwing = InvokeRepeating(*owner, [&] { ++thrown; throw std::runtime_error("boom"); }, 0.0f, 0.1f);
    // Falls due at 0.3 s together with the fourth throwing call. The expected count of 4 therefore
    // also fixes the order: the invocation made first runs first.
    auto killer = InvokeRepeating(*owner, [&] { DestroyImmediate(o); }, 0.3f, 0.1f);
    loop.Advance(1.0);
    UnhandledError::SetHandler({});
    EXPECT_EQ(thrown, 4) << "0, 0.1, 0.2, 0.3 and then the owner went";
    EXPECT_EQ(reported, 4);
    EXPECT_TRUE(o->destroyed());
}
