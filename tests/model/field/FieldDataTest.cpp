/*
 * Checks field master rows, the live objects placed on a field, and the notices shown there. Some
 * tests create a single row directly from JSON, while those that follow codes between tables fill
 * the tables and call Load() first. Live state is made by Create and then changed by Update, which
 * keeps the values of absent keys and applies a reply entirely or not at all. The notices live in
 * a shared list that an update replaces as a whole.
 */
#include <gtest/gtest.h>

#include "model/field/FieldNotificationVO.h"
#include "model/field/FieldObjectVO.h"
#include "model/field/FieldTestData.h"
#include "model/master/MasterVO.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::ArgumentException;
using Quillmere::Core::Util::InvalidCastException;

// Starts from a plain row with code 1, quest 0 and kind 1, then lets `extra` override it. No
// Load() is needed, because the row is created straight from the JSON.
std::shared_ptr<FieldObjectMasterVO> ObjectRow(json::object extra) {
    json::object o = VoranthTest::FieldObject(1, 1, 0, 1);
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return FieldObjectMasterVO::Create(o);
}

class FieldDataTest : public VoranthTest::FieldTest {};

TEST_F(FieldDataTest, WeekdayAndHourLabels) {
    // Days run from 0 for Sunday to 6 for Saturday. The values just outside, -1 and 7, must give
    // an empty label and not index past the names.
    const std::pair<int, const char*> days[] = {{0, "日曜"}, {1, "月曜"}, {3, "水曜"}, {6, "土曜"}, {-1, ""}, {7, ""}};
    for (const auto& [day, label] : days)
        EXPECT_EQ(ObjectRow({{"enemy_pop_wday", day}})->enemyPopWdayLabel(), label) << day;
    EXPECT_EQ(ObjectRow({})->enemyPopWdayLabel(), "") << "the default day is -1";
    EXPECT_EQ(ObjectRow({{"enemy_pop_start_hour", 9}, {"enemy_pop_end_hour", 17}})->enemyPopStartEndLabel(), "9:00~17:00");
}

TEST_F(FieldDataTest, GoalKinds) {
    // Kind 2 is a goal, and so are 10000 and 10001; 9999 pins the lower edge of that upper range.
    const std::pair<int, bool> kinds[] = {{2, true}, {10000, true}, {10001, true}, {1, false}, {9999, false}};
    for (const auto& [kind, goal] : kinds) EXPECT_EQ(ObjectRow({{"kind", kind}})->IsGoals(), goal) << kind;
}

TEST_F(FieldDataTest, SetCodeJoinsQuestAndOidWithAZero) {
    // The digits are joined as 12, 0, 3, giving 1203. With quest 0 the leading zeros vanish and
    // the oid 5 is the whole code.
    auto row = ObjectRow({{"quest_code", 12}, {"oid", 3}});
    row->SetCode();
    EXPECT_EQ(row->code, 1203);
    row = ObjectRow({{"quest_code", 0}, {"oid", 5}});
    row->SetCode();
    EXPECT_EQ(row->code, 5);
    // Joined, these give 99999099999, far beyond an int. The code must stay 8, so the check has to
    // come before the assignment.
    row = ObjectRow({{"quest_code", 99999}, {"oid", 99999}, {"code", 8}});
    EXPECT_THROW(row->SetCode(), ArgumentException);
    EXPECT_EQ(row->code, 8) << "a code that does not fit is not stored";
}

TEST_F(FieldDataTest, MakeObjectIdNumbersFieldObjectsFrom101AndQuestObjectsFrom1) {
    // The last argument is the oid: 3 and 120 for quest 0, and 4 for quest 7.
    auto field = FieldMasterVO::Create(VoranthTest::Field(
        1, 10, {VoranthTest::FieldObject(1, 1, 0, 1, 0, 3), VoranthTest::FieldObject(2, 1, 0, 1, 0, 120),
                VoranthTest::FieldObject(3, 1, 7, 1, 0, 4)}));
    // The next id is the highest oid of that quest plus one: 120 gives 121, and 4 gives 5. Quest 8
    // has no objects and starts at 1. Once the quest 0 objects are removed, that numbering starts
    // again at 101.
    EXPECT_EQ(field->MakeObjectId(0), 121);
    EXPECT_EQ(field->MakeObjectId(7), 5);
    EXPECT_EQ(field->MakeObjectId(8), 1);
    field->RemoveQuestFieldObjects(0);
    EXPECT_EQ(field->MakeObjectId(0), 101);
    ASSERT_EQ(field->field_objects.size(), 1u);
    EXPECT_EQ(field->field_objects[0]->code, 3);
}

