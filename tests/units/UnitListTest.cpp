/*
 * Builds unit widgets and a unit list in code, binds units to them and reads back textures, texts
 * and positions. Binding sets texts at once, while a newly requested face picture arrives some
 * loop steps later, so tests step the loop before they look for it. The list feeds its units to a
 * scroller that reuses cells as it moves; the selection is therefore remembered by unit id and
 * drawn on whichever cell shows that unit. Master tables are edited before Load(), and units are
 * created after it. The slot list behind the party marks is static, so it outlives a single cell.
 */
#include <gtest/gtest.h>

#include "model/player/ItemVOs.h"
#include "model/units/UnitVOs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "units/PartyInfomationController.h"
#include "windows/icons/IconTestSupport.h"
#include "windows/icons/JobAttrIcon.h"
#include "windows/icons/RarityStars.h"
#include "windows/icons/UnitFaceIcon.h"
#include "units/UnitIconController.h"
#include "units/UnitListScroller.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared;
using Quillmere::Voranth2::Scenes::Party::PartyInfomationController;
using Quillmere::Voranth2::VO::UnitVO;
using IconTest::NameOf;
using Platform::SceneObject;
using Sort = UnitIconController::SortStatus;
using Position = UnitIconController::Position;
namespace json = boost::json;

void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

// --- rarity stars and the face icon ----------------------------------------------------

class RarityStarsTest : public IconTest::IconFixture {
protected:
    std::shared_ptr<RarityStars> Stars(float width) {
        auto o = TopLeft("RarityStars", {width, width});
        return o->AddComponent<RarityStars>();
    }
    struct Seen {
        std::string texture;
        float scale, x, y;
    };
    static std::vector<Seen> Shown(const RarityStars& stars) {
        std::vector<Seen> seen;
        for (auto& child : stars.object()->children()) {
            auto rect = child->GetComponent<Platform::RectTransform>();
            seen.push_back({NameOf(child->GetComponent<Platform::RawImage>()->texture), child->transform().localScale().x,
                            rect->anchoredPosition.x, rect->anchoredPosition.y});
        }
        return seen;
    }
};

TEST_F(RarityStarsTest, CountsBuildTheArcOrTheSingleStar) {
    auto stars = Stars(128);
    stars->InstantiateRarityStars(4);
    auto four = Shown(*stars);
    ASSERT_EQ(four.size(), 4u);
    // Star i is scaled 0.7 + 0.1 * i, so the fourth is full size; the positions follow no even
    // step and are listed one by one.
    const float scales[] = {0.7f, 0.8f, 0.9f, 1.0f};
    const float xs[] = {-52, -45, -30, -10}, ys[] = {-17, -31, -43, -50};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(four[i].texture, "star");
        EXPECT_FLOAT_EQ(four[i].scale, scales[i]);
        EXPECT_FLOAT_EQ(four[i].x, xs[i]);
        EXPECT_FLOAT_EQ(four[i].y, ys[i]);
    }
    // The size is 24 by 22 even for the first star, whose scale is 0.7: the shrinking is done by
    // scale alone.
    EXPECT_EQ(stars->object()->GetChild(0)->GetComponent<Platform::RectTransform>()->sizeDelta, glm::vec2(24, 22));
    // Rebuilding replaces the old stars.
    for (int none : {0, -3}) {
        // Zero and negative counts leave no star. No loop step runs before the check, so the old
        // children have to be gone when the call returns.
        stars->InstantiateRarityStars(none);
        EXPECT_EQ(stars->object()->childCount(), 0) << none;
    }
    stars->InstantiateRarityStars(2);
    EXPECT_EQ(stars->object()->childCount(), 2);
}

TEST_F(RarityStarsTest, GradeFiveOrMoreIsOneStarAtAFixedPointWhateverTheWidth) {
    for (float width : {128.0f, 256.0f}) {
        for (int grade : {5, 9}) {
            // Grade 9 is treated like 5 and adds no further stars. The point stays at -35, -35 at
            // width 256, where an arc offset would have doubled.
            auto stars = Stars(width);
            stars->InstantiateRarityStars(grade);
            auto seen = Shown(*stars);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].texture, "star5");
            EXPECT_FLOAT_EQ(seen[0].scale, 1.0f);
            EXPECT_FLOAT_EQ(seen[0].x, -35.0f) << width;
            EXPECT_FLOAT_EQ(seen[0].y, -35.0f) << width;
        }
    }
}

