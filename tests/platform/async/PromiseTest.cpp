/*
 * Pins down how promises settle and how handlers chained to them run. On the main thread a handler
 * runs inside the Resolve or Reject call, or at once if the promise has already settled, so most
 * tests check results without stepping the loop. Settling from another thread is the exception:
 * the outcome is claimed immediately but delivered on the next loop step. Failures that reach the
 * end of a Done chain without a handler go to UnhandledError, whose messages the fixture records.
 */
#include "platform/async/Promise.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/loop/RecordedErrors.h"
#include "support/TestEnvironment.h"

using namespace Platform;
using VoranthTest::MessageOf;

namespace {

std::exception_ptr Failure(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

class PromiseFixture : public VoranthTest::LoopTest {
protected:
    VoranthTest::RecordedErrors recorded{&UnhandledError::SetHandler};
    // An alias for the recorder's own list, so it must be declared after recorded, which it is
    // bound to during construction.
    std::vector<std::string>& unhandled = recorded.messages;
};

}  // namespace

TEST_F(PromiseFixture, ThenChainsValuesAndPromisesWhetherSettledBeforeOrAfter) {
    for (bool settledFirst : {true, false}) {
        SCOPED_TRACE(settledFirst ? "settled before the handlers" : "settled after the handlers");
        Promise<int> source;
        Promise<std::string> inner;
        if (settledFirst) {
            source.Resolve(21);
            inner.Resolve("!");
        }
        std::vector<std::string> seen;
        auto end = source.Then([](int v) { return v * 2; })
                       .Then([&](int v) { return inner.Then([v](const std::string& s) { return std::to_string(v) + s; }); })
                       .Then([&](const std::string& s) { seen.push_back(s); });
        if (!settledFirst) {
            EXPECT_TRUE(end.IsPending());
            source.Resolve(21);
            EXPECT_TRUE(end.IsPending());  // waits for the inner promise
            inner.Resolve("!");
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"42!"}));
        EXPECT_TRUE(end.IsResolved());
    }
}

