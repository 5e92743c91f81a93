/*
 * Checks that a ReactiveProperty hands its value to a new subscriber at once and afterwards speaks
 * up when SetValue brings a different value. Subscribers record what they hear in order, including
 * when a callback sets the property again. The last test follows a stream taken from the property
 * through disposal and destruction.
 */
#include "platform/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

TEST(ReactivePropertyTest, SubscriberHearsTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> num(0);
    std::vector<int> seen;
    auto s = num.Subscribe([&](int v) { seen.push_back(v); });
    num.SetValue(1);
    num.SetValue(1);
    num.SetValue(2);
    // Equal to the stored 2 and still heard, which gives the second 2 in seen; the repeated
    // SetValue(1) above was silent.
    num.SetValueAndForceNotify(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(num.Value(), 2);
}

TEST(ReactivePropertyTest, SharedPointersCompareByIdentity) {
    struct Mission {
        int id;
    };
    ReactiveProperty<std::shared_ptr<Mission>> current;
    int notices = 0;
    auto s = current.Subscribe([&](const std::shared_ptr<Mission>&) { ++notices; });
    auto first = std::make_shared<Mission>(Mission{7});
    current.SetValue(first);
    current.SetValue(first);
    current.SetValue(std::make_shared<Mission>(Mission{7}));  // same content, new object
    current.SetValue(nullptr);
    EXPECT_EQ(notices, 4);  // the initial null, then three different objects
}

TEST(ReactivePropertyTest, EverySubscriberGetsTheValueEvenWhenAnEarlierOneChangesIt) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> seen;
    auto a = value.Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) value.SetValue(5);
    });
    auto b = value.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    seen.clear();
    // a hears 1 and sets 5, which reaches a and b before the delivery of 1 resumes with b. So b
    // hears the older 1 last, while Value() is already 5.
    value.SetValue(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a5", "b5", "b1"}));
    EXPECT_EQ(value.Value(), 5);
}

TEST(ReactivePropertyTest, AChangeMadeByTheFirstCallbackIsHeardToo) {
    ReactiveProperty<int> value(0);
    std::vector<int> seen;
    auto s = value.Subscribe([&](int v) {
        seen.push_back(v);
        // Runs while Subscribe is still in progress, so the observer must already be listening for
        // changes.
        if (v == 0) value.SetValue(3);
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 3}));
}

TEST(ReactivePropertyTest, StreamsAndDisposal) {
    auto property = std::make_unique<ReactiveProperty<float>>(0.5f);
    auto stream = property->AsObservable();
    std::vector<float> seen;
    bool completed = false;
    // Skip(1) drops the initial 0.5 that is sent on subscribing.
    auto s = stream.Skip(1).Subscribe([&](float v) { seen.push_back(v); }, [&] { completed = true; });
    property->SetValue(1.0f);
    EXPECT_TRUE(property->HasObservers());
    property->Dispose();
    EXPECT_TRUE(completed);
    property->SetValue(2.0f);  // kept, told to nobody
    EXPECT_FLOAT_EQ(property->Value(), 2.0f);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    property.reset();
    // The stream object outlives its property; subscribing now yields a disposed handle and no
    // value.
    auto late = stream.Subscribe([&](float v) { seen.push_back(v); });
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(seen.size(), 1u);
}