TEST_F(RarityStarsTest, AWideWidgetScalesTheArc) {
    auto stars = Stars(256);
    stars->InstantiateRarityStars(1);
    auto seen = Shown(*stars);
    ASSERT_EQ(seen.size(), 1u);
    // The arc's first star sits at -52, -17 on a widget 128 wide; 256 / 128 = 2 gives -104, -34.
    EXPECT_FLOAT_EQ(seen[0].x, -104.0f);
    EXPECT_FLOAT_EQ(seen[0].y, -34.0f);
}

class UnitFaceIconTest : public IconTest::IconFixture {
protected:
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        root = TopLeft("Face", {128, 128});
        root->AddComponent<Platform::Image>();
        root->AddComponent<Platform::Button>();
        face = SceneObject::Create("UnitIcon", root)->AddComponent<Platform::RawImage>();
        TopLeft("RarityStars", {128, 128}, root)->AddComponent<RarityStars>();
        rank = SceneObject::Create("RankFrame", root)->AddComponent<Platform::RawImage>();
        auto job = SceneObject::Create("JobAttrIcon", root);
        job->SetActive(false);  // found even while hidden
        jobImage = SceneObject::Create("JobIcon", job)->AddComponent<Platform::RawImage>();
        job->AddComponent<JobAttrIcon>();
        status = SceneObject::Create("StatusText", root)->AddComponent<Platform::Text>();
        // Added last, when the children and components it works with are already in the tree.
        icon = root->AddComponent<UnitFaceIcon>();
    }
    std::shared_ptr<SceneObject> root;
    std::shared_ptr<Platform::RawImage> face, rank, jobImage;
    std::shared_ptr<Platform::Text> status;
    std::shared_ptr<UnitFaceIcon> icon;
};

TEST_F(UnitFaceIconTest, ShowsTheUnitAndLoadsItsFaceOnce) {
    Table("unit_masters")[0].as_object()["tribe_kind"] = 4;
    Load();
    auto unit = Own(7, 1, {{"level", 3}, {"grade", 2}});
    std::shared_ptr<UnitVO> clicked;
    // Text, stars, job picture and rank frame are in place when this call returns; the face
    // picture has to wait for the loop.
    icon->Initialize(unit, 0, [&](std::shared_ptr<UnitVO> u) { clicked = u; });
    EXPECT_FALSE(face->enabled()) << "hidden until the picture arrives";
    EXPECT_EQ(status->text, "Lv3");
    EXPECT_EQ(root->GetComponentInChildren<RarityStars>()->object()->childCount(), 2);
    EXPECT_EQ(NameOf(jobImage->texture), "bow");
    EXPECT_EQ(NameOf(rank->texture), "bronze") << "enhancement row 1 is grade 0";
    Step(3);
    EXPECT_TRUE(face->enabled());
    EXPECT_EQ(NameOf(face->texture), IconTest::FaceAddress("pc_1"));
    // The same face again comes from the icon's own cache.
    const int requests = Platform::AssetSystem::Instance().loadRequests();
    icon->Initialize(unit, 1, nullptr);
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), requests);
    // With the picture at hand there is no hidden phase: the face is on without a loop step.
    EXPECT_TRUE(face->enabled());
    // A null action leaves the earlier one bound.
    EXPECT_EQ(Platform::Tap(root), Platform::PointerResult::Delivered);
    EXPECT_EQ(clicked, unit);
    icon->Dispose();
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(IconTest::FaceAddress("pc_1")), 0);
}

TEST_F(UnitFaceIconTest, StatusLineByTheSortKey) {
    // The stats 11 to 18 all differ, so a key that reads the wrong one gives a wrong text.
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] =
        VoranthTest::Stats({{"hp", 11}, {"mp", 12}, {"p_offense", 13}, {"m_offense", 14}, {"p_defense", 15},
                            {"m_defense", 16}, {"mind", 17}, {"agility", 18}});
    Table("item_masters").push_back(VoranthTest::ItemMaster(900, 5, 1));
    Load();
    auto unit = Own(7, 1);
    const std::pair<int, std::string> cases[] = {
        {1, std::to_string(unit->power())}, {2, "0枚"}, {3, "1"},   {4, "11"}, {5, "12"}, {6, "13"},
        {7, "14"},  {8, "15"}, {9, "16"}, {10, "17"}, {11, "18"}, {12, ""}, {-1, ""}};
    for (const auto& [sort, text] : cases) EXPECT_EQ(UnitFaceIcon::StatusText(*unit, sort), text) << sort;
    // Key 2 shows how many of item 900 are owned: without an entry the text is 0枚, and num 6 makes
    // it 6枚.
    Quillmere::Voranth2::VO::ItemVOs::Update(json::array{json::object{{"id", 1}, {"item_code", 900}, {"num", 6}}});
    EXPECT_EQ(UnitFaceIcon::StatusText(*unit, 2), "6枚");
}

