/*
 * Tests a list that asks a data provider for its item views and lays them out along one direction
 * inside a scroll view. The Provider here reuses a view it is offered, otherwise copies a
 * template, and logs each request so tests can see what was offered. Build must come first in each
 * test: it creates the scene and runs one frame, after which Initialize takes the provider and an
 * item count. Whether that count matches the previous one decides between reusing the views and
 * making new ones.
 */
#include "core/ui/RecycleItemScrollBar.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::RectTransform;
using Platform::SceneObject;

namespace {

class Provider : public IRecyclableItemsScrollContentDataProvider {
public:
    explicit Provider(std::shared_ptr<SceneObject> templateObject) : _template(std::move(templateObject)) {}
    int DataCount() override { return static_cast<int>(sizes.size()); }
    // There is no range check, so the list must not ask for an index at or beyond DataCount.
    float GetItemScale(int index) override { return sizes[static_cast<size_t>(index)]; }
    std::shared_ptr<RectTransform> GetItem(int index, std::shared_ptr<RectTransform> recyclable) override {
        // Logged before the choice below, so a null entry means the list had no old view to offer.
        asked.emplace_back(index, recyclable);
        if (recyclable) return recyclable;
        auto copy = Platform::Instantiate(_template);
        return copy->GetComponent<RectTransform>();
    }
    std::vector<float> sizes;
    std::vector<std::pair<int, std::shared_ptr<RectTransform>>> asked;

private:
    std::shared_ptr<SceneObject> _template;
};

class RecycleItemScrollBarTest : public VoranthTest::LoopTest {
protected:
    void Build(RecycleItemScrollBar::Direction direction) {
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto view = SceneObject::Create("List", canvas);
        view->AddComponent<RectTransform>();
        scroll = view->AddComponent<Platform::ScrollRect>();
        auto contentObject = SceneObject::Create("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        RecycleItemScrollBar configured;
        configured.padding = {10, 0, 20, 5};  // top, right, bottom, left
        configured.spacing = 4;
        configured.direction = direction;
        list = contentObject->AddComponent<RecycleItemScrollBar>(configured);
        auto templateObject = SceneObject::Create("Row", canvas);
        templateObject->AddComponent<RectTransform>();
        provider = std::make_shared<Provider>(templateObject);
        // The list connects itself to the scroll view in its first frame, so tests find that
        // already done.
        Platform::Loop::Instance().Step();
    }
    std::vector<glm::vec2> Positions() const {
        std::vector<glm::vec2> at;
        // An empty slot is shown as (-1, -1). Laid-out items have 0 in one coordinate, so the two
        // cannot be confused.
        for (auto& v : list->itemViews()) at.push_back(v ? v->anchoredPosition : glm::vec2(-1.0f));
        return at;
    }

    std::shared_ptr<Platform::ScrollRect> scroll;
    std::shared_ptr<RectTransform> content;
    std::shared_ptr<RecycleItemScrollBar> list;
    std::shared_ptr<Provider> provider;
};

TEST_F(RecycleItemScrollBarTest, StartPointsTheScrollViewAtTheListInItsDirection) {
    // Horizontal is used here, and both flags are checked because exactly one direction should be
    // left on.
    Build(RecycleItemScrollBar::Direction::Horizontal);
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    EXPECT_EQ(scroll->content.get(), content);
}

TEST_F(RecycleItemScrollBarTest, LaysOutItemsAndSizesTheContent) {
    Build(RecycleItemScrollBar::Direction::Vertical);
    provider->sizes = {100, 50, 70};
    list->Initialize(provider, 3);
    // Each item starts after the one before plus the spacing: -10, then -10 - 100 - 4 = -114, then
    // -114 - 50 - 4 = -168.
    EXPECT_EQ(Positions(), (std::vector<glm::vec2>{{0, -10}, {0, -114}, {0, -168}}));
    // The spacing is counted once per item, including the last: 30 of padding, 220 of items and 12
    // of spacing make 262.
    EXPECT_FLOAT_EQ(content->rect().height, 10 + 20 + 100 + 50 + 70 + 3 * 4);
    // The template sits under the canvas, so the list itself must have moved the copies into its
    // content.
    for (auto& v : list->itemViews()) EXPECT_EQ(v->object()->parent(), content->object());
}

TEST_F(RecycleItemScrollBarTest, SameCountReusesViewsInOrderAndForgetsOldSizes) {
    Build(RecycleItemScrollBar::Direction::Horizontal);
    provider->sizes = {100, 50, 70};
    list->Initialize(provider, 3);
    auto before = list->itemViews();
    provider->asked.clear();
    provider->sizes = {30, 30, 30};
    list->Initialize(provider, 3);
    ASSERT_EQ(provider->asked.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(provider->asked[i].first, i);
        // Each old view is offered for the same index it had before, so items do not change places
        // when the list is refreshed.
        EXPECT_EQ(provider->asked[i].second, before[i]);
    }
    EXPECT_EQ(list->itemViews(), before);
    // 5 + 90 + 12 = 107. Sizes kept from the first call would give 5 + 220 + 12 = 237.
    EXPECT_FLOAT_EQ(content->rect().width, 5 + 90 + 3 * 4);
    // A changed count makes fresh views from offsets of the new sizes.
    provider->sizes = {30, 30, 30, 30};
    list->Initialize(provider, 4);
    // Each step is 30 + 4 = 34 from the left padding of 5. Offsets left from the old sizes would
    // show as uneven gaps.
    EXPECT_EQ(Positions(), (std::vector<glm::vec2>{{5, 0}, {39, 0}, {73, 0}, {107, 0}}));
}

TEST_F(RecycleItemScrollBarTest, ChangedCountHidesOldCopiesAndAsksForNewViews) {
    Build(RecycleItemScrollBar::Direction::Vertical);
    provider->sizes = {10, 10};
    list->Initialize(provider, 2);
    // Holds on to the old views, so their state can be checked after the list has replaced them.
    auto old = list->itemViews();
    provider->asked.clear();
    provider->sizes = {10, 10, 10};
    list->Initialize(provider, 3);
    for (auto& v : old) EXPECT_FALSE(v->object()->activeSelf());
    ASSERT_EQ(provider->asked.size(), 3u);
    // Although two old views existed, none is offered when the count changes.
    for (auto& [index, recyclable] : provider->asked) EXPECT_EQ(recyclable, nullptr);
}

TEST_F(RecycleItemScrollBarTest, SurplusViewsAndAnEmptyProvider) {
    Build(RecycleItemScrollBar::Direction::Vertical);
    provider->sizes = {10, 10, 10};
    list->Initialize(provider, 3);
    auto views = list->itemViews();
    // Hidden on purpose, so that finding it active below shows the list switched it on.
    views[2]->object()->SetActive(false);
    provider->sizes = {10};
    provider->asked.clear();
    // The count stays at 3 while the data has one entry, so only index 0 may be requested; asking
    // for more would read past the provider's sizes.
    list->Initialize(provider, 3);
    EXPECT_EQ(provider->asked.size(), 1u);  // the views past the data are kept and shown
    EXPECT_EQ(list->itemViews(), views);
    EXPECT_TRUE(views[2]->object()->activeSelf());
    provider->sizes.clear();
    list->Initialize(provider, 0);
    // With no items only the padding is left: 10 + 20, and no spacing.
    EXPECT_FLOAT_EQ(content->rect().height, 30.0f);
}

}  // namespace
