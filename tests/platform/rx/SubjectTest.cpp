/*
 * Checks how a Subject delivers values to its subscribers and how the Observable operators built
 * on it start, stop and let go of their source. Most tests push values through OnNext and compare
 * a recorded sequence, so the order of calls matters as much as the values. Delivery works on a
 * snapshot of the subscribers, which is what lets callbacks subscribe, dispose, emit again or
 * destroy the subject. HasObservers on the source shows whether an operator has released its
 * subscription.
 */
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/UnhandledError.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"

using namespace Platform;

TEST(SubjectTest, DeliversInSubscriptionOrderUntilDisposed) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_TRUE(subject.HasObservers());
    b.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, AThrowingSubscriberIsReportedAndTheOthersStillHear) {
    int reported = 0;
    // The handler captures a local counter by reference, so it must be taken out again before the
    // test returns; the last line does that.
    UnhandledError::SetHandler([&](std::exception_ptr) { ++reported; });
    Subject<int> subject;
    std::vector<int> seen;
    auto a = subject.Subscribe([&](int) { throw std::runtime_error("screen gone"); });
    auto b = subject.Subscribe([&](int v) { seen.push_back(v); });
    // a throws for both values and is reported both times: a throw neither ends its own
    // subscription nor keeps b from hearing the value.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(reported, 2);

    // a collection's change goes through whole, whatever one subscriber does
    ReactiveCollection<int> list;
    auto c = list.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>&) { throw std::runtime_error("x"); });
    // The exception stays out of Add, so the caller sees a normal return and the item is in the
    // list; this is the third report.
    list.Add(7);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(reported, 3);
    UnhandledError::SetHandler(nullptr);
}

TEST(SubjectTest, CompletionEndsDeliveryAndCompletesLateSubscribers) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) { seen.push_back(std::to_string(v)); }, [&] { seen.push_back("done"); });
    subject.OnNext(1);
    subject.OnCompleted();
    // The second completion is ignored, so "done" is recorded once, and the value 2 after it
    // reaches nobody.
    subject.OnCompleted();
    subject.OnNext(2);
    // Subscribing to a completed subject calls the completion callback inside Subscribe and
    // returns a handle that is already disposed.
    auto late = subject.Subscribe([&](int) { seen.push_back("late value"); }, [&] { seen.push_back("late done"); });
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "done", "late done"}));
    EXPECT_TRUE(subject.IsCompleted());
}

TEST(SubjectTest, DisposeDropsSubscribersWithoutCompletingThem) {
    Subject<int> subject;
    int values = 0, completions = 0;
    auto s = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    subject.Dispose();
    subject.OnNext(1);
    // Nobody is left to complete: unlike OnCompleted, Dispose drops its subscribers silently, so
    // both counters stay at 0.
    subject.OnCompleted();
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 0);
    s.Dispose();  // after the subject dropped it: nothing to do
}

// Subscribers that change the subscriber list while a value is being delivered.
TEST(SubjectTest, ChangesToTheSubscribersDuringANotification) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared before the callbacks that use them by reference; second is filled in after first
    // subscribes but before a value is sent.
    Disposable second, added;
    auto first = subject.Subscribe([&](int v) {
        seen.push_back("first" + std::to_string(v));
        if (v == 1) {
            second.Dispose();  // not called for this value any more
            added = subject.Subscribe([&](int w) { seen.push_back("added" + std::to_string(w)); });
        }
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
    Disposable self;
    // The handle is assigned before the first OnNext, so the callback finds it filled when it
    // disposes itself.
    self = subject.Subscribe([&](int v) {
        seen.push_back("self" + std::to_string(v));
        self.Dispose();
    });
    // For value 1, first disposes second before its turn, so second is skipped, and added joins
    // too late to hear it. self hears 1 once and leaves. Value 2 therefore reaches first and added
    // alone.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "self1", "first2", "added2"}));
}

TEST(SubjectTest, ASubscriberMayDestroyTheSubjectOrEmitAgainWhileNotified) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> seen;
    auto a = subject->Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) subject->OnNext(10);  // nested delivery reaches everyone first
    });
    auto b = subject->Subscribe([&](int v) {
        seen.push_back(100 + v);
        if (v == 1) subject.reset();
    });
    auto c = subject->Subscribe([&](int v) { seen.push_back(200 + v); });
    // a records 1 and emits 10, which runs through a, b and c as 10, 110, 210. Delivery of 1 then
    // resumes with b, which records 101 and destroys the subject, and c still records 201.
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    // c was still in the snapshot of value 1; its handle outlives the subject harmlessly.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 110, 210, 101, 201}));
    c.Dispose();
}

TEST(SubjectTest, ReadOnlyStreamStopsWhenTheSubjectIsGone) {
    Observable<int> stream;
    int values = 0;
    Disposable s;
    {
        Subject<int> subject;
        stream = subject.AsObservable();
        s = stream.Subscribe([&](int) { ++values; });
        subject.OnNext(1);
    }
    // The stream does not keep the subject alive. Once it is gone, a new subscription comes back
    // disposed and the count stays at 1.
    auto after = stream.Subscribe([&](int) { ++values; });
    EXPECT_TRUE(after.IsDisposed());
    EXPECT_EQ(values, 1);
}

