/*
 * Checks path finding, point sampling, agent walking, obstacle carving and surface registration
 * against one small hand-made mesh whose right answers can be worked out on paper. The fixture
 * registers that mesh before a test body runs, and the tests then query it through static NavMesh
 * calls, so they share global state and some clear it or destroy their objects before going on.
 * Agents move when the loop is stepped, except where a test steers them by hand, which is why
 * walking tests count frames and cap them rather than wait for arrival without limit.
 */
#include "platform/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/scene/SceneObject.h"

using namespace Platform;

namespace {

// A 10 x 10 square around a hole [4,6] x [2,8], as four trapezoids, and an island
// [20,24] x [0,6] that nothing joins.
NavMeshData RingWithIsland() {
    // The ring runs anticlockwise in x and z from the bottom trapezoid, and neighbours share two
    // vertex indices: the bottom {0,1,5,4} and the right {1,2,6,5} have 1 and 5 in common. The
    // island uses vertices 8 to 11 alone, so no index ties it to the ring. The expected corners in
    // the tests below are worked out from these coordinates.
    NavMeshData d;
    d.name = "ring";
    d.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10},  // outer
                  {4, 0, 2}, {6, 0, 2},  {6, 0, 8},   {4, 0, 8},   // hole
                  {20, 0, 0}, {24, 0, 0}, {24, 0, 6}, {20, 0, 6}};
    d.polygons = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {8, 9, 10, 11}};
    return d;
}

// Compares by distance, with room for 1e-4 of rounding. The size check comes first because the
// loop indexes both lists by the length of got. Its ASSERT leaves this helper alone, so a caller
// goes on with its next case after a mismatch.
void ExpectCorners(const std::vector<glm::vec3>& got, const std::vector<glm::vec3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(glm::length(got[i] - want[i]), 0.0f, 1e-4f) << "corner " << i << " at " << got[i].x << "," << got[i].y << "," << got[i].z;
}

// The bounds are drawn in by 0.001 on each side, so a point on the hole's rim, such as the corner
// (4,2) where paths turn, counts as outside despite rounding.
bool InsideHole(const glm::vec3& p) { return p.x > 4.001f && p.x < 5.999f && p.z > 2.001f && p.z < 7.999f; }

class NavFixture : public SceneTest::SceneFixture {
protected:
    // The base set-up runs first, and the mesh is added after it. AddNavMeshData returns 0 for a
    // refusal, so a bad mesh ends the set-up here with its error text instead of showing up as odd
    // paths later.
    void SetUp() override {
        SceneFixture::SetUp();
        std::string error;
        ASSERT_NE(NavMesh::AddNavMeshData(RingWithIsland(), &error), 0u) << error;
    }
};

}  // namespace

