/*
 * Checks the unit and enemy catalogues: master rows with their rewards, the player's entries, and
 * the rewards already received. Entries and received rewards sit in separate shared registries
 * with different load rules, since an entry load merges and a reward load replaces. Whether a
 * reward can be claimed is worked out from a reward master row, the entry it belongs to and the
 * received rewards.
 */
#include "model/player/CatalogVOs.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

// Units 1001 and 1002 are catalogued; unit 1001 has rewards 11 (grade 3) and 12 (grade 5).
// Enemies 2001 and 2002; enemy 2001 has reward 21 (10 defeats), enemy 2002 reward 22 (1).
class CatalogVOsTest : public VoranthTest::PlayerTest {
protected:
    // Unit 1002 is given no reward, for the empty list, and the two enemies have different
    // thresholds, so that one reward fails for lack of defeats and the other for lack of an entry.
    void SetUp() override {
        PlayerTest::SetUp();
        LoadMasters({{"unit_catalog_masters", R"([{"code": 1001, "unit_code": 1001, "number": 1},
                                                  {"code": 1002, "unit_code": 1002, "number": 2}])"},
                     {"unit_catalog_reward_masters", R"([
                        {"code": 11, "unit_catalog_code": 1001, "enhancement_grade": 3, "item_code": 5, "item_num": 1},
                        {"code": 12, "unit_catalog_code": 1001, "enhancement_grade": 5, "item_code": 5, "item_num": 2}])"},
                     {"enemy_catalog_masters", R"([{"code": 2001, "number": 1}, {"code": 2002, "number": 2}])"},
                     {"enemy_catalog_reward_masters", R"([
                        {"code": 21, "enemy_catalog_code": 2001, "defeat_count": 10},
                        {"code": 22, "enemy_catalog_code": 2002, "defeat_count": 1}])"}});
    }
    // The row is dereferenced without a test, so the code has to be one that SetUp loaded.
    static const UnitCatalogRewardMasterVO& UnitReward(int code) { return *MasterVO::GetUnitCatalogRewardMasterVO(code); }
    static const EnemyCatalogRewardMasterVO& EnemyReward(int code) {
        return *MasterVO::GetEnemyCatalogRewardMasterVO(code);
    }
    // Each call sends the same id and catalogue code, so it replaces the one entry for unit 1001
    // and leaves other entries alone.
    static void SetUnitGrade(int grade) {
        UnitCatalogVOs::Update(JsonRead::Parse(R"([{"id": 1, "unit_catalog_code": 1001, "enhancement_grade": )" +
                                               std::to_string(grade) + "}]"));
    }
};

// Rewards are found through the catalogue code they carry and come in row order, 11 before 12. A
// unit without rewards gives an empty list.
TEST_F(CatalogVOsTest, MasterRowsListTheirRewards) {
    auto unit = MasterVO::GetUnitCatalogMasterVO(1001);
    ASSERT_EQ(unit->reward_masters().size(), 2u);
    EXPECT_EQ(unit->reward_masters()[1]->code, 12);
    EXPECT_TRUE(MasterVO::GetUnitCatalogMasterVO(1002)->reward_masters().empty());
    EXPECT_EQ(MasterVO::GetEnemyCatalogMasterVO(2002)->reward_masters().front()->code, 22);
}

// Entries are matched by unit_catalog_code, not by id: ids 3 and 9 both carry code 1003 and end up
// as one entry, so 1001, 1002 and 1003 make three. Code 1003 has no master row, and Update stores
// it all the same.
TEST_F(CatalogVOsTest, EntryLoadsKeepEntriesTheReplyLeavesOut) {
    UnitCatalogVOs::Update(JsonRead::Parse(R"([{"id": 1, "unit_catalog_code": 1001, "enhancement_grade": 1},
                                               {"id": 2, "unit_catalog_code": 1002, "enhancement_grade": 2}])"));
    auto held = UnitCatalogVOs::FindByUnitCatalogCode(1002);
    UnitCatalogVOs::Update(JsonRead::Parse(R"([{"id": 1, "unit_catalog_code": 1001, "enhancement_grade": 4},
                                               {"id": 3, "unit_catalog_code": 1003},
                                               {"id": 9, "unit_catalog_code": 1003, "enhancement_grade": 6}])"));
    ASSERT_EQ(UnitCatalogVOs::Count(), 3);
    EXPECT_EQ(UnitCatalogVOs::List()[0]->enhancement_grade, 4);
    // The same object, not an equal copy, so a reference held elsewhere still points at the
    // registry's entry.
    EXPECT_EQ(UnitCatalogVOs::List()[1], held);
    // the same key twice: the later element's entry, in the first one's place
    EXPECT_EQ(UnitCatalogVOs::List()[2]->id, 9);
    EXPECT_EQ(UnitCatalogVOs::List()[2]->enhancement_grade, 6);

    EnemyCatalogVOs::Update(JsonRead::Parse(R"([{"id": 5, "enemy_catalog_code": 2001, "defeat_count": 3}])"));
    EnemyCatalogVOs::Update(JsonRead::Parse(R"([{"id": 5, "enemy_catalog_code": 2001}])"));
    EXPECT_EQ(EnemyCatalogVOs::FindByEnemyCatalogCode(2001)->defeat_count, 0);  // a new entry, not a patch
}

