/*
 * Exercises coroutine tasks together with the sources that complete them: completion sources,
 * promises, delays and cancellation tokens. A task runs on the caller's stack up to its first
 * unfinished await, then resumes inside the call that completes what it awaits, provided that call
 * is made on the main thread. Completions and cancellations from other threads are delivered by
 * the next loop step instead. The tests therefore start a task, complete its source, and step the
 * loop only where a clock or another thread is involved.
 */
#include "platform/async/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Delay.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/loop/Loop.h"
#include "platform/loop/RecordedErrors.h"
#include "support/TestEnvironment.h"

using namespace Platform;
using VoranthTest::MessageOf;

namespace {

// Placed as a local in a coroutine, it sets the flag when the coroutine's frame is destroyed,
// which is otherwise invisible from outside. It holds a reference, so the flag has to outlive the
// frame.
struct FrameGuard {
    explicit FrameGuard(bool& destroyed) : _destroyed(destroyed) {}
    ~FrameGuard() { _destroyed = true; }
    bool& _destroyed;
};

class TaskFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Each step moves the clock by 0.1 seconds, which turns delays into predictable frame
        // counts.
        Loop::Instance().setFrameSeconds(0.1);
    }
    VoranthTest::RecordedErrors recorded{&UnhandledError::SetHandler};
    std::vector<std::string>& unhandled = recorded.messages;
};

// The log is a reference kept across the wait, so the caller's vector must live until the
// coroutine finishes. The two entries mark the code before and after the suspension.
Task<int> Twice(Task<int> source, std::vector<std::string>& log) {
    log.push_back("twice begin");
    int v = co_await source;
    log.push_back("twice resumed");
    co_return v * 2;
}

Task<std::string> Describe(Task<int> source, std::vector<std::string>& log) {
    int v = co_await Twice(source, log);
    co_return "value " + std::to_string(v);
}

// The awaited task decides when the failure happens: with a completed one the exception is thrown
// during the call itself, with a pending one only after the gate opens.
Task<void> Throwing(Task<void> before) {
    co_await before;
    throw std::runtime_error("broken");
}

}  // namespace

TEST_F(TaskFixture, RunsAtOnceUntilItWaitsAndGoesOnWhenTheResultArrives) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    auto described = Describe(source.Task(), log);
    EXPECT_EQ(log, (std::vector<std::string>{"twice begin"}));
    EXPECT_FALSE(described.IsCompleted());
    // Asking for a result too early throws instead of blocking; a wait here would hang, because
    // the same thread has to set the result.
    EXPECT_THROW(described.Result(), std::runtime_error);
    // Completion runs through both levels within this call: Twice resumes and returns 42, then
    // Describe builds "value 42". No loop step is needed.
    source.TrySetResult(21);
    EXPECT_EQ(log, (std::vector<std::string>{"twice begin", "twice resumed"}));
    ASSERT_TRUE(described.IsCompletedSuccessfully());
    EXPECT_EQ(described.Result(), "value 42");

    // Awaiting what has completed already does not wait.
    log.clear();
    auto immediate = Describe(Task<int>::FromResult(1), log);
    EXPECT_EQ(immediate.Result(), "value 2");
}

