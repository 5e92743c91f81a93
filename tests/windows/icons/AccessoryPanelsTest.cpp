/*
 * Checks the accessory icon, its strengthening variant, the panel of current totals and the panel
 * of changes between levels. The fixture writes accessory masters as JSON, loads them, and builds
 * the scene objects that a layout would otherwise supply, wiring them into the components' public
 * fields by hand. Expected texts follow from those tables: the accessory's base values plus the
 * one row for its level. AccessoryUpDownTest builds on the same fixture and adds the panel of
 * changes with a row for each stat.
 */
#include <gtest/gtest.h>

#include "items/AccessoryStrengthenController.h"
#include "model/player/EquipmentVOs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "windows/icons/AccessoryEquipmentParamator.h"
#include "windows/icons/AccessoryEquipmentUpDownParamator.h"
#include "windows/icons/AccessoryIconController.h"
#include "items/AccessoryStrengthenActionController.h"
#include "windows/icons/IconTestSupport.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared;
using Quillmere::Voranth2::Scenes::AccessoryStrengthenController;
using Quillmere::Voranth2::VO::EquipmentVO;
using Quillmere::Voranth2::VO::ItemMasterVO;
using Quillmere::Voranth2::VO::Role;
using IconTest::NameOf;
using Platform::SceneObject;
namespace json = boost::json;

// Runs frames of the shared loop; needed wherever a result arrives later, as the icon's picture
// does.
void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

// Accessory 600 (level group 1 tops out at 4, attribute group 1, passive group 2) and
// accessory 601 without a level passive.
class AccessoryPanelsTest : public IconTest::IconFixture {
protected:
    // The base fixture has to run first because it provides the tables extended here, and Load has
    // to come after all the edits because it builds the masters from them.
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        const int kind = ItemMasterVO::ITEM_KIND::EQUIPMENT;
        auto& items = Table("item_masters");
        items.push_back(VoranthTest::ItemMaster(9600, kind, 600));
        // The icon shows the item's name, so it is set on the item row and not on the equipment
        // row. It has eight characters, one more than an icon shows in full.
        items.back().as_object()["name"] = "星辰の首飾り改弐";
        items.push_back(VoranthTest::ItemMaster(9601, kind, 601));
        // Ratios are stored in tenths of a percent, so 120 reads as 12%. Accessory 601 has no base
        // values, and its passive group 0 means that it has no level passive.
        masters["equipment_masters"] = json::array{
            json::object{{"code", 600}, {"equipment_type", 3}, {"rarity", 3}, {"level_group", 1},
                         {"level_attr_group", 1}, {"level_passive_group", 2},
                         {"equipment_base_attr_master", json::object{{"hp", 5}, {"critical_ratio", 120}, {"mind", 4}}}},
            json::object{{"code", 601}, {"equipment_type", 3}, {"rarity", 1}, {"level_group", 1},
                         {"level_attr_group", 1}, {"level_passive_group", 0}}};
        // The level table runs to 4, but attributes and passives have rows for levels 1 and 2
        // only, which lets a test step past their end while the level itself is still valid.
        json::array levels, attrs, passives;
        for (int l = 1; l <= 4; ++l)
            levels.push_back(json::object{{"code", l}, {"level_group", 1}, {"level", l}, {"next_exp", l == 4 ? 0 : 100}});
        // A level's row stands by itself and is not added to the rows below it. Mind goes from 3
        // to 0 between levels 1 and 2, which makes a fall of 3; hp goes from nothing to 10.
        attrs.push_back(json::object{{"code", 1}, {"level_attr_group", 1}, {"level", 1}, {"mind", 3}});
        attrs.push_back(json::object{{"code", 2}, {"level_attr_group", 1}, {"level", 2}, {"hp", 10},
                                     {"critical_ratio", 15}, {"mind", 0}});
        // Between levels 1 and 2 the first ratio rises from 0 to 5, the second falls from 2 to 1
        // and the damage ratio rises from nothing to 2, so both directions are covered.
        passives.push_back(json::object{{"code", 1}, {"level_passive_group", 2}, {"level", 1},
                                        {"ability_groups", json::array{}}, {"active_ability_use_mp_ratio", 0},
                                        {"active_ability_rt_ratio", 2}});
        passives.push_back(json::object{{"code", 2}, {"level_passive_group", 2}, {"level", 2},
                                        {"ability_groups", json::array{}}, {"active_ability_use_mp_ratio", 5},
                                        {"active_ability_rt_ratio", 1}, {"active_ability_damage_ratio", 2}});
        masters["equipment_level_masters"] = levels;
        masters["equipment_level_attr_masters"] = attrs;
        masters["equipment_level_passive_masters"] = passives;
        Load();
        Platform::EventSystem::Current().pixelDragThreshold = 0;
    }
    // A unit_id of 0 means that nobody wears the piece; otherwise it is the id of an owned unit,
    // which the test has to create for its face to be shown.
    static std::shared_ptr<EquipmentVO> Piece(int id, int code, int level, int unit_id = 0) {
        return EquipmentVO::CreateAndUpdate(
            json::object{{"id", id}, {"equipment_code", code}, {"level", level}, {"unit_id", unit_id}}, nullptr);
    }

    // A template so that the plain icon and the strengthening one get the same object tree. The
    // fields are filled through the base class, while the caller gets the concrete type back.
    template <class Icon>
    std::shared_ptr<Icon> MakeIcon() {
        auto o = TopLeft("Accessory", {100, 100});
        auto made = o->AddComponent<Icon>();
        std::shared_ptr<AccessoryIconController> icon = made;
        icon->_chara_icon = SceneObject::Create("Picture", o);
        icon->_chara_icon->AddComponent<Platform::RawImage>();
        icon->_name = SceneObject::Create("Name", o)->AddComponent<Platform::Text>();
        icon->lv_text = SceneObject::Create("Lv", o)->AddComponent<Platform::Text>();
        icon->rarityObj = SceneObject::Create("Rarity", o);
        // Starts with a texture of a known name, so a test can tell a badge that was left alone
        // from one that was set.
        icon->rarityObj->AddComponent<Platform::RawImage>()->texture = IconTest::Named("unset");
        icon->_common_image = IconTest::Named("common");
        icon->_rare_image = IconTest::Named("rare");
        icon->_s_rare_image = IconTest::Named("srare");
        icon->charaIconCircle = SceneObject::Create("Circle", o);
        icon->iconChara = SceneObject::Create("Face", icon->charaIconCircle)->AddComponent<Platform::RawImage>();
        auto frameHolder = SceneObject::Create("Frames", o);
        // The icon has no field for this frame; tests reach it by the path Frames/SelectingFrame,
        // so both names and their nesting matter.
        SceneObject::Create("SelectingFrame", frameHolder);
        auto button = TopLeft("Button", {100, 100}, o);
        button->AddComponent<Platform::Image>();
        icon->_button = button->AddComponent<Platform::Button>();
        Step();
        return made;
    }
    std::shared_ptr<SceneObject> Frame(const std::shared_ptr<AccessoryIconController>& icon) {
        return icon->object()->FindChild("Frames/SelectingFrame");
    }
};

