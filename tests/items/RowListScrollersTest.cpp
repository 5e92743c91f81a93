/*
 * Scrolls a list of recipe material rows and checks that cells are bound to the right data, reused
 * and finally removed. The fixture builds the view, its content and a row template by hand, then
 * hands the scroller and the template to the list under test. `Initialize` passes the rows, a
 * callback, a maximum count and indices by row; the cells get these as they come into view, and
 * `Dispose` clears rows and cells again.
 */
#include "items/RowListScrollers.h"

#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "windows/icons/IconTestSupport.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared;
using Quillmere::Voranth2::Scenes::NecessaryItemIconController;
using Quillmere::Voranth2::VO::RecipeMaterialItemMasterVO;
using Platform::SceneObject;

// A vertical list 120 tall of rows 50 tall: three rows in view.
class RowListScrollersTest : public IconTest::IconFixture {
protected:
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        view = TopLeft("View", {200, 120});
        view->AddComponent<Platform::Image>();
        auto scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        // The content starts with a height of 0, so the height found later comes from the list
        // alone: 6 rows of 50 make 300.
        content = TopLeft("Content", {200, 0}, view)->GetComponent<Platform::RectTransform>();
        scroll->content = content;
        scroller = view->AddComponent<Platform::ListScroller>();
        list = view->AddComponent<NecessaryItemScroller>();
        list->scroller = scroller;
        auto holder = SceneObject::Create("Templates", canvasObject);
        // The template sits under an inactive holder, which keeps it from being drawn or hit as a
        // row itself.
        holder->SetActive(false);
        list->rowTemplate = TopLeft("Row", {200, 50}, holder)->AddComponent<NecessaryItemIconController>();
        Platform::Loop::Instance().Step();
    }
    // Row i holds one material with code 100 + i, so the code read from a cell tells which data
    // row it is bound to.
    static std::vector<std::vector<std::shared_ptr<RecipeMaterialItemMasterVO>>> Rows(int n) {
        std::vector<std::vector<std::shared_ptr<RecipeMaterialItemMasterVO>>> rows;
        for (int i = 0; i < n; ++i) {
            auto m = std::make_shared<RecipeMaterialItemMasterVO>();
            m->item_code = 100 + i;
            rows.push_back({m});
        }
        return rows;
    }
    // Gives null when the row has no cell at the moment, which is how the test sees that a row has
    // left the view.
    std::shared_ptr<NecessaryItemIconController> Row(int d) {
        return std::dynamic_pointer_cast<NecessaryItemIconController>(scroller->GetCellViewAtDataIndex(d));
    }
    std::shared_ptr<SceneObject> view;
    std::shared_ptr<Platform::RectTransform> content;
    std::shared_ptr<Platform::ListScroller> scroller;
    std::shared_ptr<NecessaryItemScroller> list;
};

TEST_F(RowListScrollersTest, RowsInViewAreBoundAndScrollingRebindsThem) {
    list->Dispose();  // never initialised: nothing to do
    std::vector<int> picked;
    // Indices are given for the first two of six rows, so row 2 shows what a row beyond the end of
    // that list receives.
    list->Initialize(Rows(6), [&](int d, int, bool, auto) { picked.push_back(d); }, 9, {{1, 2}, {3}});
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 300.0f);
    ASSERT_EQ(scroller->activeCells().size(), 3u);
    EXPECT_EQ(Row(0)->row()[0]->item_code, 100);
    EXPECT_EQ(Row(0)->itemIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Row(2)->itemIndices(), std::vector<int>{}) << "a row without indices gets none";
    EXPECT_EQ(Row(1)->maxCount(), 9);
    Row(1)->callback()(1, 0, true, nullptr);
    EXPECT_EQ(picked, std::vector<int>{1});

    Platform::EventSystem::Current().pixelDragThreshold = 0;
    // After a move of 160 the view of 120 covers the content from 160 to 280, which is rows 3 to
    // 5. Row 0 has to be gone and row 4 bound to code 104.
    Platform::EventSystem::Current().Drag(view, {0, 160}, 4);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(Row(0), nullptr);
    ASSERT_TRUE(Row(4));
    EXPECT_EQ(Row(4)->row()[0]->item_code, 104);
    EXPECT_LE(content->object()->childCount(), 4) << "rows are reused";

    list->Dispose();
    // The removal of the cells is checked after one more frame, since destroyed objects may stay
    // until then.
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(list->rows().empty());
    EXPECT_EQ(content->object()->childCount(), 0);
}

}  // namespace
