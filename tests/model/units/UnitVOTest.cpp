/*
 * Exercises owned units end to end: JSON replies enter through the UnitVOs registry, and the
 * getters combine the stored fields with master rows, abilities, items, equipment, runes and a
 * possessing unit. Each test edits the tables, calls Load(), creates units and then checks derived
 * values, which are hand-computed sums. Units, items and pieces live in shared registries, so a
 * test that loops over cases calls ResetPlayerState() before it builds the next one. Missing
 * optional data gives null or 0, while missing master rows that a total depends on throw
 * MasterDataException.
 */
#include "model/units/UnitVO.h"

#include <gtest/gtest.h>

#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitTestData.h"
#include "model/units/UnitVOs.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;
using VoranthTest::Stats;

// `set` marks the ability as placed and `slot` says where. Both matter, because an unplaced
// ability is left out even if it names a slot.
json::object Active(int id, int code, bool set, int slot) {
    return json::object{{"id", id}, {"unit_id", 0}, {"active_ability_code", code}, {"is_set", set}, {"slot_num", slot}};
}
json::object Passive(int id, int code, bool set) {
    return json::object{{"id", id}, {"unit_id", 0}, {"passive_ability_code", code}, {"is_set", set}, {"slot_num", 1}};
}
json::object Awake(int id, int code) { return json::object{{"id", id}, {"unit_id", 0}, {"awake_ability_code", code}}; }

class UnitVOTest : public VoranthTest::UnitTest {
protected:
    // The index is the row's position and not the unit code, so unit 1 is index 0. A negative cost
    // keeps the row's own, which leaves 0 usable as a real cost.
    void SetMaster(int index, const json::object& base, int cost = -1) {
        auto& row = Table("unit_masters")[index].as_object();
        row["unit_base_attr_master"] = base;
        if (cost >= 0) row["cost"] = cost;
    }
    // Overwrites just the keys in `stats`. Positions count from 0, so index 2 of the enhancement
    // table is level 2, while index 0 of the level table is level 1.
    void SetAttr(const char* table, int index, const json::object& stats) {
        auto& row = Table(table)[index].as_object();
        for (const auto& kv : stats) row[kv.key()] = kv.value();
    }
};

TEST_F(UnitVOTest, RegistryUpdatesInPlaceAndAppends) {
    Load();
    auto seven = Own(7, 1, {{"level", 1}});
    // An array handles several units in one call and returns null, while a single object returns
    // its unit.
    auto result = UnitVOs::CreateAndUpdate(json::array{json::object{{"id", 5}, {"unit_code", 2}},
                                                       json::object{{"id", 7}, {"level", 3}}});
    EXPECT_EQ(result, nullptr);
    ASSERT_EQ(UnitVOs::Count(), 2);
    // Unit 7 keeps its first place although the array names unit 5 before it; new units go to the
    // end.
    EXPECT_EQ(UnitVOs::List()[0], seven) << "the same object, updated";
    EXPECT_EQ(seven->level, 3);
    EXPECT_EQ(seven->unit_code, 1) << "absent keys keep their values";
    EXPECT_EQ(UnitVOs::List()[1]->id, 5);
    EXPECT_TRUE(UnitVOs::List()[1]->activate_button);

    EXPECT_EQ(UnitVOs::CreateAndUpdate(json::object{{"id", 7}, {"exp", 4}}), seven);
    auto fresh = UnitVOs::CreateAndUpdate(json::object{{"id", 8}, {"code", 2}});
    EXPECT_EQ(fresh->unit_code, 2) << "\"code\" writes the unit code";
    // Units 5 and 8 both have unit code 2, and the first in list order is returned.
    EXPECT_EQ(UnitVOs::FindByUnitCode(2)->id, 5);
    EXPECT_EQ(UnitVOs::FindById(42), nullptr);
}

TEST_F(UnitVOTest, RandomUnitIsDrawnOverTheWholeList) {
    // Replaces the random source to check the requested range: for three units it must be 0 to 3
    // with the end excluded. Returning 2, the last valid index, proves that the last unit can be
    // drawn.
    struct Scripted : Quillmere::Core::Util::RandomGenerator {
        int64_t Range(int64_t min, int64_t maxExclusive) override {
            EXPECT_EQ(min, 0);
            EXPECT_EQ(maxExclusive, 3);
            return 2;
        }
        float Value() override { return 0; }
    };
    Load();
    Own(1, 1);
    Own(2, 1);
    Own(3, 2);
    // Installed just before the draw, so its expectations don't apply to the set-up. The fixture's
    // TearDown() removes it.
    Quillmere::Core::Util::RandomGenerator::Install(std::make_shared<Scripted>());
    EXPECT_EQ(UnitVOs::GetRandom()->id, 3);
}