// The limit counts characters, not bytes: seven kanji or kana take 21 bytes in UTF-8 and still
// stay whole. From eight on, the first seven are kept and an ellipsis follows, so "Necklace"
// becomes "Necklac…".
TEST_F(AccessoryPanelsTest, NamesFromEightCharactersAreCut) {
    EXPECT_EQ(AccessoryIconController::CutName("七文字の名前だ"), "七文字の名前だ");
    EXPECT_EQ(AccessoryIconController::CutName("八文字の名前です"), "八文字の名前で…");
    EXPECT_EQ(AccessoryIconController::CutName("Ring"), "Ring");
    EXPECT_EQ(AccessoryIconController::CutName("Necklace"), "Necklac…");
}

TEST_F(AccessoryPanelsTest, IconShowsPictureNameLevelBadgeAndWearer) {
    // Unit 7 is made from unit master 1. The piece below names 7 as its wearer, which is why the
    // small face has to be that of pc_1.
    Own(7, 1);
    auto icon = MakeIcon<AccessoryIconController>();
    icon->Initilize(0, 0, Piece(1, 600, 2, 7), Role::sword, true);
    EXPECT_EQ(icon->_name->text, "星辰の首飾り改…");
    EXPECT_EQ(icon->_name->color, Platform::Color(1, 1, 1, 1));
    EXPECT_EQ(icon->lv_text->text, "Lv.2");
    EXPECT_EQ(NameOf(icon->rarityObj->GetComponent<Platform::RawImage>()->texture), "srare");
    EXPECT_TRUE(icon->charaIconCircle->activeSelf());
    EXPECT_FALSE(Frame(icon)->activeSelf());
    EXPECT_FALSE(icon->_chara_icon->activeSelf()) << "hidden until its picture arrives";
    // The picture is loaded over several frames; the icon shows it only once it is there, so that
    // no empty square appears.
    Step(3);
    EXPECT_TRUE(icon->_chara_icon->activeSelf());
    EXPECT_EQ(NameOf(icon->iconChara->texture), IconTest::FaceAddress("pc_1"));

    // The same icon is filled a second time, as in a reused list cell, so everything the first
    // piece left has to be replaced: the badge, the name's colour and the wearer's face. The last
    // argument is now false, which turns the name red and dims the picture.
    icon->Initilize(0, 0, Piece(2, 601, 1), Role::sword, false);
    EXPECT_EQ(NameOf(icon->rarityObj->GetComponent<Platform::RawImage>()->texture), "common");
    EXPECT_EQ(icon->_name->color, Platform::Color(1, 0, 0, 1));
    // The dimming applies to alpha as well as to the three colours.
    const float dim = 128.0f / 255.0f;
    EXPECT_EQ(icon->_chara_icon->GetComponent<Platform::RawImage>()->color, Platform::Color(dim, dim, dim, dim));
    EXPECT_FALSE(icon->charaIconCircle->activeSelf());
}

