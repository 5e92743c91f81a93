/*
 * Checks how a player enters a field and how the list of players there is kept in step with the
 * server. FieldVO::Create reads the field and its objects and enters the given players into the
 * shared FieldPlayerVOs list. An entry whose id equals PlayerState's own id, 15 here, is also
 * remembered apart from the list as the own entry, which guild checks and distance sorting rely
 * on. Later syncs change held entries in place, so pointers to them stay valid and show the new
 * values.
 */
#include "model/field/FieldVO.h"

#include <gtest/gtest.h>

#include <map>

#include "model/field/FieldTestData.h"
#include "model/player/PlayerState.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::DefaultRandomGenerator;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;
using Quillmere::Core::Util::RandomGenerator;

json::object Player(int id, json::object extra = {}) {
    json::object o{{"id", id}, {"name", "p" + std::to_string(id)}, {"asset_name", "pc_1"}};
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}

// `player` is a plain JSON value because field_player may arrive as an object, an array or null,
// and the tests use all three.
json::object FieldInfo(json::value player, json::array objects = {}) {
    return json::object{{"field", {{"id", 7}, {"field_code", 1}, {"ws_url", "b"}, {"channel", "ch1"}}},
                        {"field_player", std::move(player)},
                        {"field_objects", std::move(objects)}};
}

// Keeps the list's order, so a comparison checks order as well as membership.
std::vector<int> Ids(const RowList<FieldPlayerVO>& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry->id);
    return ids;
}

class FieldVOTest : public VoranthTest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Gives the unit a voice name, which a field player picks up through its asset name.
        auto unit = VoranthTest::UnitMaster(1, 1, VoranthTest::Stats());
        unit["voice_asset_name"] = "vo_1";
        Table("unit_masters") = {unit};
        // Field 1 has encounters weighted 1 and 3, for the draw test. Field 2 has a single
        // encounter of weight 0, which can never be drawn.
        Table("field_masters") = {VoranthTest::Field(1, 10, {VoranthTest::FieldObject(5, 1, 0, 2)},
                                                     {VoranthTest::Encount(1, 1, 0, 1), VoranthTest::Encount(2, 1, 0, 3)}),
                                  VoranthTest::Field(2, 10, {}, {VoranthTest::Encount(3, 2, 0, 0)})};
        Load();
        // This id decides which entry counts as the own player, so it is set before any player is
        // entered.
        PlayerState::MyPlayer()->id = 15;
    }
};

TEST_F(FieldVOTest, CreateReadsTheInstanceAndEntersTheOwnPlayer) {
    auto field = FieldVO::Create(FieldInfo(Player(15), {json::object{{"id", 1}, {"field_code", 1}, {"field_object_code", 5}}}));
    // The ids of player and field are appended to ws_url as a query: "b" becomes
    // "b?player_id=15&field_id=7".
    EXPECT_EQ(field->wsUrl(), "b?player_id=15&field_id=7");
    EXPECT_EQ(field->name(), "field1");
    EXPECT_TRUE(field->IsField());
    EXPECT_TRUE(field->Encoutable());
    EXPECT_EQ(field->chat_room, nullptr);
    ASSERT_EQ(field->field_objects.size(), 1u);
    EXPECT_TRUE(field->field_objects[0]->IsGoals());
    ASSERT_TRUE(field->field_player);
    // The field and the list share one object, so a later sync is seen through both.
    EXPECT_EQ(FieldPlayerVOs::MyFieldPlayerVO(), field->field_player);
    EXPECT_EQ(field->field_player->voice_asset_name, "vo_1");
    EXPECT_TRUE(field->field_player->HasVoice());
}

TEST_F(FieldVOTest, OwnPlayerArrayOrNullLeavesNoOwnEntryOnTheField) {
    // An array still enters its players, and 15 is still recognised as the own one. Just the
    // field's own pointer stays null, so use MyFieldPlayerVO() where the reply may be an array.
    auto field = FieldVO::Create(FieldInfo(json::array{Player(3), Player(15)}));
    EXPECT_EQ(field->field_player, nullptr);
    EXPECT_EQ(Ids(FieldPlayerVOs::List()), (std::vector<int>{3, 15}));
    EXPECT_EQ(FieldPlayerVOs::MyFieldPlayerVO()->id, 15);
    EXPECT_EQ(FieldVO::Create(FieldInfo(nullptr))->field_player, nullptr);
}