TEST(ObservableTest, OperatorsFilterMapSkipAndTake) {
    Subject<int> subject;
    std::vector<std::string> seen;
    bool completed = false;
    // Of 1 to 10 the even values pass and become "v2", "v4" and so on. Skip drops "v2", Take lets
    // "v4" and "v6" through and completes on the second, so 8 and 10 are not recorded.
    auto s = subject.AsObservable()
                 .Where([](int v) { return v % 2 == 0; })
                 .Select([](int v) { return "v" + std::to_string(v); })
                 .Skip(1)
                 .Take(2)
                 .Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { completed = true; });
    for (int i = 1; i <= 10; ++i) subject.OnNext(i);
    EXPECT_EQ(seen, (std::vector<std::string>{"v4", "v6"}));
    EXPECT_TRUE(completed);
    // Take let go of its source once done.
    EXPECT_FALSE(subject.HasObservers());
}

TEST(ObservableTest, TakeOfZeroCompletesAtOnceAndSourceCompletionPassesThrough) {
    Subject<int> subject;
    int completions = 0, values = 0;
    // Completion arrives inside Subscribe, before a value is sent, and no subscription stays
    // behind on the subject.
    auto none = subject.AsObservable().Take(0).Subscribe([&](int) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(subject.HasObservers());
    // Only one of the five values arrives before the source completes, so Take passes the
    // completion on early, as the second one counted.
    auto some = subject.AsObservable().Take(5).Subscribe([&](int) { ++values; }, [&] { ++completions; });
    subject.OnNext(1);
    subject.OnCompleted();
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 2);
}

TEST(ObservableTest, DisposingATakeFromItsOwnCallbackStopsIt) {
    Subject<int> subject;
    std::vector<int> seen;
    Disposable s;
    // Two of the three values are still owed when the callback disposes the handle; that must also
    // release the subject.
    s = subject.AsObservable().Take(3).Subscribe([&](int v) {
        seen.push_back(v);
        s.Dispose();
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_FALSE(subject.HasObservers());
}

// A default Observable has no source: neither callback runs, not even the completion, and the
// handle is disposed from the start.
TEST(ObservableTest, DefaultStreamNeverEmits) {
    Observable<Unit> never;
    bool called = false;
    auto s = never.Subscribe([&](const Unit&) { called = true; }, [&] { called = true; });
    EXPECT_TRUE(s.IsDisposed());
    EXPECT_FALSE(called);
}

// A press stream: pointer downs taken until the next pointer up, again for every press.
TEST(ObservableTest, TakeUntilRepeatedFollowsEachPress) {
    Subject<Unit> down, up;
    std::vector<std::string> seen;
    // Each up completes the TakeUntil part, and Repeat subscribes to it again for the next press.
    // The subscriber does not hear these inner endings, so "over" is missing until the source
    // itself has completed.
    auto presses = down.AsObservable()
                       .TakeUntil(up.AsObservable())
                       .Repeat()
                       .Subscribe([&](const Unit&) { seen.push_back("down"); }, [&] { seen.push_back("over"); });
    auto ends = up.AsObservable().Subscribe([&](const Unit&) { seen.push_back("up"); });
    down.OnNext({});
    up.OnNext({});
    down.OnNext({});
    down.OnNext({});
    up.OnNext({});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down", "down", "up"}));
    // The button goes: its streams complete, and the repeat ends instead of spinning.
    down.OnCompleted();
    up.OnCompleted();
    EXPECT_EQ(seen.back(), "over");
    EXPECT_FALSE(down.HasObservers());
}

TEST(ObservableTest, TakeUntilEndsAtOnceWhenTheStopperAlreadyFinished) {
    Subject<int> values;
    Subject<Unit> stop;
    // A finished stopper completes its late subscriber at once, which ends the TakeUntil during
    // Subscribe and leaves nothing attached to values.
    stop.OnCompleted();
    bool completed = false;
    auto s = values.AsObservable().TakeUntil(stop.AsObservable()).Subscribe([](int) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(values.HasObservers());
}

TEST(ObservableTest, ShareKeepsOneSourceSubscriptionWhileAnyoneListens) {
    Subject<int> source;
    int connects = 0;
    // A hand-made source that counts its subscriptions and passes the observer on to the subject,
    // so connects shows how often Share really subscribed.
    Observable<int> counted([&](Observer<int> o) {
        ++connects;
        return source.Subscribe(std::move(o));
    });
    std::vector<std::string> seen;
    Disposable a, b;
    {
        auto shared = counted.Share();
        a = shared.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
        b = shared.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    }  // the stream object itself may go
    source.OnNext(1);
    EXPECT_EQ(connects, 1);
    // b still listens, so the one source subscription must survive; disposing b as the last
    // listener releases it.
    a.Dispose();
    source.OnNext(2);
    EXPECT_TRUE(source.HasObservers());
    b.Dispose();
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(ObservableTest, ShareConnectsAgainForALaterSubscriber) {
    Subject<int> source;
    auto shared = source.AsObservable().Share();
    std::vector<int> seen;
    {
        // The handle unsubscribes when the block ends, which disconnects Share from the source.
        // Value 2 is therefore lost, and the next subscriber connects afresh and records 3 as 30.
        auto first = shared.Subscribe([&](int v) { seen.push_back(v); });
        source.OnNext(1);
    }
    source.OnNext(2);
    auto second = shared.Subscribe([&](int v) { seen.push_back(10 * v); });
    source.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
}
