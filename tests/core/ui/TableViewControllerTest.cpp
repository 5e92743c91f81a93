#include "core/ui/TableViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::RectTransform;
using Platform::SceneObject;

namespace {

class NumberCell : public Platform::Cloneable<NumberCell, TableViewCell<int>> {
public:
    void UpdateContent(const int& item) override {
        shown = item;
        ++updates;
    }
    void Dispose() override { ++disposals; }
    int shown = -1000;
    int updates = 0;
    int disposals = 0;
};

class NumberTable : public Platform::Cloneable<NumberTable, TableViewController<int>> {
public:
    float cellHeight = 100.0f;
    float cellWidth = 100.0f;
    void Reload(bool fixPos = false) { UpdateContents(fixPos); }
    void Refresh() { UpdateCells(); }

protected:
    float CellHeightAtIndex(int) override { return cellHeight; }
    float CellWidthAtIndex(int) override { return cellWidth; }
};

std::shared_ptr<RectTransform> TopLeftRect(const std::shared_ptr<SceneObject>& o, glm::vec2 size) {
    auto rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
    rt->pivot = {0.0f, 1.0f};
    rt->anchoredPosition = {0.0f, 0.0f};
    rt->sizeDelta = size;
    return rt;
}

// A cell seen from the test: its index, whether it shows, and its top-left point.
struct Seen {
    int index;
    bool shown;
    float x, y;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{" << s.index << (s.shown ? "" : " hidden") << " @" << s.x << "," << s.y << "}";
}

class TableViewControllerTest : public VoranthTest::LoopTest {
protected:
    // A view of `viewSize` scrolling vertically or horizontally, with a 100 x 100 cell template.
    void Build(glm::vec2 viewSize, bool vertical, bool grid = false) {
        auto canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Platform::Canvas>();
        view = SceneObject::Create("Table", canvasObject);
        TopLeftRect(view, viewSize);
        scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        auto contentObject = SceneObject::Create("Content", view);
        content = TopLeftRect(contentObject, viewSize);
        scroll->content = content;
        template_ = SceneObject::Create("Cell", contentObject);
        TopLeftRect(template_, {100.0f, 100.0f});
        template_->AddComponent<NumberCell>();
        table = view->AddComponent<NumberTable>();
        table->cellBase = template_;
        table->isGrid = grid;
        Platform::Loop::Instance().Step();  // Start: the template hides
    }
    void Data(int n) {
        table->tableData.clear();
        for (int i = 0; i < n; ++i) table->tableData.push_back(i);
    }
    // Scrolls the content to `offset` and reports a normalised position, as the scroll view does.
    void ScrollTo(glm::vec2 offset, glm::vec2 normalized) {
        content->anchoredPosition = offset;
        table->OnScrollPosChanged(normalized);
    }
    std::vector<Seen> Cells() const {
        std::vector<Seen> seen;
        for (auto& cell : table->cells) {
            auto o = cell->object();
            seen.push_back({cell->DataIndex(), o->activeSelf(), cell->Left().x, cell->Top().y});
        }
        return seen;
    }
    int CellObjects() const { return content->object()->childCount() - 1; }

    std::shared_ptr<SceneObject> view, template_;
    std::shared_ptr<Platform::ScrollRect> scroll;
    std::shared_ptr<RectTransform> content;
    std::shared_ptr<NumberTable> table;
};

TEST_F(TableViewControllerTest, VerticalBuildCoversTheBandAndScrollingReusesCells) {
    Build({300.0f, 300.0f}, true);
    EXPECT_FALSE(template_->activeSelf());
    Data(10);
    table->Reload();
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 10 * 100.0f + 9 * 4.0f);
    EXPECT_EQ(Cells(), (std::vector<Seen>{{0, true, 0, 0}, {1, true, 0, -104}, {2, true, 0, -208}}));
    for (auto& cell : table->cells) EXPECT_EQ(std::static_pointer_cast<NumberCell>(cell)->shown, cell->DataIndex());

