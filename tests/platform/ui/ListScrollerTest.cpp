/*
 * Checks a scrolling list that keeps cells only for the items in view. The fixture builds a view
 * with an empty content and a hidden cell template, and Numbers acts as the data source the
 * scroller asks for counts, sizes and cells. Each bound cell remembers its item number, so Shown
 * can tell from the active cells which items are on display. A test hands over the source with
 * Delegate before it jumps, reloads or clears.
 */
#include "platform/ui/ListScroller.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/async/UnhandledError.h"
#include "platform/ui/UiTestSupport.h"

namespace {

using namespace Platform;

class NumberCell : public Cloneable<NumberCell, ListScrollerCell> {
public:
    // -1 is no item's number, so a cell that was never bound stands out in Shown.
    int shown = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// Ten items 100 long in a view 250 long; item 4 cannot be bound when `failing`.
class Numbers : public Cloneable<Numbers>, public ListScrollerDelegate {
public:
    std::shared_ptr<NumberCell> cellTemplate;
    int count = 10;
    bool failing = false;
    int GetNumberOfCells(ListScroller&) override { return count; }
    float GetCellViewSize(ListScroller&, int) override { return 100.0f; }
    std::shared_ptr<ListScrollerCell> GetCellView(ListScroller& scroller, int d, int) override {
        // Thrown before a cell is asked for, so the failed item leaves no half-bound cell behind.
        if (failing && d == 4) throw std::runtime_error("no cell for 4");
        // The cast holds because cellTemplate is the one template used here and is a NumberCell.
        auto cell = std::static_pointer_cast<NumberCell>(scroller.GetCellView(cellTemplate));
        cell->shown = d;
        return cell;
    }
};

class ListScrollerTest : public UiTest::UiFixture {
protected:
    // The base set-up comes first, since Element needs its canvas.
    void SetUp() override {
        UiTest::UiFixture::SetUp();
        view = Element("View", 0, 0, 100, 250);
        auto scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto contentObject = SceneObject::Create("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        // Hung from the top-left corner, so items further down have a negative y.
        content->anchorMin = content->anchorMax = {0, 1};
        content->pivot = {0, 1};
        content->sizeDelta = {100, 0};
        scroll->content = content;
        scroller = view->AddComponent<ListScroller>();
        scroller->spacing = 10;
        data = view->AddComponent<Numbers>();
        auto templateObject = Element("Cell", 0, 0, 100, 100);
        templateObject->SetActive(false);
        data->cellTemplate = templateObject->AddComponent<NumberCell>();
        Loop::Instance().Step();
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (auto& c : scroller->activeCells()) shown.push_back(std::static_pointer_cast<NumberCell>(c)->shown);
        return shown;
    }
    std::shared_ptr<SceneObject> view;
    std::shared_ptr<RectTransform> content;
    std::shared_ptr<ListScroller> scroller;
    std::shared_ptr<Numbers> data;
};

TEST_F(ListScrollerTest, LaysOutTheItemsInViewAndJumpsWithinTheContent) {
    scroller->Delegate(data);
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 10 * 100 + 9 * 10);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    // Each item takes 100 plus a spacing of 10, so item 1 starts 110 below the top.
    EXPECT_FLOAT_EQ(scroller->activeCells()[1]->GetComponent<RectTransform>()->anchoredPosition.y, -110.0f);
    scroller->JumpToDataIndex(5);
    // Item 5 starts at 5 * 110 = 550. The view then reaches to 800, which takes in part of item 7,
    // starting at 770.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 550.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{5, 6, 7}));
    // The last items cannot reach the top: the jump stops at the end of the content.
    scroller->JumpToDataIndex(9);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 1090.0f - 250.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 9}));
    // Cells are used again after a jump: the content never needs more than the three in view and
    // one spare.
    EXPECT_LE(content->object()->childCount(), 4);
}

TEST_F(ListScrollerTest, ReloadKeepsThePositionThatStillFitsAndRefreshRunsEachCell) {
    scroller->Delegate(data);
    scroller->JumpToDataIndex(6);
    data->count = 3;
    scroller->ReloadData();
    // Item 6 stood at 660, but three items are only 320 long, so the position falls back to the
    // last one that fits, 70.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 320.0f - 250.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    scroller->RefreshActiveCellViews();
    for (auto& c : scroller->activeCells()) EXPECT_EQ(std::static_pointer_cast<NumberCell>(c)->refreshes, 1);
    scroller->ClearAll();
    Loop::Instance().Step();
    EXPECT_EQ(content->object()->childCount(), 0);
    EXPECT_EQ(scroller->recycledCount(), 0);
}

TEST_F(ListScrollerTest, ACellThatCannotBeBoundIsReportedAndTheOthersStillShow) {
    int reported = 0;
    UnhandledError::SetHandler([&](std::exception_ptr) { ++reported; });
    data->failing = true;
    scroller->Delegate(data);
    // The view now covers 330 to 580, which makes item 4 needed for the first time.
    scroller->JumpToDataIndex(3);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 5}));
    EXPECT_EQ(reported, 1);
    // The handler refers to a local variable, so it must be taken out before the test returns.
    UnhandledError::SetHandler(nullptr);
}

}  // namespace