TEST_F(UnitFaceIconTest, RankFrameByEnhancementGrade) {
    Load();
    auto unit = Own(7, 1, {{"unit_enhancement_code", 3}});  // grade 2
    icon->Initialize(unit, 0, nullptr);
    EXPECT_EQ(NameOf(rank->texture), "gold");
    // The same unit is changed in place and bound again, so the frame is chosen afresh. With no
    // row to read a grade from, it becomes white instead of staying gold.
    UnitVO::CreateAndUpdate(json::object{{"unit_enhancement_code", 99}}, unit);
    icon->Initialize(unit, 0, nullptr);
    EXPECT_EQ(NameOf(rank->texture), "white") << "no enhancement row";
}

TEST_F(UnitFaceIconTest, ColourAndSize) {
    Load();
    // Grade 3 builds three stars; with none, the loop over the children below would pass without
    // checking anything.
    icon->Initialize(Own(7, 1, {{"grade", 3}}), 0, nullptr);
    const Platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    icon->SetIconColor(grey);
    EXPECT_EQ(face->color, grey);
    EXPECT_EQ(rank->color, grey);
    EXPECT_EQ(jobImage->color, grey);
    for (auto& star : root->GetComponentInChildren<RarityStars>()->object()->children())
        EXPECT_EQ(star->GetComponent<Platform::RawImage>()->color, grey);
    icon->SetSize(64);
    // The root is 128 wide, so size 64 gives 64 / 128 = 0.5 on x and y, while z keeps its scale.
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(root->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(root->transform().localScale().z, 1.0f);
}

// --- the unit list -----------------------------------------------------------------------

class UnitListTest : public IconTest::IconFixture {
protected:
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        // A threshold of 0 lets a drag begin with the first movement. The scroll tests compare the
        // content's position with the dragged distance to within 1e-3.
        Platform::EventSystem::Current().pixelDragThreshold = 0;
        removeImage = IconTest::Named("remove");
    }

    // A cell template with the parts the tests look at.
    std::shared_ptr<UnitIconController> MakeTemplate(std::shared_ptr<SceneObject> parent) {
        auto o = TopLeft("UnitCell", {100, 100}, parent);
        auto cell = o->AddComponent<UnitIconController>();
        cell->_chara_icon = SceneObject::Create("Face", o);
        cell->_chara_icon->AddComponent<Platform::RawImage>();
        cell->_select_frame = SceneObject::Create("Frame", o);
        cell->_grayOut = SceneObject::Create("Gray", o);
        cell->_infoText = SceneObject::Create("Info", o)->AddComponent<Platform::Text>();
        cell->_grade = SceneObject::Create("Grade", o)->AddComponent<Platform::Text>();
        cell->_role_icon = SceneObject::Create("Role", o)->AddComponent<Platform::RawImage>();
        cell->_rarity = SceneObject::Create("Rarity", o)->AddComponent<Platform::RawImage>();
        cell->_enhancement = SceneObject::Create("Enh", o)->AddComponent<Platform::RawImage>();
        auto bookmarkRoot = SceneObject::Create("BookmarkRoot", o);
        cell->_bookMark_icon = SceneObject::Create("Bookmark", bookmarkRoot);
        cell->_party_main_text = SceneObject::Create("Party1", o);
        cell->_party_sub_text = SceneObject::Create("Party2", o);
        cell->_party_sub_secound_text = SceneObject::Create("Party3", o);
        cell->_possession_text = SceneObject::Create("Possessed", o);
        cell->_possession = SceneObject::Create("Possessing", o);
        // The button is an object of its own that covers the whole cell, with an image for the
        // pointer to hit. Tests tap this object, not the cell.
        auto button = TopLeft("Button", {100, 100}, o);
        button->AddComponent<Platform::Image>();
        cell->_clickBtn = button->AddComponent<Platform::Button>();
        cell->_removeImage = removeImage;
        return cell;
    }
    // One bound cell outside any list, named as a list's copies are.
    std::shared_ptr<UnitIconController> Bound(const std::shared_ptr<UnitVO>& unit, Sort sort, bool party,
                                              bool possession, Position position) {
        // Each call makes a new cell, but part of what binding decides is stored in the unit, as
        // activate_button. Binding one unit several times leaves the flag as the last binding set
        // it.
        auto cell = MakeTemplate(canvasObject);
        cell->object()->setName("UnitCell(Clone)");
        Step();
        cell->Initilize(unit, 0, nullptr, sort, party, possession, position, nullptr, 0);
        return cell;
    }

    // A horizontal list 300 wide (three cells of 100 in view) over a real scroll view.
    void BuildList() {
        view = TopLeft("View", {300, 100});
        view->AddComponent<Platform::Image>();
        scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->vertical = false;
        // Without inertia and with clamped movement the content stops where the drag stops and
        // does not pass either end. For 12 cells the far end is 1200 - 300 = 900.
        scroll->inertia = false;
        scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
        content = TopLeft("Content", {0, 100}, view)->GetComponent<Platform::RectTransform>();
        scroll->content = content;
        auto scroller = view->AddComponent<Platform::ListScroller>();
        scroller->scrollDirection = Platform::ListScroller::ScrollDirection::Horizontal;
        list = view->AddComponent<UnitListScroller>();
        list->m_scroller = scroller;
        auto holder = SceneObject::Create("Templates", canvasObject);
        // The holder is switched off, not the template itself, so the template stays out of view
        // while copies placed under the content are active.
        holder->SetActive(false);
        list->cellTemplate = MakeTemplate(holder);
        Step();
    }
    // Consecutive ids that share one master. A firstId such as 41 keeps ids and data indices from
    // being mistaken for each other.
    std::vector<std::shared_ptr<UnitVO>> Units(int n, int firstId = 1) {
        std::vector<std::shared_ptr<UnitVO>> units;
        for (int i = 0; i < n; ++i) units.push_back(Own(firstId + i, 1));
        return units;
    }
    // Null when no active cell shows that index. The index counts empty cells too, so in party
    // mode the first unit is at 1.
    std::shared_ptr<UnitIconController> Visible(int d) {
        return std::dynamic_pointer_cast<UnitIconController>(list->m_scroller->GetCellViewAtDataIndex(d));
    }
    void DragBy(float dx) {
        // A negative distance pulls the content left, towards later items: -600 with cells of 100
        // puts item 6 at the left edge.
        Platform::EventSystem::Current().Drag(view, {dx, 0}, 4);
        Step();
    }

    TexturePtr removeImage;
    std::shared_ptr<SceneObject> view;
    std::shared_ptr<Platform::ScrollRect> scroll;
    std::shared_ptr<Platform::RectTransform> content;
    std::shared_ptr<UnitListScroller> list;
};

