/*
 * Feeds hand-built push events directly into the matching and player handlers, with no network,
 * and checks where their contents end up. Recruitments go to the global registries and to the
 * current recruitment kept behind the matching interface, achievements go to their registry and
 * then to the screens, and chat messages go to a stream. Because the registries are global, the
 * fixture clears them around each test and sets up one player and one quest for the handlers'
 * filters to compare with. An event that cannot be read must leave all of these targets as they
 * were.
 */
#include <gtest/gtest.h>

#include "model/field/PlayerMissionVO.h"
#include "model/field/QuestVO.h"
#include "model/player/AchievementVOs.h"
#include "model/player/PlayerState.h"
#include "model/social/MatchingVO.h"
#include "net/NetEnvironment.h"
#include "net/push/MatchingEventHandler.h"
#include "net/push/PlayerEventHandler.h"
#include "platform/log/Log.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using Quillmere::Voranth2::NetEnvironment;
using Quillmere::Voranth2::Proxy::MatchingEventHandler;
using Quillmere::Voranth2::Proxy::PlayerEventHandler;
namespace VO = Quillmere::Voranth2::VO;

// Stands in for the game's matching service. The handler reads and replaces the current
// recruitment through it, and a test can also set the field directly to start from a chosen state.
class RecordingMatching : public Quillmere::Voranth2::NetMatching {
public:
    std::shared_ptr<VO::MatchingVO> current;
    std::shared_ptr<VO::MatchingVO> CurrentMatchingVO() override { return current; }
    void SetCurrentMatchingVO(std::shared_ptr<VO::MatchingVO> m) override { current = std::move(m); }
};

// Wraps the info in the envelope the handlers expect. Boost.JSON turns a braced list of pairs with
// string keys into an object, so "data" becomes an object and not a nested array.
value Pushed(const char* type, value info) {
    return object{{"channel", "/matching/list"}, {"data", {{"command_type", type}, {"info", std::move(info)}}}};
}

// The defaults describe a recruitment the fixture's player may see: quest 101 is the one SetUp
// registers, and no rank is required. An owner of 7 makes it the player's own.
object Recruit(int id, int owner, bool open, object extra = {}) {
    object o{{"id", id},          {"owner_id", owner},   {"field_id", 3},          {"quest_code", 101},
             {"recruit_type", 1}, {"guild_id", 0},       {"recruit_flg", open},    {"remain_sec", 60},
             {"join_player_num", 1}, {"max_player_num", 4}};
    // Indexing an object by key replaces an existing entry or adds a missing one, so extra can
    // override join_player_num as well as add required_player_rank.
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}

// Prepares the global state the handlers work on. Player 7 with rank 10 decides what counts as own
// and which rank limits pass, and quest 101 is the only known quest.
class EventHandlersTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Some tests provoke log lines on purpose, which would otherwise clutter the test output.
        Platform::Log::SetStderrEnabled(false);
        VO::ResetPlayerState();
        VO::MatchingVOs::Clear();
        VO::CurrentPlayerMissionVO::Reset();
        auto me = VO::PlayerState::MyPlayer();
        me->id = 7;
        me->rank = 10;
        VO::QuestVOs::Update(array{object{{"id", 1}, {"quest_code", 101}}});
        matching = std::make_shared<RecordingMatching>();
        // Shared with the fixture, so a test sees at once what the handler stores as current.
        NetEnvironment::Instance().matching = matching;
    }
    // Drops the environment's hooks before the registries are emptied, and leaves the base class
    // until last because its SetUp ran first.
    void TearDown() override {
        NetEnvironment::Reset();
        VO::MatchingVOs::Clear();
        VO::ResetPlayerState();
        Platform::Log::Reset();
        LoopTest::TearDown();
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (auto& m : VO::MatchingVOs::List()) ids.push_back(m->id);
        return ids;
    }
    // Adds up the number shown by each group instead of counting the groups, so a group left
    // behind with a number of zero would not be noticed here.
    int GroupCount() {
        int n = 0;
        for (auto& g : VO::MatchingListItemVOs::List()) n += g->num->Value();
        return n;
    }

    // GoogleTest builds the fixture before it calls SetUp, so this handler exists before the
    // matching object is installed. It has to look that object up when an event arrives.
    MatchingEventHandler handler;
    std::shared_ptr<RecordingMatching> matching;
};

