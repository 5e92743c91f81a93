/*
 * Builds chat messages and rooms from in-memory JSON and checks the values read back from them:
 * the time text, the sender's name, the kind and the other member of a room. The fixture sets the
 * time zone to Asia/Tokyo on top of the player fixture, and the time test moves the device clock
 * before each reading. The room test also depends on the id of the current player, which it
 * changes halfway while keeping the same rooms.
 */
#include "model/social/ChatMessageVO.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/util/JsonErrors.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/social/ChatRoomVO.h"
#include "platform/device/WallClock.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;
using namespace std::chrono;

class ChatTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Platform::WallClock::SetTimeZone("Asia/Tokyo");
    }
    // Entries of `extra` are written after the defaults, so a shared key replaces its default, as
    // {"kind", 2} does further down.
    static json::object Message(const char* created_at, json::object extra = {}) {
        json::object o{{"id", 1}, {"room_id", 2}, {"kind", 1}, {"content", "hi"}, {"created_at", created_at}};
        for (const auto& kv : extra) o[kv.key()] = kv.value();
        return o;
    }
    // The device clock at a local time in Tokyo.
    static void Now(const char* local) { Platform::WallClock::SetNow(Platform::WallClock::FromLocal(ServerDate::Parse(local))); }
};

TEST_F(ChatTest, TimeOfDayWithinADayThenDaysAgo) {
    auto message = ChatMessageVO::Create(Message("2026-03-01T09:05:00+09:00"));
    // The message is from 09:05 on 1 March. At 23 h 59 min the time of day still shows, at 25 h
    // the text is one day ago, and at three days and one minute it is three days ago. A clock set
    // before the message also gives the time of day.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01 09:05:00", "09:05"}, {"2026-03-02 09:04:00", "09:05"}, {"2026-03-02 10:05:00", "1日前"},
        {"2026-03-04 09:06:00", "3日前"}, {"2026-02-28 09:00:00", "09:05"}};
    for (const auto& [now, shown] : cases) {
        // One message object is read under each clock, so the text has to be worked out at the
        // call and not stored at creation.
        Now(now);
        EXPECT_EQ(message->display_time(), shown) << now;
    }
}

TEST_F(ChatTest, SenderAndOperators) {
    auto plain = ChatMessageVO::Create(Message("2026-03-01 09:05", {{"send_player", {{"id", 4}, {"name", "kai"}}}}));
    EXPECT_EQ(plain->display_name(), "kai");
    // The admin flag wins over the name that was sent with the message.
    auto admin = ChatMessageVO::Create(Message("2026-03-01 09:05", {{"admin", true}, {"send_player", {{"name", "kai"}}}}));
    EXPECT_EQ(admin->display_name(), "運営");
    auto anonymous = ChatMessageVO::Create(Message("2026-03-01 09:05"));
    // Without a `send_player` key the message still holds a sender, whose name is empty.
    ASSERT_TRUE(anonymous->send_player);
    EXPECT_EQ(anonymous->send_player->name, "");
    EXPECT_TRUE(MessageKindExtensions::IsText(anonymous->kind));
    EXPECT_TRUE(MessageKindExtensions::IsStamp(ChatMessageVO::Create(Message("2026-03-01", {{"kind", 2}}))->kind));
}

TEST_F(ChatTest, MessageNeedsADate) {
    // The date text "x" is never parsed here because its key is erased. An absent key, unreadable
    // text and null end in three different exceptions.
    auto undated = Message("x");
    undated.erase("created_at");
    EXPECT_THROW(ChatMessageVO::Create(undated), KeyNotFoundException);
    EXPECT_THROW(ChatMessageVO::Create(Message("yesterday")), DateFormatException);
    auto nullDate = Message("x");
    nullDate["created_at"] = nullptr;
    EXPECT_THROW(ChatMessageVO::Create(nullDate), InvalidCastException);
    // One null element fails the whole list, although the message before it is good.
    EXPECT_THROW(ChatMessageVO::CreateList(json::array{Message("2026-03-01"), nullptr}), InvalidCastException);
}

TEST_F(ChatTest, RoomsKnowTheirPushClientAndTheOtherMember) {
    // Id 4 is `player_1` of the last room, so the other member is `player_2`, until the id becomes
    // 9 below.
    PlayerState::MyPlayer()->id = 4;
    auto rooms = ChatRoomVO::CreateList(json::array{
        json::object{{"id", 1}, {"kind", 1}}, json::object{{"id", 2}, {"kind", 2}}, json::object{{"id", 3}, {"kind", 3}},
        json::object{{"id", 4}, {"kind", 4}, {"player_1", {{"id", 4}, {"name", "me"}}}, {"player_2", {{"id", 9}, {"name", "you"}}}}});
    // Kinds 1 to 3 each have a client name, and the personal kind 4 gives an empty one.
    const char* names[] = {"WorldFayeWebSocketClient", "FieldFayeWebSocketClient", "GuildFayeWebSocketClient", ""};
    for (size_t i = 0; i < rooms.size(); ++i) EXPECT_EQ(rooms[i]->go_name(), names[i]) << i;
    EXPECT_TRUE(RoomKindExtensions::IsPersonal(rooms[3]->kind));
    EXPECT_EQ(rooms[3]->other_player()->name, "you");
    PlayerState::MyPlayer()->id = 9;
    EXPECT_EQ(rooms[3]->other_player()->name, "me");
    EXPECT_EQ(rooms[0]->other_player(), nullptr) << "a room without members";
    EXPECT_EQ(rooms[0]->player_1, nullptr);
}

}  // namespace