// A reward load is the full list, unlike an entry load: reward 11 goes because the second reply
// lacks it, and an empty array clears the registry.
TEST_F(CatalogVOsTest, RewardLoadsRemoveRewardsTheReplyLeavesOut) {
    UnitCatalogRewardVOs::Update(JsonRead::Parse(R"([{"id": 1, "unit_catalog_reward_code": 11},
                                                     {"id": 2, "unit_catalog_reward_code": 12}])"));
    UnitCatalogRewardVOs::Update(JsonRead::Parse(R"([{"id": 2, "unit_catalog_reward_code": 12}])"));
    ASSERT_EQ(UnitCatalogRewardVOs::Count(), 1);
    // The code looked up here is the unit_catalog_reward_code.
    EXPECT_EQ(UnitCatalogRewardVOs::FindByAchievementCode(11), nullptr);

    EnemyCatalogRewardVOs::Update(JsonRead::Parse(R"([{"id": 1, "enemy_catalog_reward_code": 21}])"));
    EnemyCatalogRewardVOs::Update(JsonRead::Parse("[]"));
    EXPECT_EQ(EnemyCatalogRewardVOs::Count(), 0);
}

// The valid first element would raise the grade to 7, but the second cannot be converted, so
// nothing of the reply is applied and the grade stays 2.
TEST_F(CatalogVOsTest, ABadElementLeavesTheRegistryAsItWas) {
    SetUnitGrade(2);
    EXPECT_THROW(UnitCatalogVOs::Update(JsonRead::Parse(R"([{"id": 1, "unit_catalog_code": 1001, "enhancement_grade": 7},
                                                            {"id": 2, "unit_catalog_code": "x"}])")),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_EQ(UnitCatalogVOs::FindByUnitCatalogCode(1001)->enhancement_grade, 2);
}

// Create reads a list of reward codes but takes just the first: [12, 99] adds a second 12 and no
// 99, which makes two rows.
TEST_F(CatalogVOsTest, ReceivedRewardsAreAppendedWithoutADuplicateTest) {
    UnitCatalogRewardVO::Create(JsonRead::Parse("[12]"));
    auto again = UnitCatalogRewardVO::Create(JsonRead::Parse("[12, 99]"));
    EXPECT_EQ(again->unit_catalog_reward_code, 12);
    ASSERT_EQ(UnitCatalogRewardVOs::Count(), 2);
    EXPECT_EQ(UnitCatalogRewardVOs::List().back(), again);

    // A JSON null gives a blank reward with code 0 that is not added to the registry, whereas an
    // empty array throws. Callers can thus pass on a reply that has no reward as null.
    auto none = UnitCatalogRewardVO::Create(boost::json::value());
    EXPECT_EQ(none->unit_catalog_reward_code, 0);
    EXPECT_EQ(UnitCatalogRewardVOs::Count(), 2);
    EXPECT_THROW(UnitCatalogRewardVO::Create(JsonRead::Parse("[]")), Quillmere::Core::Util::ArgumentException);

    // CreateAll adds one reward for each code and accepts an empty array, unlike Create.
    EnemyCatalogRewardVO::CreateAll(JsonRead::Parse("[21, 22]"));
    EnemyCatalogRewardVO::CreateAll(JsonRead::Parse("[]"));
    EXPECT_EQ(EnemyCatalogRewardVOs::Count(), 2);
    // 23 is readable but "24" is text, not a number; the count stays 2, so codes are converted
    // before the first one is added.
    EXPECT_THROW(EnemyCatalogRewardVO::CreateAll(JsonRead::Parse(R"([23, "24"])")),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_EQ(EnemyCatalogRewardVOs::Count(), 2);
    EXPECT_NE(EnemyCatalogRewardVOs::FindByRewardCode(22), nullptr);
}

// Four elements leave one entry: the first 1002 has its flag off, the second has no flag, and 4444
// has no master row.
TEST_F(CatalogVOsTest, NewUnitsAreAddedOnlyWithTheirFlagAndARow) {
    UnitCatalogVOs::CreateAndAdd(JsonRead::Parse(R"([
        {"unit_catalog_code": 1001, "enhancement_grade": 2, "new_flg": true},
        {"unit_catalog_code": 1002, "enhancement_grade": 1, "new_flg": false},
        {"unit_catalog_code": 1002, "enhancement_grade": 1},
        {"unit_catalog_code": 4444, "enhancement_grade": 1, "new_flg": true}])"));
    ASSERT_EQ(UnitCatalogVOs::Count(), 1);
    EXPECT_EQ(UnitCatalogVOs::List()[0]->unit_catalog_code, 1001);
    EXPECT_EQ(UnitCatalogVOs::List()[0]->enhancement_grade, 2);

    // The second element has no enhancement_grade, which is required once the flag is set. The
    // valid 1002 before it is not added either.
    EXPECT_THROW(UnitCatalogVOs::CreateAndAdd(JsonRead::Parse(R"([{"unit_catalog_code": 1002, "enhancement_grade": 1,
        "new_flg": true}, {"unit_catalog_code": 1001, "new_flg": true}])")),
                 KeyNotFoundException);
    EXPECT_EQ(UnitCatalogVOs::Count(), 1);
}

// Three conditions have to hold: an entry exists, its grade is at least the reward's, and the
// reward is not received yet. Reward 11 needs grade 3, so 2 is too low and 3 is enough, while
// reward 12 still waits for 5.
TEST_F(CatalogVOsTest, AUnitRewardIsClaimableFromItsGradeUntilReceived) {
    EXPECT_FALSE(UnitCatalogVOs::IsClaimable(UnitReward(11)));  // no entry yet
    EXPECT_FALSE(UnitCatalogVOs::HasClaimable());
    SetUnitGrade(2);
    EXPECT_FALSE(UnitCatalogVOs::IsClaimable(UnitReward(11)));
    EXPECT_FALSE(UnitCatalogVOs::HasClaimable());
    SetUnitGrade(3);
    EXPECT_TRUE(UnitCatalogVOs::IsClaimable(UnitReward(11)));
    EXPECT_FALSE(UnitCatalogVOs::IsClaimable(UnitReward(12)));
    EXPECT_TRUE(UnitCatalogVOs::HasClaimable());

    // Receiving 11 closes it for good: raising the grade to 9 updates the entry but not the
    // received rewards, so just 12 opens.
    UnitCatalogRewardVO::Create(JsonRead::Parse("[11]"));
    SetUnitGrade(9);
    EXPECT_FALSE(UnitCatalogVOs::IsClaimable(UnitReward(11)));
    EXPECT_TRUE(UnitCatalogVOs::IsClaimable(UnitReward(12)));
}

TEST_F(CatalogVOsTest, AnEnemyRewardNeedsTheEntryAndItsDefeats) {
    EXPECT_FALSE(EnemyCatalogVOs::IsClaimable(EnemyReward(22)));  // threshold 1, but no entry
    EnemyCatalogVOs::Update(JsonRead::Parse(R"([{"id": 1, "enemy_catalog_code": 2001, "defeat_count": 9}])"));
    EXPECT_FALSE(EnemyCatalogVOs::IsClaimable(EnemyReward(21)));
    // Enemy 2002 still has no entry; defeats of enemy 2001 do not count for it.
    EXPECT_FALSE(EnemyCatalogVOs::IsClaimable(EnemyReward(22)));
    EXPECT_FALSE(EnemyCatalogVOs::HasClaimable());
    // The threshold itself is enough: 9 defeats fail and 10 succeed.
    EnemyCatalogVOs::Update(JsonRead::Parse(R"([{"id": 1, "enemy_catalog_code": 2001, "defeat_count": 10}])"));
    EXPECT_TRUE(EnemyCatalogVOs::IsClaimable(EnemyReward(21)));
    EXPECT_TRUE(EnemyCatalogVOs::HasClaimable());
}

// Deleting an id that is not held does nothing, so the entry survives Del(7) and goes with Del(1).
TEST_F(CatalogVOsTest, FindAndDeleteById) {
    SetUnitGrade(1);
    EXPECT_EQ(UnitCatalogVOs::FindByID(1)->unit_catalog_code, 1001);
    UnitCatalogVOs::Del(7);
    EXPECT_EQ(UnitCatalogVOs::Count(), 1);
    UnitCatalogVOs::Del(1);
    EXPECT_EQ(UnitCatalogVOs::Count(), 0);
}

}  // namespace