// An update is all or nothing. In the array cases the good element for unit 7 comes before the bad
// one, so applying elements while reading them would leave level 9 behind.
TEST_F(UnitVOTest, BadUnitObjectsChangeNothing) {
    Load();
    auto unit = Own(7, 1, {{"all_passive_abilities", json::array{Passive(1, 401, true)}}});
    struct Case {
        const char* what;
        json::value reply;
    } cases[] = {
        {"an object without id", json::object{{"unit_code", 1}}},
        {"an array with one element without id", json::array{json::object{{"id", 7}, {"level", 9}}, json::object{}}},
        {"a null ability list", json::object{{"id", 7}, {"level", 9}, {"all_passive_abilities", nullptr}}},
        {"a wrong kind of value", json::array{json::object{{"id", 7}, {"level", 9}}, json::object{{"id", 8}, {"level", "x"}}}},
        {"a null unit after a good one", json::array{json::object{{"id", 7}, {"level", 9}}, nullptr}},
    };
    // The player state isn't reset between cases, so a leftover from one bad reply would also fail
    // the cases after it.
    for (const auto& c : cases) {
        EXPECT_ANY_THROW(UnitVOs::CreateAndUpdate(c.reply)) << c.what;
        EXPECT_EQ(UnitVOs::Count(), 1) << c.what;
        EXPECT_EQ(unit->level, 1) << c.what;
        EXPECT_EQ(unit->all_passive_abilities.size(), 1u) << c.what;
    }
    EXPECT_THROW(UnitVOs::CreateAndUpdate(json::object{{"level", 1}}), KeyNotFoundException);
    // With no units there is nothing to draw, and GetRandom() throws instead of returning null.
    ResetPlayerState();
    EXPECT_THROW(UnitVOs::GetRandom(), std::out_of_range);
}

TEST_F(UnitVOTest, AbilityListsAreReplacedOnlyWhenPresent) {
    Table("active_ability_masters") =
        json::array{VoranthTest::ActiveMaster(101, false), VoranthTest::ActiveMaster(102, false),
                    VoranthTest::ActiveMaster(301, true)};
    Load();
    // Three of the four active records are placed. Ability 102 appears twice, placed as id 3 and
    // unplaced as id 4, to show which record a lookup by code picks.
    auto unit = Own(7, 1,
                    {{"all_active_abilities", json::array{Active(1, 101, true, 1), Active(2, 301, true, 2),
                                                          Active(3, 102, true, 3), Active(4, 102, false, 0)}},
                     {"all_passive_abilities", json::array{Passive(1, 401, true), Passive(2, 402, false)}}});
    EXPECT_EQ(unit->active_abilities().size(), 3u);
    // skills() also leaves out the limit break 301, so the placed 101 and 102 remain and 102 moves
    // up to index 1.
    ASSERT_EQ(unit->skills().size(), 2u);
    EXPECT_EQ(unit->skills()[1]->active_ability_code, 102);
    EXPECT_EQ(unit->passive_abilities().size(), 1u);
    EXPECT_EQ(unit->GetActiveAbilityVO(102)->id, 3) << "placed records only";
    EXPECT_EQ(unit->GetPassiveAbilityVO(402), nullptr);

    // An update without the list key must keep the very same ability objects, not equal copies.
    auto kept = unit->all_passive_abilities[0];
    UnitVOs::CreateAndUpdate(json::object{{"id", 7}, {"level", 2}});
    EXPECT_EQ(unit->all_passive_abilities[0], kept);
    // An empty list is a real value and clears the abilities, whereas an absent key leaves them
    // alone. The other lists aren't affected.
    UnitVOs::CreateAndUpdate(json::object{{"id", 7}, {"all_passive_abilities", json::array{}}});
    EXPECT_TRUE(unit->all_passive_abilities.empty());
    EXPECT_EQ(unit->all_active_abilities.size(), 4u);
}

