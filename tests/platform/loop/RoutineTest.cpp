/*
 * Checks coroutine routines run by a RoutineRunner on the frame loop. Start runs a routine at once
 * up to its first unfinished wait; later frames resume it after the Update hooks and before
 * LateUpdate, until it ends, is stopped or throws. Routines can await waits or other routines, and
 * an exception passes from the inner to the awaiting one before it reaches the error handler. The
 * tests see this through a Log of lines, FrameGuard flags that show when a coroutine frame is
 * destroyed, and the handler's recorded messages. The loop and the error handler are shared state,
 * set up by the fixture.
 */
#include "platform/loop/Routine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/loop/RecordedErrors.h"
#include "support/TestEnvironment.h"

using namespace Platform;

namespace {

// Records what routines do, and which of their frames have been destroyed.
struct Log {
    std::vector<std::string> lines;
    void operator()(std::string line) { lines.push_back(std::move(line)); }
};

// Sets a flag when the frame that holds it is destroyed.
struct FrameGuard {
    explicit FrameGuard(bool& destroyed) : _destroyed(destroyed) {}
    ~FrameGuard() { _destroyed = true; }
    // The flag must outlive the coroutine frame that holds the guard, since the destructor writes
    // to it.
    bool& _destroyed;
};

class RoutineFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // With 0.1 s frames, the expected length of a timed wait can be given as a frame count. A
        // test that resets the loop and measures time has to set this again.
        Loop::Instance().setFrameSeconds(0.1);
    }
    VoranthTest::RecordedErrors recorded{&RoutineRunner::SetErrorHandler};
    // Alias into the recorder, so clearing errors clears the recorder's own list.
    std::vector<std::string>& errors = recorded.messages;

    // Frame in which `routine` (started now) has ended, or -1 if not within `limit` frames.
    int64_t FrameOfEnd(RoutineRunner& runner, Routine routine, int limit = 50) {
        // A routine that ends inside Start needs no step at all, so the result is then the current
        // frame count, 0 on a fresh loop.
        auto handle = runner.Start(routine);
        for (int i = 0; i < limit && runner.IsRunning(handle); ++i) Loop::Instance().Step();
        // This is the loop's total count, not the frames since Start, so a caller that compares it
        // resets the loop first.
        return runner.IsRunning(handle) ? -1 : Loop::Instance().frameCount();
    }
};

// wait and name are taken by value so that they live in the coroutine frame across the suspension;
// a reference to a caller's temporary would dangle. log is a reference and must outlive the
// routine.
Routine Await(RoutineWait wait, Log& log, std::string name) {
    log(name + " begin");
    co_await std::move(wait);
    log(name + " end");
}

}  // namespace

TEST_F(RoutineFixture, StartRunsToTheFirstWaitThenResumesInTheRoutinesPhase) {
    auto& loop = Loop::Instance();
    Log log;
    RoutineRunner runner;
    auto update = loop.AddHook(Phase::Update, [&] { log("update"); });
    auto late = loop.AddHook(Phase::LateUpdate, [&] { log("late"); });
    auto handle = runner.Start(Await(NextFrame(), log, "r"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"r begin"}));
    EXPECT_TRUE(handle);
    EXPECT_TRUE(runner.IsRunning(handle));
    loop.Step();
    // "r end" falls between "update" and "late", which pins the point in the frame where routines
    // resume.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"r begin", "update", "r end", "late"}));
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RoutineFixture, StartedDuringAFrameWaitsForTheNextFrame) {
    auto& loop = Loop::Instance();
    Log log;
    RoutineRunner runner;
    auto update = loop.AddHook(Phase::Update, [&] {
        // The count is already 1 while the first frame's hooks run, so the routine is started
        // once, in the middle of that frame.
        if (loop.frameCount() == 1) runner.Start(Await(NextFrame(), log, "n"));
    });
    loop.Step();
    // Routines resume later in this same frame, but one that has just begun to wait for the next
    // frame must not be resumed yet.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"n begin"}));
    loop.Step();
    EXPECT_EQ(log.lines.back(), "n end");
}

