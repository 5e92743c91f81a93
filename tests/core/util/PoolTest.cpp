/*
 * Tests a pool that hands out instances of a template and counts an instance as given back once it
 * is inactive. Pools are looked up statically, one per template, and sit as components on one
 * shared host object, so the statics are reset around each test. Idle instances are destroyed by
 * an explicit call or by a periodic trim, which an interval of 0 switches off.
 */
#include "core/util/Pool.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

class PoolTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        Pool::ResetStatics();
        auto templates = SceneObject::Create("Templates");
        footprint = SceneObject::Create("Footprint", templates);
        other = SceneObject::Create("Other", templates);
        // Deactivating the parent keeps the templates out of the running scene while their own
        // active flag stays set, so instances under the host come out active.
        templates->SetActive(false);
    }
    void TearDown() override {
        Pool::ResetStatics();
        VoranthTest::LoopTest::TearDown();
    }
    // Counts living instances rather than list entries, so the result does not depend on whether
    // destroyed ones have already been dropped from the list.
    static int Live(const Pool& pool) {
        int n = 0;
        for (auto& o : pool.pooledObjects()) n += Platform::IsAlive(o) ? 1 : 0;
        return n;
    }
    std::shared_ptr<SceneObject> footprint, other;
};

TEST_F(PoolTest, OnePoolPerTemplateOnASharedHost) {
    auto a = Pool::GetObjectPool(footprint);
    auto again = Pool::GetObjectPool(footprint);
    auto b = Pool::GetObjectPool(other);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, b);
    auto host = Platform::SceneManager::Instance().Find(Pool::kHostName);
    ASSERT_TRUE(host);
    EXPECT_EQ(a->object(), host);
    EXPECT_EQ(b->object(), host);
    EXPECT_EQ(a->Interval(), 1);
}

TEST_F(PoolTest, CapReachedUntilAnInstanceIsGivenBack) {
    auto pool = Pool::GetObjectPool(footprint);
    pool->Interval(0);
    pool->maxCount = pool->prepareCount = 20;
    std::vector<std::shared_ptr<SceneObject>> taken;
    for (int i = 0; i < 20; ++i) taken.push_back(pool->GetInstance());
    for (auto& o : taken) {
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->parent(), pool->object());
    }
    // All 20 instances are active and the cap is 20, so the pool returns null instead of growing.
    EXPECT_EQ(pool->GetInstance(), nullptr);
    taken[7]->SetActive(false);
    // Deactivating is all it takes to give an instance back, and the same object is handed out
    // again.
    EXPECT_EQ(pool->GetInstance(), taken[7]);
    // One destroyed from outside no longer counts towards the cap.
    Platform::DestroyImmediate(taken[3]);
    auto fresh = pool->GetInstance();
    ASSERT_TRUE(fresh);
    // The new instance takes the place of the destroyed one: 19 survivors plus 1 make 20.
    EXPECT_EQ(pool->pooledObjects().size(), 20u);
}

TEST_F(PoolTest, RemoveObjectDestroysOnlyIdleInstances) {
    auto pool = Pool::GetObjectPool(footprint);
    pool->Interval(0);
    std::vector<std::shared_ptr<SceneObject>> taken;
    for (int i = 0; i < 8; ++i) taken.push_back(pool->GetInstance());
    taken[1]->SetActive(false);
    taken[5]->SetActive(false);
    // Of the eight instances just numbers 1 and 5 are idle, so at most those two can go and 8 - 2
    // = 6 remain.
    pool->RemoveObject(5);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(pool->pooledObjects().size(), 6u);
    EXPECT_TRUE(taken[1]->destroyed());
    EXPECT_TRUE(taken[5]->destroyed());
    EXPECT_EQ(Live(*pool), 6);
}

TEST_F(PoolTest, PeriodicTrimFollowsTheInterval) {
    auto pool = Pool::GetObjectPool(footprint);  // trims every second from the start
    for (int i = 0; i < 3; ++i) pool->GetInstance();
    for (auto& o : pool->pooledObjects()) o->SetActive(false);
    // Goes slightly past the one-second interval so that the first trim is due.
    Platform::Loop::Instance().Advance(1.1);
    EXPECT_EQ(Live(*pool), 0);

    pool->Interval(0);
    for (int i = 0; i < 3; ++i) pool->GetInstance();
    for (auto& o : pool->pooledObjects()) o->SetActive(false);
    Platform::Loop::Instance().Advance(5.0);
    EXPECT_EQ(Live(*pool), 3);
    pool->Interval(2);  // trims at once, then every 2 s
    Platform::Loop::Instance().Step();
    EXPECT_EQ(Live(*pool), 0);
}

TEST_F(PoolTest, DestroyingThePoolDestroysItsInstancesAndForgetsALoneHost) {
    auto pool = Pool::GetObjectPool(footprint);
    pool->Interval(0);
    // Placed outside the host's hierarchy, so its destruction has to come from the pool and not
    // from a parent.
    auto instance = pool->GetInstance(footprint->parent());
    auto host = pool->object();
    Platform::DestroyImmediate(pool);
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(instance->destroyed());
    Platform::DestroyImmediate(host);
    // The old host is gone by now, so the lookup must build a new one instead of attaching the
    // pool to a destroyed object.
    auto next = Pool::GetObjectPool(footprint);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->object()->destroyed());
}

}  // namespace