// A failure must look the same to the awaiter whether it was thrown before a wait, thrown after
// one, or set on the source. The awaiter that catches it completes successfully, while the inner
// task stays faulted and rethrows from Result().
TEST_F(TaskFixture, ExceptionsReachTheAwaiterAndFaultTheTask) {
    struct Case {
        const char* name;
        std::function<Task<void>()> make;
        std::function<void()> complete;
    };
    TaskCompletionSource<void> gate;
    const std::vector<Case> cases = {
        {"thrown before any wait", [] { return Throwing(Task<void>::FromResult()); }, [] {}},
        {"thrown after a wait", [&] { return Throwing(gate.Task()); }, [&] { gate.TrySetResult(); }},
        {"set on the source", [&] { return gate.Task(); },
         [&] { gate.TrySetException(std::make_exception_ptr(std::runtime_error("broken"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A source completes only once, so each case needs a fresh one. The case lambdas capture
        // gate by reference and therefore see the replacement.
        gate = TaskCompletionSource<void>();
        std::string caught;
        // The string comes in as a parameter because a lambda's captures live in the lambda
        // object, not in the coroutine frame.
        auto awaiter = [](Task<void> inner, std::string& caught) -> Task<void> {
            try {
                co_await inner;
            } catch (const std::runtime_error& e) {
                caught = e.what();
            }
        };
        auto inner = c.make();
        auto outer = awaiter(inner, caught);
        // Runs after the awaiter has started, so in the last two cases the failure arrives at a
        // suspended coroutine. In the first case inner had already failed.
        c.complete();
        EXPECT_EQ(caught, "broken");
        EXPECT_TRUE(inner.IsFaulted());
        EXPECT_FALSE(inner.IsCanceled());
        EXPECT_THROW(inner.Result(), std::runtime_error);
        EXPECT_TRUE(outer.IsCompletedSuccessfully());
    }
}

TEST_F(TaskFixture, ATaskAwaitsPromises) {
    // The addition applies to the awaited value, so 4 gives 5. A rejected promise throws at the
    // await and faults the task with the same error.
    auto take = [](Promise<int> p) -> Task<int> { co_return co_await p + 1; };
    Promise<int> later;
    auto fromLater = take(later);
    auto fromRejected = take(Promise<int>::Rejected(std::make_exception_ptr(std::runtime_error("no"))));
    later.Resolve(4);
    EXPECT_EQ(fromLater.Result(), 5);
    EXPECT_TRUE(fromRejected.IsFaulted());
    EXPECT_EQ(MessageOf(fromRejected.Exception()), "no");
    EXPECT_EQ(Task<int>::FromResult(3).AsPromise().Value(), 3);
}

// Both awaiters must be resumed by the single completion; awaiting does not use up the result.
TEST_F(TaskFixture, SeveralTasksMayAwaitOneTask) {
    TaskCompletionSource<int> source;
    auto plusOne = [](Task<int> t) -> Task<int> { co_return co_await t + 1; };
    auto a = plusOne(source.Task());
    auto b = plusOne(source.Task());
    source.TrySetResult(1);
    EXPECT_EQ(a.Result(), 2);
    EXPECT_EQ(b.Result(), 2);
}

// The Try calls report a lost race by returning false, while SetResult throws. The first value, 1,
// survives all of them.
TEST_F(TaskFixture, CompletionSourceCompletesOnce) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(3), std::runtime_error);
    EXPECT_EQ(source.Task().Result(), 1);
}

TEST_F(TaskFixture, CompletedFromAnotherThreadTheAwaiterResumesOnTheMainThread) {
    TaskCompletionSource<std::string> source;
    std::thread::id resumedOn;
    auto waiter = [](Task<std::string> t, std::thread::id& on) -> Task<std::string> {
        auto v = co_await t;
        on = std::this_thread::get_id();
        co_return v;
    };
    auto task = waiter(source.Task(), resumedOn);
    std::thread worker([&] { source.TrySetResult("from the socket"); });
    worker.join();
    // The worker has finished, yet the task stays incomplete until the main thread steps the loop.
    EXPECT_FALSE(task.IsCompleted());
    Loop::Instance().Step();
    EXPECT_EQ(task.Result(), "from the socket");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskFixture, DelayCompletesOnTheLoopClock) {
    struct Case {
        const char* name;
        double seconds;
        bool realtime;
        float timeScale;
        int64_t endFrame;  // -1: not within the limit
    };
    // A delay ends on the first frame whose elapsed time reaches it. At 0.1 seconds a frame, 0.25
    // is passed on frame 3 (0.3); at half speed a frame counts 0.05, so it takes 5. At time scale
    // 0 the scaled delay makes no progress, while the real-time one still ends on frame 3.
    for (const Case& c : {Case{"scaled", 0.25, false, 1.0f, 3}, Case{"zero waits a frame", 0.0, false, 1.0f, 1},
                          Case{"scaled at time scale 0", 0.25, false, 0.0f, -1},
                          Case{"real time at time scale 0", 0.25, true, 0.0f, 3},
                          Case{"scaled at half speed", 0.25, false, 0.5f, 5}}) {
        SCOPED_TRACE(c.name);
        // Starts the frame count afresh for each case. The loop must be fetched again and
        // reconfigured afterwards, since SetUp configured the earlier one.
        Loop::Reset();
        auto& loop = Loop::Instance();
        loop.setFrameSeconds(0.1);
        loop.setTimeScale(c.timeScale);
        auto delay = Delay(c.seconds, {}, c.realtime);
        // Twenty frames bound the wait, so the delay that never advances ends the loop and reports
        // -1.
        for (int i = 0; i < 20 && !delay.IsCompleted(); ++i) loop.Step();
        EXPECT_EQ(delay.IsCompleted() ? loop.frameCount() : -1, c.endFrame);
        if (delay.IsCompleted()) {
            EXPECT_TRUE(delay.IsCompletedSuccessfully());
        }
    }
}

// Cancellation reaches an await as OperationCanceledException. A task that catches it completes
// normally; one that lets it pass ends as canceled, which is kept apart from faulted.
TEST_F(TaskFixture, CancellingADelayCancelsTheAwaitingTask) {
    auto& loop = Loop::Instance();
    for (bool cancelFirst : {true, false}) {
        SCOPED_TRACE(cancelFirst ? "cancelled before the delay" : "cancelled while waiting");
        CancellationTokenSource cts;
        if (cancelFirst) cts.Cancel();
        bool sawCancel = false;
        auto catching = [](CancellationToken token, bool& saw) -> Task<void> {
            try {
                co_await Delay(10, token);
            } catch (const OperationCanceledException&) {
                saw = true;
            }
        };
        auto passing = [](CancellationToken token) -> Task<void> { co_await Delay(10, token); };
        auto a = catching(cts.Token(), sawCancel);
        auto b = passing(cts.Token());
        loop.Step();
        // The checks follow without another step, so cancelling has to resume both tasks within
        // this call. The 10 second delays would need about 100 frames to end by themselves.
        if (!cancelFirst) cts.Cancel();
        EXPECT_TRUE(sawCancel);
        EXPECT_TRUE(a.IsCompletedSuccessfully());
        EXPECT_TRUE(b.IsCanceled());
        EXPECT_FALSE(b.IsFaulted());
        EXPECT_THROW(b.Result(), OperationCanceledException);
    }
}

// Both throwing tasks share one gate. The failure without a handler goes to UnhandledError, the
// other only to its own handler, and the cancellation is reported nowhere.
TEST_F(TaskFixture, ForgetReportsFailuresButNotCancellation) {
    TaskCompletionSource<void> failing;
    TaskCompletionSource<void> cancelled;
    std::vector<std::string> handled;
    Throwing(failing.Task()).Forget();
    Throwing(failing.Task()).Forget([&](std::exception_ptr e) { handled.push_back(MessageOf(e)); });
    cancelled.Task().Forget();
    failing.TrySetResult();
    cancelled.TrySetCanceled();
    EXPECT_EQ(unhandled, (std::vector<std::string>{"broken"}));
    EXPECT_EQ(handled, (std::vector<std::string>{"broken"}));
}

// A throwing callback must not keep the later ones from running; its error goes to UnhandledError.
// Discarding a registration leaves the callback in place, so removal takes an explicit Dispose,
// which may be repeated. The second Cancel runs nothing again.
TEST_F(TaskFixture, CancellationCallbacksRunOnceInOrder) {
    CancellationTokenSource cts;
    auto token = cts.Token();
    std::vector<std::string> seen;
    token.Register([&] { seen.push_back("first"); });
    auto removed = token.Register([&] { seen.push_back("removed"); });
    token.Register([&] {
        seen.push_back("throws");
        throw std::runtime_error("callback broke");
    });
    token.Register([&] { seen.push_back("last"); });
    removed.Dispose();
    removed.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "throws", "last"}));
    EXPECT_EQ(unhandled, (std::vector<std::string>{"callback broke"}));
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    token.Register([&] { seen.push_back("after"); });  // already cancelled: at once
    EXPECT_EQ(seen.back(), "after");

    // A default token has no source behind it, so its callback can never be called.
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    none.Register([&] { seen.push_back("never"); });
    EXPECT_EQ(seen.back(), "after");
}

