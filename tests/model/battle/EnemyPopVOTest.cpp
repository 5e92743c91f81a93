/*
 * Checks how an enemy pop row finds the units it shows and whether the player can pay its required
 * item. A difficulty leads to a group code, the group to its list of unit codes, and the first
 * code to a unit master; a break anywhere on that path yields null, not an exception. The
 * fixture's tables hold one example of several such breaks.
 */
#include "model/battle/EnemyPopVO.h"

#include <gtest/gtest.h>

#include "model/field/FieldTestData.h"
#include "model/player/ItemVOs.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::KeyNotFoundException;
using Difficulty = EnemyPopVO::Difficulty;

class EnemyPopVOTest : public VoranthTest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Table("item_masters") = {VoranthTest::ItemMaster(700, 12)};
        // Scale comes once as a JSON integer and once as a fraction, since both forms must be read
        // as a double.
        auto scaled = VoranthTest::EnemyUnit(2, "b");
        scaled["scale"] = 1;
        auto fine = VoranthTest::EnemyUnit(3, "c");
        fine["scale"] = 1.25;
        Table("enemy_unit_masters") = {VoranthTest::EnemyUnit(1, "a"), scaled, fine};
        // Group 10 lists unit 2 before unit 1, so "first" means list order and not lowest code.
        // Group 11 is empty, and group 12 names a unit that has no row.
        Table("enemy_group_masters") = {VoranthTest::EnemyGroup(10, {2, 1}), VoranthTest::EnemyGroup(11, {}),
                                        VoranthTest::EnemyGroup(12, {404})};
        Load();
    }
};

TEST_F(EnemyPopVOTest, EachDifficultyShowsTheFirstUnitOfItsGroup) {
    auto pops = EnemyPopVO::CreateList(json::array{json::object{{"code", 1},
                                                                {"enemy_unit_code", 3},
                                                                {"easy_enemy_group_code", 10},
                                                                {"normal_enemy_group_code", 11},
                                                                {"hard_enemy_group_code", 12},
                                                                {"very_hard_enemy_group_code", 404}}});
    ASSERT_EQ(pops.size(), 1u);
    const auto& pop = *pops[0];
    EXPECT_EQ(pop.enemyUnitMaster()->code, 3);
    EXPECT_DOUBLE_EQ(pop.enemyUnitMaster()->scale, 1.25);
    EXPECT_DOUBLE_EQ(pop.EnemyUnitMasterFromDifficulty(Difficulty::EASY)->scale, 1.0);
    EXPECT_EQ(pop.easyEnemyUnitMaster()->code, 2);
    // NORMAL meets an empty group, HARD a missing unit, VERY_HARD a missing group, and SUPER_HARD
    // has no key in the row. The casts of 0 and 6 must give null as well.
    const Difficulty none[] = {Difficulty::NORMAL, Difficulty::HARD, Difficulty::VERY_HARD, Difficulty::SUPER_HARD,
                               static_cast<Difficulty>(0), static_cast<Difficulty>(6)};
    for (auto d : none) EXPECT_EQ(pop.EnemyUnitMasterFromDifficulty(d), nullptr) << static_cast<int>(d);
}

TEST_F(EnemyPopVOTest, RequiredItemIsCountedAgainstHoldings) {
    auto pop = EnemyPopVO::Create(json::object{{"required_item_code", 700}, {"required_item_num", 2}});
    EXPECT_FALSE(pop->able_to_use_item());
    // Holding exactly the required number is enough: 2 held against 2 needed.
    ItemVOs::Update(json::array{json::object{{"id", 1}, {"item_code", 700}, {"num", 2}}});
    EXPECT_TRUE(pop->able_to_use_item());
    // Zero needed would be met by holding nothing, so false here comes from item 999 having no
    // master row.
    EXPECT_FALSE(EnemyPopVO::Create(json::object{{"required_item_code", 999}, {"required_item_num", 0}})->able_to_use_item())
        << "an item without a row";
}

TEST_F(EnemyPopVOTest, GroupRowsNeedTheirArrays) {
    // The helper writes the key even for an empty list, so it has to be erased to test absence.
    // Group 11 shows the contrast: an empty array is accepted.
    auto group = VoranthTest::EnemyGroup(1, {});
    group.erase("enemy_unit_codes");
    EXPECT_THROW(EnemyGroupMasterVO::Create(group), KeyNotFoundException);
    EXPECT_TRUE(MasterVO::GetEnemyGroupMasterVO(11)->enemy_units().empty());
    auto drop = EnemyDropItemMaster::Create(VoranthTest::Drop(10, 700, 5));
    EXPECT_EQ(drop->master()->code, 700);
}

}  // namespace