TEST_F(UnitVOTest, MasterViews) {
    Table("awake_ability_masters") = json::array{VoranthTest::AwakeMaster(1, 21, 1), VoranthTest::AwakeMaster(2, 21, 1),
                                                 VoranthTest::AwakeMaster(3, 20, 5), VoranthTest::AwakeMaster(4, 1, 0)};
    Load();
    auto unit = Own(7, 1, {{"level", 3}, {"all_awake_abilities", json::array{Awake(1, 1), Awake(2, 2), Awake(3, 3)}}});
    // The unit row gives 2 slots and the two kind 21 rows add their kind_code of 1 each, making 4.
    // The kind 20 row with kind_code 5 must not count.
    EXPECT_EQ(unit->max_passive_ability_slot(), 4);
    EXPECT_FALSE(unit->CanProssession());
    // The new list replaces the old one, so the two extra slots are lost at the same moment as
    // possession becomes possible.
    UnitVOs::CreateAndUpdate(json::object{{"id", 7}, {"all_awake_abilities", json::array{Awake(4, 4)}}});
    EXPECT_TRUE(unit->CanProssession());
    EXPECT_EQ(unit->max_passive_ability_slot(), 2);

    EXPECT_EQ(unit->name(), "unit1");
    // The level 3 row asks for 3 x 30 = 90.
    EXPECT_EQ(unit->next_exp(), 90);
    EXPECT_EQ(unit->max_level(), 3);
    EXPECT_TRUE(unit->IsMaxLevel());
    EXPECT_TRUE(unit->isFrontRole());
    EXPECT_FALSE(unit->HasVoice());
    // Set directly on the object, past the last level row. The two lookups differ on purpose in
    // this test: next_exp() falls back to 0, but the attribute row is required and throws.
    unit->level = 4;
    EXPECT_EQ(unit->next_exp(), 0) << "no level row";
    EXPECT_THROW(unit->unit_level_attr_master(), MasterDataException);

    // A unit whose code has no master row can still be created and held. The failure comes later,
    // from the getters that need the row.
    auto stranger = Own(8, 77);
    EXPECT_EQ(stranger->unit_master(), nullptr);
    EXPECT_THROW(stranger->name(), MasterDataException);
    EXPECT_THROW(stranger->power(), MasterDataException);
}

TEST_F(UnitVOTest, TotalsOverEverySource) {
    SetMaster(0, Stats({{"hp", 100}, {"mining_count", 1}}));
    SetAttr("unit_level_attr_masters", 0, Stats({{"hp", 10}}));
    SetAttr("unit_grade_attr_masters", 0, Stats({{"hp", 20}}));
    SetAttr("unit_enhancement_attr_masters", 0, Stats({{"hp", 30}}));
    // Index 2 is enhancement level 2, which the unit itself doesn't have. Its large numbers show
    // up in the totals only when the possessor at that level lends them.
    SetAttr("unit_enhancement_attr_masters", 2, Stats({{"hp", 1000}, {"mining_count", 100}, {"p_offense", 7}}));
    Table("passive_ability_masters") =
        json::array{VoranthTest::PassiveMaster(401, Stats({{"hp", 5}, {"mining_count", 10}})),
                    VoranthTest::PassiveMaster(402, Stats({{"hp", 50000}}))};
    Load();
    auto possessor = Own(9, 2, {{"enhancement_level", 2}, {"level", 3}});
    auto unit = Own(7, 1, {{"all_passive_abilities", json::array{Passive(1, 401, true), Passive(2, 402, false)}}});
    // 100 base + 10 level + 20 grade + 30 enhancement + 5 from the placed passive = 165. The
    // unplaced 402 would have added 50000.
    EXPECT_EQ(unit->max_hp(), 165);
    // 1 from the base and 10 from the placed passive.
    EXPECT_EQ(unit->total_mining_count(), 11);

    // The possessing unit lends its enhancement row only.
    UnitVOs::CreateAndUpdate(json::object{{"id", 7}, {"possession_unit_id", 9}});
    EXPECT_EQ(unit->possession_unit(), possessor);
    // 165 + 1000 from the possessor's enhancement row; the gathering count goes from 11 to 111 in
    // the same way.
    EXPECT_EQ(unit->max_hp(), 1165);
    EXPECT_EQ(unit->total_mining_count(), 111);
    EXPECT_EQ(unit->total_p_offense(), 7);

    // Neither id 0 nor an id that no held unit has is an error; both mean that there is no
    // possessor.
    for (int id : {0, 55}) {
        unit->possession_unit_id = id;
        EXPECT_EQ(unit->possession_unit(), nullptr) << id;
    }
}