// Covers how the two ends are put on the surface as well as the route. An end off the mesh but
// near it is moved to the nearest surface point and the path still counts as complete, while an
// end on a piece of mesh that cannot be reached gives a partial path.
TEST_F(NavFixture, PathsTurnAtTheHoleCornersAndEndShortOfAnUnreachableTarget) {
    struct Case {
        const char* name;
        glm::vec3 from, to;
        NavMeshPathStatus status;
        std::vector<glm::vec3> corners;
    };
    // Going round by x = 4 costs 1.118 + 6 + 1.118 = 8.236 from (4.5,1) to (4.5,9), against about
    // 9.606 by x = 6, so the first case turns at the left corners and the mirrored one at the
    // right. For the island, (10,0,3) is the ring's nearest point to (22,0,3), and the straight
    // line to it passes x = 6 at z = 1.55, below the hole's corner at z = 2, so no turn is needed.
    const Case cases[] = {
        {"around the hole on its nearer side", {4.5f, 0, 1}, {4.5f, 0, 9}, NavMeshPathStatus::PathComplete,
         {{4.5f, 0, 1}, {4, 0, 2}, {4, 0, 8}, {4.5f, 0, 9}}},
        {"the other way round", {5.5f, 0, 9}, {5.5f, 0, 1}, NavMeshPathStatus::PathComplete,
         {{5.5f, 0, 9}, {6, 0, 8}, {6, 0, 2}, {5.5f, 0, 1}}},
        {"straight across two polygons", {1, 0, 1}, {9, 0, 1.5f}, NavMeshPathStatus::PathComplete,
         {{1, 0, 1}, {9, 0, 1.5f}}},
        {"inside one polygon", {1, 0, 3}, {2, 0, 7}, NavMeshPathStatus::PathComplete, {{1, 0, 3}, {2, 0, 7}}},
        {"start above the surface is put on it", {1, 1.5f, 3}, {2, 0, 7}, NavMeshPathStatus::PathComplete,
         {{1, 0, 3}, {2, 0, 7}}},
        {"a target in the hole ends at its nearest edge", {1, 0, 5}, {4.4f, 0, 5}, NavMeshPathStatus::PathComplete,
         {{1, 0, 5}, {4, 0, 5}}},
        {"the island cannot be reached", {4.5f, 0, 1}, {22, 0, 3}, NavMeshPathStatus::PathPartial,
         {{4.5f, 0, 1}, {10, 0, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        // A partial path still returns true; the status has to be read to tell it from a complete
        // one.
        EXPECT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::kAllAreas, path));
        EXPECT_EQ(path.status, c.status);
        ExpectCorners(path.corners, c.corners);
    }
    NavMeshPath path;
    // A start with no surface near it is the failing case: the call returns false, and the caller
    // gets an invalid status with no corners to walk.
    EXPECT_FALSE(NavMesh::CalculatePath({50, 0, 50}, {1, 0, 1}, NavMesh::kAllAreas, path)) << "start off the surface";
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavFixture, SamplePositionFindsTheNearestPointWithinTheRadius) {
    struct Case {
        const char* name;
        glm::vec3 source;
        float radius;
        bool hit;
        glm::vec3 position;
    };
    // The radius is measured in three dimensions, height included: (2,1,2) lies 1 above the mesh,
    // inside 1.5 but outside 0.5. From (4.8,0,5) the hole's edge at x = 4 is 0.8 away and the one
    // at x = 6 is 1.2 away, so radius 1 gives the left edge and 0.5 gives nothing.
    const Case cases[] = {
        {"above a polygon", {2, 1, 2}, 1.5f, true, {2, 0, 2}},
        {"too high for the radius", {2, 1, 2}, 0.5f, false, {}},
        {"in the hole, near its edge", {4.8f, 0, 5}, 1.0f, true, {4, 0, 5}},
        {"in the hole, radius too small", {4.8f, 0, 5}, 0.5f, false, {}},
        {"beside the island", {25, 0, 3}, 2.0f, true, {24, 0, 3}},
        {"far from everything", {15, 0, 20}, 3.0f, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.radius), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        // Position and distance are compared just for hits; for a miss the test asks for no more
        // than the false flag.
        if (c.hit) {
            EXPECT_NEAR(glm::length(hit.position - c.position), 0.0f, 1e-4f);
            EXPECT_NEAR(hit.distance, glm::length(c.source - c.position), 1e-4f);
        }
    }
}

TEST_F(NavFixture, RefusedPolygonSetsAddNothing) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> vertices;
        std::vector<std::vector<int>> polygons;
    };
    // With three vertices the valid indices are 0 to 2, so 3 is the first one out of range. In the
    // fourth set the corner (1,1) lies inside the triangle of the other three, which makes the
    // outline turn inwards, and in the last all corners lie on one line.
    const Case cases[] = {
        {"two corners", {{0, 0, 0}, {1, 0, 0}}, {{0, 1}}},
        {"index out of range", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{0, 1, 3}}},
        {"negative index", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{0, 1, -1}}},
        {"not convex", {{0, 0, 0}, {4, 0, 0}, {1, 0, 1}, {0, 0, 4}}, {{0, 1, 2, 3}}},
        {"no area", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshData d;
        d.vertices = c.vertices;
        d.polygons = c.polygons;
        std::string error;
        EXPECT_EQ(NavMesh::AddNavMeshData(d, &error), 0u);
        EXPECT_FALSE(error.empty());
        // The one surface counted is the fixture's ring, so a refused set must leave no half-added
        // entry behind.
        EXPECT_EQ(NavMesh::surfaceCount(), 1);
    }
}