TEST_F(RoutineFixture, TimedWaitsEndOnTheirClock) {
    struct Case {
        const char* name;
        std::function<RoutineWait()> wait;
        float timeScale;
        int64_t endFrame;  // -1: never within the limit
    };
    // Frames are 0.1 s long, so 0.25 s ends in frame 3; at half speed a frame adds 0.05 s and it
    // takes 5. The 0.3 s row must also end in frame 3, so rounding may not cost a frame. At time
    // scale 0 a scaled wait outlasts the 50 frame limit and gives -1, while real-time waits ignore
    // the scale.
    const std::vector<Case> cases = {
        {"next frame", [] { return NextFrame(); }, 1.0f, 1},
        {"scaled seconds", [] { return WaitForSeconds(0.25); }, 1.0f, 3},
        {"scaled seconds, exact frame boundary", [] { return WaitForSeconds(0.3); }, 1.0f, 3},
        {"zero seconds still waits a frame", [] { return WaitForSeconds(0.0); }, 1.0f, 1},
        {"negative seconds wait as zero", [] { return WaitForSeconds(-2.0); }, 1.0f, 1},
        {"NaN seconds wait as zero", [] { return WaitForSecondsRealtime(std::nan("")); }, 1.0f, 1},
        {"scaled seconds at half speed", [] { return WaitForSeconds(0.25); }, 0.5f, 5},
        {"scaled seconds at time scale 0", [] { return WaitForSeconds(0.25); }, 0.0f, -1},
        {"real-time seconds at time scale 0", [] { return WaitForSecondsRealtime(0.25); }, 0.0f, 3},
        {"real-time seconds at double speed", [] { return WaitForSecondsRealtime(0.25); }, 2.0f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the frame count back to 0 so that it can be compared with endFrame; the frame
        // length and time scale are then set on the new loop.
        Loop::Reset();
        Loop::Instance().setFrameSeconds(0.1);
        Loop::Instance().setTimeScale(c.timeScale);
        RoutineRunner runner;
        Log log;
        EXPECT_EQ(FrameOfEnd(runner, Await(c.wait(), log, "w")), c.endFrame);
    }
}

TEST_F(RoutineFixture, ConditionWaitsGoOnAtOnceOrInTheFrameAfterTheConditionTurns) {
    auto& loop = Loop::Instance();
    struct Case {
        const char* name;
        bool until;
        bool holdsAtStart;
    };
    for (const Case& c : {Case{"until, already true", true, true}, Case{"until, turns true", true, false},
                          Case{"while, already false", false, false}, Case{"while, turns false", false, true}}) {
        SCOPED_TRACE(c.name);
        bool flag = c.holdsAtStart;
        // An until wait is over when its condition is true, a while wait when it is false, so the
        // wait is already over when both flags agree.
        bool goOnAtOnce = c.until == c.holdsAtStart;
        RoutineRunner runner;
        Log log;
        // flag is captured by reference, so flipping it further down is seen by the test in the
        // next frame.
        auto wait = c.until ? WaitUntil([&] { return flag; }) : WaitWhile([&] { return flag; });
        auto handle = runner.Start(Await(std::move(wait), log, "c"));
        EXPECT_EQ(runner.IsRunning(handle), !goOnAtOnce);
        if (goOnAtOnce) continue;
        // Three frames with an unchanged condition must not end the wait.
        loop.Step(3);
        EXPECT_TRUE(runner.IsRunning(handle));
        flag = !flag;
        loop.Step();
        EXPECT_FALSE(runner.IsRunning(handle));
    }
}

TEST_F(RoutineFixture, ConditionIsTestedOncePerFrame) {
    auto& loop = Loop::Instance();
    int tests = 0;
    RoutineRunner runner;
    Log log;
    // The condition counts its own calls: one inside Start, then one for each of the two frames, 3
    // in all. It would first hold on the fifth call, so the routine is still waiting at the end.
    runner.Start(Await(WaitUntil([&] { return ++tests > 4; }), log, "c"));
    EXPECT_EQ(tests, 1);
    loop.Step(2);
    EXPECT_EQ(tests, 3);
}

namespace {

Routine Inner(Log& log, int frames, bool& destroyed) {
    FrameGuard guard(destroyed);
    log("inner begin");
    // With frames at 0 the body never suspends and ends in the same call that began it.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log("inner end");
}

Routine Outer(Log& log, Routine inner) {
    log("outer begin");
    co_await inner;
    log("outer after inner");
    co_await inner;  // already finished: goes on at once
    // An empty Routine counts as finished, so awaiting it does not suspend.
    co_await Routine();
    log("outer end");
}

}  // namespace

TEST_F(RoutineFixture, NestedRoutineRunsAtOnceAndTheOuterGoesOnWhenItEnds) {
    struct Case {
        const char* name;
        int innerFrames;
        int64_t endFrame;
    };
    // With no inner waits the whole chain ends inside Start, in frame 0. With two it ends in frame
    // 2, so handing control back to the outer routine costs no extra frame.
    for (const Case& c : {Case{"inner ends without waiting", 0, 0}, Case{"inner spans two frames", 2, 2}}) {
        SCOPED_TRACE(c.name);
        Loop::Reset();
        Log log;
        bool innerDestroyed = false;
        RoutineRunner runner;
        EXPECT_EQ(FrameOfEnd(runner, Outer(log, Inner(log, c.innerFrames, innerDestroyed))), c.endFrame);
        EXPECT_EQ(log.lines, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer after inner",
                                                       "outer end"}));
        EXPECT_TRUE(innerDestroyed);
    }
}

