/*
 * Checks how quest, world map and raid replies become objects, and what a quest's master row works
 * out from the objects of its field. The fixture loads one small set of master rows, and the tests
 * then send JSON through the Update and Create functions and read the lists back. Those lists and
 * the player's money are shared state that the clear reply changes together. A recurring rule is
 * that a reply is read completely before it is applied, so a bad row leaves the earlier state in
 * place.
 */
#include "model/field/QuestVO.h"

#include <gtest/gtest.h>

#include "model/field/FieldTestData.h"
#include "model/field/QuestAchieveVO.h"
#include "model/field/RaidPlayerVO.h"
#include "model/field/WorldMapVO.h"
#include "model/player/PlayerState.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;

constexpr int MONEY = 905;
constexpr int MINING = 20, GOAL = 2, POP = 9999;

// Extra keys are written last and may overwrite the two standard ones.
json::object State(int id, int quest_code, json::object extra = {}) {
    json::object o{{"id", id}, {"quest_code", quest_code}};
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}
// With no areas given the key itself is left out, which differs from sending an empty array. The
// world map tests depend on that difference.
json::object Map(int id, json::value areas = nullptr) {
    json::object o{{"id", id}, {"world_map_code", 1}};
    if (!areas.is_null()) o["areas"] = std::move(areas);
    return o;
}
json::object Area(int id, int code) { return json::object{{"id", id}, {"world_map_id", 1}, {"area_code", code}}; }
// A complete clear reply that pays out money. Tests that need a bad or a richer reply start from
// this one and erase or add keys.
json::object Clear(json::array quests, json::array areas, int money = 50) {
    json::array results{json::object{{"item_code", MONEY}, {"num", money}, {"result", nullptr}, {"send_present", false}}};
    return json::object{{"item_resource", {{"results", results}}}, {"new_quests", std::move(quests)}, {"new_areas", std::move(areas)}};
}

// Returns ids in list order, so comparisons check the order as well as the content.
std::vector<int> Ids(const RowList<QuestVO>& list) {
    std::vector<int> ids;
    for (const auto& q : list) ids.push_back(q->id);
    return ids;
}

// Field 1 holds quest 5's objects (two goals guarded by groups 10 and 11, a spawner of
// group 12, and a spawner of group 13) and a mining spot of quest 6.
class QuestVOTest : public VoranthTest::FieldTest {
protected:
    // The rows are chosen for their clashes. Units 1 and 3 share an asset name, quests 5 and 8
    // share a title, and drops 1 and 3 give the same item 700. Quest 7 has field code 0, and quest
    // 9 points at field 2, which has no row. All tables must be filled before Load.
    void SetUp() override {
        FieldTest::SetUp();
        Table("item_masters") = {VoranthTest::ItemMaster(MONEY, 6), VoranthTest::ItemMaster(700, 12),
                                 VoranthTest::ItemMaster(701, 12)};
        Table("enemy_unit_masters") = {VoranthTest::EnemyUnit(1, "a"), VoranthTest::EnemyUnit(2, "b"),
                                       VoranthTest::EnemyUnit(3, "a")};
        Table("enemy_group_masters") = {
            VoranthTest::EnemyGroup(10, {1, 2}), VoranthTest::EnemyGroup(11, {3}),
            VoranthTest::EnemyGroup(12, {2}, {VoranthTest::Drop(12, 700, 300, 1), VoranthTest::Drop(12, 701, 100, 2)}),
            VoranthTest::EnemyGroup(13, {1}, {VoranthTest::Drop(13, 700, 900, 3)})};
        Table("field_masters") = {VoranthTest::Field(
            1, 10,
            {VoranthTest::FieldObject(1, 1, 5, GOAL, 10), VoranthTest::FieldObject(2, 1, 5, GOAL, 11),
             VoranthTest::FieldObject(3, 1, 5, POP, 12), VoranthTest::FieldObject(4, 1, 5, POP, 13),
             VoranthTest::FieldObject(5, 1, 6, MINING)})};
        Table("quest_masters") = {VoranthTest::Quest(5, 1, 3, "five", "sub five"), VoranthTest::Quest(6, 1, 3, "six"),
                                  VoranthTest::Quest(7, 0, 1, "seven"), VoranthTest::Quest(8, 1, 3, "five", "other"),
                                  VoranthTest::Quest(9, 2, 3, "nine")};
        Table("world_map_masters") = {json::object{{"code", 1}, {"name", "world"}}};
        Table("area_masters") = {json::object{{"code", 31}, {"world_map_code", 1}, {"name", "north"}},
                                 json::object{{"code", 32}, {"world_map_code", 1}, {"name", "south"}}};
        Load();
    }
};

