/*
 * Checks that a ReactiveCollection changes like a vector and tells its streams what changed.
 * EventLog subscribes to five streams of a string list and writes them all into one vector of
 * lines, so a test can compare the order of events across streams and not just their content. The
 * tests drive the list through its methods, then compare its contents with what the subscribers
 * heard. Later ones cover refused indexes, changes made inside a callback, and a disposed list.
 */
#include "platform/rx/ReactiveCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"

using namespace Platform;

namespace {

// Writes every event of a collection as one line.
struct EventLog {
    std::vector<std::string> lines;
    // Declared after lines, so it is destroyed first: the callbacks capture this and must be cut
    // off before the vector they write to goes away.
    CompositeDisposable subscriptions;

    explicit EventLog(const ReactiveCollection<std::string>& list) {
        list.ObserveAdd()
            .Subscribe([this](const CollectionAddEvent<std::string>& e) {
                lines.push_back("add " + std::to_string(e.Index) + " " + e.Value);
            })
            .AddTo(subscriptions);
        list.ObserveRemove()
            .Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
                lines.push_back("remove " + std::to_string(e.Index) + " " + e.Value);
            })
            .AddTo(subscriptions);
        list.ObserveReplace()
            .Subscribe([this](const CollectionReplaceEvent<std::string>& e) {
                lines.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + ">" + e.NewValue);
            })
            .AddTo(subscriptions);
        list.ObserveReset().Subscribe([this](const Unit&) { lines.push_back("reset"); }).AddTo(subscriptions);
        // A count line follows the add, remove or reset line of the same change. A replace keeps
        // the size and writes no count.
        list.ObserveCountChanged()
            .Subscribe([this](int n) { lines.push_back("count " + std::to_string(n)); })
            .AddTo(subscriptions);
    }
};

}  // namespace

TEST(ReactiveCollectionTest, EachChangeRaisesItsEventAfterTheListChanged) {
    ReactiveCollection<std::string> list;
    EventLog log(list);
    std::vector<std::string> contentsAtAdd;
    // Copies the list from inside the callback, where it must already hold the new item.
    auto s = list.ObserveAdd().Subscribe([&](const auto&) { contentsAtAdd = list.Items(); });

    list.Add("a");
    list.Add("b");
    list.Add("c");
    EXPECT_EQ(contentsAtAdd, (std::vector<std::string>{"a", "b", "c"}));
    list.Replace(1, "B");
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("zzz"));
    // With "a" gone, "B" has moved to index 0 and index 1 now means "c".
    list.RemoveAt(1);
    list.Clear();
    list.Clear();  // already empty: a reset but no count change

    EXPECT_EQ(log.lines, (std::vector<std::string>{"add 0 a", "count 1", "add 1 b", "count 2", "add 2 c", "count 3",
                                                   "replace 1 b>B", "remove 0 a", "count 2", "remove 1 c", "count 1",
                                                   "reset", "count 0", "reset"}));
}

TEST(ReactiveCollectionTest, LookUpAndRemoveTakeTheFirstOccurrence) {
    ReactiveCollection<int> list;
    for (int v : {5, 7, 5}) list.Add(v);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(5), 0);
    EXPECT_TRUE(list.Contains(7));
    EXPECT_EQ(list[1], 7);
    // Drops index 0 alone: {5, 7, 5} becomes {7, 5}, which the loop below sums to 12.
    list.Remove(5);
    EXPECT_EQ(list.Items(), (std::vector<int>{7, 5}));
    int sum = 0;
    for (int v : list) sum += v;
    EXPECT_EQ(sum, 12);
}

TEST(ReactiveCollectionTest, IndexOutsideTheListIsRefusedAndChangesNothing) {
    ReactiveCollection<int> list;
    list.Add(1);
    int events = 0;
    auto a = list.ObserveRemove().Subscribe([&](const auto&) { ++events; });
    auto b = list.ObserveReplace().Subscribe([&](const auto&) { ++events; });
    // With one item, index 0 is the sole valid one: -1 lies below it, 1 equals the count, and 100
    // is far past the end.
    for (int index : {-1, 1, 100}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(list.RemoveAt(index), std::out_of_range);
        EXPECT_THROW(list.Replace(index, 9), std::out_of_range);
        EXPECT_THROW(list[index], std::out_of_range);
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(list.Items(), std::vector<int>{1});
}

TEST(ReactiveCollectionTest, ObjectsAreRemovedByIdentityAndSubscribersMayChangeTheList) {
    struct Guild {
        int id;
    };
    ReactiveCollection<std::shared_ptr<Guild>> guilds;
    auto first = std::make_shared<Guild>(Guild{1});
    auto twin = std::make_shared<Guild>(Guild{1});
    // A subscriber that keeps at most two guilds by dropping the oldest.
    auto trim = guilds.ObserveAdd().Subscribe([&](const auto&) {
        if (guilds.Count() > 2) guilds.RemoveAt(0);
    });
    guilds.Add(first);
    guilds.Add(twin);
    // Count reaches 3 here, so trim removes index 0 from inside the add event, leaving twin and
    // guild 3. Contains(first) is then false although twin has the same id, so pointers are
    // compared, not contents.
    guilds.Add(std::make_shared<Guild>(Guild{3}));
    EXPECT_EQ(guilds.Count(), 2);
    EXPECT_FALSE(guilds.Contains(first));
    EXPECT_TRUE(guilds.Remove(twin));
    EXPECT_EQ(guilds[0]->id, 3);
}

TEST(ReactiveCollectionTest, CountStreamCanStartWithTheCurrentCount) {
    ReactiveCollection<int> list;
    list.Add(1);
    std::vector<int> counts;
    auto s = list.ObserveCountChanged(true).Subscribe([&](int n) { counts.push_back(n); });
    list.Add(2);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST(ReactiveCollectionTest, DisposeCompletesTheStreams) {
    ReactiveCollection<int> list;
    int completions = 0;
    auto a = list.ObserveAdd().Subscribe([](const auto&) {}, [&] { ++completions; });
    auto b = list.ObserveReset().Subscribe([](const auto&) {}, [&] { ++completions; });
    list.Dispose();
    EXPECT_EQ(completions, 2);
    // The list still takes items after Dispose; its streams have ended.
    list.Add(1);
    EXPECT_EQ(list.Count(), 1);
}
