/*
 * Checks how battle records are read from JSON: the start record, the result with its achievement
 * maps, and the skip result. The helpers build well-formed replies, and a test changes or drops
 * one part to see what the factory makes of it. Creating a battle also fills the shared
 * EnemyBattleUnitVOs list, so counts there depend on what ran before in the same test. Reading a
 * reward leaves the player's money alone, which moves when Receive() is called on the resource.
 */
#include "model/battle/BattleVO.h"

#include <gtest/gtest.h>

#include "model/battle/BattleTestData.h"
#include "model/player/PlayerState.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::ArgumentException;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;

constexpr int MONEY = 905;

// Keys in `extra` replace the defaults, so a test names just what differs. The null field_id is
// deliberate: it must read as 0.
json::object Battle(json::object extra = {}) {
    json::object o{{"id", 6},        {"owner_id", 2},       {"field_id", nullptr},       {"field_code", 3},
                   {"enemy_group_code", 40}, {"limit_time", 180000}, {"ws_url", "ws://127.0.0.1:9/battle"},
                   {"bgm_asset_name", "from_json"}};
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}
// A reply with one reward entry. MONEY needs an item master row, which the fixture adds.
json::object Money(int num) {
    return json::object{{"results", json::array{json::object{{"item_code", MONEY}, {"num", num}, {"result", nullptr}, {"send_present", false}}}}};
}

class BattleVOTest : public VoranthTest::BattleTest {
protected:
    // The MONEY row goes into the table before Load(), and player id 2 equals the owner_id in
    // Battle(), which is what makes IsOwner() true.
    void SetUp() override {
        BattleTest::SetUp();
        Table("item_masters").push_back(VoranthTest::ItemMaster(MONEY, 6));
        Load();
        PlayerState::MyPlayer()->id = 2;
    }
};

TEST_F(BattleVOTest, StartRecordFillsTheEnemiesAndTheClock) {
    auto battle = BattleVO::Create(Battle());
    // limit_time is in milliseconds and remain_sec in seconds: 180000 / 1000 = 180.
    EXPECT_FLOAT_EQ(battle->remain_sec, 180.0f);
    EXPECT_EQ(battle->field_id, 0);
    // The record says "from_json", so this shows that the name in the record does not win.
    EXPECT_EQ(battle->bgm_asset_name, "bgm_boss");
    EXPECT_EQ(battle->wsUrl(), "ws://127.0.0.1:9/battle?player_id=2&battle_id=6");
    EXPECT_TRUE(battle->IsOwner());
    EXPECT_FALSE(battle->IsRaidBattle());
    EXPECT_EQ(battle->scene_name(), "bt_forest");
    ASSERT_TRUE(battle->battleResultVO);
    std::vector<int> indexes;
    for (const auto& enemy : EnemyBattleUnitVOs::List()) indexes.push_back(enemy->battle_index);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));

    // Field codes 4 and 404 both fall back to the "default" scene instead of failing.
    const std::pair<int, const char*> scenes[] = {{4, "default"}, {404, "default"}};
    for (const auto& [field, scene] : scenes) EXPECT_EQ(BattleVO::Create(Battle({{"field_code", field}}))->scene_name(), scene) << field;

    // Empties the list the earlier Create calls filled, so the zero counts below speak for the
    // calls that follow.
    EnemyBattleUnitVOs::Clear();
    auto orphan = BattleVO::Create(Battle({{"enemy_group_code", 404}}));
    EXPECT_EQ(orphan->enemyGroupMasterVO(), nullptr);
    EXPECT_EQ(EnemyBattleUnitVOs::Count(), 0) << "no group, no enemies";
    // Enemy group 40 is valid here and would give three enemies, so a count of 0 after the throw
    // shows that a bad record leaves none behind.
    EXPECT_THROW(BattleVO::Create(Battle({{"limit_time", "long"}})), InvalidCastException);
    EXPECT_EQ(EnemyBattleUnitVOs::Count(), 0);
}