TEST_F(QuestVOTest, SyncReplacesKeepsOrderAndRemoves) {
    QuestVOs::Update(json::array{State(1, 5), State(2, 6)});
    auto before = QuestVOs::FindByID(2);
    // The reply lists 3 before 2, but quest 2 keeps its earlier place and 3 is appended after it.
    // Quest 1 is not in the reply and goes.
    QuestVOs::Update(json::array{State(3, 7), State(2, 6, {{"goal_num", 1}})});
    EXPECT_EQ(Ids(QuestVOs::List()), (std::vector<int>{2, 3}));
    EXPECT_NE(QuestVOs::FindByID(2), before) << "a new object";
    EXPECT_EQ(QuestVOs::FindByID(2)->goal_num, 1);

    // Row 4 is valid and comes before the null, yet it must not appear in the list afterwards.
    EXPECT_THROW(QuestVOs::Update(json::array{State(4, 5), nullptr}), InvalidCastException);
    EXPECT_EQ(Ids(QuestVOs::List()), (std::vector<int>{2, 3}));

    // Add appends without looking for an equal id, so two rows now have id 2. FindByID stops at
    // the first, quest 6, while a search for quest code 9 reaches the second.
    QuestVOs::Add(QuestVO::CreateAndUpdate(State(2, 9), nullptr));
    EXPECT_EQ(QuestVOs::Count(), 3);
    EXPECT_EQ(QuestVOs::FindByID(2)->quest_code, 6) << "the first of two";
    EXPECT_EQ(QuestVOs::FindByQuestCode(9)->id, 2);
    EXPECT_EQ(QuestVO::CreateAndUpdate(nullptr, nullptr), nullptr);
}

TEST_F(QuestVOTest, RowsDeriveTheirListsFromTheField) {
    auto five = MasterVO::GetQuestMasterVO(5);
    // Field 1 has five objects, and the fifth belongs to quest 6.
    EXPECT_EQ(five->field_object_masters().size(), 4u);
    EXPECT_EQ(five->total_goal_num(), 2);
    EXPECT_TRUE(five->has_mining()) << "another quest's spot in the same field counts";
    EXPECT_FALSE(five->has_fishing());

    // Groups 10 and 11 give units 1, 2 and 3 with assets a, b, a. Unit 3 is left out because
    // duplicates are judged by asset name and not by unit code.
    std::vector<std::string> goals;
    for (const auto& unit : five->goal_enemy_units()) goals.push_back(unit->asset_name);
    EXPECT_EQ(goals, (std::vector<std::string>{"a", "b"}));
    // The order follows the spawners: group 12 brings unit 2 first, then group 13 brings unit 1.
    std::vector<int> pops;
    for (const auto& unit : five->pop_enemy_units()) pops.push_back(unit->code);
    EXPECT_EQ(pops, (std::vector<int>{2, 1}));
    // Drop 3 gives item 700 again, from the later spawner, so it is left out even though its 900
    // is larger than the 300 of drop 1.
    std::vector<int> drops;
    for (const auto& drop : five->drop_items()) drops.push_back(drop->id);
    EXPECT_EQ(drops, (std::vector<int>{1, 2})) << "item 700 once, from the earlier spawner";

    // Without a field the derived answers fall back to null, 0, false and an empty list instead of
    // failing.
    auto seven = MasterVO::GetQuestMasterVO(7);
    EXPECT_EQ(seven->field_master(), nullptr);
    EXPECT_EQ(seven->total_goal_num(), 0);
    EXPECT_FALSE(seven->has_mining());
    EXPECT_TRUE(seven->goal_enemy_units().empty());

    auto nine = MasterVO::GetQuestMasterVO(9);
    EXPECT_EQ(nine->total_goal_num(), 0) << "field 2 is not in the master data";
}