TEST_F(UnitVOTest, AMissingBaseStatBlockFailsTheTotalsWhereverItIsMissing) {
    struct Case {
        const char* name;
        bool unitHasBase;
        bool passiveHasBase;
    } cases[] = {
        {"the unit master's", false, true},
        {"a placed passive ability's", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Units from the previous case must go, because a held unit keeps the master row it found
        // first.
        ResetPlayerState();
        // The earlier case may have erased the base block from this row, so a complete row is put
        // back first.
        Table("unit_masters")[0] = VoranthTest::UnitMaster(1, 12, Stats());
        auto& unitRow = Table("unit_masters")[0].as_object();
        if (!c.unitHasBase) unitRow.erase("unit_base_attr_master");
        auto passive = VoranthTest::PassiveMaster(401, Stats({{"hp", 5}}));
        if (!c.passiveHasBase) passive.erase("passive_ability_base_attr_master");
        Table("passive_ability_masters") = json::array{passive};
        Load();
        auto unit = Own(7, 1, {{"all_passive_abilities", json::array{Passive(1, 401, true)}}});
        // A missing block counts as broken master data and not as zeros, so a total must throw
        // rather than return a plausible but too small number.
        EXPECT_THROW(unit->max_hp(), MasterDataException);
        EXPECT_THROW(unit->total_mining_count(), MasterDataException);
        EXPECT_THROW(unit->power(), MasterDataException);
    }
}

TEST_F(UnitVOTest, PowerAndCostOfAnOwnedUnit) {
    // The same inputs as Base() in UnitRulesTest, so the power must again be 238. This checks that
    // the unit passes each total to the right input.
    SetMaster(0, Stats({{"hp", 100}, {"mp", 10}, {"mind", 5}, {"p_offense", 20}, {"agility", 30}, {"m_offense", 7},
                        {"p_defense", 9}, {"m_defense", 11}}));
    auto& grade = Table("unit_grade_masters")[0].as_object();
    grade["dec_cost"] = 2;
    Load();
    auto unit = Own(7, 1);
    EXPECT_EQ(unit->power(), 238);
    // Cost 12 less the grade row's dec_cost of 2.
    EXPECT_EQ(unit->currentCost(), 10);
    Own(9, 2);
    unit->possession_unit_id = 9;
    // Half the possessor's cost, 7 / 2 = 3 in whole numbers, is added: 12 + 3 - 2 = 13.
    EXPECT_EQ(unit->currentCost(), 13);
    // The cost finds its grade row through unit_grade_code and not through grade, which is still 1
    // here. A code without a row throws.
    unit->unit_grade_code = 99;
    EXPECT_THROW(unit->currentCost(), MasterDataException);
}

TEST_F(UnitVOTest, GradeUpAndMagicPointRecovery) {
    Load();
    auto unit = Own(7, 1, {{"grade", 2}});
    struct Grade {
        int exp;
        // Grade 2 needs 2 x 10 = 20, and reaching it exactly is enough.
        bool can;
    } grades[] = {{19, false}, {20, true}, {21, true}};
    for (const auto& g : grades) {
        unit->grade_exp = g.exp;
        EXPECT_EQ(unit->CanGradeUp(), g.can) << g.exp;
    }
    // The table ends at grade 5, so there is no requirement to compare with, and the call throws
    // instead of answering false.
    unit->grade = 6;
    EXPECT_THROW(unit->CanGradeUp(), MasterDataException);

    struct Mp {
        int max, real, after;
    } mps[] = {{100, 95, 100}, {100, 50, 60}, {9, 5, 5}, {100, 100, 100}};
    for (const auto& m : mps) {
        // The unit's maximum comes from its base mp alone here, because the other attribute rows
        // are zero.
        Table("unit_masters")[0].as_object()["unit_base_attr_master"] = Stats({{"mp", m.max}});
        Load();
        ResetPlayerState();  // a held unit keeps the master row it found first
        auto u = Own(7, 1, {{"real_mp", m.real}});
        u->RecoveryMp();
        // A tenth of the maximum is added and capped: 95 + 10 stops at 100, 50 + 10 gives 60, and
        // a tenth of 9 is cut to 0.
        EXPECT_EQ(u->real_mp, m.after) << m.real << "/" << m.max;
    }
    auto stranger = Own(8, 77, {{"real_mp", 3}});
    EXPECT_THROW(stranger->RecoveryMp(), MasterDataException);
    // The maximum has to be found before anything is written, so the failed call leaves the points
    // as they were.
    EXPECT_EQ(stranger->real_mp, 3);
}

TEST_F(UnitVOTest, PossessingUnitLendsSlotThreeAndLimitBreak) {
    Table("active_ability_masters") = json::array{VoranthTest::ActiveMaster(101, false), VoranthTest::ActiveMaster(301, true)};
    Load();
    // Ability 101 names slot 3 but isn't placed, and the limit break 301 is placed in slot 1. The
    // limit break is lent whatever its slot, while the ordinary ability must be placed in slot 3.
    auto possessor = Own(9, 2, {{"all_active_abilities", json::array{Active(1, 101, false, 3), Active(2, 301, true, 1)}}});
    auto unit = Own(7, 1, {{"possession_unit_id", 9}});
    EXPECT_EQ(unit->possession_active_ability(), nullptr) << "an unplaced slot-3 ability is not lent";
    ASSERT_NE(unit->possession_limit_break(), nullptr);
    EXPECT_EQ(unit->possession_limit_break()->id, 2);

    // Updating the possessor changes what the unit gets at once, since the loan is looked up
    // through the id. The new list has no limit break, so that loan ends.
    UnitVOs::CreateAndUpdate(json::object{{"id", 9}, {"all_active_abilities", json::array{Active(3, 101, true, 3)}}});
    ASSERT_NE(unit->possession_active_ability(), nullptr);
    EXPECT_EQ(unit->possession_active_ability()->id, 3);
    EXPECT_EQ(unit->possession_limit_break(), nullptr);
    // Lending goes one way: the possessor has no possessing unit of its own.
    EXPECT_EQ(possessor->possession_active_ability(), nullptr);
}

}  // namespace

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using VoranthTest::Stats;