    ScrollTo({0, 0}, {0, 1});  // the first event only sets the baseline
    // Band from -150 to -450: item 0 is wholly above and moves below item 2; the fill adds item 4.
    ScrollTo({0, 150}, {0, 0.8f});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{1, true, 0, -104}, {2, true, 0, -208}, {3, true, 0, -312},
                                          {4, true, 0, -416}}));
    ScrollTo({0, 260}, {0, 0.7f});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{2, true, 0, -208}, {3, true, 0, -312}, {4, true, 0, -416},
                                          {5, true, 0, -520}}));
    for (auto& cell : table->cells) EXPECT_EQ(std::static_pointer_cast<NumberCell>(cell)->shown, cell->DataIndex());
    // Back to the top: the cells wholly below move above, down to a hidden one before item 0.
    ScrollTo({0, 0}, {0, 1});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{-1, false, 0, 104}, {0, true, 0, 0}, {1, true, 0, -104},
                                          {2, true, 0, -208}}));
    EXPECT_EQ(CellObjects(), 4);
}

TEST_F(TableViewControllerTest, VerticalCellsPastEitherEndAreHiddenButPlaced) {
    Build({300.0f, 300.0f}, true);
    Data(4);
    table->Reload();
    ScrollTo({0, 0}, {0, 1});
    ScrollTo({0, 200}, {0, 0.5f});
    ScrollTo({0, 400}, {0, 0.0f});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{3, true, 0, -312}, {4, false, 0, -416}, {5, false, 0, -520}}));
    // Back before the first item: hidden cells with negative indexes above it.
    ScrollTo({0, -400}, {0, 1.2f});
    std::vector<Seen> cells = Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_LT(cells.front().index, 0);
    EXPECT_FALSE(cells.front().shown);
    for (size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i].index, cells[i - 1].index + 1);
    EXPECT_EQ(CellObjects(), 3);
}

TEST_F(TableViewControllerTest, ReloadsRelayFromTheTopAndNeverDestroyCells) {
    Build({300.0f, 300.0f}, true);
    Data(10);
    table->Reload();
    ScrollTo({0, 0}, {0, 1});
    ScrollTo({0, 150}, {0, 0.8f});
    // Fewer items: the surplus cells stay, hidden.
    Data(2);
    table->Reload(true);
    EXPECT_EQ(content->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 204.0f);
    EXPECT_EQ(Cells(), (std::vector<Seen>{{0, true, 0, 0}, {1, true, 0, -104}, {2, false, 0, -208},
                                          {3, false, 0, -312}}));
    // No items: the content shrinks to the paddings and every cell hides.
    table->padding = {0, 0, 10, 20};
    Data(0);
    table->Reload();
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 30.0f);
    for (auto& s : Cells()) EXPECT_FALSE(s.shown);
    EXPECT_EQ(CellObjects(), 4);
}

TEST_F(TableViewControllerTest, EmptyDataOnFirstBuildMakesNoCell) {
    Build({300.0f, 300.0f}, true);
    Data(0);
    table->Reload();
    EXPECT_TRUE(table->cells.empty());
    EXPECT_EQ(CellObjects(), 0);
}

TEST_F(TableViewControllerTest, CellTallerThanTheBandIsNotTakenAsFirst) {
    Build({300.0f, 300.0f}, true);
    table->cellHeight = 1000.0f;
    Data(3);
    content->anchoredPosition = {0, 350};  // band from -350 to -650, inside item 0
    table->Reload();
    // Item 0 spans 0 to -1000, neither edge in the band; item 1 starts at -1004.
    EXPECT_TRUE(table->cells.empty());
}

TEST_F(TableViewControllerTest, UpdateCellsRebindsInPlace) {
    Build({300.0f, 300.0f}, true);
    Data(10);
    table->Reload();
    auto before = Cells();
    table->tableData[1] = 42;
    table->Refresh();
    EXPECT_EQ(Cells(), before);
    auto second = std::static_pointer_cast<NumberCell>(*std::next(table->cells.begin()));
    EXPECT_EQ(second->shown, 42);
    table->Dispose();
    for (auto& cell : table->cells) EXPECT_EQ(std::static_pointer_cast<NumberCell>(cell)->disposals, 1);
    EXPECT_EQ(CellObjects(), 3);
}