// One command, "update", covers the whole life of a recruitment. With the flag set it is added, or
// updated if its id is known; with the flag cleared it is removed. The list and the grouped list
// must change together.
TEST_F(EventHandlersTest, RecruitmentsAreAddedUpdatedAndRemovedByTheirFlag) {
    handler.HandleMatchingEvent(Pushed("update", Recruit(1, 8, true)));
    EXPECT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(GroupCount(), 1) << "counted in the grouped list";
    EXPECT_EQ(matching->current, nullptr) << "someone else's new recruitment is not current";

    handler.HandleMatchingEvent(Pushed("update", Recruit(1, 8, true, {{"join_player_num", 3}})));
    EXPECT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(VO::MatchingVOs::FindByID(1)->join_player_num, 3) << "updated in place";
    EXPECT_EQ(matching->current, nullptr) << "a known one of another player stays only listed";

    handler.HandleMatchingEvent(Pushed("update", Recruit(1, 8, false)));
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(GroupCount(), 0);
    // A removal can arrive for a recruitment that was not listed, and it must neither add it nor
    // fail.
    handler.HandleMatchingEvent(Pushed("update", Recruit(2, 8, false)));
    EXPECT_TRUE(Ids().empty()) << "closing an unknown recruitment changes nothing";
}

// The player's first own recruitment becomes the current one. A second own recruitment does not
// replace that object but is written into it, so whoever holds the pointer sees the new values: id
// 5 becomes 6 and the maximum drops from 4 to 2.
TEST_F(EventHandlersTest, AnOwnNewRecruitmentBecomesCurrentOnlyWhenThereIsNone) {
    handler.HandleMatchingEvent(Pushed("update", Recruit(5, 7, true)));
    auto first = VO::MatchingVOs::FindByID(5);
    EXPECT_EQ(matching->current, first);
    handler.HandleMatchingEvent(Pushed("update", Recruit(6, 7, true, {{"max_player_num", 2}})));
    EXPECT_EQ(matching->current, first) << "the current one is updated in place";
    EXPECT_EQ(first->max_player_num, 2);
    EXPECT_EQ(first->id, 6);
}

// The current recruitment follows ownership, not the latest event. Recruitment 9 of player 8 is
// added and updated in the list while the current one stays at 5 with one joined player.
TEST_F(EventHandlersTest, AnUpdateOfAnotherPlayersRecruitmentLeavesTheOwnCurrent) {
    handler.HandleMatchingEvent(Pushed("update", Recruit(5, 7, true)));
    auto mine = VO::MatchingVOs::FindByID(5);
    ASSERT_EQ(matching->current, mine);
    handler.HandleMatchingEvent(Pushed("update", Recruit(9, 8, true)));
    handler.HandleMatchingEvent(Pushed("update", Recruit(9, 8, true, {{"join_player_num", 3}})));
    EXPECT_EQ(matching->current, mine) << "the owner's panel keeps counting its own";
    EXPECT_EQ(mine->join_player_num, 1);
    EXPECT_EQ(VO::MatchingVOs::FindByID(9)->join_player_num, 3) << "the other one is updated in the list";

    handler.HandleMatchingEvent(Pushed("update", Recruit(5, 7, true, {{"join_player_num", 2}})));
    EXPECT_EQ(matching->current, mine);
    EXPECT_EQ(mine->join_player_num, 2) << "the own one is still updated in place";

    // Known and already current, as after a login that kept the current one.
    matching->current = VO::MatchingVOs::FindByID(9);
    handler.HandleMatchingEvent(Pushed("update", Recruit(9, 8, true, {{"join_player_num", 4}})));
    EXPECT_EQ(matching->current, VO::MatchingVOs::FindByID(9));
    EXPECT_EQ(matching->current->join_player_num, 4);

    // The own one known but not current becomes current again.
    handler.HandleMatchingEvent(Pushed("update", Recruit(5, 7, true, {{"join_player_num", 3}})));
    EXPECT_EQ(matching->current, mine);
}