// The three cases place the failure at different points, yet each must end alike: the later Then
// is skipped, Catch sees "broken", and its return value -1 turns the chain back into a resolved
// promise.
TEST_F(PromiseFixture, ARejectionSkipsThenHandlersUpToTheCatch) {
    struct Case {
        const char* name;
        // Builds the first part of the chain while the source is still pending, so the failure
        // travels through handlers that are already attached.
        std::function<Promise<int>(Promise<int>)> chain;
    };
    const std::vector<Case> cases = {
        {"rejected source", [](Promise<int> p) { return p; }},
        {"handler throws", [](Promise<int> p) {
             return p.Then([](int) -> int { throw std::runtime_error("broken"); });
         }},
        {"inner promise rejects", [](Promise<int> p) {
             return p.Then([](int) { return Promise<int>::Rejected(Failure("broken")); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Promise<int> source;
        int thenCalls = 0;
        std::string caught;
        auto recovered = c.chain(source)
                             .Then([&](int v) {
                                 ++thenCalls;
                                 return v;
                             })
                             .Catch([&](std::exception_ptr e) {
                                 caught = MessageOf(e);
                                 return -1;
                             });
        // The first case has no failing handler, so the source itself is rejected. The others need
        // a resolved source, otherwise their handlers would be skipped and never fail.
        if (std::string(c.name) == "rejected source")
            source.Reject(Failure("broken"));
        else
            source.Resolve(1);
        EXPECT_EQ(thenCalls, 0);
        EXPECT_EQ(caught, "broken");
        ASSERT_TRUE(recovered.IsResolved());
        EXPECT_EQ(recovered.Value(), -1);
    }
}

TEST_F(PromiseFixture, AValuelessPromiseChainsThenHandlers) {
    std::vector<std::string> seen;
    Promise<void> start;
    auto next = start.Then([&] { seen.push_back("first"); }).Then([&] {
        seen.push_back("second");
        return 4;
    });
    start.Resolve();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(next.Value(), 4);
}

// A Catch handler that returns nothing still has to produce an int, so the recovered promise holds
// the default 0. A resolved promise passes its 5 through without calling the handler, which is why
// caught ends at 1 and not 2. Rethrowing inside Catch keeps the chain rejected.
TEST_F(PromiseFixture, CatchPassesValuesAndVoidHandlersResolveWithADefault) {
    int caught = 0;
    auto passed = Promise<int>::Resolved(5).Catch([&](std::exception_ptr) { ++caught; });
    auto defaulted = Promise<int>::Rejected(Failure("x")).Catch([&](std::exception_ptr) { ++caught; });
    auto rethrown = Promise<int>::Rejected(Failure("x")).Catch([](std::exception_ptr e) { std::rethrow_exception(e); });
    EXPECT_EQ(passed.Value(), 5);
    EXPECT_EQ(defaulted.Value(), 0);
    EXPECT_EQ(caught, 1);
    EXPECT_TRUE(rethrown.IsRejected());
}

// Finally takes no argument and normally leaves the outcome alone: 3 stays 3 and the error "x"
// stays "x". If its handler throws, that exception replaces the earlier result, even a successful
// one.
TEST_F(PromiseFixture, FinallyRunsOnEitherOutcomeAndPassesItOn) {
    std::vector<std::string> seen;
    auto ok = Promise<int>::Resolved(3).Finally([&] { seen.push_back("ok"); });
    auto failed = Promise<void>::Rejected(Failure("x")).Finally([&] { seen.push_back("failed"); });
    auto throwing = Promise<int>::Resolved(3).Finally([] { throw std::runtime_error("finally broke"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"ok", "failed"}));
    EXPECT_EQ(ok.Value(), 3);
    EXPECT_EQ(MessageOf(failed.Error()), "x");
    EXPECT_EQ(MessageOf(throwing.Error()), "finally broke");
}

// Done ends a chain and returns nothing to attach a Catch to, so two kinds of failure reach
// UnhandledError: a rejection without an error handler, and an exception thrown by the value
// handler. The rejection given its own handler is absent from that list. Only the first call adds
// to values, giving 1.
TEST_F(PromiseFixture, DoneReportsWhatNobodyHandles) {
    int values = 0;
    std::string handled;
    Promise<int>::Resolved(1).Done([&](int v) { values += v; });
    Promise<int>::Rejected(Failure("handled")).Done(nullptr, [&](std::exception_ptr e) { handled = MessageOf(e); });
    Promise<int>::Rejected(Failure("nobody")).Done([&](int) { ++values; });
    Promise<void>::Resolved().Done([] { throw std::runtime_error("handler broke"); });
    EXPECT_EQ(values, 1);
    EXPECT_EQ(handled, "handled");
    EXPECT_EQ(unhandled, (std::vector<std::string>{"nobody", "handler broke"}));
}

// Later attempts report false and change neither the value nor the call count.
TEST_F(PromiseFixture, SettlesOnlyOnce) {
    Promise<int> p;
    int calls = 0;
    p.Then([&](int) { ++calls; });
    EXPECT_TRUE(p.Resolve(1));
    EXPECT_FALSE(p.Resolve(2));
    EXPECT_FALSE(p.Reject(Failure("late")));
    EXPECT_EQ(p.Value(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(PromiseFixture, AllKeepsTheOrderAndFailsOnTheFirstRejection) {
    std::vector<Promise<int>> parts(3);
    // The combined promise is made while its parts are pending; the vector's promises and those
    // passed to All share their state, so settling parts later still reaches it.
    auto all = Promise<int>::All(parts);
    // Settling in the order 2, 0, 1 shows that results are placed by index, not by arrival: the
    // list is 10, 20, 30.
    parts[2].Resolve(30);
    parts[0].Resolve(10);
    EXPECT_TRUE(all.IsPending());
    parts[1].Resolve(20);
    ASSERT_TRUE(all.IsResolved());
    EXPECT_EQ(all.Value(), (std::vector<int>{10, 20, 30}));

    std::vector<Promise<void>> voids(2);
    auto failed = Promise<void>::All(voids);
    // Index 1 fails before index 0, so "first" means first in time. The second rejection no longer
    // affects the combined promise.
    voids[1].Reject(Failure("first"));
    voids[0].Reject(Failure("second"));
    EXPECT_EQ(MessageOf(failed.Error()), "first");

    // With no parts there is nothing to wait for, so an empty list must resolve at once instead of
    // staying pending forever.
    EXPECT_TRUE(Promise<int>::All({}).IsResolved());
    EXPECT_TRUE(Promise<void>::All({}).IsResolved());
}

TEST_F(PromiseFixture, SettledFromAnotherThreadTheHandlersRunOnTheMainThreadNextFrame) {
    auto& loop = Loop::Instance();
    Promise<int> p;
    std::thread::id ranOn;
    int value = 0;
    p.Then([&](int v) {
        ranOn = std::this_thread::get_id();
        value = v;
    });
    // Starts as true so that the false checked below can only come from the worker's second
    // Resolve.
    bool second = true;
    std::thread worker([&] {
        p.Resolve(7);
        second = p.Resolve(8);
    });
    worker.join();
    EXPECT_FALSE(second);
    // The first Resolve has already won, which is why the second returned false, but the promise
    // still reads as pending until the loop step delivers the value.
    EXPECT_TRUE(p.IsPending());
    loop.Step();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
