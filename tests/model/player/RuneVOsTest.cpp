/*
 * Checks runes held in RuneVOs and the values a RuneVO works out from master data, such as rarity,
 * totals, name and level row. The rune holds codes, and the masters loaded in SetUp supply the
 * rows behind them, some left out on purpose. Tests of a single rune build it directly, while the
 * level-up and finder tests go through the static RuneVOs list. An update of a held rune writes
 * into that same object, and a bad reply leaves it unchanged.
 */
#include "model/player/RuneVOs.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;
using POSITION = RuneMasterVO::RUNE_POSITION;

class RuneVOsTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Rune 600 has an item row, linked by kind_code, and rune 601 has none. Both use level
        // group 4, for which only level 2 has a row. Passive codes 4 and 5 together exceed the int
        // range.
        LoadMasters({
            {"item_masters", R"([{"code": 30, "kind": 8, "kind_code": 600, "name": "Rune of life", "asset_name": "r1",
                                  "selling_item_code": 1, "selling_item_num": 3}])"},
            {"rune_masters", R"([{"code": 600, "rune_position": 1, "level_group": 4},
                                 {"code": 601, "rune_position": 2, "level_group": 4}])"},
            {"rune_level_masters", R"([{"code": 1, "level_group": 4, "level": 2, "required_item_code": 30,
                                        "required_item_num": 5}])"},
            // passive rows: 1 (rarity 1, hp 10), 2 (rarity 2, hp 25, mind 3), 3 (rarity 3), 4 (rarity 4)
            {"rune_passive_attr_masters", R"([
                {"code": 1, "rune_code": 600, "rarity": 1, "hp": 10},
                {"code": 2, "rune_code": 600, "rarity": 2, "hp": 25, "mind": 3},
                {"code": 3, "rune_code": 600, "rarity": 3},
                {"code": 4, "rune_code": 600, "rarity": 4, "p_offense": 2147483647},
                {"code": 5, "rune_code": 600, "rarity": 4, "p_offense": 1}])"},
        });
    }
    // The null second argument asks for a new rune; passing a held rune there updates that one
    // instead.
    static std::shared_ptr<RuneVO> Rune(const char* json) {
        return RuneVO::CreateAndUpdate(JsonRead::Parse(json), nullptr);
    }
};

