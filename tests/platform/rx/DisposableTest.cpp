/*
 * Checks that a cleanup callback runs at most once, whichever way its owner lets go of it, and
 * that a bag of such owners keeps the same promise. Callbacks count their runs or push a number,
 * which shows the order too. The harder cases dispose, extend or destroy the owner from within its
 * own callback.
 */
#include "platform/rx/Disposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/rx/CompositeDisposable.h"

using namespace Platform;

TEST(DisposableTest, DisposesOnceWhetherExplicitlyOrWhenDestroyed) {
    int calls = 0;
    {
        Disposable d([&] { ++calls; });
        EXPECT_FALSE(d.IsDisposed());
        d.Dispose();
        d.Dispose();
        EXPECT_TRUE(d.IsDisposed());
    }
    EXPECT_EQ(calls, 1);

    { Disposable scoped([&] { ++calls; }); }
    EXPECT_EQ(calls, 2);

    {
        Disposable released([&] { ++calls; });
        // Release drops the callback without running it, so leaving the scope adds no call.
        released.Release();
    }
    EXPECT_EQ(calls, 2);
}

TEST(DisposableTest, MoveHandsOverAndAssignmentDisposesTheOldOne) {
    std::vector<int> disposed;
    Disposable a([&] { disposed.push_back(1); });
    Disposable b(std::move(a));
    // A moved-from object counts as disposed, and disposing it again must not run the callback
    // that b now holds.
    EXPECT_TRUE(a.IsDisposed());
    a.Dispose();
    EXPECT_TRUE(disposed.empty());
    // Assigning runs b's old callback at once. The temporary is left empty by the move, so 2 is
    // not recorded yet.
    b = Disposable([&] { disposed.push_back(2); });
    EXPECT_EQ(disposed, std::vector<int>{1});
    b.Dispose();
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
}

TEST(DisposableTest, DisposingItselfFromItsOwnCallbackIsHarmless) {
    int calls = 0;
    auto holder = std::make_unique<Disposable>();
    *holder = Disposable([&] {
        ++calls;
        holder->Dispose();  // re-entry finds nothing left to do
    });
    holder->Dispose();
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposableTest, DisposesAllAndAnythingAddedAfterwards) {
    std::vector<int> disposed;
    CompositeDisposable bag;
    bag.Add(Disposable([&] { disposed.push_back(1); }));
    Disposable([&] { disposed.push_back(2); }).AddTo(bag);
    EXPECT_EQ(bag.Count(), 2u);
    bag.Dispose();
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(bag.IsDisposed());
    // A disposed bag runs a late arrival straight away and does not keep it, so the count stays at
    // 0.
    bag.Add(Disposable([&] { disposed.push_back(3); }));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposableTest, ClearDisposesButStaysUsable) {
    int calls = 0;
    CompositeDisposable bag;
    bag.Add(Disposable([&] { ++calls; }));
    // Unlike Dispose, Clear leaves the bag open: the next member is kept and waits for its turn.
    bag.Clear();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bag.IsDisposed());
    bag.Add(Disposable([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    bag.Dispose();
    EXPECT_EQ(calls, 2);
}

TEST(CompositeDisposableTest, AMemberMayAddToOrDestroyItsOwnerWhileBeingDisposed) {
    int calls = 0;
    auto bag = std::make_unique<CompositeDisposable>();
    bag->Add(Disposable([&] {
        ++calls;
        bag->Add(Disposable([&] { ++calls; }));  // the owner is disposed: runs at once
    }));
    // Members run in the order they were added, so the first one has finished using the bag before
    // this one destroys it.
    bag->Add(Disposable([&] {
        ++calls;
        bag.reset();
    }));
    bag->Add(Disposable([&] { ++calls; }));
    bag->Dispose();
    // First member, its late addition, the member that destroys the bag, and the last one, which
    // must still run after the bag is gone.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(bag, nullptr);
}