TEST_F(FieldVOTest, ABadFieldInfoEntersNobody) {
    auto info = FieldInfo(Player(15));
    // Both replies carry a valid player 15 and fail on the objects: first the key is missing, then
    // an element is null. Nobody may be entered, so players have to come after the parts that can
    // throw.
    info.erase("field_objects");
    EXPECT_THROW(FieldVO::Create(info), KeyNotFoundException);
    EXPECT_THROW(FieldVO::Create(FieldInfo(Player(15), {nullptr})), InvalidCastException);
    EXPECT_EQ(FieldPlayerVOs::Count(), 0);
    EXPECT_EQ(FieldPlayerVOs::MyFieldPlayerVO(), nullptr);
}

TEST_F(FieldVOTest, SyncKeepsHeldEntriesAddsNewOnesAndRemovesTheMissing) {
    FieldPlayerVOs::CreateAndUpdate(json::array{Player(1, {{"rank", 1}}), Player(2)});
    auto a = FieldPlayerVOs::FindByID(1);
    // Player 1 is updated in place, 3 is added, and 2 is removed because the new list lacks it.
    // CreateAndUpdate alone is the call for adding or changing entries without this cleanup.
    FieldPlayerVOs::CreateAndUpdateAndCleanUp(json::array{Player(1, {{"rank", 9}}), Player(3)});
    EXPECT_EQ(Ids(FieldPlayerVOs::List()), (std::vector<int>{1, 3}));
    EXPECT_EQ(FieldPlayerVOs::List()[0], a) << "the same object";
    EXPECT_EQ(a->rank, 9);
    EXPECT_FALSE(FieldPlayerVOs::Exists(2));

    FieldPlayerVOs::CreateAndUpdateAndCleanUp(json::array{});
    EXPECT_EQ(FieldPlayerVOs::Count(), 0);
}

TEST_F(FieldVOTest, OwnEntryOutlivesSyncsUntilDestroy) {
    FieldPlayerVOs::CreateAndUpdate(Player(15));
    auto mine = FieldPlayerVOs::MyFieldPlayerVO();
    ASSERT_TRUE(mine);
    // Player 15 is missing from this sync, yet the own entry remains the same object. Destroy() is
    // what lets go of it, together with the list.
    FieldPlayerVOs::CreateAndUpdateAndCleanUp(json::array{Player(2)});
    EXPECT_EQ(FieldPlayerVOs::MyFieldPlayerVO(), mine);
    FieldPlayerVOs::Destroy();
    EXPECT_EQ(FieldPlayerVOs::MyFieldPlayerVO(), nullptr);
    EXPECT_EQ(FieldPlayerVOs::Count(), 0);

    FieldPlayerVOs::CreateAndUpdate(Player(15));
    // The own entry belongs to the signed-in player, so resetting the player state has to forget
    // it even without Destroy().
    ResetPlayerState();
    EXPECT_EQ(FieldPlayerVOs::MyFieldPlayerVO(), nullptr) << "another sign-in forgets the own entry";
}

TEST_F(FieldVOTest, ABadSyncChangesNoEntry) {
    FieldPlayerVOs::CreateAndUpdate(json::array{Player(1, {{"rank", 1}}), Player(2)});
    // Each of the two arrays starts with a valid change of rank to 5 before the bad element. Rank
    // must still be 1 afterwards, so the whole array is checked before any entry is touched.
    EXPECT_THROW(FieldPlayerVOs::CreateAndUpdateAndCleanUp(json::array{Player(1, {{"rank", 5}}), json::object{{"name", "x"}}}),
                 KeyNotFoundException);
    EXPECT_THROW(FieldPlayerVOs::CreateAndUpdateAndCleanUp(json::array{Player(1, {{"rank", 5}}), nullptr}),
                 InvalidCastException);
    // A single object is accepted by CreateAndUpdate but not here, where the argument stands for
    // the complete list and decides who is removed.
    EXPECT_THROW(FieldPlayerVOs::CreateAndUpdateAndCleanUp(json::object{{"id", 1}}), InvalidCastException);
    EXPECT_EQ(Ids(FieldPlayerVOs::List()), (std::vector<int>{1, 2}));
    EXPECT_EQ(FieldPlayerVOs::FindByID(1)->rank, 1);
}