TEST_F(RoutineFixture, FinishedStepsRunOnceWhenAwaitedAgain) {
    Log log;
    bool destroyed = false;
    Routine step = Inner(log, 1, destroyed);
    RoutineRunner runner;
    // Coroutine lambdas in these tests capture nothing and take their data as parameters.
    // Parameters are kept in the coroutine frame, while captures stay in the closure object, which
    // may be gone when the body resumes.
    auto twice = [](Routine s) -> Routine {
        co_await s;
        co_await s;
    };
    FrameOfEnd(runner, twice(step));
    EXPECT_TRUE(step.done());
    // step is done by now, so two more awaits go straight through and the log still holds a single
    // begin and end.
    FrameOfEnd(runner, twice(step));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"inner begin", "inner end"}));
}

TEST_F(RoutineFixture, AwaitingARoutineThatRunsElsewhereWaitsForItsEnd) {
    auto& loop = Loop::Instance();
    Log log;
    bool destroyed = false;
    RoutineRunner other;
    RoutineRunner runner;
    Routine shared = Inner(log, 3, destroyed);
    other.Start(shared);
    auto waiter = [](Routine s, Log& log) -> Routine {
        co_await s;
        log("waiter end");
    };
    // shared already runs on the other runner, so the waiter must not begin it a second time; it
    // only waits for the end.
    auto handle = runner.Start(waiter(shared, log));
    loop.Step(2);
    EXPECT_TRUE(runner.IsRunning(handle));
    // The third frame ends the inner routine, and the waiter goes on within that same frame.
    loop.Step();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"inner begin", "inner end", "waiter end"}));
    EXPECT_FALSE(runner.IsRunning(handle));

    // A routine stopped elsewhere counts as ended for whoever waits on it.
    Routine stopped = Inner(log, 10, destroyed);
    auto stoppedHandle = other.Start(stopped);
    handle = runner.Start(waiter(stopped, log));
    // The waiter would hang if only a normal end woke it, because a stopped routine never reaches
    // its last line.
    other.Stop(stoppedHandle);
    loop.Step();
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RoutineFixture, StartIgnoresEmptyFinishedAndRunningRoutines) {
    Log log;
    bool destroyed = false;
    RoutineRunner runner;
    EXPECT_FALSE(runner.Start(Routine()));
    Routine running = Inner(log, 5, destroyed);
    auto first = runner.Start(running);
    // A routine that is already running gets an empty handle, and the single "inner begin" below
    // shows that the body was not entered again.
    EXPECT_FALSE(runner.Start(running));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"inner begin"}));
    runner.Stop(first);
    // Stopping counts as finishing, so the routine cannot be started anew.
    EXPECT_FALSE(runner.Start(running));
}