TEST_F(UnitListTest, PartySlotRuleGreysUnitsThatDoNotSuitThePosition) {
    Table("unit_masters")[1].as_object()["role"] = 4;  // unit 2 is a spear
    Load();
    auto spear = Own(1, 2);
    auto front = Bound(spear, Sort::LEVEL, true, false, Position::FRONT);
    EXPECT_FALSE(spear->activate_button);
    EXPECT_TRUE(front->_grayOut->activeSelf());
    auto middle = Bound(spear, Sort::LEVEL, true, false, Position::MIDDLE);
    EXPECT_TRUE(spear->activate_button);
    EXPECT_FALSE(middle->_grayOut->activeSelf());
    // Turns the flag off again, so that the true after the ALL binding is known to come from that
    // binding and not from MIDDLE.
    Bound(spear, Sort::LEVEL, true, false, Position::FRONT);
    auto all = Bound(spear, Sort::LEVEL, true, false, Position::ALL);
    EXPECT_TRUE(spear->activate_button) << "no role rule for ALL";
    EXPECT_FALSE(all->_grayOut->activeSelf());
    Bound(spear, Sort::LEVEL, false, false, Position::FRONT);
    EXPECT_TRUE(spear->activate_button) << "no role rule outside party mode";
}

TEST_F(UnitListTest, APossessedUnitIsGreyedInPartyModeEvenWhenItsRoleSuits) {
    Load();
    auto possessed = Own(1, 1);
    // The link is stored on unit 2, not on the possessed unit 1, so unit 2 has to exist before
    // unit 1 is bound.
    Own(2, 1, {{"possession_unit_id", 1}});
    auto cell = Bound(possessed, Sort::LEVEL, true, false, Position::FRONT);
    EXPECT_FALSE(possessed->activate_button);
    EXPECT_TRUE(cell->_grayOut->activeSelf());
    EXPECT_TRUE(cell->_possession_text->activeSelf());
    auto owner = Bound(Quillmere::Voranth2::VO::UnitVOs::FindById(2), Sort::LEVEL, false, false, Position::ALL);
    EXPECT_TRUE(owner->_possession->activeSelf()) << "it possesses an existing unit";
    EXPECT_FALSE(owner->_possession_text->activeSelf());
}