TEST_F(BattleVOTest, ResultIsReadButNotCredited) {
    PlayerState::MyPlayer()->money = 10;
    // Boost.JSON reads a braced list of pairs that start with a string as an object, so "take"
    // becomes an object with the key "15".
    json::object achievement{{"take", {{"15", -120}}}, {"take_count", {{"15", 3}}}};
    auto result = BattleResultVO::Create(
        json::object{{"won", true}, {"item_resource", Money(40)}, {"achievement", achievement}, {"back_to", 4}},
        json::array{json::object{{"id", 1}}});
    EXPECT_TRUE(result->won);
    EXPECT_EQ(result->back_to, BattleResultVO::BackTo::town);
    ASSERT_TRUE(result->item_resource);
    EXPECT_EQ(PlayerState::MyPlayer()->money, 10);
    EXPECT_TRUE(result->unitDataJson.is_array());
    ASSERT_TRUE(result->achievementVO);
    // Amounts lose their sign, -120 becoming 120, while counts are kept as sent. A group with
    // neither of its keys, like "give" here, leaves a null pointer and not an empty map.
    EXPECT_EQ(*result->achievementVO->takeDamages, (std::map<int, int>{{15, 120}}));
    EXPECT_EQ(*result->achievementVO->takeDamagesCount, (std::map<int, int>{{15, 3}}));
    EXPECT_EQ(result->achievementVO->giveDamages, nullptr);
    EXPECT_EQ(result->achievementVO->healCount, nullptr);

    auto plain = BattleResultVO::Create(json::object{{"achievement", nullptr}, {"back_to", nullptr}}, nullptr);
    EXPECT_EQ(static_cast<int>(plain->back_to), 0);
    EXPECT_EQ(plain->achievementVO, nullptr);
    EXPECT_EQ(plain->item_resource, nullptr);
    EXPECT_TRUE(plain->unitDataJson.is_null());
    // back_to and achievement may be null but not absent. Each call leaves out one of them, while
    // the record above shows that won and item_resource may be missing.
    EXPECT_THROW(BattleResultVO::Create(json::object{{"back_to", 1}}, nullptr), KeyNotFoundException);
    EXPECT_THROW(BattleResultVO::Create(json::object{{"achievement", nullptr}}, nullptr), KeyNotFoundException);
}

// The last three cases supply an empty heal_count, so that the refusal comes from the heal map
// itself and not from a missing partner key. "1" and "01" both parse to 1 and would collide, and
// 5000000000 exceeds the int limit of 2147483647.
TEST_F(BattleVOTest, AchievementMapsRefuseBadKeys) {
    struct Case {
        const char* what;
        json::object achievement;
    } cases[] = {
        {"a group without its count", {{"give", {{"1", 5}}}}},
        {"a key that is no number", {{"heal", {{"x1", 5}}}, {"heal_count", json::object{}}}},
        {"two keys of one number", {{"heal", {{"1", 5}, {"01", 6}}}, {"heal_count", json::object{}}}},
        {"an amount beyond 32 bits", {{"heal", {{"1", 5000000000LL}}}, {"heal_count", json::object{}}}},
    };
    for (const auto& c : cases) EXPECT_ANY_THROW(BattleAchievementVO::Create(c.achievement)) << c.what;
    // Negating -2147483648 does not fit in an int, so the amount is capped at 2147483647.
    auto lowest = BattleAchievementVO::CreateDictionary(json::object{{"3", INT_MIN}});
    EXPECT_EQ(lowest->at(3), INT_MAX) << "the one amount without a positive int";
}

TEST_F(BattleVOTest, SkipResultReadsItsRewardsWithoutCrediting) {
    PlayerState::MyPlayer()->money = 10;
    auto skip = BattleSkipResultVO::Create(json::object{{"unit_exp", 7}, {"item_resource", Money(5)}});
    EXPECT_EQ(skip->unit_exp, 7);
    ASSERT_NE(skip->item_resource, nullptr);
    EXPECT_EQ(skip->item_resource->results.size(), 1u);
    EXPECT_EQ(PlayerState::MyPlayer()->money, 10) << "the handler credits, once the whole reply is read";
    // Receive() is the step that pays out: 10 held plus 5 received gives 15.
    skip->item_resource->Receive();
    EXPECT_EQ(PlayerState::MyPlayer()->money, 15);
    EXPECT_EQ(BattleSkipResultVO::Create(json::object{{"item_resource", nullptr}})->item_resource, nullptr);
}

}  // namespace