TEST_F(TaskFixture, CancelFromAnotherThreadRunsTheCallbacksOnTheMainThread) {
    CancellationTokenSource cts;
    std::thread::id ranOn;
    cts.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    std::thread worker([&] { cts.Cancel(); });
    worker.join();
    EXPECT_TRUE(cts.Token().IsCancellationRequested());
    // A default thread id stands for no thread, which shows the callback has not run although the
    // request is already visible through the token.
    EXPECT_EQ(ranOn, std::thread::id());
    Loop::Instance().Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(TaskFixture, TasksThatNeverCompleteAreFreedWithTheLoop) {
    bool awaitingSource = false;
    bool awaitingDelay = false;
    bool awaitingTask = false;
    {
        // These lambdas capture nothing, so their coroutines may outlive the lambda objects, which
        // vanish at the end of this block. The flags are declared outside it for the same reason.
        auto onSource = [](bool& destroyed) -> Task<void> {
            FrameGuard guard(destroyed);
            // The source lives in the very frame that waits on it, so nothing outside can ever
            // complete it.
            TaskCompletionSource<void> never;
            co_await never.Task();
        };
        auto onDelay = [](bool& destroyed) -> Task<void> {
            FrameGuard guard(destroyed);
            co_await Delay(1000);
        };
        auto onTask = [](Task<void> inner, bool& destroyed) -> Task<void> {
            FrameGuard guard(destroyed);
            co_await inner;
        };
        onTask(onSource(awaitingSource), awaitingTask).Forget();
        onDelay(awaitingDelay).Forget();
    }
    Loop::Instance().Step(3);
    // Forgetting the tasks must not destroy suspended frames while the loop lives; Reset is what
    // releases them, including the one nested behind another task.
    EXPECT_FALSE(awaitingSource || awaitingDelay || awaitingTask);
    Loop::Reset();
    EXPECT_TRUE(awaitingSource);
    EXPECT_TRUE(awaitingDelay);
    EXPECT_TRUE(awaitingTask);
}