TEST_F(UnitListTest, InformationLineByTheListKey) {
    // Ratios are in tenths of a percent and are cut towards zero: 125 gives 12%, 999 gives 99%,
    // and -15 gives -1%, where rounding down would give -2%. Fire resistance is not set here and
    // reads 0%.
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] =
        VoranthTest::Stats({{"double_ratio", 125}, {"critical_ratio", -15}, {"counter_ratio", 999},
                            {"resistance_dark", 1000}});
    Load();
    auto unit = Own(1, 1, {{"level", 3}, {"grade", 2}, {"awake_point", 4}});
    const std::pair<Sort, std::string> cases[] = {
        {Sort::RARITY, "基本"},         {Sort::LEVEL, "LV.3"},         {Sort::GRADE, "2"},
        {Sort::ENHANCEMENT, "銅"},      {Sort::COST, "Co.12"},         {Sort::AWAKE_POINT, "4"},
        {Sort::CONSECUTIVE, "12%"},     {Sort::CRITICAL, "-1%"},       {Sort::COUNTER_ATTACK, "99%"},
        {Sort::CUT_DARK, "100%"},       {Sort::CUT_FIRE, "0%"},
    };
    for (const auto& [sort, text] : cases) {
        // A new cell for each key, so a text cannot be left over from the key before.
        auto cell = Bound(unit, sort, false, false, Position::ALL);
        EXPECT_EQ(cell->_infoText->text, text) << static_cast<int>(sort);
    }
    auto cell = Bound(unit, Sort::LEVEL, false, false, Position::ALL);
    EXPECT_EQ(cell->_grade->text, "2");
    EXPECT_EQ(NameOf(cell->_role_icon->texture), "role1");
    EXPECT_EQ(NameOf(cell->_rarity->texture), "brush1");
    EXPECT_EQ(NameOf(cell->_enhancement->texture), "enh0");
    // A key outside the table leaves the line as it was.
    cell->_infoText->text = "kept";
    cell->Initilize(unit, 0, nullptr, static_cast<Sort>(40), false, false, Position::ALL, nullptr, 0);
    EXPECT_EQ(cell->_infoText->text, "kept");
}

TEST_F(UnitListTest, ServerValuesOutsideThePictureListsShowNoPicture) {
    Table("unit_masters")[0].as_object()["role"] = 999;
    Table("unit_masters")[0].as_object()["rarity"] = 7;
    Load();
    auto cell = Bound(Own(1, 1), Sort::LEVEL, false, false, Position::ALL);
    // Role 999 and rarity 7 have no picture, and the result is a null texture rather than that of
    // some other entry.
    EXPECT_EQ(cell->_role_icon->texture, nullptr);
    EXPECT_EQ(cell->_rarity->texture, nullptr);
    EXPECT_EQ(listAssets->GetRarityName(7), "");
    EXPECT_EQ(listAssets->GetEnhanceImage(-1), nullptr);
}