TEST_F(FieldDataTest, EncounterEnemiesAreDistinctByAssetNameInFirstOrder) {
    Table("enemy_unit_masters") = {VoranthTest::EnemyUnit(1, "a"), VoranthTest::EnemyUnit(2, "b"),
                                   VoranthTest::EnemyUnit(3, "b"), VoranthTest::EnemyUnit(4, "c")};
    // Group 10 yields a, b and a missing unit; group 11 yields b, a, c; group 404 has no row.
    // Dropping repeats and gaps in that order leaves a, b, c.
    Table("enemy_group_masters") = {VoranthTest::EnemyGroup(10, {1, 2, 999}), VoranthTest::EnemyGroup(11, {3, 1, 4})};
    Table("field_masters") = {VoranthTest::Field(
        1, 10, {}, {VoranthTest::Encount(1, 1, 10, 1), VoranthTest::Encount(2, 1, 11, 1), VoranthTest::Encount(3, 1, 404, 1)})};
    Load();
    auto field = MasterVO::GetFieldMasterVO(1);
    auto group = MasterVO::GetEnemyGroupMasterVO(10);
    ASSERT_EQ(group->enemy_units().size(), 3u);
    EXPECT_EQ(group->enemy_units()[2], nullptr) << "a code without a row keeps its place";

    auto first = field->encount_enemy_units();
    std::vector<std::string> names;
    for (const auto& unit : first) names.push_back(unit->asset_name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(first[1]->code, 2) << "the first unit with the name";
    // Comparing the vectors compares shared pointers, so a second call must return the same unit
    // objects.
    EXPECT_EQ(field->encount_enemy_units(), first);
}

TEST_F(FieldDataTest, LiveObjectStateFollowsItsMasterAndUpdates) {
    Table("field_masters") = {VoranthTest::Field(1, 10, {VoranthTest::FieldObject(5, 1, 0, 2)})};
    Load();
    auto state = FieldObjectVO::Create(json::object{{"id", 1}, {"field_code", 1}, {"field_object_code", 5},
                                                    {"active_flg", true}, {"display_flg", true}, {"repop_sec", 0.5}});
    ASSERT_TRUE(state->master);
    EXPECT_TRUE(state->IsGoals());
    EXPECT_EQ(state->baloon_text(), "on");
    // The active flag alone is not enough: repop_sec is still 0.5, so the object counts as neither
    // active nor popped.
    EXPECT_FALSE(state->IsActive()) << "still waiting to reappear";
    EXPECT_FALSE(state->IsPoped());

    state->Update(json::object{{"active_flg", false}, {"repop_sec", 0}});
    EXPECT_EQ(state->baloon_text(), "off");
    EXPECT_FALSE(state->IsPoped());
    // repop_sec is absent here and stays 0 from the update before. The display flag affects
    // IsActive() but not IsPoped().
    state->Update(json::object{{"active_flg", true}, {"display_flg", false}});
    EXPECT_TRUE(state->IsPoped()) << "shown or not";
    EXPECT_FALSE(state->IsActive());

    // exec_count is valid and comes first in the reply, yet it must not be stored once active_flg
    // proves bad. Values therefore have to be read before any is assigned.
    EXPECT_THROW(state->Update(json::object{{"exec_count", 3}, {"active_flg", "yes"}}), InvalidCastException);
    EXPECT_EQ(state->exec_count, 0) << "a bad reply changes nothing";

    // Object code 6 has no row on field 1. The state is still created, and the methods that rely
    // on the master fall back to 0, an empty text or false.
    auto orphan = FieldObjectVO::Create(json::object{{"id", 2}, {"field_code", 1}, {"field_object_code", 6}});
    EXPECT_EQ(orphan->master, nullptr);
    EXPECT_EQ(orphan->code(), 0);
    EXPECT_EQ(orphan->baloon_text(), "");
    EXPECT_FALSE(orphan->IsGoals());
    EXPECT_THROW(FieldObjectVO::Create(nullptr), InvalidCastException);
}

}  // namespace

namespace {

class FieldNotificationTest : public VoranthTest::FieldTest {};

TEST_F(FieldNotificationTest, UpdateReplacesTheNoticesWhole) {
    using namespace Quillmere::Voranth2::VO;
    FieldNotificationVOs::Update(json::array{json::object{{"id", 1}, {"content", "a"}, {"function", 1}, {"site_url", "https://x.test"}},
                                             json::object{{"id", 2}, {"content", "b"}, {"position", 3}}});
    ASSERT_TRUE(FieldNotificationVOs::Any());
    std::vector<std::string> contents;
    FieldNotificationVOs::ForEach([&](const auto& notice) { contents.push_back(notice->content); });
    EXPECT_EQ(contents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(FieldNotificationVOs::List()[0]->clickFunctionVO->function, 1);
    // A notice without a function key still gets a click function object, with function 0, so
    // callers can follow the pointer.
    EXPECT_EQ(FieldNotificationVOs::List()[1]->clickFunctionVO->function, 0);

    // The first entry is fine and the second is null. The two old notices must survive, so the new
    // list is read to its end before it takes their place.
    EXPECT_THROW(FieldNotificationVOs::Update(json::array{json::object{{"id", 3}}, nullptr}), InvalidCastException);
    EXPECT_EQ(FieldNotificationVOs::Count(), 2);
    // An empty array is a valid reply that clears the list, unlike the failed one above.
    FieldNotificationVOs::Update(json::array{});
    EXPECT_FALSE(FieldNotificationVOs::Any());
}

}  // namespace