// The matching handler exposes the same chat stream as the player handler but sends nothing
// through it for recruitments.
TEST_F(EventHandlersTest, TheMatchingStreamIsQuietAndEndsWithItsHandler) {
    int heard = 0;
    Platform::Disposable subscription;
    {
        // Lives only in this block, so the subscription declared outside it is disposed after the
        // handler is gone.
        MatchingEventHandler own;
        subscription = own.OnPersonalChatMessageAsObservable().Subscribe([&](const auto&) { ++heard; });
        own.HandleMatchingEvent(Pushed("update", Recruit(1, 8, true)));
        own.HandleMatchingEvent(Pushed("update", Recruit(1, 8, false)));
    }
    EXPECT_EQ(heard, 0) << "the recruitments go to the registries, not to the stream";
    EXPECT_NO_THROW(subscription.Dispose()) << "a subscription outliving its handler";
}

// Each case sends one event and expects the registry to hold one entry or none. A required rank of
// 11 is above the player's 10 and hides the recruitment unless it is the player's own, while a
// required rank of exactly 10 passes.
TEST_F(EventHandlersTest, RecruitmentsThePlayerMayNotSeeAreDropped) {
    struct Case {
        const char* name;
        value message;
        size_t expected;
    };
    const Case cases[] = {
        {"rank too low", Pushed("update", Recruit(1, 8, true, {{"required_player_rank", 11}})), 0},
        {"rank too low but own", Pushed("update", Recruit(2, 7, true, {{"required_player_rank", 11}})), 1},
        {"rank enough", Pushed("update", Recruit(3, 8, true, {{"required_player_rank", 10}})), 1},
        {"unknown quest", Pushed("update", Recruit(4, 8, true, {{"quest_code", 999}})), 0},
        {"another command", Pushed("remove", Recruit(5, 8, true)), 0},
        {"no info", object{{"data", {{"command_type", "update"}}}}, 0},
        {"no data", object{{"channel", "/matching/list"}}, 0},
    };
    for (const auto& c : cases) {
        // Starts each case from an empty registry, so the expected size speaks for that case
        // alone.
        VO::MatchingVOs::Clear();
        handler.HandleMatchingEvent(c.message);
        EXPECT_EQ(VO::MatchingVOs::List().size(), c.expected) << c.name;
    }
}

// Counts the rebuilds of the daily mission list and ignores the other two notifications.
class CountingScreens : public Quillmere::Voranth2::NetPushScreens {
public:
    int daily = 0;
    void UpdateHomeBanner(const value&) override {}
    void UpdateFieldNotifications(const value&) override {}
    void UpdateDailyMissionList() override { ++daily; }
};