TEST_F(UnitListTest, PartyMarksFollowTheSlotBeingEdited) {
    Load();
    auto unit = Own(1, 1);
    // A reference to the static list that the cells read, so the writes below reach the cell
    // without binding it again. The unit at index 5 lights the second mark, at index 9 the third.
    auto& slots = PartyInfomationController::IconTempPTList();
    slots.assign(12, nullptr);
    slots[5] = unit;
    auto cell = Bound(unit, Sort::LEVEL, true, false, Position::ALL);
    EXPECT_FALSE(cell->_party_main_text->activeSelf());
    EXPECT_TRUE(cell->_party_sub_text->activeSelf());
    slots[5] = nullptr;
    slots[9] = unit;
    // ReloadIcon looks the unit up in the slots again and has to switch the old mark off as well
    // as the new one on.
    cell->ReloadIcon();
    EXPECT_FALSE(cell->_party_sub_text->activeSelf());
    EXPECT_TRUE(cell->_party_sub_secound_text->activeSelf());
    // With the slot list reset the unit is in no slot and the last mark goes out. It also keeps
    // these slots from reaching later tests.
    PartyInfomationController::ResetStatics();
    cell->ReloadIcon();
    EXPECT_FALSE(cell->_party_sub_secound_text->activeSelf());
}

TEST_F(UnitListTest, ARecycledCellShowsOnlyTheFaceOfItsLastUnit) {
    Load();
    auto cell = Bound(Own(1, 1), Sort::LEVEL, false, false, Position::ALL);
    // No loop step runs between the two bindings, so the face of the first unit has not been shown
    // yet when the second is asked for. The icon stays hidden until pc_2 is there, and pc_1 must
    // not take its place.
    cell->Initilize(Own(2, 2), 0, nullptr, Sort::LEVEL, false, false, Position::ALL, nullptr, 0);
    EXPECT_FALSE(cell->_chara_icon->activeSelf());
    Step(3);
    EXPECT_TRUE(cell->_chara_icon->activeSelf());
    EXPECT_EQ(NameOf(cell->_chara_icon->GetComponent<Platform::RawImage>()->texture), IconTest::FaceAddress("pc_2"));
    // Rebound as the empty cell before a face arrives: the remove picture stays.
    cell->Initilize(Own(1, 1), 0, nullptr, Sort::LEVEL, false, false, Position::ALL, nullptr, 0);
    // A null unit in party mode makes the empty cell. The three steps give the face asked for just
    // before time to arrive, and it has to be dropped.
    cell->Initilize(nullptr, 0, nullptr, Sort::LEVEL, true, false, Position::ALL, nullptr, 0);
    Step(3);
    EXPECT_EQ(NameOf(cell->_chara_icon->GetComponent<Platform::RawImage>()->texture), "remove");
}