// Follows one agent along the 8.236 long route round the hole and checks height, speed limit, the
// ground it covers, the final facing and that it stays put after arriving.
TEST_F(NavFixture, AnAgentWalksTheCornersArrivesAndStops) {
    auto walker = SceneObject::Create("walker");
    walker->transform().setPosition({4.5f, 0, 1});
    auto agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 2.0f;
    agent->acceleration = 8.0f;
    agent->angularSpeed = 720.0f;
    agent->baseOffset = 0.25f;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->Warp({4.5f, 0, 1}));
    // Warp is given a point with y = 0 and the object ends at y = 0.25, so the offset is applied
    // to the object and not to the surface point.
    EXPECT_NEAR(walker->transform().position().y, 0.25f, 1e-5f) << "stands base offset above the surface";
    ASSERT_TRUE(agent->SetDestination({4.5f, 0, 9}));
    ASSERT_TRUE(agent->hasPath());
    // Taken before the walk, because hasPath turns false on arrival and the time check below still
    // needs the full length.
    const float length = agent->path().length();
    EXPECT_NEAR(agent->remainingDistance(), length, 1e-4f);

    auto& loop = Loop::Instance();
    int frames = 0;
    float fastest = 0.0f;
    // The frame cap turns an agent that never arrives into a failed assertion below instead of an
    // endless test.
    while (agent->hasPath() && frames < 1000) {
        loop.Step();
        ++frames;
        const glm::vec3 p = walker->transform().position();
        // Checked after each frame, since a shortcut through the hole could still end at the right
        // place.
        ASSERT_FALSE(InsideHole(p)) << "frame " << frames << " at " << p.x << "," << p.z;
        fastest = std::max(fastest, glm::length(agent->velocity()));
    }
    ASSERT_FALSE(agent->hasPath());
    EXPECT_NEAR(glm::length(walker->transform().position() - glm::vec3(4.5f, 0.25f, 9)), 0.0f, 1e-3f);
    // 8.236 at speed 2 needs at least 4.118 seconds, and speeding up from rest adds to that.
    // Together with the speed check it shows that the agent does not jump ahead between frames.
    EXPECT_GE(frames * loop.frameSeconds(), length / agent->speed) << "never faster than its speed";
    EXPECT_LE(fastest, agent->speed + 1e-3f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    // The last leg goes from (4,8) to (4.5,9), a direction of (0.5,1) / 1.118, whose z part is
    // 0.894.
    EXPECT_NEAR(walker->transform().forward().z, 0.894f, 0.01f) << "faces along its last leg";
    loop.Step(10);
    EXPECT_NEAR(glm::length(walker->transform().position() - glm::vec3(4.5f, 0.25f, 9)), 0.0f, 1e-3f) << "stays";
}

