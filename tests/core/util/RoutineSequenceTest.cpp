/*
 * Tests a sequence that starts inserted steps at offsets from Play, waits until they have ended,
 * then runs appended steps one after another and finally the completion callbacks. Steps and
 * callbacks record named markers with the simulated time, so most results are read as an ordered
 * list of names. Time moves only when a test advances the loop. A sequence ends early, without its
 * completion callbacks, when it is stopped or when its owner is destroyed or deactivated.
 */
#include "core/util/RoutineSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::Loop;
using Platform::Routine;
using Quillmere::Core::Util::RoutineSequence;

struct Event {
    std::string what;
    double at;  // scaled seconds
    bool operator==(const Event&) const = default;
};

class RoutineSequences : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // The delays in these tests are multiples of this frame length, which keeps marker times
        // predictable.
        Loop::Instance().setFrameSeconds(0.1);
        runner = std::make_unique<Platform::RoutineRunner>();
    }
    void TearDown() override {
        // Releases the runner while the loop still exists; a test that has already reset it does
        // no harm.
        runner.reset();
        LoopTest::TearDown();
    }

    // Rounds to tenths because summed frame times drift: three frames of 0.1 add up to
    // 0.30000000000000004, which becomes 0.3 and can be compared exactly.
    void Mark(const std::string& what) { events.push_back({what, std::round(Loop::Instance().time() * 10) / 10}); }
    std::function<void()> Marker(std::string what) {
        return [this, what] { Mark(what); };
    }
    // The name is taken by value because the coroutine outlives the call, and a reference could
    // dangle after the wait. A "+" marks the start and a "-" the end, so a "+" without its "-"
    // shows a step that was cut off.
    Routine Step(std::string name, double seconds) {
        Mark(name + "+");
        co_await Platform::WaitForSeconds(seconds);
        Mark(name + "-");
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.what);
        return names;
    }
    // Gives the time of the first marker with this name, or -1 if there is none.
    double At(const std::string& what) const {
        for (const auto& e : events)
            if (e.what == what) return e.at;
        return -1;
    }

    std::unique_ptr<Platform::RoutineRunner> runner;
    std::vector<Event> events;
};

TEST_F(RoutineSequences, EmptySequenceCompletesWithoutAFrame) {
    RoutineSequence seq(*runner);
    seq.OnCompleted(Marker("done"));
    seq.Play();
    // The loop was not advanced, so the callback must have run inside Play.
    EXPECT_EQ(Names(), (std::vector<std::string>{"done"}));
}

TEST_F(RoutineSequences, InsertedRunTogetherThenAppendedInOrder) {
    RoutineSequence seq(*runner);
    seq.Insert(0.0f, Step("x", 0.2))
        .Insert(0.5f, Step("y", 0.1))
        .Insert(-1.0f, Step("z", 0.1))
        .Append(Step("a", 0.2))
        .AppendCallback(Marker("callback"))
        .Append(Step("b", 0.1))
        .OnCompleted(Marker("done1"))
        .OnCompleted(Marker("done2"));
    seq.Play();
    // Zero and negative positions start at once, inside Play.
    EXPECT_EQ(Names(), (std::vector<std::string>{"x+", "z+"}));
    Loop::Instance().Advance(3.0);

    EXPECT_EQ(Names(), (std::vector<std::string>{"x+", "z+", "z-", "x-", "y+", "y-", "a+", "a-", "callback",
                                                 "b+", "b-", "done1", "done2"}));
    EXPECT_DOUBLE_EQ(At("y+"), 0.5);
    EXPECT_GE(At("a+"), At("y-"));  // only once every inserted step has ended
    // A finished step hands over within the same frame, even with a callback in between, so both
    // markers carry the same time.
    EXPECT_EQ(At("b+"), At("a-"));
    EXPECT_EQ(At("done1"), At("b-"));
}

TEST_F(RoutineSequences, CallbacksAndIntervalsPlaceInEitherKind) {
    RoutineSequence seq(*runner);
    seq.InsertCallback(0.3f, Marker("inserted"))
        .AppendInterval(0.4f)
        .AppendCallback(Marker("after interval"));
    seq.Play();
    Loop::Instance().Advance(2.0);
    ASSERT_EQ(Names(), (std::vector<std::string>{"inserted", "after interval"}));
    EXPECT_DOUBLE_EQ(At("inserted"), 0.3);
    // The tolerance is just over one frame, so gaps of 0.4 and 0.6 s pass as well.
    EXPECT_NEAR(At("after interval") - At("inserted"), 0.5, 0.11);  // a frame to notice, then 0.4 s
}