TEST_F(RuneVOsTest, RarityIsTheTruncatedMeanOfThePassiveRows) {
    struct Case {
        const char* rune;
        int rarity;
    };
    // Codes without a passive row are left out of both sum and count: [4, 99] gives 4 / 1 = 4, not
    // 4 / 2 = 2. When no row is left at all, the rarity is 1 and nothing is divided by zero.
    const Case cases[] = {
        {R"({"rune_code": 600})", 1},                                   // no list
        {R"({"rune_code": 600, "rune_passive_attr_codes": []})", 1},    // an empty list
        {R"({"rune_code": 600, "rune_passive_attr_codes": [1, 2, 4]})", 2},  // 7 / 3
        {R"({"rune_code": 600, "rune_passive_attr_codes": [3, 4]})", 3},     // 7 / 2
        {R"({"rune_code": 600, "rune_passive_attr_codes": [4]})", 4},
        {R"({"rune_code": 600, "rune_passive_attr_codes": [99]})", 1},       // no such row
        {R"({"rune_code": 600, "rune_passive_attr_codes": [4, 99]})", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(Rune(c.rune)->rune_rarity(), c.rarity) << c.rune;
}

TEST_F(RuneVOsTest, TotalsAddTheSameFieldOfEveryPassiveRow) {
    // Hp is 10 + 25 = 35. Row 1 has no mind, which counts as 0, so the mind total is 3 from row 2
    // alone.
    auto rune = Rune(R"({"rune_code": 600, "rune_passive_attr_codes": [1, 2]})");
    EXPECT_EQ(rune->total_hp(), 35);
    EXPECT_EQ(rune->total_mind(), 3);
    EXPECT_EQ(rune->total_agility(), 0);

    auto bare = Rune(R"({"rune_code": 600})");
    // Without a code list the row list is null, not empty, yet the totals still answer 0. Code
    // that walks the rows itself has to check for null.
    EXPECT_EQ(bare->rune_passive_attr_masters(), nullptr);
    EXPECT_EQ(bare->total_hp(), 0);
    EXPECT_EQ(bare->total_counter_ratio(), 0);

    // A sum beyond the int range stops at its end.
    EXPECT_EQ(Rune(R"({"rune_code": 600, "rune_passive_attr_codes": [4, 5]})")->total_p_offense(), 2147483647);
    // The status is picked by its name as text, so a misspelt name shows up when the code runs, as
    // an exception and not as a total of 0.
    EXPECT_THROW(rune->getTotalStatus("luck"), std::runtime_error);
}

TEST_F(RuneVOsTest, MasterLevelAndItemRows) {
    auto rune = Rune(R"({"rune_code": 600, "level": 2})");
    EXPECT_EQ(rune->name(), "Rune of life");
    EXPECT_EQ(rune->master()->selling_item_num(), 3);
    EXPECT_EQ(rune->level_group(), 4);
    // Found by level group and level together: group 4 comes from rune master 600 and level 2 from
    // the rune.
    ASSERT_NE(rune->level_master(), nullptr);
    EXPECT_EQ(rune->level_master()->required_item_num, 5);
    // The level row follows the current level and isn't kept from the first call. Group 4 has no
    // row for level 3, so the answer becomes null.
    rune->level = 3;
    EXPECT_EQ(rune->level_master(), nullptr);
    // Rune 601 has its own master row but no item row, and the name comes from the item, so name()
    // throws instead of returning an empty text.
    EXPECT_THROW(Rune(R"({"rune_code": 601})")->name(), MasterDataException);  // no item row
}

TEST_F(RuneVOsTest, LevelUpReplyUpdatesTheHeldRune) {
    RuneVOs::Update(JsonRead::Parse(R"([{"id": 1, "rune_code": 600, "level": 1, "rune_passive_attr_codes": [1]}])"));
    auto held = RuneVOs::FindByID(1);
    // The reply carries only what changed. Writing into the held object means that everyone
    // holding this pointer sees the new level.
    RuneVO::CreateAndUpdate(JsonRead::Parse(R"({"id": 1, "level": 2})"), held);
    EXPECT_EQ(RuneVOs::FindByID(1), held);
    EXPECT_EQ(held->level, 2);
    EXPECT_EQ(*held->rune_passive_attr_codes, (std::vector<int>{1}));  // absent key keeps the list

    // A list in the reply takes the place of the old one: [1] becomes [2, 3], with no merging.
    RuneVO::CreateAndUpdate(JsonRead::Parse(R"({"rune_passive_attr_codes": [2, 3]})"), held);
    EXPECT_EQ(*held->rune_passive_attr_codes, (std::vector<int>{2, 3}));

    // Level 5 reads well but the code list doesn't. The level must stay 2, so nothing may be
    // stored until the whole reply has been read.
    EXPECT_THROW(RuneVO::CreateAndUpdate(JsonRead::Parse(R"({"level": 5, "rune_passive_attr_codes": [4, "x"]})"), held),
                 InvalidCastException);
    EXPECT_EQ(held->level, 2);
    EXPECT_EQ(*held->rune_passive_attr_codes, (std::vector<int>{2, 3}));
}

TEST_F(RuneVOsTest, FindersCountCarriedAndLooseRunes) {
    // Runes 1, 2 and 4 are carried by unit 7 and rune 3 is loose. Code 777 has no master row,
    // which the finders have to put up with.
    RuneVOs::Update(JsonRead::Parse(R"([
        {"id": 1, "rune_code": 600, "unit_id": 7}, {"id": 2, "rune_code": 601, "unit_id": 7},
        {"id": 3, "rune_code": 600}, {"id": 4, "rune_code": 777, "unit_id": 7}])"));
    auto ids = [](const RowList<RuneVO>& list) {
        std::vector<int> out;
        for (const auto& rune : list) out.push_back(rune->id);
        return out;
    };
    // Counts runes 1 and 3, so it makes no difference whether a rune is carried by a unit.
    EXPECT_EQ(RuneVOs::HasCount(600), 2);
    EXPECT_EQ(RuneVOs::HasCount(602), 0);
    EXPECT_EQ(ids(RuneVOs::FindByRuneCode(600)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(RuneVOs::FindByUnitID(7)), (std::vector<int>{1, 2, 4}));
    // The position comes from the rune master, 600 for hp and 601 for p_offense. Rune 4 has no
    // master row and so turns up under none of the positions asked for, though FindByUnitID does
    // return it.
    EXPECT_EQ(ids(RuneVOs::FindByPosition(POSITION::hp)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(RuneVOs::FindByPosition(POSITION::p_offense)), (std::vector<int>{2}));
    EXPECT_TRUE(RuneVOs::FindByPosition(POSITION::m_defense).empty());

    // Update takes the reply as the full set, so runes 1, 2 and 4 go because they aren't listed.
    RuneVOs::Update(JsonRead::Parse(R"([{"id": 3, "rune_code": 600}])"));
    EXPECT_EQ(ids(RuneVOs::List()), (std::vector<int>{3}));
}

}  // namespace