TEST_F(NavFixture, StoppingDistanceResetPathAndWarp) {
    auto walker = SceneObject::Create("walker");
    walker->transform().setPosition({1, 0, 1});
    auto agent = walker->AddComponent<NavMeshAgent>();
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({1, 0, 9}));
    // The way is 8 long, from z = 1 to z = 9, and a stopping distance of 1 ends it at z = 8. The
    // path is dropped there too, although the destination itself was not reached.
    Loop::Instance().Step(300);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(walker->transform().position().z, 8.0f, 1e-3f);

    ASSERT_TRUE(agent->SetDestination({1, 0, 1}));
    // A few frames put the agent in mid-walk, so that ResetPath has motion to stop. The position
    // is read before the reset and must be the same five frames later, with no coasting.
    Loop::Instance().Step(5);
    const glm::vec3 stoppedAt = walker->transform().position();
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    Loop::Instance().Step(5);
    EXPECT_EQ(walker->transform().position(), stoppedAt);

    // Sets a path going first, so that the successful warp has one to drop.
    ASSERT_TRUE(agent->SetDestination({9, 0, 9}));
    EXPECT_TRUE(agent->Warp({21, 0.5f, 1}));
    EXPECT_FALSE(agent->hasPath()) << "a warp drops the path";
    EXPECT_NEAR(glm::length(walker->transform().position() - glm::vec3(21, 0, 1)), 0.0f, 1e-4f);
    EXPECT_FALSE(agent->Warp({60, 0, 60}));
    EXPECT_NEAR(glm::length(walker->transform().position() - glm::vec3(21, 0, 1)), 0.0f, 1e-4f) << "a refused warp moves nothing";
    // On the island now, the ring is out of reach.
    ASSERT_TRUE(agent->SetDestination({1, 0, 1}));
    // SetDestination accepts an unreachable target and settles for the nearest point it can reach.
    // From the island at (21,0,1) that is (20,0,1) on its left edge, and destination() reports
    // this point rather than the one asked for.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(glm::length(agent->destination() - glm::vec3(20, 0, 1)), 0.0f, 1e-4f);
}

// The object's transform decides where planning starts, so a position kept inside the agent from
// an earlier frame must not be used.
TEST_F(NavFixture, AnAgentFollowsItsObjectWhenSomethingElseMovesIt) {
    auto walker = SceneObject::Create("walker");
    walker->transform().setPosition({1, 0, 1});
    auto agent = walker->AddComponent<NavMeshAgent>();
    // The agent was added at (1,0,1), and no frame runs between this move and the query. The path
    // must therefore start from the object's present place, put down onto the surface: (9,0.2,9)
    // becomes (9,0,9).
    walker->transform().setPosition({9, 0.2f, 9});  // a joystick step, as the actor makes it
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({9, 0, 1}, path));
    ExpectCorners(path.corners, {{9, 0, 9}, {9, 0, 1}});
    EXPECT_FALSE(agent->hasPath()) << "calculating walks nothing";
    ASSERT_TRUE(agent->SetDestination({1, 0, 9}));
    Loop::Instance().Step(200);
    EXPECT_NEAR(glm::length(walker->transform().position() - glm::vec3(1, 0, 9)), 0.0f, 1e-3f);
}