TEST_F(RoutineFixture, StoppingEndsTheRoutineAndEverythingItRunsNested) {
    auto& loop = Loop::Instance();
    Log log;
    struct Case {
        const char* name;
        std::function<void(RoutineRunner&, const RoutineHandle&, const Routine&)> stop;
    };
    // Three ways to stop, with the same result expected from each: the outer routine and the one
    // it awaits are both ended.
    const std::vector<Case> cases = {
        {"by handle", [](RoutineRunner& r, const RoutineHandle& h, const Routine&) { r.Stop(h); }},
        {"by routine", [](RoutineRunner& r, const RoutineHandle&, const Routine& routine) { r.Stop(routine); }},
        {"all", [](RoutineRunner& r, const RoutineHandle&, const Routine&) { r.StopAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool innerDestroyed = false;
        bool outerDestroyed = false;
        RoutineRunner runner;
        Routine inner = Inner(log, 10, innerDestroyed);
        auto outerFn = [](Routine inner, bool& destroyed) -> Routine {
            FrameGuard guard(destroyed);
            co_await inner;
        };
        Routine outer = outerFn(inner, outerDestroyed);
        auto handle = runner.Start(outer);
        loop.Step();
        c.stop(runner, handle, outer);
        EXPECT_FALSE(runner.IsRunning(handle));
        // inner and outer are still held by locals here, so stopping has to destroy the coroutine
        // frames itself and not leave that to the last Routine object.
        EXPECT_TRUE(innerDestroyed);
        EXPECT_TRUE(outerDestroyed);
        EXPECT_TRUE(inner.done());
        EXPECT_TRUE(outer.done());
    }
}

TEST_F(RoutineFixture, StopOnlyTouchesItsOwnRunnersRoutines) {
    auto& loop = Loop::Instance();
    Log log;
    bool destroyed = false;
    RoutineRunner a;
    RoutineRunner b;
    Routine routine = Inner(log, 3, destroyed);
    auto handle = a.Start(routine);
    // The handle and the routine belong to a, so none of these three calls on b may have an
    // effect; the routine still ends after its three frames.
    b.Stop(handle);
    b.Stop(routine);
    b.StopAll();
    EXPECT_FALSE(b.IsRunning(handle));
    EXPECT_TRUE(a.IsRunning(handle));
    loop.Step(3);
    EXPECT_FALSE(a.IsRunning(handle));
    EXPECT_EQ(log.lines.back(), "inner end");
}

TEST_F(RoutineFixture, DestroyingTheRunnerDestroysItsRoutines) {
    auto& loop = Loop::Instance();
    Log log;
    bool innerDestroyed = false;
    bool startedDestroyed = false;
    // Kept by the test beyond the runner's life, whereas the second routine is passed to Start as
    // a temporary. Both frames must go with the runner.
    Routine kept = Inner(log, 5, innerDestroyed);
    {
        RoutineRunner runner;
        runner.Start(kept);
        runner.Start(Inner(log, 5, startedDestroyed));
    }
    EXPECT_TRUE(innerDestroyed);
    EXPECT_TRUE(startedDestroyed);
    EXPECT_TRUE(kept.done());
    // Six frames would be enough for the five waits, so a routine that had survived would log
    // "inner end".
    loop.Step(6);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"inner begin", "inner begin"}));
}

