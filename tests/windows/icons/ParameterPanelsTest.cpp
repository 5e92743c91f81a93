/*
 * Checks the panels that turn a unit's stats into texts, tints, bars and animation states. A test
 * first edits the master tables, then calls Load, then creates a unit with Own and hands it to a
 * panel, whose texts it reads back. Edits have to come before Load, which builds the master data
 * from the tables. Most expected numbers are worked out from stats set in the test itself, with
 * attention to signs, to truncation and to rows that do not exist.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimatorController.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/ElementalChartController.h"
#include "windows/icons/IconTestSupport.h"
#include "windows/icons/StatusRootController.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared;
using Platform::SceneObject;
namespace json = boost::json;

// Adds a level table and a ready-made up-down panel to the icon fixture. The row helpers read what
// UpDown stored last, so UpDown has to be called before them.
class ParameterPanelsTest : public IconTest::IconFixture {
protected:
    // Level rows 1 to 13 of group 1; row 13 differs from row 10 by the given stats.
    void LevelRows(const json::object& at13) {
        json::array levels, attrs;
        // The numbers are easy to work out by level: row 10 has 100 hp and a next_exp of 300, row
        // 13 has 130 hp unless overridden. The mp is the same in each row, so it never counts as a
        // change.
        for (int l = 1; l <= 13; ++l) {
            levels.push_back(json::object{{"code", l}, {"level_group", 1}, {"level", l}, {"next_exp", 30 * l}});
            json::object stats = VoranthTest::Stats({{"hp", 10 * l}, {"mp", 5}});
            // Only the stats passed in are replaced; the rest of row 13 keeps the values of the
            // common formula.
            if (l == 13)
                for (const auto& kv : at13) stats[kv.key()] = kv.value();
            attrs.push_back(VoranthTest::WithStats({{"code", l}, {"level_attr_group", 1}, {"level", l}, {"power", 0}},
                                                   stats));
        }
        // Both tables are replaced whole, so LevelRows must run before Load to have an effect.
        masters["unit_level_masters"] = levels;
        masters["unit_level_attr_masters"] = attrs;
    }

    // An up-down panel whose texts each sit on a row with a tinted picture.
    std::shared_ptr<UpDownParamator> UpDown() {
        auto o = SceneObject::Create("UpDown", canvasObject);
        auto panel = o->AddComponent<UpDownParamator>();
        // The order of this list fixes the row numbers used in the tests: 0 is hp, 1 mp, 2 attack,
        // 6 mind, 8 double ratio, 9 critical ratio, 10 counter ratio and 16 holy. Pointers to the
        // fields let the loop below assign each text.
        std::shared_ptr<Platform::Text>* texts[] = {
            &panel->_HpText,   &panel->_MpText,          &panel->_AtkText,           &panel->_MagicAtkText,
            &panel->_DefText,  &panel->_MagicDefText,    &panel->_MindText,          &panel->_AgilityText,
            &panel->_DoubleRatioText, &panel->_CriticalRatioText, &panel->_CounterRatioText, &panel->_BlowText,
            &panel->_DarkText, &panel->_FireText,        &panel->_WindText,          &panel->_WaterText,
            &panel->_HolyText};
        int i = 0;
        for (auto* t : texts) {
            auto row = SceneObject::Create("Row" + std::to_string(i++), o);
            row->AddComponent<Platform::RawImage>();
            // Rows start hidden, so an active row was switched on by the panel.
            row->SetActive(false);
            *t = SceneObject::Create("Text", row)->AddComponent<Platform::Text>();
        }
        rows = {};
        // The rows are the panel's only children and were made in list order, so child k belongs
        // to text k.
        for (int k = 0; k < UpDownParamator::VAL_NUM; ++k) rows[k] = o->GetChild(k);
        return panel;
    }
    std::array<std::shared_ptr<SceneObject>, UpDownParamator::VAL_NUM> rows;
    std::string TextOf(int i) { return rows[i]->GetChild(0)->GetComponent<Platform::Text>()->text; }
    // The tint is put on the row's picture, the parent of the text, and not on the text itself.
    Platform::Color TintOf(int i) { return rows[i]->GetComponent<Platform::RawImage>()->color; }
};

// The unit is already at its new level: with 13 reached and 3 gained, row 13 is compared with row
// 10, giving 160 - 100 = 60 hp.
TEST_F(ParameterPanelsTest, ALevelUpShowsTheRowDifferencesWithSignsAndTints) {
    LevelRows({{"hp", 160}, {"double_ratio", 25}, {"mind", -3}, {"resistance_holy", 7}});
    Load();
    auto unit = Own(1, 1, {{"level", 13}});
    auto panel = UpDown();
    panel->SetParamator(*unit, 3, UpDownParamator::LEVEL);
    EXPECT_TRUE(rows[0]->activeSelf());
    EXPECT_EQ(TextOf(0), "+60") << "row 13 minus row 10";
    EXPECT_EQ(TintOf(0), UpDownParamator::kRising);
    EXPECT_FALSE(rows[1]->activeSelf()) << "equal rows hide the stat";
    // Ratios are stored in tenths of a percent: 25 / 10 is cut to 2 and gets a percent sign.
    EXPECT_EQ(TextOf(8), "+2%");
    EXPECT_EQ(TextOf(6), "-3");
    EXPECT_EQ(TintOf(6), UpDownParamator::kFalling);
    EXPECT_EQ(TextOf(16), "+7") << "resistances carry no percent";
    panel->AllDiffuseNoDisplay();
    for (auto& row : rows) EXPECT_FALSE(row->activeSelf());
}

// When either row of a comparison does not exist, each stat stays hidden instead of being compared
// with zero. Level 3 with 5 gained would need row -2.
TEST_F(ParameterPanelsTest, MissingRowsCountAsNoChange) {
    Load();
    auto unit = Own(1, 1, {{"level", 3}, {"enhancement_level", 1}});
    auto panel = UpDown();
    struct Case {
        const char* what;
        int count, kind;
    } cases[] = {
        {"a level row before the table", 5, UpDownParamator::LEVEL},
        {"an enhancement at level 1 compares the row with itself", 0, UpDownParamator::ENHANCEMENT},
        {"a grade row before the table", 4, UpDownParamator::GRADE},
    };
    for (const auto& c : cases) {
        panel->SetParamator(*unit, c.count, c.kind);
        for (int i = 0; i < UpDownParamator::VAL_NUM; ++i) EXPECT_FALSE(rows[i]->activeSelf()) << c.what << " " << i;
    }
    // Updates the existing unit in place. Possession reads a single row, and there is none for
    // enhancement level 9, so again nothing is shown.
    Quillmere::Voranth2::VO::UnitVO::CreateAndUpdate(json::object{{"enhancement_level", 9}}, unit);
    panel->SetParamator(*unit, 0, UpDownParamator::POSSESSION);
    for (int i = 0; i < UpDownParamator::VAL_NUM; ++i) EXPECT_FALSE(rows[i]->activeSelf()) << "possession " << i;
}

// The three kinds pick their rows differently. Enhancement compares the current level with the one
// below, 55 - 40 = 15; grade goes back by the count, from 4 to 2; possession shows the current row
// without subtracting.
TEST_F(ParameterPanelsTest, EnhancementGradeAndPossessionRows) {
    auto& enh = Table("unit_enhancement_attr_masters");
    // This table starts at level 0, so the index equals the level. The grade table starts at grade
    // 1, so grade 4 sits at index 3.
    enh[1].as_object()["hp"] = 40;  // level 1
    enh[2].as_object()["hp"] = 55;  // level 2
    enh[2].as_object()["counter_ratio"] = -15;
    auto& grades = Table("unit_grade_attr_masters");
    grades[3].as_object()["p_offense"] = 9;  // grade 4
    Load();
    auto unit = Own(1, 1, {{"enhancement_level", 2}, {"grade", 4}});
    auto panel = UpDown();
    panel->SetParamator(*unit, 0, UpDownParamator::ENHANCEMENT);
    EXPECT_EQ(TextOf(0), "+15");
    // -15 / 10 gives -1 here, where rounding down would give -2.
    EXPECT_EQ(TextOf(10), "-1%") << "truncated toward zero";
    panel->SetParamator(*unit, 2, UpDownParamator::GRADE);
    EXPECT_EQ(TextOf(2), "+9");
    // The hp row was shown by the call before, so each call also has to hide the stats that no
    // longer change.
    EXPECT_FALSE(rows[0]->activeSelf());
    panel->SetParamator(*unit, 0, UpDownParamator::POSSESSION);
    EXPECT_EQ(TextOf(0), "+55") << "the row itself";
    EXPECT_EQ(TextOf(10), "-1%");
}

// A text hung straight on the panel is its own row: a stat without change hides that text,
// never the panel with every other mark on it.
TEST_F(ParameterPanelsTest, AMarkWithoutItsOwnRowHidesOnlyItselfNeverThePanel) {
    auto& enh = Table("unit_enhancement_attr_masters");
    enh[1].as_object()["hp"] = 40;  // level 1
    Load();
    auto unit = Own(1, 1, {{"enhancement_level", 1}});
    auto o = SceneObject::Create("FlatUpDown", canvasObject);
    auto panel = o->AddComponent<UpDownParamator>();
    // Only two of the texts are wired; the panel has to skip the others, which are null.
    panel->_HpText = SceneObject::Create("Hp", o)->AddComponent<Platform::Text>();
    panel->_DefText = SceneObject::Create("Def", o)->AddComponent<Platform::Text>();
    panel->SetParamator(*unit, 0, UpDownParamator::POSSESSION);
    // Both texts have the panel itself as parent. Hiding the parent for the unchanged defense
    // would take the hp text off the screen as well.
    EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(panel->_HpText->object()->activeSelf());
    EXPECT_EQ(panel->_HpText->text, "+40");
    EXPECT_FALSE(panel->_DefText->object()->activeSelf());
    panel->AllDiffuseNoDisplay();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(panel->_HpText->object()->activeSelf());
}

// The result is the second unit minus the first: the first has 100 hp and the second none, which
// gives -100.
TEST_F(ParameterPanelsTest, DiffStatusComparesTotalsRaw) {
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] =
        VoranthTest::Stats({{"hp", 100}, {"critical_ratio", 125}});
    Load();
    auto one = Own(1, 1);
    auto two = Own(2, 2);
    auto panel = UpDown();
    panel->DiffStatus(*one, *two);
    EXPECT_EQ(TextOf(0), "-100");
    EXPECT_EQ(TextOf(9), "-125") << "no division and no percent";
}

TEST_F(ParameterPanelsTest, NextPowerRoundsHalvesToEven) {
    // Sums of 1234.5 and 1235.5: hp + p_defense / 2 + 50 for level 1.
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] = VoranthTest::Stats({{"hp", 1184}, {"p_defense", 1}});
    Table("unit_masters")[1].as_object()["unit_base_attr_master"] = VoranthTest::Stats({{"hp", 1185}, {"p_defense", 1}});
    Load();
    // Both sums end in a half and go to the even neighbour: 1234.5 down to 1234 and 1235.5 up to
    // 1236. Rounding halves up would give 1235 for the first.
    const std::pair<int, int> cases[] = {{1, 1234}, {2, 1236}};
    for (const auto& [code, expected] : cases) {
        auto unit = Own(code, code);
        EXPECT_EQ(UpDownParamator::CalculationNextPower(*unit, 0, 0), expected) << code;
        // With nothing gained, the forecast must equal the unit's own power, so the two
        // calculations have to round alike.
        EXPECT_EQ(UpDownParamator::CalculationNextPower(*unit, 0, 0), unit->power());
    }
}

// Offense and agility are 0 in row 10 and 10 in row 13, so their product adds 10 × 10 / 100 = 1.
// With 60 for hp and 50 × 5 for the steps, the total gain is 311.
TEST_F(ParameterPanelsTest, NextPowerAddsTheLevelRowsAndTheLevelTerm) {
    LevelRows({{"hp", 160}, {"p_offense", 10}, {"agility", 10}});
    Load();
    auto unit = Own(1, 1, {{"level", 10}});
    // The current power serves as the base, so only the gains have to be worked out by hand.
    const int now = unit->power();
    // Row 13 over row 10: +60 hp, +1 for the offense product (100 / 100), 3 levels, 2 enhancements.
    EXPECT_EQ(UpDownParamator::CalculationNextPower(*unit, 3, 2), now + 60 + 1 + 50 * 5);
    // A level past the table adds no stats, only the level term.
    EXPECT_EQ(UpDownParamator::CalculationNextPower(*unit, 9, 0), now + 50 * 9);
}

// At level 10 the next level needs 300, so 120 points fill 120 / 300 = 0.4 of the bar.
TEST_F(ParameterPanelsTest, StatusBlockAndItsBars) {
    LevelRows({});
    Load();
    auto unit = Own(1, 1, {{"level", 10}, {"exp", 120}, {"grade", 2}, {"grade_exp", 30}});
    auto o = SceneObject::Create("Status", canvasObject);
    auto block = o->AddComponent<StatusRootController>();
    block->_LvText = SceneObject::Create("Lv", o)->AddComponent<Platform::Text>();
    block->_ExpText = SceneObject::Create("Exp", o)->AddComponent<Platform::Text>();
    block->_ExpBar = SceneObject::Create("ExpBar", o)->AddComponent<Platform::Image>();
    block->_GradeBar = SceneObject::Create("GradeBar", o)->AddComponent<Platform::Image>();
    block->_CostText = SceneObject::Create("Cost", o)->AddComponent<Platform::Text>();
    block->SetStatus(*unit);
    EXPECT_EQ(block->_LvText->text, "10");
    EXPECT_EQ(block->_ExpText->text, "120/300");
    EXPECT_FLOAT_EQ(block->_ExpBar->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(block->_GradeBar->fillAmount(), 1.0f) << "30 of 20 is clamped";
    EXPECT_EQ(block->_CostText->text, "12");
    // No next level row: next_exp is 0 and the bar is full, never NaN.
    Quillmere::Voranth2::VO::UnitVO::CreateAndUpdate(json::object{{"level", 40}, {"exp", 0}}, unit);
    block->SetStatus(*unit);
    EXPECT_EQ(block->_ExpText->text, "0/0");
    EXPECT_FLOAT_EQ(block->_ExpBar->fillAmount(), 1.0f);
    // A whole of zero counts as full, which avoids dividing 0 by 0. Negative quotients such as 5 /
    // -10 are raised to 0, and 3 / 4 passes through unchanged.
    const std::tuple<int, int, float> fills[] = {{0, 0, 1.0f}, {-5, 10, 0.0f}, {5, -10, 0.0f}, {3, 4, 0.75f}};
    for (const auto& [part, whole, fill] : fills) EXPECT_FLOAT_EQ(StatusRootController::Fill(part, whole), fill);
}

// The same stored tenths appear in three forms: the double ratio 125 as "12%", the blow resistance
// 250 as "25" without a sign, and the chart values as fractions of 1000.
TEST_F(ParameterPanelsTest, TotalsAndResistances) {
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] =
        VoranthTest::Stats({{"hp", 20}, {"double_ratio", 125}, {"resistance_blow", 250}, {"resistance_holy", 1000},
                            {"resistance_dark", -15}});
    Load();
    auto unit = Own(1, 1);
    auto o = SceneObject::Create("Panels", canvasObject);
    auto totals = o->AddComponent<UnitParamatorController>();
    totals->_totalText = SceneObject::Create("Total", o)->AddComponent<Platform::Text>();
    totals->_DoubleRatioText = SceneObject::Create("Double", o)->AddComponent<Platform::Text>();
    totals->_HpText = SceneObject::Create("Hp", o)->AddComponent<Platform::Text>();
    totals->SetParamator(*unit);
    EXPECT_EQ(totals->_totalText->text, std::to_string(unit->power()));
    EXPECT_EQ(totals->_HpText->text, "20");
    EXPECT_EQ(totals->_DoubleRatioText->text, "12%");

    auto chart = o->AddComponent<ElementalChartController>();
    chart->_registBlowText = SceneObject::Create("Blow", o)->AddComponent<Platform::Text>();
    chart->_registDarkText = SceneObject::Create("Dark", o)->AddComponent<Platform::Text>();
    chart->_raderChartCtrl = SceneObject::Create("Chart", o)->AddComponent<Quillmere::Core::RadarChartPolygonGraphic>();
    chart->SetElemental(*unit);
    EXPECT_EQ(chart->_registBlowText->text, "25");
    EXPECT_EQ(chart->_registDarkText->text, "-1");
    // The chart takes the raw stat, not the shortened text: -15 gives -0.015, while its text says
    // -1. Index 0 is blow, 1 is dark and 5 is holy; the others were not set and stay at 0.
    const float volumes[] = {0.25f, -0.015f, 0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(chart->_raderChartCtrl->GetVolume(i), volumes[i]) << i;
}

TEST_F(ParameterPanelsTest, PanelsPlayTheirStates) {
    Load();
    auto unit = Own(1, 1);
    auto root = SceneObject::Create("Panels", canvasObject);
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The states that the panels ask for by name must exist in the controller, or the checks below
    // could not find them.
    for (const char* state : {"Idle", "Status_in", "Status_out", "Status_Levelup"}) controller->AddState("Base", state, 1.0f);
    auto animator = root->AddComponent<Platform::Animator>();
    animator->setController(controller);
    auto totalsObject = SceneObject::Create("Totals", root);
    // The object is inactive while the component is added and its animator assigned. Otherwise it
    // would be enabled before it had an animator to play the entry state on.
    totalsObject->SetActive(false);
    auto totals = totalsObject->AddComponent<UnitParamatorController>();
    totals->animator = animator;
    Platform::Loop::Instance().Step();
    // Reads the state anew on each call. No step is taken between an action and its check, so the
    // panel has to switch the state at once.
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0); };
    totalsObject->SetActive(true);
    EXPECT_TRUE(state().IsName("Status_in"));
    // Disabling the component alone is enough to play the exit state; its object stays active.
    totals->setEnabled(false);
    EXPECT_TRUE(state().IsName("Status_out"));

    auto panel = UpDown();
    panel->_anim = animator;
    // The up-down panel plays its state as part of SetParamator, on the animator shared with the
    // totals.
    panel->SetParamator(*unit, 0, UpDownParamator::ENHANCEMENT);
    EXPECT_TRUE(state().IsName("Status_Levelup"));
}

}  // namespace