// Sends two agents head-on along the line z = 1. The run without avoidance is the control: it
// shows that they would otherwise meet, so the distance kept in the first run comes from the
// avoidance.
TEST_F(NavFixture, AgentsWithAvoidanceStepAsideAndBothArrive) {
    struct Case {
        const char* name;
        ObstacleAvoidanceType avoidance;
        bool keepApart;
    };
    const Case cases[] = {
        {"with avoidance", ObstacleAvoidanceType::GoodQuality, true},
        {"without", ObstacleAvoidanceType::NoObstacleAvoidance, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&](const char* name, glm::vec3 at) {
            auto o = SceneObject::Create(name);
            o->transform().setPosition(at);
            auto a = o->AddComponent<NavMeshAgent>();
            a->obstacleAvoidanceType = c.avoidance;
            a->radius = 0.4f;
            a->speed = 2.0f;
            return a;
        };
        auto a = make("a", {1, 0, 1});
        auto b = make("b", {9, 0, 1});
        ASSERT_TRUE(a->SetDestination({9, 0, 1}));
        ASSERT_TRUE(b->SetDestination({1, 0, 1}));
        // Starts above the 8 units between them, so the first frame replaces it.
        float closest = 100.0f;
        for (int frame = 0; frame < 600 && (a->hasPath() || b->hasPath()); ++frame) {
            Loop::Instance().Step();
            const glm::vec3 d = a->nextPosition() - b->nextPosition();
            // Distance is taken in x and z alone, since that is the plane in which they step
            // aside.
            closest = std::min(closest, glm::length(glm::vec2(d.x, d.z)));
        }
        EXPECT_FALSE(a->hasPath());
        EXPECT_FALSE(b->hasPath());
        EXPECT_NEAR(glm::length(a->nextPosition() - glm::vec3(9, 0, 1)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(b->nextPosition() - glm::vec3(1, 0, 1)), 0.0f, 1e-3f);
        // Two radii of 0.4 make 0.8 between touching agents; 0.75 allows a slight overlap of 0.05.
        if (c.keepApart) EXPECT_GE(closest, 0.75f);
        else EXPECT_LT(closest, 0.1f) << "they walk through each other";
        // Both go before the next case, which puts two new agents on the same spots and must not
        // have to steer round the old ones.
        DestroyImmediate(a->object());
        DestroyImmediate(b->object());
    }
}

// Checks that a blocked agent neither pushes on at once nor stands for ever: it waits for a time
// tied to kMaxBoxedSeconds and then reaches its goal.
TEST_F(NavFixture, AnAgentBoxedInWaitsAWhileThenGoesOn) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> standing;  // agents without a path in the way
    };
    // Walking +x along the surface's edge, the agent's right side is off the surface.
    const Case cases[] = {
        {"one ahead against the edge", {{5, 0, 0.05f}}},
        {"a wall of three", {{5, 0, 0.05f}, {5, 0, 0.6f}, {5, 0, 1.15f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<SceneObject>> made;
        auto make = [&](const char* name, glm::vec3 at) {
            auto o = SceneObject::Create(name);
            // The objects are kept in a list because those standing in the way are not held by
            // name and still have to be destroyed after the case.
            made.push_back(o);
            o->transform().setPosition(at);
            auto a = o->AddComponent<NavMeshAgent>();
            a->obstacleAvoidanceType = ObstacleAvoidanceType::HighQuality;
            a->radius = 0.3f;
            a->speed = 2.0f;
            return a;
        };
        for (const auto& at : c.standing) make("standing", at);
        auto walker = make("walker", {1, 0, 0.05f});
        ASSERT_TRUE(walker->SetDestination({9, 0, 0.05f}));
        float boxed = 0.0f;
        int frames = 0;
        for (; frames < 1200 && walker->hasPath(); ++frames) {
            const glm::vec3 before = walker->nextPosition();
            Loop::Instance().Step();
            // Adds up the time of the frames in which the walker practically stood still. This is
            // a total over the walk and not the longest single wait, which is why the upper bound
            // allows two full waits and a little more.
            if (glm::length(walker->nextPosition() - before) < 1e-5f) boxed += Loop::Instance().deltaTime();
        }
        EXPECT_FALSE(walker->hasPath()) << "still walking after " << frames << " frames";
        // The tolerance is wider than in the other walking tests, 0.05 instead of 0.001.
        EXPECT_NEAR(glm::length(walker->nextPosition() - glm::vec3(9, 0, 0.05f)), 0.0f, 0.05f);
        EXPECT_GT(boxed, 0.5f * NavMeshAgent::kMaxBoxedSeconds) << "it waited first";
        EXPECT_LT(boxed, 2.0f * NavMeshAgent::kMaxBoxedSeconds + 0.1f);
        for (const auto& o : made) DestroyImmediate(o);
    }
}

TEST_F(NavFixture, ACrowdAvoidsEachOtherAsALookAtEveryAgentWould) {
    // The frame's own pass (looking only near each agent) against every agent steered by
    // hand with all the others, from the same start.
    auto makeCrowd = [](std::vector<std::shared_ptr<NavMeshAgent>>& crowd) {
        // The generator starts from the same seed in each makeCrowd call, so both crowds get
        // identical places, goals and settings. Unsigned overflow wraps by definition, which keeps
        // the sequence the same on any platform with a 32-bit unsigned.
        unsigned seed = 11;
        auto next = [&](float lo, float hi) {
            seed = seed * 1103515245u + 12345u;
            return lo + static_cast<float>((seed >> 8) % 10000) / 10000.0f * (hi - lo);
        };
        for (int i = 0; i < 48; ++i) {
            auto o = SceneObject::Create("agent" + std::to_string(i));
            const bool left = i % 2 == 0;
            o->transform().setPosition({next(0.2f, 3.8f), 0, next(0.2f, 9.8f)});
            // Agents with an odd index draw a second place, so they use up six numbers and the
            // even ones four. The braces fix the order of the draws from left to right; changing
            // the number or order of calls shifts the values of the agents that follow.
            if (!left) o->transform().setPosition({next(6.2f, 9.8f), 0, next(0.2f, 9.8f)});
            auto a = o->AddComponent<NavMeshAgent>();
            a->obstacleAvoidanceType = ObstacleAvoidanceType::HighQuality;
            a->radius = i % 3 == 0 ? 0.45f : 0.3f;
            a->speed = 1.5f + static_cast<float>(i % 4) * 0.5f;
            a->avoidancePriority = 40 + i % 3 * 10;
            // Goals lie on the other side of the hole, so the two halves have to cross in the
            // strips above and below it, where avoidance has most to do.
            a->SetDestination({left ? next(6.2f, 9.8f) : next(0.2f, 3.8f), 0, next(0.2f, 9.8f)});
            crowd.push_back(a);
        }
    };
    constexpr int kFrames = 240;
    std::vector<std::shared_ptr<NavMeshAgent>> crowd;
    makeCrowd(crowd);
    std::vector<std::vector<glm::vec3>> byHand(kFrames);
    const float dt = static_cast<float>(Loop::Instance().frameSeconds());
    for (int f = 0; f < kFrames; ++f)
        for (const auto& a : crowd) {
            // Steers in list order without stepping the loop, which would move the agents a second
            // time in the same frame. Each gets the whole crowd as its neighbours, and the
            // recorded positions line up with the crowd's indices.
            a->Steer(dt, crowd);
            byHand[f].push_back(a->nextPosition());
        }
    // The first crowd must be gone before the second is made, or the second would start on top of
    // it and avoid it.
    for (const auto& a : crowd) DestroyImmediate(a->object());
    crowd.clear();

    makeCrowd(crowd);
    int differing = 0;
    float moved = 0.0f;
    for (int f = 0; f < kFrames; ++f) {
        Loop::Instance().Step();
        // The comparison means something only if both runs advance by the same time step.
        ASSERT_FLOAT_EQ(Loop::Instance().deltaTime(), dt);
        for (size_t i = 0; i < crowd.size(); ++i) {
            // Compared exactly, with no tolerance, because a neighbour missed by the nearby search
            // could at first change a position by very little.
            if (crowd[i]->nextPosition() != byHand[f][i]) ++differing;
            if (f > 0) moved += glm::length(byHand[f][i] - byHand[f - 1][i]);
        }
    }
    EXPECT_EQ(differing, 0);
    // Guards against two crowds that agree by standing still. Over 48 agents, 100 units come to a
    // little more than 2 each.
    EXPECT_GT(moved, 100.0f) << "the crowd walks";
}

// The obstacle stands in the strip below the hole, and each query must see its present settings:
// the loop is not stepped between changing them and asking for a path.
TEST_F(NavFixture, PathsGoRoundCarvingObstacles) {
    auto npc = SceneObject::Create("npc");
    npc->transform().setPosition({5, 0, 1});
    auto obstacle = npc->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacle::Shape::Box;
    obstacle->size = {1, 1, 1};
    obstacle->carving = true;
    struct Case {
        const char* name;
        glm::vec3 from, to;
        float clearance;
        NavMeshPathStatus status;
        std::vector<glm::vec3> corners;  // empty: only checked to keep clear
    };
    // The box of size 1 around (5,1) covers x from 4.5 to 5.5 and z from 0.5 to 1.5. From z = 1.2
    // its upper side is 0.3 away and its lower one 0.7, so the route turns at z = 1.5. A clearance
    // of 0.3 grows the half width to 0.8, and z = 1.8 still fits below the hole's edge at 2.
    const Case cases[] = {
        {"a leg that misses it", {1, 0, 3}, {3, 0, 3}, 0.0f, NavMeshPathStatus::PathComplete, {{1, 0, 3}, {3, 0, 3}}},
        {"round its nearer corners", {1, 0, 1.2f}, {9, 0, 1.2f}, 0.0f, NavMeshPathStatus::PathComplete,
         {{1, 0, 1.2f}, {4.5f, 0, 1.5f}, {5.5f, 0, 1.5f}, {9, 0, 1.2f}}},
        {"kept an agent's radius away", {1, 0, 1.2f}, {9, 0, 1.2f}, 0.3f, NavMeshPathStatus::PathComplete, {}},
        {"an end inside it moves to its edge", {1, 0, 1}, {5, 0, 1}, 0.0f, NavMeshPathStatus::PathComplete,
         {{1, 0, 1}, {4.5f, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::kAllAreas, path, c.clearance));
        EXPECT_EQ(path.status, c.status);
        if (!c.corners.empty()) {
            ASSERT_EQ(path.corners.size(), c.corners.size());
            for (size_t i = 0; i < c.corners.size(); ++i)
                EXPECT_NEAR(glm::length(path.corners[i] - c.corners[i]), 0.0f, 0.01f) << "corner " << i;
        }
        // No leg passes through the grown footprint.
        const float half = 0.5f + c.clearance;
        for (size_t i = 1; i < path.corners.size(); ++i)
            for (int k = 1; k < 20; ++k) {
                // Samples 19 inner points of the leg. The 0.01 taken off the half width lets a leg
                // run along the footprint's edge without counting as inside.
                const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], static_cast<float>(k) / 20.0f);
                EXPECT_FALSE(std::abs(p.x - 5.0f) < half - 0.01f && std::abs(p.z - 1.0f) < half - 0.01f)
                    << "leg " << i << " at " << p.x << "," << p.z;
            }
    }
    // Across the whole strip below the hole there is no way round it: the path stops in front.
    obstacle->size = {1, 1, 5};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 1}, NavMesh::kAllAreas, path));
    // With a depth of 5 the footprint reaches from z = -1.5 to 3.5, over the whole strip from 0 to
    // 2. The expected path is partial and has two corners, the last on the box's front face at x =
    // 4.5.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.back().x, 4.5f, 0.01f);
    // Switched off, it carves nothing.
    obstacle->carving = false;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1.2f}, {9, 0, 1.2f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavFixture, ASurfaceComponentAddsItsPolygonsWhileActive) {
    // Takes away the fixture's own ring, so that the counts below start from 0 and come from the
    // components alone.
    NavMesh::RemoveAllNavMeshData();
    auto data = std::make_shared<NavMeshData>(RingWithIsland());
    auto field = SceneObject::Create("field");
    // Switched off before the component is added, so its data can be set before it becomes active.
    // Registration then happens on activation, with the polygons already in place.
    field->SetActive(false);
    field->AddComponent<NavMeshSurface>()->data = data;
    EXPECT_EQ(NavMesh::surfaceCount(), 0);
    field->SetActive(true);
    EXPECT_EQ(NavMesh::surfaceCount(), 1);
    auto copy = Instantiate(field);
    // The copy of an active object registers a surface of its own, next to the one it was copied
    // from.
    EXPECT_EQ(NavMesh::surfaceCount(), 2);
    // Two ways to take a surface back are checked together: switching its object off and
    // destroying it. Either one failing would leave the count above 0.
    field->SetActive(false);
    DestroyImmediate(copy);
    EXPECT_EQ(NavMesh::surfaceCount(), 0);
}