TEST_F(RoutineFixture, ARoutineMayStopItselfOthersOrItsRunner) {
    auto& loop = Loop::Instance();
    struct Case {
        const char* name;
        int action;  // 0 stop self, 1 stop all, 2 destroy the runner
    };
    for (const Case& c : {Case{"stops itself", 0}, Case{"stops all", 1}, Case{"destroys its runner", 2}}) {
        SCOPED_TRACE(c.name);
        Log log;
        bool selfDestroyed = false;
        bool otherDestroyed = false;
        // Held by pointer so that the routine can destroy the runner from inside its own body.
        auto runner = std::make_unique<RoutineRunner>();
        Routine other = Inner(log, 10, otherDestroyed);
        runner->Start(other);
        RoutineHandle self;
        // self is passed by reference because it gets its value only when Start returns, after the
        // body has already begun.
        auto body = [](std::unique_ptr<RoutineRunner>& runner, RoutineHandle& self, int action, Log& log,
                       bool& destroyed) -> Routine {
            FrameGuard guard(destroyed);
            // Start returns at this wait, so by the time the body resumes self holds the routine's
            // own handle.
            co_await NextFrame();
            // A coroutine frame cannot be destroyed while its body is executing, so the stop takes
            // effect at the next wait: "after stop" is logged, "never" is not.
            if (action == 0) runner->Stop(self);
            if (action == 1) runner->StopAll();
            if (action == 2) runner.reset();
            log("after stop");  // runs on to the next wait
            co_await NextFrame();
            log("never");
        };
        self = runner->Start(body(runner, self, c.action, log, selfDestroyed));
        loop.Step();
        EXPECT_TRUE(selfDestroyed);
        // Stopping only itself leaves the other routine alone; stopping all or destroying the
        // runner takes it down too.
        EXPECT_EQ(otherDestroyed, c.action != 0);
        // Null after action 2, where the routine has reset the pointer.
        if (runner) {
            EXPECT_FALSE(runner->IsRunning(self));
        }
        loop.Step(2);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "never"), 0);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "after stop"), 1);
    }
}

TEST_F(RoutineFixture, ARoutineMayDestroyItsRunnerWhileStartedSynchronously) {
    auto runner = std::make_unique<RoutineRunner>();
    bool destroyed = false;
    auto body = [](std::unique_ptr<RoutineRunner>& runner, bool& destroyed) -> Routine {
        FrameGuard guard(destroyed);
        // Here the runner goes while its own Start call is still on the stack, so Start may not
        // touch the runner's members once the body hands back control.
        runner.reset();
        co_await NextFrame();
    };
    runner->Start(body(runner, destroyed));
    EXPECT_FALSE(runner);
    EXPECT_TRUE(destroyed);
    // Further frames would reach the destroyed runner if it had left a hook in the loop.
    Loop::Instance().Step(2);
}

namespace {

// As a coroutine it throws when its body runs, not when it is called. With frames at 0 that
// happens inside Start.
Routine Throws(int frames, bool& destroyed) {
    FrameGuard guard(destroyed);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("broken step");
}

}  // namespace

TEST_F(RoutineFixture, AnExceptionEndsTheRoutineAndGoesToTheHandler) {
    auto& loop = Loop::Instance();
    for (int frames : {0, 2}) {
        SCOPED_TRACE(frames);
        errors.clear();
        Log log;
        bool destroyed = false;
        bool otherDestroyed = false;
        RoutineRunner runner;
        auto other = runner.Start(Inner(log, 5, otherDestroyed));
        auto handle = runner.Start(Throws(frames, destroyed));
        // Step(0) for the first case: the exception must already have been reported by Start.
        loop.Step(frames);
        EXPECT_FALSE(runner.IsRunning(handle));
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(errors, (std::vector<std::string>{"broken step"}));
        // This one needs five frames and at most two have passed, so it must still be waiting.
        EXPECT_TRUE(runner.IsRunning(other));  // the others go on
    }
}