TEST_F(AccessoryPanelsTest, RaritiesWithoutABadgeLeaveItAsItWas) {
    // Only rarities with a badge picture may change the texture. A new icon is made for each
    // value, so "unset" can only come from this round's own setup.
    for (int rarity : {4, 0}) {
        // Index 1 is accessory 601. The table is only the source, so Load has to run again before
        // the new rarity counts.
        masters["equipment_masters"].as_array()[1].as_object()["rarity"] = rarity;
        Load();
        auto icon = MakeIcon<AccessoryIconController>();
        icon->Initilize(0, 0, Piece(2, 601, 1), Role::sword, true);
        EXPECT_EQ(NameOf(icon->rarityObj->GetComponent<Platform::RawImage>()->texture), "unset") << rarity;
    }
}

TEST_F(AccessoryPanelsTest, TapsReachTheCallbackOnlyWhenOneIsGivenAndUntilDisabled) {
    auto icon = MakeIcon<AccessoryIconController>();
    auto piece = Piece(1, 600, 1);
    icon->Initilize(0, 3, piece, Role::sword, true);
    // With a null callback the icon does not take taps at all, so even the selecting frame stays
    // off.
    icon->SetButtonAction(0, 3, nullptr, piece, nullptr, 3);
    Platform::Tap(icon->_button->object());
    EXPECT_FALSE(Frame(icon)->activeSelf()) << "no callback, no tap";
    std::vector<int> taps;
    // The same icon is given its action again, this time with a callback; the last argument is the
    // number that the callback receives.
    icon->SetButtonAction(0, 3, nullptr, piece, [&](int i) { taps.push_back(i); }, 3);
    Platform::Tap(icon->_button->object());
    EXPECT_EQ(taps, std::vector<int>{3});
    EXPECT_TRUE(Frame(icon)->activeSelf());
    // Switching the object off drops the tap subscription and switching it on does not bring it
    // back. Code that hides and shows an icon has to call SetButtonAction again.
    icon->object()->SetActive(false);
    icon->object()->SetActive(true);
    Platform::Tap(icon->_button->object());
    EXPECT_EQ(taps, std::vector<int>{3}) << "disabling ended the subscription";
}

// A tap that would select is refused when two things hold together: the target has reached its top
// level and no experience is still needed. The steps below change one condition at a time.
TEST_F(AccessoryPanelsTest, StrengtheningTapIsRefusedOnceTheTargetIsFull) {
    // The screen is never passed to the icon, yet the icon's answer follows its values, so the
    // screen has to exist before the first tap.
    auto screen = SceneObject::Create("Strengthen")->AddComponent<AccessoryStrengthenController>();
    Step();
    // The target is at level 2 of 4 and the material is another piece, so the icon's own level has
    // no part in the limit.
    screen->EquipmentVO(Piece(1, 600, 2));
    screen->OverExp(2);  // 2 + 2 = max level 4
    screen->NextExpNum = 0;
    auto icon = MakeIcon<AccessoryStrengthenActionController>();
    auto material = Piece(2, 601, 1);
    icon->Initilize(1, 5, material, Role::sword, true);
    std::vector<int> taps;
    std::vector<bool> wasSelected;
    // The flag handed over is the state before the tap: the first accepted tap passes false and
    // leaves the icon selected, the second passes true and leaves it unselected.
    icon->SetButtonAction(1, 5, [&](int cell, int item, bool selected) {
        EXPECT_EQ(cell, 1);
        EXPECT_EQ(item, 5);
        wasSelected.push_back(selected);
    }, material, [&](int i) { taps.push_back(i); }, 5);

    Platform::Tap(icon->_button->object());
    EXPECT_TRUE(taps.empty()) << "unselected and no room left";
    EXPECT_FALSE(icon->selected());

    screen->NextExpNum = 40;  // the last level still needs experience
    Platform::Tap(icon->_button->object());
    EXPECT_EQ(taps, std::vector<int>{5});
    EXPECT_TRUE(icon->selected());

    // The target is full again, but the icon is selected now. Refusing this tap would trap the
    // player with a material that could not be taken back.
    screen->NextExpNum = 0;
    Platform::Tap(icon->_button->object());
    EXPECT_EQ(taps, (std::vector<int>{5, 5})) << "a selected icon can still be given back";
    EXPECT_EQ(wasSelected, (std::vector<bool>{false, true}));
    EXPECT_FALSE(icon->selected());

    // 2 + 1 = 3 is below the top level 4, so the tap counts although NextExpNum is still 0.
    screen->OverExp(1);
    Platform::Tap(icon->_button->object());
    EXPECT_EQ(taps.size(), 3u) << "below the top level";
}