TEST_F(UnitListTest, PartyAndPossessionModesPutEmptyCellsFirst) {
    Load();
    BuildList();
    list->Initilze(Units(10), nullptr, Sort::LEVEL, true, false, Position::ALL);
    // Ten units plus one empty cell make 11 in party mode; possession mode on top adds a second,
    // hence 12 below. The first unit moves from index 1 to index 2 with it.
    EXPECT_EQ(list->m_scroller->NumberOfCells(), 11);
    EXPECT_EQ(list->list()[0], nullptr);
    auto empty = Visible(0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(NameOf(empty->_chara_icon->GetComponent<Platform::RawImage>()->texture), "remove");
    EXPECT_FALSE(empty->_infoText->object()->activeSelf());
    EXPECT_EQ(Visible(1)->unitVO()->id, 1);
    list->Initilze(Units(10), nullptr, Sort::LEVEL, true, true, Position::ALL);
    EXPECT_EQ(list->m_scroller->NumberOfCells(), 12);
    EXPECT_EQ(list->list()[0], nullptr);
    EXPECT_EQ(list->list()[1], nullptr);
    EXPECT_EQ(Visible(2)->unitVO()->id, 1);
}

TEST_F(UnitListTest, TappingTheEmptyCellReportsIndexZeroAndRemembersNoUnit) {
    Load();
    BuildList();
    std::vector<int> tapped;
    list->Initilze(Units(5), [&](int d) { tapped.push_back(d); }, Sort::LEVEL, true, false, Position::ALL);
    auto empty = Visible(0);
    EXPECT_EQ(Platform::Tap(empty->_clickBtn->object()), Platform::PointerResult::Delivered);
    // The callback gets the data index with the empty cell counted, so the first unit reports 1
    // further down, not 0.
    EXPECT_EQ(tapped, std::vector<int>{0});
    EXPECT_TRUE(empty->selected());
    // Being selected and being remembered are separate: the empty cell carries the selection, but
    // it has no unit to find again, so it reports -1 and the list keeps id 0.
    EXPECT_EQ(empty->frameIndex(), -1);
    EXPECT_EQ(list->rememberedUnitId(), 0);
    Platform::Tap(Visible(1)->_clickBtn->object());
    EXPECT_EQ(tapped, (std::vector<int>{0, 1}));
    EXPECT_FALSE(empty->selected()) << "one selected cell at a time";
    EXPECT_FALSE(empty->_select_frame->activeSelf());
    EXPECT_EQ(list->rememberedUnitId(), 1);
    EXPECT_EQ(Visible(1)->frameIndex(), 1);
}

TEST_F(UnitListTest, ASelectionSurvivesRecyclingWhileScrolling) {
    Load();
    BuildList();
    auto units = Units(12, 41);  // ids 41 to 52
    list->Initilze(units, nullptr, Sort::LEVEL, false, false, Position::ALL);
    // This pointer holds the cell object itself, so the test can follow it after the scroller
    // gives it to another unit.
    auto cell = Visible(1);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->unitVO()->id, 42);
    Platform::Tap(cell->_clickBtn->object());
    EXPECT_EQ(list->rememberedUnitId(), 42);
    EXPECT_TRUE(cell->_select_frame->activeSelf());

    DragBy(-600);  // items 6 to 8 in view
    EXPECT_NEAR(content->anchoredPosition.x, -600, 1e-3f);
    EXPECT_EQ(Visible(1), nullptr);
    // Its cell went back to the pool and now shows another unit, without the frame.
    EXPECT_NE(cell->unitVO()->id, 42);
    // The selected unit is out of view, so a frame on any cell here would be one carried over by
    // reuse.
    for (auto& shown : list->m_scroller->activeCells()) {
        auto c = std::static_pointer_cast<UnitIconController>(shown);
        EXPECT_FALSE(c->_select_frame->activeSelf()) << c->unitVO()->id;
    }
    // The frame has to come back on whichever cell object now shows item 1, because the list
    // remembered id 42 and not the cell.
    DragBy(600);
    auto back = Visible(1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->unitVO()->id, 42);
    EXPECT_TRUE(back->_select_frame->activeSelf());
    for (auto& shown : list->m_scroller->activeCells()) {
        auto c = std::static_pointer_cast<UnitIconController>(shown);
        EXPECT_EQ(c->_select_frame->activeSelf(), c == back) << c->unitVO()->id;
    }
    // Cells were reused, not made anew for each item passed.
    EXPECT_LE(content->object()->childCount(), 6);

    // Filling the list anew forgets the selection, even with the very same units.
    list->Initilze(units, nullptr, Sort::LEVEL, false, false, Position::ALL);
    EXPECT_EQ(list->rememberedUnitId(), 0);
    EXPECT_FALSE(Visible(1)->_select_frame->activeSelf());
}

TEST_F(UnitListTest, JumpReloadAndClear) {
    Load();
    BuildList();
    list->Initilze(Units(12), nullptr, Sort::LEVEL, false, false, Position::ALL);
    // JumpIndex selects as well as scrolls. Item 9 starts at 9 * 100 = 900, which is also the
    // furthest a view of 300 can go over 1200, so it lands exactly on the left edge.
    list->JumpIndex(9);
    ASSERT_TRUE(Visible(9));
    EXPECT_TRUE(Visible(9)->selected());
    EXPECT_NEAR(content->anchoredPosition.x, -900, 1e-3f);
    // A refresh in place keeps the selection and redraws from the units.
    UnitVO::CreateAndUpdate(json::object{{"level", 3}}, Visible(10)->unitVO());
    // The index passed in becomes the selected one, so 10 takes over from 9, and the cell's text
    // picks up the level just written into the shared unit.
    list->NoMoveReload(10);
    EXPECT_EQ(Visible(10)->_infoText->text, "LV.3");
    EXPECT_TRUE(Visible(10)->selected());
    EXPECT_FALSE(Visible(9)->selected());
    list->ClearUnitList();
    Step();
    // The count takes in pooled cells as well as those in view, so clearing has to remove both.
    EXPECT_EQ(content->object()->childCount(), 0);
    EXPECT_TRUE(list->m_scroller->activeCells().empty());
}

}  // namespace