// The handler has to catch a parsing failure itself, because an exception leaving it would reach
// the code that delivers the event. The log line is the only trace such an event may leave.
TEST_F(EventHandlersTest, AnEventWhoseInfoCannotBeReadIsLoggedAndDroppedByItsHandler) {
    std::vector<std::string> lines;
    auto listening = Platform::Log::OnMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, Platform::LogType) { lines.push_back(message); });
    auto screens = std::make_shared<CountingScreens>();
    NetEnvironment::Instance().pushScreens = screens;
    PlayerEventHandler player;
    int chats = 0;
    auto subscription = player.OnPersonalChatMessageAsObservable().Subscribe([&](const auto&) { ++chats; });
    // Owned by player 7, so if it were applied before the missing field was noticed it would show
    // up in the list and as the current recruitment.
    object withoutType = Recruit(1, 7, true);
    withoutType.erase("recruit_type");
    auto playerEvent = [](const char* type, value info) {
        return value(object{{"data", {{"command_type", type}, {"info", std::move(info)}}}});
    };
    // The push is a function because the cases go to two different handlers.
    struct Case {
        const char* name;
        std::function<void()> push;
    };
    const Case cases[] = {
        {"a recruitment without its type", [&] { handler.HandleMatchingEvent(Pushed("update", withoutType)); }},
        {"a recruitment whose id is text", [&] { handler.HandleMatchingEvent(Pushed("update", Recruit(1, 7, true, {{"id", "one"}}))); }},
        {"badge flags of another kind", [&] {
             player.HandlePlayerEvent(playerEvent("update_notice_icons", object{{"achievement_exist_flg", 5}}));
         }},
        {"daily achievements that are no list", [&] { player.HandlePlayerEvent(playerEvent("update_daily_achievements", 5)); }},
        {"a chat message that is no object", [&] { player.HandlePlayerEvent(playerEvent("personal_chat_message", "hi")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the line logged by an earlier case would satisfy the check of a later one.
        lines.clear();
        EXPECT_NO_THROW(c.push());
        bool logged = false;
        for (auto& l : lines) logged |= l.find("dropped, unreadable info") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // Checked after all the cases, so a partial effect of any of them would show: an entry in the
    // list, a current recruitment, a rebuilt daily list or a chat message.
    EXPECT_TRUE(VO::MatchingVOs::List().empty());
    EXPECT_EQ(matching->current, nullptr);
    EXPECT_EQ(screens->daily, 0) << "the daily list does not rebuild for a dropped event";
    EXPECT_EQ(chats, 0);
}

// The registry is keyed by achievement code and not by id. The pushed entry has id 3 but code 20,
// so it updates the second achievement and the count stays at 2, whereas code 30 is new and raises
// it to 3.
TEST_F(EventHandlersTest, DailyAchievementsUpdateTheRegistryThenTheDailyList) {
    PlayerEventHandler player;
    auto achievement = [](int id, int code, int status) {
        return object{{"id", id}, {"achievement_code", code}, {"status", status}, {"kind_count", 1}, {"completed_at_str", ""}};
    };
    VO::AchievementVOs::Update(array{achievement(1, 10, 1), achievement(2, 20, 1)});
    auto pushed = [&](value info) {
        player.HandlePlayerEvent(object{{"data", {{"command_type", "update_daily_achievements"}, {"info", std::move(info)}}}});
    };
    // No screens object is installed yet, so this push also shows that the handler copes without
    // one.
    pushed(array{achievement(3, 20, 2)});
    EXPECT_EQ(VO::AchievementVOs::Count(), 2) << "only the registry, no daily list exists";
    EXPECT_EQ(VO::AchievementVOs::FindByAchievementCode(20)->status, VO::AchievementVO::STATUS::Achieved);

    auto screens = std::make_shared<CountingScreens>();
    NetEnvironment::Instance().pushScreens = screens;
    pushed(array{achievement(4, 30, 1)});
    EXPECT_EQ(VO::AchievementVOs::Count(), 3);
    EXPECT_EQ(screens->daily, 1) << "the daily list rebuilds after the registry";
}

// Two more player events with different targets: a chat message is parsed and handed to the
// subscribers, and the board mission replaces a single global value.
TEST_F(EventHandlersTest, PersonalChatAndTheBoardMissionReachTheirStreams) {
    PlayerEventHandler player;
    std::vector<std::shared_ptr<VO::ChatMessageVO>> chats;
    auto subscription = player.OnPersonalChatMessageAsObservable().Subscribe([&](const auto& m) { chats.push_back(m); });
    player.HandlePlayerEvent(object{{"data",
                                     {{"command_type", "personal_chat_message"},
                                      {"info",
                                       {{"id", 3},
                                        {"room_id", 9},
                                        {"kind", 1},
                                        {"content", "やあ"},
                                        {"admin", false},
                                        {"created_at", "2026-01-02T03:04:05+09:00"},
                                        {"send_player", {{"id", 8}, {"name", "Mika"}}}}}}}});
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0]->content, "やあ");
    EXPECT_EQ(chats[0]->send_player->name, "Mika");

    // The info is an object whose mission is null. That still counts as a pushed board mission, so
    // the value exists and only its inner mission is empty.
    player.HandlePlayerEvent(object{
        {"data", {{"command_type", "update_player_mission"}, {"info", {{"finished_sec", 30}, {"mission", nullptr}}}}}});
    auto mission = VO::CurrentPlayerMissionVO::Instance().Value();
    ASSERT_TRUE(mission) << "the board mission is the pushed one";
    EXPECT_EQ(mission->missionVO, nullptr);
    // Here the info itself is null, which for this command is a valid event that clears the value,
    // and not an unreadable one that leaves it alone.
    player.HandlePlayerEvent(object{{"data", {{"command_type", "update_player_mission"}, {"info", nullptr}}}});
    EXPECT_EQ(VO::CurrentPlayerMissionVO::Instance().Value(), nullptr) << "a null mission clears it";
}

}  // namespace
}  // namespace VoranthTest