class UnitHoldingsTest : public VoranthTest::UnitTest {
protected:
    // Takes the stack id apart from the item code, so a case can decide which stacks exist.
    static void OwnItem(int id, int code, int num) {
        ItemVOs::Add(ItemVO::Create(json::object{{"id", id}, {"item_code", code}, {"num", num}}));
    }
};

TEST_F(UnitHoldingsTest, EnhancementNeedsEveryMaterialOfTheCurrentLevel) {
    // Level 0 has two rows that both ask for item 501; level 1 one row; level 2 is the top.
    Table("unit_enhancement_masters") = json::array{
        VoranthTest::EnhancementRow(1, 0, json::array{VoranthTest::Required(501, 3), VoranthTest::Required(502, 1)}),
        VoranthTest::EnhancementRow(2, 0, json::array{VoranthTest::Required(501, 2)}),
        VoranthTest::EnhancementRow(3, 1, json::array{}),
        VoranthTest::EnhancementRow(4, 2, json::array{VoranthTest::Required(501, 1)}),
    };
    Load();
    struct Case {
        // At level 0 item 501 is needed 3 + 2 = 5 times, so 4 fails although it covers either row
        // alone. A level without requirements is refused too, as is the top level with its
        // materials owned.
        const char* what;
        int level;
        int owned501;
        int owned502;
        bool can;
    } cases[] = {
        {"5 of 501 over two rows", 0, 5, 1, true},
        {"the rows' counts add up", 0, 4, 1, false},
        {"every code is needed", 0, 5, 0, false},
        {"a level that requires nothing", 1, 99, 99, false},
        {"the top level, all materials owned", 2, 99, 99, false},
    };
    for (const auto& c : cases) {
        ResetPlayerState();
        // A count of 0 creates no stack at all, which tests the missing item and not a stack of
        // zero.
        if (c.owned501) OwnItem(1, 501, c.owned501);
        if (c.owned502) OwnItem(2, 502, c.owned502);
        auto unit = Own(7, 1, {{"enhancement_level", c.level}});
        EXPECT_EQ(unit->CanEnhance(), c.can) << c.what;
    }
    auto rows = MasterVO::GetUnitEnhancementMasterVOListByEnhancementGroup(1);
    // Adding the counts up must not write into the shared rows; otherwise the first check would
    // turn this 3 into a larger number and raise the need in later checks.
    EXPECT_EQ(rows[0]->requireItemVOs[0]->itemVO->num, 3) << "the master rows stay untouched";
}