TEST_F(TableViewControllerTest, HorizontalBuildAndScroll) {
    Build({300.0f, 300.0f}, false);
    table->padding = {10, 0, 0, 0};
    Data(10);
    table->Reload();
    EXPECT_FLOAT_EQ(content->sizeDelta.x, 10 * 100.0f + 9 * 4.0f + 10.0f);
    EXPECT_EQ(Cells(), (std::vector<Seen>{{0, true, 10, 0}, {1, true, 114, 0}, {2, true, 218, 0}}));
    ScrollTo({0, 0}, {0, 0});
    // Content moved left by 250: band from 250 to 550.
    ScrollTo({-250, 0}, {0.3f, 0});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{2, true, 218, 0}, {3, true, 322, 0}, {4, true, 426, 0},
                                          {5, true, 530, 0}}));
    ScrollTo({0, 0}, {0.0f, 0});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{-1, false, -94, 0}, {0, true, 10, 0}, {1, true, 114, 0}, {2, true, 218, 0}}));
}

TEST_F(TableViewControllerTest, GridBuildsWholeRowsAndCompletesTheLastOneHidden) {
    Build({320.0f, 250.0f}, true, true);
    table->constraintCount = 3;
    Data(4);
    table->Reload();
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 2 * 100.0f + 4.0f);
    EXPECT_EQ(Cells(), (std::vector<Seen>{{0, true, 0, 0}, {1, true, 104, 0}, {2, true, 208, 0}, {3, true, 0, -104},
                                          {4, false, 104, -104}, {5, false, 208, -104}}));
    // A re-layout with more items keeps the same cells and their rows.
    Data(7);
    table->Reload();
    EXPECT_EQ(Cells(), (std::vector<Seen>{{0, true, 0, 0}, {1, true, 104, 0}, {2, true, 208, 0}, {3, true, 0, -104},
                                          {4, true, 104, -104}, {5, true, 208, -104}}));
}

TEST_F(TableViewControllerTest, GridScrollMovesWholeRows) {
    Build({320.0f, 150.0f}, true, true);
    table->constraintCount = 3;
    Data(12);
    table->Reload();
    EXPECT_EQ(table->cells.size(), 6u);
    ScrollTo({0, 0}, {0, 1});
    ScrollTo({0, 120}, {0, 0.7f});  // band from -120 to -270: row 0 is wholly above
    EXPECT_EQ(Cells(), (std::vector<Seen>{{3, true, 0, -104}, {4, true, 104, -104}, {5, true, 208, -104},
                                          {6, true, 0, -208}, {7, true, 104, -208}, {8, true, 208, -208}}));
    ScrollTo({0, 0}, {0, 1});
    EXPECT_EQ(Cells(), (std::vector<Seen>{{0, true, 0, 0}, {1, true, 104, 0}, {2, true, 208, 0}, {3, true, 0, -104},
                                          {4, true, 104, -104}, {5, true, 208, -104}}));
    EXPECT_EQ(CellObjects(), 6);
}

TEST_F(TableViewControllerTest, DegenerateSettingsNeitherSpinNorCrash) {
    struct Case {
        const char* name;
        bool grid;
        int constraintCount;
        float size;
        float spacing;
    };
    const std::vector<Case> cases = {
        {"zero sizes and spacing, vertical", false, 5, 0.0f, 0.0f},
        {"zero sizes and spacing, grid", true, 3, 0.0f, 0.0f},
        {"constraint count zero", true, 0, 100.0f, 4.0f},
        {"constraint count negative", true, -2, 100.0f, 4.0f},
    };
    for (const auto& c : cases) {
        Platform::Loop::Reset();
        Build({300.0f, 300.0f}, true, c.grid);
        table->constraintCount = c.constraintCount;
        table->cellHeight = table->cellWidth = c.size;
        table->spacingHeight = table->spacingWidth = c.spacing;
        Data(6);
        table->Reload();
        ScrollTo({0, 0}, {0, 1});
        ScrollTo({0, 500}, {0, 0.2f});
        ScrollTo({0, -500}, {0, 1.5f});
        EXPECT_FALSE(table->cells.empty()) << c.name;
        if (c.constraintCount < 1) {
            // Taken as one cell per row: a plain column.
            auto cells = Cells();
            for (auto& s : cells) EXPECT_EQ(s.x, 0.0f) << c.name;
        }
    }
}

}  // namespace