TEST_F(RoutineFixture, ANestedExceptionReachesTheAwaiterLikeACall) {
    auto& loop = Loop::Instance();
    Log log;
    bool destroyed = false;
    RoutineRunner runner;
    auto catching = [](Log& log, bool& destroyed) -> Routine {
        try {
            co_await Throws(1, destroyed);
        } catch (const std::runtime_error& e) {
            log(std::string("caught ") + e.what());
        }
        // Placed after the handler because C++ does not allow co_await inside a catch block. It
        // shows that a routine that caught an exception can still wait and resume.
        co_await NextFrame();
        log("went on");
    };
    auto passing = [](bool& destroyed) -> Routine {
        co_await Throws(1, destroyed);
    };
    runner.Start(catching(log, destroyed));
    runner.Start(passing(destroyed));
    // Both inner routines throw in the first frame. The first is caught and its awaiter goes on in
    // the second frame; the other passes through its awaiter to the handler.
    loop.Step(3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"caught broken step", "went on"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"broken step"}));  // reported once, by the top
}

TEST_F(RoutineFixture, AThrowingConditionIsAnExceptionWhereTheRoutineWaits) {
    auto& loop = Loop::Instance();
    Log log;
    RoutineRunner runner;
    int tests = 0;
    auto body = [](Log& log, int& tests) -> Routine {
        try {
            co_await WaitUntil([&tests]() -> bool {
                // The first test happens inside Start and returns false; the second, in the first
                // frame, throws at the co_await, inside the try block.
                if (++tests == 2) throw std::runtime_error("condition failed");
                return false;
            });
        } catch (const std::runtime_error& e) {
            log(e.what());
        }
        // Reached in the same frame as the caught exception. Its condition throws on the first
        // test with no try around it, which ends the routine, so a single Step yields both
        // messages.
        co_await WaitWhile([]() -> bool { throw std::runtime_error("uncaught"); });
    };
    auto handle = runner.Start(body(log, tests));
    loop.Step();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"condition failed"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"uncaught"}));
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RoutineFixture, AFailingHandlerDoesNotReachTheLoop) {
    // Takes the place of the fixture's recorder for this test; the recorder's destructor resets
    // the handler afterwards. What the handler throws must not escape from Step.
    RoutineRunner::SetErrorHandler([](std::exception_ptr) { throw std::logic_error("handler failed"); });
    bool destroyed = false;
    RoutineRunner runner;
    runner.Start(Throws(1, destroyed));
    EXPECT_NO_THROW(Loop::Instance().Step(2));
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineFixture, ARoutineNeverStartedIsFreed) {
    bool destroyed = false;
    Log log;
    {
        // Calling the coroutine creates it suspended, so the body has not logged anything yet.
        Routine routine = Inner(log, 1, destroyed);
        EXPECT_FALSE(routine.started());
        EXPECT_FALSE(routine.done());
    }
    EXPECT_TRUE(log.lines.empty());
    // The guard lives in the body, which never began: nothing ran, nothing leaked (ASan).
    EXPECT_FALSE(destroyed);
}

TEST_F(RoutineFixture, ARunnerKeepsWorkingAcrossAResetOfTheLoop) {
    Log log;
    bool destroyed = false;
    RoutineRunner runner;
    runner.Start(Inner(log, 1, destroyed));
    Loop::Reset();
    // The runner was first used with the loop that has just been destroyed. It has to attach
    // itself to the new one, or this routine would never be resumed and would still count as
    // running after the step.
    auto handle = runner.Start(Inner(log, 1, destroyed));
    Loop::Instance().Step();
    EXPECT_FALSE(runner.IsRunning(handle));
}