TEST_F(QuestVOTest, GoalCountIsTakenAgainWhileThereAreNoObjects) {
    auto six = MasterVO::GetQuestMasterVO(6);
    auto field = MasterVO::GetFieldMasterVO(1);
    auto eight = MasterVO::GetQuestMasterVO(8);
    EXPECT_EQ(eight->total_goal_num(), 0);
    // Adds a goal to the loaded field after quest 8 has already answered 0. If that zero were
    // remembered as final, the next call would still return it.
    field->field_objects.push_back(FieldObjectMasterVO::Create(VoranthTest::FieldObject(9, 1, 8, GOAL)));
    EXPECT_EQ(eight->total_goal_num(), 1);
    EXPECT_EQ(six->total_goal_num(), 0) << "a mining spot is no goal";
}

TEST_F(QuestVOTest, StatePassesThroughItsRow) {
    auto state = QuestVO::CreateAndUpdate(State(1, 6), nullptr);
    EXPECT_EQ(state->title(), "six");
    EXPECT_EQ(state->sub_title(), "") << "a null sub-title";
    EXPECT_EQ(state->total_goal_num(), 0);
    // A state whose quest code has no master row can still be built, and its title reads as empty.
    auto orphan = QuestVO::CreateAndUpdate(State(2, 404), nullptr);
    EXPECT_EQ(orphan->master(), nullptr);
    EXPECT_EQ(orphan->title(), "");
}

TEST_F(QuestVOTest, WorldMapSyncKeepsSlotsAndAreasWhenNotSent) {
    WorldMapVOs::Update(json::array{Map(1, json::array{Area(1, 31)}), Map(2, json::array{Area(2, 32)})});
    auto first = WorldMapVOs::Current();
    EXPECT_EQ(first->name(), "world");
    ASSERT_EQ(first->areas.size(), 1u);
    EXPECT_EQ(first->areas[0]->name(), "north");

    // The same maps arrive in reverse order, one with an empty area list and one without the key.
    // Map 1 keeps slot 0, which is what Current returns.
    WorldMapVOs::Update(json::array{Map(2, json::array{}), Map(1)});
    EXPECT_EQ(WorldMapVOs::Current()->id, 1) << "the first slot stays the first";
    EXPECT_TRUE(WorldMapVOs::List()[1]->areas.empty());
    EXPECT_TRUE(WorldMapVOs::Current()->areas.empty()) << "a record replaced without \"areas\" starts without them";

    auto map = WorldMapVO::CreateAndUpdate(Map(5, json::array{Area(1, 31)}), nullptr);
    // Unlike the list sync above, this writes into an existing object, so areas that are not sent
    // stay.
    WorldMapVO::CreateAndUpdate(Map(5), map);
    EXPECT_EQ(map->areas.size(), 1u) << "an update without \"areas\" keeps them";
    // The valid area 32 comes before the bad element 7. The map must still hold area 31, so the
    // new areas are read in full before they replace the old.
    EXPECT_THROW(WorldMapVO::CreateAndUpdate(Map(5, json::array{Area(2, 32), 7}), map), InvalidCastException);
    EXPECT_EQ(map->areas[0]->area_code, 31);

    EXPECT_THROW(WorldMapVOs::Update(json::array{Map(1), nullptr}), InvalidCastException);
    EXPECT_EQ(WorldMapVOs::Count(), 2) << "a null row fails the reply";

    WorldMapVOs::Clear();
    EXPECT_EQ(WorldMapVOs::Current(), nullptr);
}

