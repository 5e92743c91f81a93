// The stand-in server's master data must let every unit rule happen: a screen or test
// driven against it can reach each true case, and no reachable unit state lacks a row.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>

#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerTest.h"
#include "model/units/UnitVO.h"
#include "model/units/UnitVOs.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

// Builds the sample master tables into the MasterVO singleton after the base player set-up, so the
// tests and the units they create read one shared store.
class SampleMastersRulesTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    }
    // Extra keys are written after the defaults and so win over them. The id is fixed at 1 and the
    // registry updates a held id in place, so a second call without a reset changes the first unit
    // instead of adding another.
    static std::shared_ptr<UnitVO> Own(int unitCode, json::object extra = {}) {
        json::object o{{"id", 1}, {"unit_code", unitCode}, {"level", 1}, {"grade", 1}, {"unit_grade_code", 1},
                       {"enhancement_level", 0}};
        for (const auto& kv : extra) o[kv.key()] = kv.value();
        return UnitVOs::CreateAndUpdate(o);
    }
    // The item code doubles as the stack's id, which keeps stacks of different codes apart.
    static void Hold(int itemCode, int num) {
        auto item = std::make_shared<ItemVO>();
        item->id = itemCode;
        item->item_code = itemCode;
        item->num = num;
        ItemVOs::Add(item);
    }
};

TEST_F(SampleMastersRulesTest, EveryUnitTotalsAtEveryLevelGradeAndEnhancementStep) {
    const auto store = MasterVO::Instance();
    // With no unit rows the loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(store->UnitMasterVOs->empty());
    for (const auto& row : *store->UnitMasterVOs) {
        for (const auto& level : *store->UnitLevelMasterVOs) {
            // Each table is joined on the unit row's own group code, so just the combinations this
            // unit can be in are tried.
            if (level->level_group != row->level_group) continue;
            for (const auto& grade : *store->UnitGradeMasterVOs) {
                if (grade->grade_group != row->grade_group) continue;
                for (const auto& step : *store->UnitEnhancementMasterVOs) {
                    if (step->enhancement_group != row->enhancement_group) continue;
                    SCOPED_TRACE("unit " + std::to_string(row->code) + " level " + std::to_string(level->level) +
                                 " grade " + std::to_string(grade->grade) + " enhancement " +
                                 std::to_string(step->level));
                    // Id 1 is reused for each combination. Without the reset the registry would
                    // update the held unit, which keeps the master row it found first.
                    ResetPlayerState();
                    // grade takes the row's number and unit_grade_code its code. currentCost()
                    // finds its row by that code, so both must come from the same grade row.
                    auto unit = Own(row->code, {{"level", level->level},
                                                {"grade", grade->grade},
                                                {"unit_grade_code", grade->code},
                                                {"enhancement_level", step->level}});
                    EXPECT_NO_THROW(unit->power());
                    EXPECT_NO_THROW(unit->total_mining_count());
                    EXPECT_NO_THROW(unit->currentCost());
                }
            }
        }
    }
}

// One unit is carried through the rules, and each rule is seen false before the single change that
// should make it true.
TEST_F(SampleMastersRulesTest, EachGrowthRuleHasAReachableCase) {
    // Enhancement: the materials of the first step are items a player can hold.
    auto unit = Own(1010);
    EXPECT_FALSE(unit->CanEnhance());
    std::map<int, int> needed;
    // The unit starts at enhancement level 0, so the rows of that level hold its materials.
    // Several rows may name the same item, so their counts are summed per code.
    for (const auto& step : MasterVO::GetUnitEnhancementMasterVOListByEnhancementGroup(1))
        if (step->level == 0)
            for (const auto& item : step->requireItemVOs) needed[item->itemVO->item_code] += item->itemVO->num;
    ASSERT_FALSE(needed.empty());
    for (const auto& [code, num] : needed) {
        const auto master = MasterVO::GetItemMasterVO(code);
        ASSERT_TRUE(master) << code;
        EXPECT_NE(master->kind, ItemMasterVO::ITEM_KIND::MONEY) << "money is never an owned stack: " << code;
        Hold(code, num);
    }
    EXPECT_TRUE(unit->CanEnhance());

    // Grading up, evolving with the unit's own souls, possessing another unit.
    EXPECT_FALSE(unit->CanGradeUp());
    // The threshold is inclusive: experience equal to next_grade_exp() is enough.
    unit->grade_exp = unit->next_grade_exp();
    EXPECT_TRUE(unit->CanGradeUp());

    EXPECT_FALSE(unit->CanEvolve());
    int soul = 0;
    for (const auto& item : *MasterVO::Instance()->ItemMasterVOs)
        if (item->kind == ItemMasterVO::ITEM_KIND::SOUL && item->kind_code == unit->unit_code) soul = item->code;
    ASSERT_NE(soul, 0) << "a soul item of the unit";
    // Evolving needs as many souls as next_grade_exp(), the same number that grading up compares
    // with experience.
    Hold(soul, unit->next_grade_exp());
    EXPECT_TRUE(unit->CanEvolve());

    EXPECT_FALSE(unit->CanProssession());
    int possession = 0;
    for (const auto& row : *MasterVO::Instance()->AwakeAbilityMasterVOs)
        if (row->kind == AwakeAbilityMasterVO::KIND::POSSESSION) possession = row->code;
    ASSERT_NE(possession, 0);
    // The same id updates the held object in place, so the `unit` pointer sees the new awake
    // ability while its other values stay.
    UnitVOs::CreateAndUpdate(json::object{
        {"id", 1},
        {"all_awake_abilities", json::array{json::object{{"id", 1}, {"unit_id", 1}, {"awake_ability_code", possession}}}}});
    EXPECT_TRUE(unit->CanProssession());
}

}  // namespace
