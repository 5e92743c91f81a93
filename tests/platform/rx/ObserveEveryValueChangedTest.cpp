/*
 * Watches a value by polling it once per frame and checks which values reach the subscriber and
 * when. The current value arrives during Subscribe itself; later ones need a loop step and a
 * difference from the last value seen. A watch ends when its subscription is disposed or, if it
 * was given a weak target, when that target dies.
 */
#include "platform/rx/ObserveEveryValueChanged.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

using namespace Platform;

class ValueChangeFixture : public VoranthTest::LoopTest {};

TEST_F(ValueChangeFixture, DeliversTheFirstValueThenEachFrameThatChangedIt) {
    int value = 1;
    std::vector<int> seen;
    auto s = ObserveEveryValueChanged([&] { return value; }).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{1});
    value = 2;
    value = 3;  // changes within one frame show as one
    Loop::Instance().Step();
    Loop::Instance().Step();  // unchanged: nothing
    value = 4;
    Loop::Instance().Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
    s.Dispose();
    value = 5;
    Loop::Instance().Step();
    EXPECT_EQ(seen.back(), 4);
}

TEST_F(ValueChangeFixture, SeesWhatTheUpdateOfTheSameFrameWrote) {
    glm::vec3 position(0.0f);
    auto mover = Loop::Instance().AddHook(Phase::Update, [&] { position.x += 1.0f; });
    std::vector<std::int64_t> frames;
    auto s = ObserveEveryValueChanged([&] { return position; }).Subscribe([&](const glm::vec3&) {
        frames.push_back(Loop::Instance().frameCount());
    });
    Loop::Instance().Step(2);
    // Frame 0 is the delivery on subscribing. The others show that the poll runs after Update:
    // polling before it would miss the first move until the next frame and give {0, 2}.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(ValueChangeFixture, CompletesWhenTheTargetIsGone) {
    struct Pointer {
        int x = 0;
    };
    auto target = std::make_shared<Pointer>();
    std::vector<int> seen;
    bool completed = false;
    // The weak pointer keeps the watch from prolonging the target's life.
    ObserveEveryValueChanged(std::weak_ptr<Pointer>(target), [](Pointer& p) { return p.x; })
        .Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; })
        .Release();  // lives as long as the target
    target->x = 7;
    Loop::Instance().Step();
    // This drops the last owner; the next poll then completes the stream without delivering
    // another value.
    target.reset();
    Loop::Instance().Step();
    EXPECT_EQ(seen, (std::vector<int>{0, 7}));
    EXPECT_TRUE(completed);

    bool completedAtOnce = false;
    // With a target already gone, completion comes inside Subscribe, with no frame needed and no
    // value sent.
    auto gone = ObserveEveryValueChanged(std::weak_ptr<Pointer>(), [](Pointer& p) { return p.x; })
                    .Subscribe([&](int v) { seen.push_back(v); }, [&] { completedAtOnce = true; });
    EXPECT_TRUE(completedAtOnce);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ValueChangeFixture, DisposingFromTheCallbackStopsTheWatch) {
    int value = 0;
    int calls = 0;
    // Declared before the subscription so the callback can refer to it. The first call, with 0,
    // comes before the assignment and leaves it alone.
    Disposable s;
    s = ObserveEveryValueChanged([&] { return value; }).Subscribe([&](int v) {
        ++calls;
        if (v == 1) s.Dispose();
    });
    value = 1;
    Loop::Instance().Step();
    value = 2;
    Loop::Instance().Step();
    // The two calls are for 0 and 1; the change to 2 comes after the watch was disposed.
    EXPECT_EQ(calls, 2);
}