TEST_F(RoutineSequences, StopDuringADelayRunsNothingMore) {
    RoutineSequence seq(*runner);
    seq.Insert(0.5f, Step("late", 0.1)).Append(Step("a", 0.1)).OnCompleted(Marker("done"));
    seq.Play();
    Loop::Instance().Advance(0.2);
    seq.Stop();
    Loop::Instance().Advance(2.0);
    // At 0.2 s the 0.5 s delay is still running, so not even the start of the inserted step is
    // recorded.
    EXPECT_TRUE(events.empty());

    // Emptied: playing again runs no step and completes at once.
    seq.Play();
    // Stop drops the steps but keeps the completion callback, which is why the marker appears now.
    EXPECT_EQ(Names(), (std::vector<std::string>{"done"}));
}

TEST_F(RoutineSequences, StopDuringAnAppendedStepEndsIt) {
    RoutineSequence seq(*runner);
    seq.Append(Step("a", 1.0)).Append(Step("b", 0.1)).OnCompleted(Marker("done"));
    seq.Play();
    Loop::Instance().Advance(0.3);
    seq.Stop();
    Loop::Instance().Advance(2.0);
    // The step is cut off inside its own wait, and neither the next step nor the completion
    // callback follows.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a+"}));
}

TEST_F(RoutineSequences, ChildSequencesRunAsOneStep) {
    RoutineSequence inner(*runner);
    inner.Insert(0.0f, Step("i1", 0.2)).Append(Step("i2", 0.1)).OnCompleted(Marker("inner done"));
    RoutineSequence outer(*runner);
    // The nested sequence takes one slot: o2 has to wait for both steps of inner and for its
    // completion callback.
    outer.Append(Step("o1", 0.1)).Append(inner).Append(Step("o2", 0.1)).OnCompleted(Marker("outer done"));
    outer.Play();
    Loop::Instance().Advance(3.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"o1+", "o1-", "i1+", "i1-", "i2+", "i2-", "inner done", "o2+",
                                                 "o2-", "outer done"}));
}

TEST_F(RoutineSequences, StoppingTheParentStopsInsertedChildren) {
    RoutineSequence child(*runner);
    child.Insert(0.5f, Step("child step", 0.1)).OnCompleted(Marker("child done"));
    RoutineSequence parent(*runner);
    parent.Insert(0.0f, child).Append(Step("parent step", 0.1)).OnCompleted(Marker("parent done"));
    parent.Play();
    Loop::Instance().Advance(0.2);
    // The child is still waiting for its 0.5 s offset. If the stop did not reach it, its markers
    // would appear during the next advance.
    parent.Stop();
    Loop::Instance().Advance(2.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(RoutineSequences, SecondPlayRunsNoStepBodyAgain) {
    RoutineSequence seq(*runner);
    seq.Insert(0.2f, Step("x", 0.1)).Append(Step("a", 0.1)).OnCompleted(Marker("done"));
    seq.Play();
    Loop::Instance().Advance(2.0);
    ASSERT_EQ(Names(), (std::vector<std::string>{"x+", "x-", "a+", "a-", "done"}));
    events.clear();
    seq.Play();
    Loop::Instance().Advance(0.1);
    EXPECT_TRUE(events.empty());  // the delay is waited again
    Loop::Instance().Advance(1.0);
    // The step coroutines ran to their end in the first Play and cannot start over, so the second
    // Play goes through the delay and completion alone.
    EXPECT_EQ(Names(), (std::vector<std::string>{"done"}));
}

TEST_F(RoutineSequences, DestroyingTheOwnerEndsTheSequence) {
    RoutineSequence seq(*runner);
    seq.Append(Step("a", 1.0)).OnCompleted(Marker("done"));
    seq.Play();
    // Destroys the owner while the step is waiting; the sequence object itself lives on but has
    // nothing left to run it.
    runner.reset();
    Loop::Instance().Advance(2.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a+"}));
}

TEST_F(RoutineSequences, AComponentOwnerStopsItWithItsObject) {
    auto object = Platform::SceneObject::Create("gimmick");
    auto owner = object->AddComponent<Platform::Component>();
    RoutineSequence seq(*owner);
    seq.Insert(0.0f, Step("x", 0.5)).Append(Step("a", 0.1)).OnCompleted(Marker("done"));
    seq.Play();
    Loop::Instance().Advance(0.2);
    object->SetActive(false);
    Loop::Instance().Advance(2.0);
    // Deactivating the object at 0.2 s ends the step before its 0.5 s wait is over, so x- is
    // missing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"x+"}));

    Platform::DestroyImmediate(object);
    // Drops the test's own references, so the sequence has to cope with an owner that no longer
    // exists.
    owner.reset();
    object.reset();
    seq.Stop();  // the owner is gone: nothing to stop, nothing breaks
    // A copy refers to the same vanished owner; playing it records nothing, not even the
    // completion marker.
    RoutineSequence orphan = seq;
    orphan.Play();
    EXPECT_EQ(Names(), (std::vector<std::string>{"x+"}));
}

}  // namespace