TEST_F(FieldVOTest, AbsentKeysKeepTheirValues) {
    auto entry = FieldPlayerVOs::CreateAndUpdate(
        Player(4, {{"motion", 10}, {"guild_ids", json::array{7, 8}}, {"role", 6}, {"pos_x", 1.5}}));
    // Only the position is new in this update. Motion 10, role 6 and the guild list keep their
    // values, and the older pointer sees x change from 1.5 to 2.
    FieldPlayerVOs::CreateAndUpdate(Player(4, {{"pos_x", 2.0}}));
    EXPECT_EQ(entry->motion, FieldMotion::MINING);
    EXPECT_EQ(entry->guild_ids, (std::vector<int>{7, 8}));
    EXPECT_EQ(entry->role, Role::bow);
    EXPECT_FLOAT_EQ(entry->pos.x, 2.0f);
    EXPECT_TRUE(entry->updateFlag);

    // An entry needs neither a name nor a known unit: without a matching unit row the voice name
    // is empty.
    auto stranger = FieldPlayerVOs::CreateAndUpdate(json::object{{"id", 5}, {"asset_name", "no_such_unit"}});
    EXPECT_EQ(stranger->voice_asset_name, "");
    EXPECT_FALSE(stranger->HasVoice());
}

TEST_F(FieldVOTest, JoiningABattle) {
    // The own guilds are 3 and 4. In the shared case {5, 4} has 4 in common, while {5} has none.
    FieldPlayerVOs::CreateAndUpdate(Player(15, {{"guild_ids", json::array{3, 4}}}));
    struct Case {
        const char* what;
        json::object entry;
        bool possible;
    } cases[] = {
        {"no battle, anyone", Player(1, {{"battle_id", 0}, {"join_condition", 1}}), false},
        {"anyone", Player(2, {{"battle_id", 9}, {"join_condition", 1}}), true},
        {"nobody", Player(3, {{"battle_id", 9}, {"join_condition", 99}}), false},
        {"guild, shared", Player(4, {{"battle_id", 9}, {"join_condition", 2}, {"guild_ids", json::array{5, 4}}}), true},
        {"guild, not shared", Player(5, {{"battle_id", 9}, {"join_condition", 2}, {"guild_ids", json::array{5}}}), false},
        {"guild, no guild list", Player(6, {{"battle_id", 9}, {"join_condition", 2}}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldPlayerVOs::CreateAndUpdate(c.entry)->IsPossibleJoinBattle(), c.possible) << c.what;

    // Guild 3 would match the own entry from above, so that entry has to be destroyed first to
    // show that without one no guild is shared.
    FieldPlayerVOs::Destroy();
    auto alone = FieldPlayerVOs::CreateAndUpdate(Player(7, {{"battle_id", 9}, {"join_condition", 2}, {"guild_ids", json::array{3}}}));
    EXPECT_FALSE(alone->IsSameGuild()) << "without an own entry";
}

TEST_F(FieldVOTest, SortListIsNearestFirstAndStableOnTies) {
    // The own player stands at the origin with distance 0. Players 2, 3 and 4 are each at distance
    // 1 on different axes and keep their list order, and player 1 follows at distance 2.
    FieldPlayerVOs::CreateAndUpdate(json::array{
        Player(1, {{"pos_x", 2.0}}), Player(15), Player(2, {{"pos_z", -1.0}}), Player(3, {{"pos_y", 1.0}}),
        Player(4, {{"pos_x", 1.0}})});
    EXPECT_EQ(Ids(FieldPlayerVOs::SortList()), (std::vector<int>{15, 2, 3, 4, 1}));
    EXPECT_EQ(Ids(FieldPlayerVOs::List()), (std::vector<int>{1, 15, 2, 3, 4})) << "the list itself keeps its order";
}

TEST_F(FieldVOTest, EncountersAreDrawnByWeight) {
    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance from
    // run to run.
    RandomGenerator::Install(std::make_shared<DefaultRandomGenerator>(20261227));
    auto field = FieldVO::Create(FieldInfo(nullptr));
    std::map<int, int> drawn;
    for (int i = 0; i < 8000; ++i) ++drawn[field->GetFieldEncountMasterVO()->code];
    // Checked before the counts are read, because drawn[...] would itself insert a missing code.
    // Weights 1 and 3 share 8000 draws as about 2000 and 6000, a ratio near 3.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(static_cast<double>(drawn[2]) / drawn[1], 3.0, 0.3);

    auto info = FieldInfo(nullptr);
    // Switches to field 2, where the weights add up to 0; the draw must give null and not fall
    // back to some encounter.
    info["field"].as_object()["field_code"] = 2;
    EXPECT_EQ(FieldVO::Create(info)->GetFieldEncountMasterVO(), nullptr) << "every weight 0";
}

}  // namespace