TEST_F(AccessoryPanelsTest, CurrentTotals) {
    auto o = SceneObject::Create("Totals", canvasObject);
    auto panel = o->AddComponent<AccessoryEquipmentParamator>();
    panel->_HpText = SceneObject::Create("Hp", o)->AddComponent<Platform::Text>();
    panel->_CriticalRatioText = SceneObject::Create("Crit", o)->AddComponent<Platform::Text>();
    panel->_MindText = SceneObject::Create("Mind", o)->AddComponent<Platform::Text>();
    // Level 1 has no hp row value, so hp is the base 5. The ratio 120 is written as "12%" without
    // a decimal, and mind is base 4 plus 3 from the level row.
    panel->SetParamator(*Piece(1, 600, 1));
    EXPECT_EQ(panel->_HpText->text, "5");
    EXPECT_EQ(panel->_CriticalRatioText->text, "12%");
    EXPECT_EQ(panel->_MindText->text, "7");
    panel->SetParamator(*Piece(1, 600, 2));
    // 120 from the base and 15 from the level 2 row make 135; a tenth that is not zero is written
    // out.
    EXPECT_EQ(panel->_CriticalRatioText->text, "13.5%");
}

// Runs the accessory setup first, then adds the panel that shows what a number of further levels
// would change.
class AccessoryUpDownTest : public AccessoryPanelsTest {
protected:
    void SetUp() override {
        AccessoryPanelsTest::SetUp();
        auto o = SceneObject::Create("UpDown", canvasObject);
        panel = o->AddComponent<AccessoryEquipmentUpDownParamator>();
        // Each stat gets a row, a mark inside it and a text inside the mark. The nesting matters
        // because the panel hides the mark and the row separately, and the row is reached as the
        // mark's parent. The two references write straight into the panel's fields.
        auto mark = [&](const char* name, std::shared_ptr<Platform::Text>& text, std::shared_ptr<SceneObject>& obj) {
            auto row = SceneObject::Create(std::string(name) + "Row", o);
            obj = SceneObject::Create(std::string(name) + "Mark", row);
            obj->AddComponent<Platform::RawImage>();
            text = SceneObject::Create("Text", obj)->AddComponent<Platform::Text>();
        };
        mark("Hp", panel->_HpText, panel->_HpTextObj);
        mark("Mp", panel->_MpText, panel->_MpTextObj);
        mark("Mind", panel->_MindText, panel->_MindTextObj);
        mark("Crit", panel->_CriticalRatioText, panel->_CriticalRatioTextObj);
        mark("SkillMp", panel->_skillMpText, panel->_skillMpTextObj);
        mark("SkillCT", panel->_skillCTText, panel->_skillCTTextObj);
        mark("SkillDamage", panel->_skillDamageText, panel->_skillDamageTextObj);
    }
    // The row belongs to stats that the accessory has or would gain; the mark in it appears only
    // when the value changes.
    static bool RowShown(const std::shared_ptr<SceneObject>& mark) { return mark->parent()->activeSelf(); }
    static Platform::Color Tint(const std::shared_ptr<SceneObject>& mark) {
        return mark->GetComponent<Platform::RawImage>()->color;
    }
    std::shared_ptr<AccessoryEquipmentUpDownParamator> panel;
};

