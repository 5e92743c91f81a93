/*
 * Checks that the unit list draws its rows on the right cells and redraws them when its data
 * changes. One test wires a small table by hand, which shows the parts a cell is given; the other
 * lets UnitsListScrollView::Build make it and checks that the face icon has its parts. In both,
 * units are loaded first, one frame passes after the table is made, and Init then hands over the
 * rows. The tests rely on cell i showing row i.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "support/PumpUntil.h"
#include "units/UnitsListScrollView.h"
#include "windows/icons/IconTestSupport.h"
#include "windows/icons/UnitFaceIcon.h"

namespace {

using Quillmere::Voranth2::Scenes::UnitMenu::UnitsListItem;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitsListItemVO;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitsListScrollView;
using Platform::SceneObject;

class UnitsTableTest : public IconTest::IconFixture {
protected:
    // A vertical table 300 high over cells of 100, each a face with a frame and a badge.
    std::shared_ptr<UnitsListScrollView> Table() {
        auto view = TopLeft("Table", {300, 300});
        auto scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->horizontal = false;
        auto content = TopLeft("Content", {300, 300}, view);
        scroll->content = content->GetComponent<Platform::RectTransform>();
        auto cellObject = TopLeft("UnitsListItem", {100, 100}, content);
        auto face = SceneObject::Create("Face", cellObject);
        auto icon = face->AddComponent<Quillmere::Voranth2::Scenes::Shared::UnitFaceIcon>();
        icon->_unitIconRawImage = SceneObject::Create("UnitIcon", face)->AddComponent<Platform::RawImage>();
        // No field of the cell is set to this frame here, and the test finds it by name, so the
        // name must stay.
        SceneObject::Create("SelectUnitFrame", cellObject);
        auto cell = cellObject->AddComponent<UnitsListItem>();
        cell->_unitFaceIcon = icon;
        cell->_badgeAlpha = SceneObject::Create("Badge", cellObject)->AddComponent<Platform::CanvasGroup>();
        cell->_overlayText = SceneObject::Create("Overlay", cellObject)->AddComponent<Platform::Text>();
        auto table = view->AddComponent<UnitsListScrollView>();
        table->cellBase = cellObject;
        // The link runs both ways: the table holds its base cell, and the cell holds the table it
        // registers with.
        cell->_unitListScrollView = table;
        Platform::Loop::Instance().Step();
        return table;
    }
    // The cast is unchecked; it holds as long as the table's cells are UnitsListItem components.
    static std::vector<std::shared_ptr<UnitsListItem>> Cells(const UnitsListScrollView& table) {
        std::vector<std::shared_ptr<UnitsListItem>> cells;
        for (const auto& c : table.cells) cells.push_back(std::static_pointer_cast<UnitsListItem>(c));
        return cells;
    }
};

TEST_F(UnitsTableTest, RowsDrawTheirUnitSelectionOverlayAndBadge) {
    Load();
    auto a = Own(1, 1), b = Own(2, 2);
    auto table = Table();
    std::vector<std::shared_ptr<SceneObject>> selected;
    std::vector<UnitsListItemVO> rows(2);
    rows[0].unitVO = a;
    rows[0].isSelected = true;
    rows[0].onSelected = [&](std::shared_ptr<SceneObject> o) { selected.push_back(o); };
    rows[0].overlayText = "1";
    rows[0].overlayTextColor = {1, 0, 0, 1};
    rows[1].unitVO = b;
    rows[1].isSelected = true;  // selected without an action: nothing happens to it
    table->Init(rows, false);
    auto cells = Cells(*table);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0]->unitVO(), a);
    EXPECT_EQ(cells[1]->unitVO(), b);
    // Init alone runs the action, without a tap, and passes the object of the cell that shows the
    // row. Row 1 is selected too but has no action, so the count stays at one.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], cells[0]->object());
    EXPECT_EQ(cells[0]->_overlayText->text, "1");
    EXPECT_EQ(cells[0]->_overlayText->color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(cells[1]->object()->FindChild("SelectUnitFrame")->activeSelf());
    for (const auto& cell : cells) EXPECT_EQ(cell->_badgeAlpha->alpha, 0.0f) << "nothing to enhance or evolve";
    EXPECT_EQ(table->_unitsItemList.size(), cells.size()) << "each cell registers once";

    // An unselected row hides its frame; a changed unit redraws in place.
    table->UpdateTableDataIsSelected(nullptr);
    // The copy has the contents of b at another address, so the table must find the row by the
    // unit's data and not by pointer.
    auto replacement = std::make_shared<Quillmere::Voranth2::VO::UnitVO>(*b);
    table->UpdateTableData(replacement);
    EXPECT_EQ(cells[1]->unitVO(), replacement);
    EXPECT_FALSE(cells[1]->object()->FindChild("SelectUnitFrame")->activeSelf());
    // Redrawing must not register a cell again, or this list would outgrow the cells.
    EXPECT_EQ(table->_unitsItemList.size(), cells.size());
    table->UpdateTableDataIsSelected(a);
    EXPECT_TRUE(table->tableData[0].isSelected);
    EXPECT_FALSE(table->tableData[1].isSelected);
}

// The table as its builder makes it: each row is drawn on a face icon that found every part.
TEST_F(UnitsTableTest, TheBuiltTableDrawsEachRowOnAFaceIconWithAllItsParts) {
    Load();
    // These values come back below: level 4 as the text Lv4, grade 3 as three star objects.
    auto a = Own(1, 1, {{"level", 4}, {"grade", 3}});
    auto table = UnitsListScrollView::Build("BuiltTable", canvasObject);
    Platform::Loop::Instance().Step();
    std::vector<UnitsListItemVO> rows(1);
    rows[0].unitVO = a;
    rows[0].overlayText = "編成中";
    table->Init(rows, false);
    auto cells = Cells(*table);
    ASSERT_EQ(cells.size(), 1u);
    const auto& cell = *cells[0];
    EXPECT_EQ(cell.unitVO(), a);
    EXPECT_EQ(cell._overlayText->text, "編成中");
    ASSERT_TRUE(cell._badgeAlpha);
    EXPECT_EQ(cell._badgeAlpha->alpha, 0.0f);
    ASSERT_TRUE(cell._unitFaceIcon);
    const auto& face = *cell._unitFaceIcon;
    // The lines below dereference some of these parts, so a null has to stop the test here.
    ASSERT_TRUE(face._unitIconRawImage && face._rarityStars && face._rankFrameImage && face._jobAttrIcon &&
                face._statusText && face._statusBar && face._button);
    EXPECT_EQ(face._statusText->text, "Lv4");
    EXPECT_EQ(face._rarityStars->object()->children().size(), 3u);
    ASSERT_TRUE(face._jobAttrIcon->_jobImage);
    EXPECT_EQ(IconTest::NameOf(face._jobAttrIcon->_jobImage->texture), "sword");
    EXPECT_NE(IconTest::NameOf(face._rankFrameImage->texture), "(none)");
    // The portrait may take several frames to load, so the loop is pumped until its texture is
    // there; the other parts are checked right after Init.
    EXPECT_TRUE(VoranthTest::PumpUntil([&] { return face._unitIconRawImage->texture != nullptr; }));
}

}  // namespace