TEST_F(UnitHoldingsTest, EvolutionSpendsTheUnitsOwnSouls) {
    auto& items = Table("item_masters");
    // Item 801 is a soul of unit 2 and 802 a soul of unit 1. Item 803 shares unit 1's kind_code
    // but is a material, so a match on kind_code alone would wrongly count it.
    items.push_back(VoranthTest::ItemMaster(801, ItemMasterVO::ITEM_KIND::SOUL, 2));
    items.push_back(VoranthTest::ItemMaster(802, ItemMasterVO::ITEM_KIND::SOUL, 1));
    items.push_back(VoranthTest::ItemMaster(803, ItemMasterVO::ITEM_KIND::MATERIAL, 1));
    Load();
    struct Case {
        int grade;
        int souls;
        int otherSouls;
        bool can;
    } cases[] = {
        {4, 40, 0, true},    // next_grade_exp of grade 4 is 40
        {4, 39, 1000, false},
        {5, 1000, 0, false},  // the top grade never evolves
        {1, 0, 1000, false},
    };
    for (const auto& c : cases) {
        ResetPlayerState();
        OwnItem(1, 801, c.otherSouls);
        // Held in each case, so the cases expected to fail would pass if materials were taken for
        // souls.
        OwnItem(3, 803, 1000);
        if (c.souls) OwnItem(2, 802, c.souls);
        // Both fields move together so that the unit's grade and its grade row agree.
        auto unit = Own(7, 1, {{"grade", c.grade}, {"unit_grade_code", c.grade}});
        EXPECT_EQ(unit->CanEvolve(), c.can) << c.grade << " " << c.souls;
    }
}

TEST_F(UnitHoldingsTest, EquipmentAndRunesCountInBattleTotalsOnly) {
    // This edits the first equipment row, the one behind the piece 5001 created below, before
    // Load() builds the store.
    auto& base = Table("equipment_masters")[0].as_object()["equipment_base_attr_master"].as_object();
    base["mining_count"] = 5;
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] = Stats({{"mining_count", 1}});
    Load();
    auto unit = Own(7, 1);
    EXPECT_EQ(unit->total_p_offense(), 0);
    EXPECT_EQ(unit->weapon_asset_name(), "wp_1");

    // Pieces and runes are tied to their wearer by unit_id, so the totals pick them from the
    // shared registry without any change to the unit.
    EquipmentVOs::Add(EquipmentVO::CreateAndUpdate(
        json::object{{"id", 1}, {"equipment_code", 5001}, {"level", 1}, {"unit_id", 7}, {"position", 1}}, nullptr));
    RuneVOs::Add(RuneVO::CreateAndUpdate(
        json::object{{"id", 1}, {"rune_code", 6001}, {"level", 1}, {"unit_id", 7}, {"rune_passive_attr_codes", json::array{1}}},
        nullptr));
    // The same piece on another unit, number 8. If the owner weren't checked, the offense below
    // would be 70 instead of 40.
    EquipmentVOs::Add(EquipmentVO::CreateAndUpdate(
        json::object{{"id", 2}, {"equipment_code", 5001}, {"level", 1}, {"unit_id", 8}, {"position", 1}}, nullptr));
    EXPECT_EQ(unit->total_p_offense(), 40) << "30 from the piece, 10 from the rune";
    // Just the base value 1 remains; counting the piece would give 6. Gathering totals therefore
    // need their own sum without equipment.
    EXPECT_EQ(unit->total_mining_count(), 1) << "the piece's gathering count does not count";
    EXPECT_EQ(unit->weapon_asset_name(), "wp_sword_01");
}

}  // namespace

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

class UnitWeaponTest : public VoranthTest::UnitTest {};

// A worn weapon's model name wins when it has one; otherwise the name falls back to the unit row's
// own weapon, "wp_1" for unit 1.
TEST_F(UnitWeaponTest, AWeaponWithoutItsOwnModelShowsTheUnitsWeapon) {
    struct Case {
        const char* weaponModel;
        const char* shown;
    } cases[] = {{"wp_sword_01", "wp_sword_01"}, {"", "wp_1"}};
    for (const auto& c : cases) {
        ResetPlayerState();
        // The model name is master data, so the store is rebuilt from the edited table for each
        // case, before the unit and its piece are created.
        MasterVO::ResetInstance();
        Table("equipment_masters")[0].as_object()["weapon_asset_name"] = c.weaponModel;
        Load();
        auto unit = Own(7, 1);
        EquipmentVOs::Add(EquipmentVO::CreateAndUpdate(
            json::object{{"id", 1}, {"equipment_code", 5001}, {"level", 1}, {"unit_id", 7}, {"position", 1}}, nullptr));
        EXPECT_EQ(unit->weapon_asset_name(), c.shown) << c.weaponModel;
    }
}

}  // namespace