TEST_F(QuestVOTest, ClearAppliesRewardsAndOpensQuestsAndAreas) {
    WorldMapVOs::Update(json::array{Map(1, json::array{})});
    PlayerState::MyPlayer()->money = 10;
    // The 50 from the reply is added to the 10 already held. Quests 5 and 8 are both titled
    // "five", so quest 8 adds no title, while quest 6 shows an empty sub-title for its null.
    auto result = QuestAchieveVO::Create(Clear({State(11, 5), State(12, 8), State(13, 6)}, {Area(4, 31)}));
    EXPECT_EQ(PlayerState::MyPlayer()->money, 60);
    EXPECT_EQ(Ids(QuestVOs::List()), (std::vector<int>{11, 12, 13}));
    using Titles = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(result->titles, (Titles{{"five", "sub five"}, {"six", ""}})) << "a shared title keeps the first";
    EXPECT_EQ(result->after_rank, 0);
    // Area 32 is appended to the current map behind area 31, where an Update would have replaced
    // the list.
    auto second = QuestAchieveVO::Create(Clear({}, {Area(5, 32)}));
    std::vector<int> areas;
    for (const auto& area : WorldMapVOs::Current()->areas) areas.push_back(area->area_code);
    EXPECT_EQ(areas, (std::vector<int>{31, 32}));
    EXPECT_TRUE(second->titles.empty());

    auto ranked = Clear({}, {});
    ranked["after_rank"] = 4;
    // A null is accepted for this key, and after_rank is still read.
    ranked["after_rank_exp"] = nullptr;
    EXPECT_EQ(QuestAchieveVO::Create(ranked)->after_rank, 4);
}

TEST_F(QuestVOTest, ABadClearReplyAppliesNothing) {
    WorldMapVOs::Update(json::array{Map(1, json::array{})});
    PlayerState::MyPlayer()->money = 10;
    // Three replies fail in different places: a missing key, a null area and a rank of the wrong
    // type. Each also carries 50 money and quest 11, so the unchanged 10, the empty quest list and
    // the empty areas show that nothing is applied before everything has been read.
    auto withoutAreas = Clear({State(11, 5)}, {});
    withoutAreas.erase("new_areas");
    EXPECT_THROW(QuestAchieveVO::Create(withoutAreas), KeyNotFoundException);
    EXPECT_THROW(QuestAchieveVO::Create(Clear({State(11, 5)}, {nullptr})), InvalidCastException);
    auto badRank = Clear({State(11, 5)}, {});
    badRank["after_rank"] = "high";
    EXPECT_THROW(QuestAchieveVO::Create(badRank), InvalidCastException);
    EXPECT_EQ(PlayerState::MyPlayer()->money, 10);
    EXPECT_EQ(QuestVOs::Count(), 0);
    EXPECT_TRUE(WorldMapVOs::Current()->areas.empty());
}

TEST_F(QuestVOTest, RaidParticipantMapsPlayerAndUnitsByName) {
    auto raider = RaidPlayerVO::Create(json::object{
        {"player", {{"id", 3}, {"name", "ally"}}},
        {"units", json::array{json::object{{"id", 1}, {"unit_code", 2}, {"all_active_abilities", json::array{1}}}}}});
    EXPECT_EQ(raider->playerVO->name, "ally");
    ASSERT_EQ(raider->partyUnitVOs.size(), 1u);
    EXPECT_EQ(raider->partyUnitVOs[0]->unit_code, 2);
    // The reply sends ability 1 for this unit, yet the resulting list is expected to be empty.
    EXPECT_TRUE(raider->partyUnitVOs[0]->all_active_abilities.empty());
    // The units key is required, even for a participant whose player data is present.
    EXPECT_THROW(RaidPlayerVO::Create(json::object{{"player", {{"id", 3}}}}), KeyNotFoundException);
}

}  // namespace