TEST_F(AccessoryUpDownTest, RisesFallsAndUnchangedStats) {
    // Compares level 1 with level 1 + 1 = 2. Hp goes from 5 to 15, the ratio from 120 to 135,
    // which shows as "+1.5" without a percent sign, and mind from 7 to 4.
    panel->SetParamator(Piece(1, 600, 1), 1, 0);
    EXPECT_TRUE(RowShown(panel->_HpTextObj));
    EXPECT_TRUE(panel->_HpTextObj->activeSelf());
    EXPECT_EQ(panel->_HpText->text, "+10");
    EXPECT_EQ(Tint(panel->_HpTextObj), AccessoryEquipmentUpDownParamator::kRising);
    EXPECT_EQ(panel->_CriticalRatioText->text, "+1.5");
    // Mind falls by 3 while the accessory has it.
    EXPECT_TRUE(RowShown(panel->_MindTextObj));
    EXPECT_TRUE(panel->_MindTextObj->activeSelf());
    EXPECT_EQ(panel->_MindText->text, "-3");
    EXPECT_EQ(Tint(panel->_MindTextObj), AccessoryEquipmentUpDownParamator::kFalling);
    // Neither had nor gained: hidden.
    EXPECT_FALSE(RowShown(panel->_MpTextObj));
    EXPECT_FALSE(panel->_MpTextObj->activeSelf());
    // Level passive: a rise of the cost reduction reads as less, a fall as more.
    EXPECT_EQ(panel->_skillMpText->text, "-5");
    EXPECT_TRUE(panel->_skillMpTextObj->activeSelf());
    // The stored ratio drops from 2 to 1, a loss for the player. The text turns the sign round and
    // shows "+1", while the colour follows the stored value and stays that of a fall.
    EXPECT_EQ(panel->_skillCTText->text, "+1");
    EXPECT_EQ(Tint(panel->_skillCTTextObj), AccessoryEquipmentUpDownParamator::kFalling);
    EXPECT_EQ(panel->_skillDamageText->text, "+2");
    EXPECT_EQ(panel->equipmentVO()->id, 1);
}

TEST_F(AccessoryUpDownTest, NoFurtherLevelsHideEveryMarkButKeepTheRowsOfWhatItHas) {
    // With no level added every difference is zero, so no mark is shown. Hp 5 and mind 7 still
    // keep their rows, while mp, which the accessory lacks, loses its row as well.
    panel->SetParamator(Piece(1, 600, 1), 0, 0);
    EXPECT_TRUE(RowShown(panel->_HpTextObj));
    EXPECT_FALSE(panel->_HpTextObj->activeSelf());
    EXPECT_TRUE(RowShown(panel->_MindTextObj));
    EXPECT_FALSE(panel->_MindTextObj->activeSelf());
    EXPECT_FALSE(RowShown(panel->_MpTextObj));
    for (auto& mark : {panel->_skillMpTextObj, panel->_skillCTTextObj, panel->_skillDamageTextObj})
        EXPECT_FALSE(mark->activeSelf());
}

TEST_F(AccessoryUpDownTest, WithoutALevelPassiveThePassiveMarksStayAsTheyWere) {
    panel->_skillMpText->text = "before";
    // Switches all marks on first; otherwise a passive mark that was left alone could not be told
    // from one that had been hidden.
    panel->AllDiffuseEnableDisplay();
    // Accessory 601 has passive group 0, so the call has to leave the passive texts and marks
    // alone, neither clearing nor hiding them.
    panel->SetParamator(Piece(2, 601, 1), 1, 0);
    EXPECT_EQ(panel->_skillMpText->text, "before");
    EXPECT_TRUE(panel->_skillMpTextObj->activeSelf());
    // Unlike SetParamator, this hides the passive marks whatever the accessory has.
    panel->AllDiffuseDisableDisplay();
    for (auto& mark : {panel->_HpTextObj, panel->_skillMpTextObj, panel->_skillDamageTextObj})
        EXPECT_FALSE(mark->activeSelf());
}

TEST_F(AccessoryUpDownTest, LevelsPastTheTableCountAsNoChange) {
    // 2 + 5 = 7 has no row in the attribute or passive tables. Reading a missing row as zero would
    // show hp falling by 10, so it has to count as no change instead.
    panel->SetParamator(Piece(1, 600, 2), 5, 0);
    EXPECT_TRUE(RowShown(panel->_HpTextObj));
    EXPECT_FALSE(panel->_HpTextObj->activeSelf());
    EXPECT_FALSE(panel->_skillMpTextObj->activeSelf());
}

}  // namespace
