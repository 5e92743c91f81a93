/*
 * Checks column, row and grid layouts through the rectangles their children end up with on the
 * canvas. The tests build elements under a group, change a child or a setting, and compare
 * CanvasRect results with positions worked out by hand. Some call SetLayout or step the loop
 * first; others read the result straight after a change, because the layout must already have
 * followed it. The last tests join layout to scrolling and to taps, where a stale position would
 * show the wrong row or hit the wrong button.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace Platform;

namespace Platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// UiRect. With it a failed comparison prints the four numbers in readable form.
inline void PrintTo(const UiRect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace Platform

namespace {
// Canvas rectangles as {x, y, width, height}, lower-left corner, y up.
UiRect At(const std::shared_ptr<SceneObject>& o) { return RectTransform::CanvasRect(*o); }
UiRect R(float x, float y, float w, float h) { return {x, y, w, h}; }
}  // namespace

class LayoutGroupTest : public UiTest::UiFixture {
public:
    // A child of `parent` with its own size, wherever the builder happened to put it.
    std::shared_ptr<SceneObject> Child(const std::string& name, const std::shared_ptr<SceneObject>& parent, float w,
                                       float h) {
        // The position is far from any expected one, so a child the group failed to place can't
        // pass by luck.
        auto o = Element(name, 999, -999, w, h, parent);
        o->AddComponent<Image>();
        // The name is captured by value because the listener outlives this call. Clicks are kept
        // in order, so a test can tell which child took each tap.
        o->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return o;
    }
    std::vector<std::string> clicks;
};

TEST_F(LayoutGroupTest, ColumnPlacesShownChildrenInOrderAndFollowsEveryChangeAtOnce) {
    // A column 200 wide whose top is at y 400; its inner width is 180 after the padding.
    auto column = Element("column", 100, 100, 200, 300);
    auto group = column->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The first child's top is at 400 - 20 = 380, so a, 40
    // tall, lies at y 340. The inner width runs from 110 to 290 with its middle at 200, which puts
    // a, 100 wide, at x 150.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5.0f;
    group->childAlignment = TextAnchor::UpperCenter;
    auto a = Child("a", column, 100, 40);
    auto hidden = Child("hidden", column, 50, 50);
    auto b = Child("b", column, 60, 30);
    auto aside = Child("aside", column, 20, 20);
    aside->AddComponent<LayoutElement>()->ignoreLayout = true;
    aside->GetComponent<RectTransform>()->anchoredPosition = {7.0f, 9.0f};
    b->GetComponent<RectTransform>()->pivot = {0.0f, 0.0f};  // the pivot does not move a placed child
    hidden->SetActive(false);
    group->SetLayout();
    EXPECT_EQ(At(a), R(150, 340, 100, 40));
    EXPECT_EQ(At(b), R(170, 305, 60, 30)) << "after a and the spacing; the hidden child takes no room";
    EXPECT_EQ(aside->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(7.0f, 9.0f)) << "left where it was";

    // Each change lays the column out again before anything else runs: no frame passes here.
    hidden->SetActive(true);
    // Going down with gaps of 5: hidden lies at 340 - 5 - 50 = 285, b at 285 - 5 - 30 = 250 and
    // the copy below at 250 - 5 - 40 = 205.
    EXPECT_EQ(At(hidden), R(175, 285, 50, 50));
    EXPECT_EQ(At(b), R(170, 250, 60, 30));
    auto copy = Instantiate(a, column);
    EXPECT_EQ(At(copy), R(150, 205, 100, 40)) << "a copy added goes last";
    DestroyImmediate(hidden);
    EXPECT_EQ(At(b), R(170, 305, 60, 30)) << "a child removed gives its room back";
    EXPECT_EQ(At(copy), R(150, 260, 100, 40));
    // A change of order alone must also lay out again: b now has its top at 380 and lies at 350,
    // and a follows at 350 - 5 - 40 = 305.
    b->SetAsFirstSibling();
    EXPECT_EQ(At(b), R(170, 350, 60, 30)) << "the order of the children is the column's";
    EXPECT_EQ(At(a), R(150, 305, 100, 40));
    auto row = Element("elsewhere", 0, 0, 100, 100);
    copy->SetParent(row, false);
    a->SetActive(false);
    // The column's centre is (200, 250), and the offset (7, 9) leads from there to the child's
    // lower-left pivot. Element anchored the child to the corner, so this value also rests on its
    // anchors having moved to the centre before it was set aside.
    EXPECT_EQ(At(aside), R(207, 259, 20, 20)) << "still where it was, from the column's centre";
    EXPECT_EQ(At(b), R(170, 350, 60, 30));
    a->SetActive(true);
    // The copy joins the column and leaves it in one statement, so a must end where it was, with
    // no gap kept for the copy.
    Instantiate(a, column)->SetParent(row, false);
    EXPECT_EQ(At(a), R(150, 305, 100, 40)) << "a child moved away leaves the column as it was";
}

TEST_F(LayoutGroupTest, RowAlignsItsBlockAndCountsEachChildsScale) {
    auto row = Element("row", 0, 0, 300, 100);
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {0, 10, 0, 5};
    group->spacing = 10.0f;
    group->childAlignment = TextAnchor::LowerRight;
    auto a = Child("a", row, 50, 20);
    auto b = Child("b", row, 40, 40);
    b->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    // The block is 50 + 10 + 40 * 0.5 = 80 wide, so it starts at 300 - 10 - 80 = 210, and b
    // follows at 210 + 50 + 10 = 270.
    group->SetLayout();
    // 80 wide in all, against the right edge less 10, on the bottom less 5.
    EXPECT_EQ(At(a), R(210, 5, 50, 20));
    EXPECT_EQ(At(b), R(270, 5, 20, 20));
    // The preferred size adds the padding to the block: 80 + 10 wide, and the tallest scaled child
    // plus the bottom padding, 20 + 5, high.
    EXPECT_EQ(group->PreferredSize(), glm::vec2(90.0f, 25.0f));
    group->childAlignment = TextAnchor::MiddleCenter;
    group->SetLayout();
    // Centring uses the space inside the padding: (290 - 80) / 2 = 105 across, and 5 + (95 - 20) /
    // 2 = 42.5 up.
    EXPECT_EQ(At(a), R(105, 42.5f, 50, 20));
    EXPECT_EQ(At(b), R(165, 42.5f, 20, 20));
}

TEST_F(LayoutGroupTest, GridFillsRowsByItsConstraintAndSizesEachChildToItsCell) {
    auto gridObject = Element("grid", 0, 0, 350, 400);
    auto grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100.0f, 50.0f};
    grid->spacing = {10.0f, 5.0f};
    grid->padding = {5, 0, 5, 0};
    std::vector<std::shared_ptr<SceneObject>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("cell" + std::to_string(i), gridObject, 30, 30));
    auto hidden = Child("hidden", gridObject, 30, 30);
    hidden->SetActive(false);
    // Placed between the first two cells, the hidden child would push the second one along if it
    // were counted.
    hidden->SetSiblingIndex(1);
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        TextAnchor alignment;
        UiRect second, fifth;
    } cases[] = {
        // 345 wide inside: three cells of 100 and two gaps of 10 fit.
        {"as many columns as fit", GridLayoutGroup::Constraint::Flexible, 0, TextAnchor::UpperLeft,
         R(115, 345, 100, 50), R(115, 290, 100, 50)},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, TextAnchor::UpperLeft, R(115, 345, 100, 50),
         R(5, 235, 100, 50)},
        {"two rows take three columns", GridLayoutGroup::Constraint::FixedRowCount, 2, TextAnchor::UpperLeft,
         R(115, 345, 100, 50), R(115, 290, 100, 50)},
        // A block 210 by 160 in the middle of 345 by 395, from 5, 5.
        {"two columns in the middle", GridLayoutGroup::Constraint::FixedColumnCount, 2, TextAnchor::MiddleCenter,
         R(182.5f, 227.5f, 100, 50), R(72.5f, 117.5f, 100, 50)},
    };
    // The second and fifth cells together show the column count. With two columns the fifth starts
    // the third row, at 400 - 5 - 50 - 2 * 55 = 235; with three it is the second in the second
    // row, at 290. Two fixed rows for five cells need 5 / 2 rounded up, so three columns.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        grid->SetLayout();
        EXPECT_EQ(At(cells[1]), c.second);
        EXPECT_EQ(At(cells[4]), c.fifth);
    }
    // Both checks use the settings of the last case, two fixed columns: five cells then take three
    // rows, and the block of 210 by 160 gets the left and top padding added.
    EXPECT_EQ(grid->CellCounts(5, 350.0f), glm::ivec2(2, 3));
    EXPECT_EQ(grid->PreferredSize(), glm::vec2(5 + 210, 5 + 160));
}

TEST_F(LayoutGroupTest, FittedContentOfAScrollViewGrowsWithItsRowsAndScrollsToTheLast) {
    auto view = Element("view", 0, 0, 200, 100);
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto content = SceneObject::Create("content", view);
    auto rect = content->AddComponent<RectTransform>();
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    // The anchors stretch the width to the view's 200, and the pivot on the top edge makes added
    // height grow downwards. The height of 0 is for the fitter to replace.
    rect->sizeDelta = {0.0f, 0.0f};
    content->AddComponent<VerticalLayoutGroup>()->spacing = 10.0f;
    auto fitter = content->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    scroll->content = rect;
    auto first = Child("row", content, 200, 40);
    for (int i = 0; i < 3; ++i) Instantiate(first, content);
    // A nested fitted column counts by its own fitted height.
    auto nested = Element("nested", 0, 0, 200, 0, content);
    nested->AddComponent<VerticalLayoutGroup>();
    nested->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    auto last = Child("last", nested, 200, 30);
    // The step has to settle the nested column first: four rows of 40, the nested 30 and four gaps
    // of 10 make 230, so the content reaches 130 below the view.
    Loop::Instance().Step();
    EXPECT_EQ(At(content), R(0, 100 - 4 * 50 - 30, 200, 4 * 50 + 30));
    EXPECT_EQ(At(last), R(0, -130, 200, 30));
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(At(last), R(0, 0, 200, 30)) << "the last row shows at the view's bottom";
    // Hidden, the nested column and its row take no room.
    nested->SetActive(false);
    // Read without a frame in between: four rows and three gaps remain, 160 + 30 = 190.
    EXPECT_EQ(At(content).height, 4 * 50 - 10);
}

TEST_F(LayoutGroupTest, ARowResizedInTheFrameItWasAddedTakesItsTapWhereItLies) {
    auto column = Element("column", 0, 0, 200, 400);
    auto group = column->AddComponent<VerticalLayoutGroup>();
    auto a = Child("a", column, 200, 40);
    auto b = Child("b", column, 200, 40);
    // With the pivot on the top edge, a later change of height moves only the lower edge.
    a->GetComponent<RectTransform>()->pivot = {0.0f, 1.0f};
    group->SetLayout();
    // Grown down after the column last laid out: without a new layout b would lie over a's middle.
    a->GetComponent<RectTransform>()->sizeDelta.y = 120.0f;
    // After its growth a spans 280 to 400 with its middle at 340, while b still lies at 320 to
    // 360. Nothing here calls SetLayout or steps the loop, so the tap itself has to bring the
    // layout up to date before it looks for its target.
    EXPECT_EQ(Platform::Tap(a), PointerResult::Delivered);
    EXPECT_EQ(Platform::Tap(b), PointerResult::Delivered);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(At(b), R(0, 240, 200, 40));
}
