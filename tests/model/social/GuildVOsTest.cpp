/*
 * Checks guilds and their invitations at two levels: one guild updated in place from partial
 * replies, and the shared lists that are synchronised with a whole reply. The fixture subscribes
 * to the add, remove and replace events of the guild list and writes them into `told`, so a test
 * can compare the exact order of the events. Updating a single guild keeps the object, whereas
 * updating a list puts new objects in the place of old ones, which is why several tests compare
 * pointers as well as ids.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/social/ChatRoomVO.h"
#include "model/social/GuildVO.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using namespace std::chrono;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

class GuildVOsTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Code 1001 is the one unit loaded here, so code 7 in the invitation below finds no master
        // row.
        LoadMasters({{"unit_masters", R"([{"code": 1001, "asset_name": "pc_kaede"}])"}});
        // The three handlers write into one vector, which keeps the order between different kinds
        // of event.
        subscriptions.push_back(GuildVOs::List().ObserveAdd().Subscribe(
            [this](const auto& e) { told.push_back("add " + std::to_string(e.Index)); }));
        subscriptions.push_back(GuildVOs::List().ObserveRemove().Subscribe(
            [this](const auto& e) { told.push_back("remove " + std::to_string(e.Index)); }));
        subscriptions.push_back(GuildVOs::List().ObserveReplace().Subscribe(
            [this](const auto& e) { told.push_back("replace " + std::to_string(e.Index)); }));
    }
    void TearDown() override {
        // The handlers capture `this` while the list is reached through a static call, so they
        // must be released before the fixture goes away.
        for (auto& s : subscriptions) s.Dispose();
        PlayerTest::TearDown();
    }
    // Without `vo` a new guild is made, with it the given guild is updated.
    static std::shared_ptr<GuildVO> Guild(const std::string& json, std::shared_ptr<GuildVO> vo = nullptr) {
        return GuildVO::CreateAndUpdate(JsonRead::Parse(json), std::move(vo));
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& g : GuildVOs::List()) ids.push_back(g->id);
        return ids;
    }

    std::vector<Platform::Disposable> subscriptions;
    std::vector<std::string> told;
};

TEST_F(GuildVOsTest, MembersAndInvitationsAreReplacedOnlyWhenSent) {
    Platform::WallClock::SetTimeZone("UTC");
    auto guild = Guild(R"({"id": 3, "guild_members": [
        {"id": 1, "role": 1, "player_id": 70, "name": "Aki", "favorite_unit_code": 1001,
         "last_accessed_at": "2024-03-10 08:00:00"},
        {"id": 2, "role": 99, "player_id": 71}],
        "guild_invites": [{"id": 5, "guild_id": 3, "player_id": 80, "player_favorite_unit_code": 7,
                           "player_last_accessed_at": null}]})");
    ASSERT_EQ(guild->guild_members.size(), 2u);
    const auto& leader = *guild->guild_members[0];
    EXPECT_EQ(leader.role, GuildMemberVO::ROLE::leader);
    EXPECT_EQ(leader.last_accessed_at, local_days{2024y / March / 10} + 8h);
    EXPECT_EQ(leader.favorite_unit_asset_name(), "pc_kaede");
    // The second member has no access date and the invitation below has a null one. Both read as
    // the earliest date, so the field can be compared without a special case.
    EXPECT_EQ(guild->guild_members[1]->last_accessed_at, ServerDate::Earliest());
    const auto& invite = *guild->guild_invites[0];
    // An unknown unit code gives a null master, and the asset name then falls back to an empty
    // string.
    EXPECT_EQ(invite.favoriteUnitMasterVO(), nullptr);
    EXPECT_EQ(invite.favorite_unit_asset_name(), "");
    EXPECT_EQ(invite.player_last_accessed_at, ServerDate::Earliest());

    // Neither list is named in this reply, so both stay.
    Guild(R"({"id": 3, "name": "Northwind"})", guild);
    EXPECT_EQ(guild->guild_members.size(), 2u);
    EXPECT_EQ(guild->guild_invites.size(), 1u);
    // An empty array clears the members, but null leaves the invitations as they were.
    Guild(R"({"id": 3, "guild_members": [], "guild_invites": null})", guild);
    EXPECT_TRUE(guild->guild_members.empty());
    EXPECT_EQ(guild->guild_invites.size(), 1u);
}

TEST_F(GuildVOsTest, ABadMemberLeavesTheGuildAsItWas) {
    auto guild = Guild(R"({"id": 3, "name": "Old", "guild_members": [{"id": 1, "role": 1, "player_id": 70}]})");
    // This member lacks `role`, the next is null and the last has an unreadable date. The new name
    // comes along in each reply, so a guild that took over fields before its members were read
    // would no longer be called "Old".
    EXPECT_THROW(Guild(R"({"name": "New", "guild_members": [{"id": 2, "player_id": 71}]})", guild), KeyNotFoundException);
    EXPECT_THROW(Guild(R"({"name": "New", "guild_members": [null]})", guild), Quillmere::Core::Util::InvalidCastException);
    EXPECT_THROW(Guild(R"({"name": "New", "guild_members": [{"role": 1, "last_accessed_at": "later"}]})", guild),
                 DateFormatException);
    EXPECT_EQ(guild->name, "Old");
    EXPECT_EQ(guild->guild_members.size(), 1u);
}

TEST_F(GuildVOsTest, TheFirstChatRoomIsKept) {
    auto guild = Guild(R"({"id": 3, "chat_room": null})");
    EXPECT_EQ(guild->chat_room, nullptr);
    // The guild has no room yet, so this one is taken. Room 12 is then ignored: comparing the
    // pointer and the id shows that room 11 was neither replaced nor overwritten.
    Guild(R"({"chat_room": {"id": 11, "kind": 3, "channel": "/guild/11"}})", guild);
    ASSERT_NE(guild->chat_room, nullptr);
    auto first = guild->chat_room;
    Guild(R"({"chat_room": {"id": 12, "kind": 3, "channel": "/guild/12"}})", guild);
    EXPECT_EQ(guild->chat_room, first);
    EXPECT_EQ(guild->chat_room->id, 11);
}

TEST_F(GuildVOsTest, LeaderWaitingAndSingleMemberTests) {
    auto guild = Guild(R"({"id": 3, "guild_members": [{"role": 99, "player_id": 70}, {"role": 1, "player_id": 70},
                                                      {"role": 1, "player_id": 72}],
                          "guild_invites": [{"id": 5, "player_id": 80}]})");
    EXPECT_FALSE(guild->IsLeader(70));  // the first member with that id decides
    EXPECT_TRUE(guild->IsLeader(72));
    // 99 occurs in the data as a role but not as a player id, so no member is found and the answer
    // is false.
    EXPECT_FALSE(guild->IsLeader(99));
    EXPECT_TRUE(guild->IsWaiting(80));
    // Player 70 is a member, and members do not count as waiting.
    EXPECT_FALSE(guild->IsWaiting(70));
    EXPECT_FALSE(guild->IsSingleMember());
    EXPECT_TRUE(Guild(R"({"guild_members": [{"role": 1}]})")->IsSingleMember());
}

TEST_F(GuildVOsTest, TheGuildListSynchronisesAndTellsItsObservers) {
    GuildVOs::Update(JsonRead::Parse(R"([{"id": 1, "name": "A"}, {"id": 2, "name": "B"}])"));
    EXPECT_EQ(told, (std::vector<std::string>{"add 0", "add 1"}));
    auto oldB = GuildVOs::List()[1];
    told.clear();
    // The list holds ids 1 and 2. Id 2 sits at index 1 and is replaced, id 3 is appended at index
    // 2, the repeated 3 replaces that entry, and id 1, absent from the reply, is removed last from
    // index 0.
    GuildVOs::Update(JsonRead::Parse(R"([{"id": 2, "name": "B1"}, {"id": 3}, {"id": 3, "name": "C2"}])"));
    EXPECT_EQ(told, (std::vector<std::string>{"replace 1", "add 2", "replace 2", "remove 0"}));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3}));
    // A replacement puts in a new object, so a pointer taken before the update no longer belongs
    // to the list.
    EXPECT_NE(GuildVOs::List()[0], oldB);
    EXPECT_EQ(GuildVOs::List()[1]->name, "C2");

    told.clear();
    // The second element is bad, yet no event is sent for the good id 4 either: the reply is read
    // whole before the list is touched.
    EXPECT_THROW(GuildVOs::Update(JsonRead::Parse(R"([{"id": 4}, {"id": "five"}])")),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3}));

    GuildVOs::Update(JsonRead::Parse("[]"));
    // Removal runs from the end, so the indexes are told as 1 and then 0.
    EXPECT_EQ(told, (std::vector<std::string>{"remove 1", "remove 0"}));
    EXPECT_EQ(GuildVOs::Count(), 0);
}

TEST_F(GuildVOsTest, AddRemoveAndAPlayerChangeEmptyTheList) {
    auto guild = Guild(R"({"id": 7})");
    GuildVOs::Add(guild);
    GuildVOs::Add(nullptr);
    EXPECT_EQ(GuildVOs::Count(), 1);
    // Removal goes by object identity.
    GuildVOs::Remove(Guild(R"({"id": 7})"));  // another object with the same id
    EXPECT_EQ(GuildVOs::Count(), 1);
    GuildVOs::Remove(guild);
    EXPECT_EQ(GuildVOs::Count(), 0);

    int resets = 0;
    auto reset = GuildVOs::List().ObserveReset().Subscribe([&](const auto&) { ++resets; });
    GuildVOs::Add(guild);
    // A change of player empties the list and tells observers of it with a single reset event.
    ResetPlayerState();
    EXPECT_EQ(GuildVOs::Count(), 0);
    EXPECT_EQ(resets, 1);
    // The handler refers to the local `resets`, so it is released before the test returns.
    reset.Dispose();
}

TEST_F(GuildVOsTest, InvitationsHoldExactlyTheReplysNewObjects) {
    GuildInviteVOs::Update(JsonRead::Parse(R"([{"id": 1, "guild_name": "A"}, {"id": 2}, {"id": 3}])"));
    auto held = GuildInviteVOs::FindByID(2);
    // The reply's order 3, 2, 4 is not taken over: the list reads 2, 3, 4, and id 1 is gone.
    GuildInviteVOs::Update(JsonRead::Parse(R"([{"id": 3, "guild_name": "C"}, {"id": 2, "guild_name": "B"},
                                               {"id": 4}])"));
    std::vector<int> ids;
    for (const auto& invite : GuildInviteVOs::List()) ids.push_back(invite->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4}));
    EXPECT_NE(GuildInviteVOs::FindByID(2), held);
    EXPECT_EQ(GuildInviteVOs::FindByID(2)->guild_name, "B");

    GuildInviteVOs::Remove(GuildInviteVOs::FindByID(3));
    EXPECT_EQ(GuildInviteVOs::Count(), 2);
    // `held` is the object that the update replaced. Removing it changes nothing, even though an
    // invitation with id 2 is in the list.
    GuildInviteVOs::Remove(held);
    EXPECT_EQ(GuildInviteVOs::Count(), 2);
}

}  // namespace
