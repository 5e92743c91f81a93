/*
 * Checks the rows of a conversation list: how the other player is read, how the last message is
 * shortened and how the time is shown. The fixture sets both the time zone and the current time,
 * because the time text depends on how long ago the message was sent. The helpers fill a single
 * field of an otherwise default row, so the text rules are tested without JSON.
 */
#include "model/story/ConversationVO.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/PlayerTest.h"
#include "platform/device/WallClock.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using namespace std::chrono;
using Quillmere::Core::Util::JsonRead;

class ConversationVOTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Platform::WallClock::SetTimeZone("Asia/Tokyo");
        // 2024-03-10 12:00 in Tokyo
        Platform::WallClock::SetNow(Platform::WallClock::FromLocal(local_days{2024y / March / 10} + 12h));
    }
    static ConversationVO Text(const std::string& content) {
        ConversationVO vo;
        vo.content = content;
        return vo;
    }
    static std::string Shown(const std::string& time) {
        ConversationVO vo;
        vo.time = time;
        return vo.display_time();
    }
};

TEST_F(ConversationVOTest, RowsComeFromTheArrayWithTheOtherPlayer) {
    // The three rows differ in `receive_player`. An object is read, null gives a default player
    // with id 0, and an absent key leaves the pointer null, so callers have to check it.
    auto rows = ConversationVO::CreateList(JsonRead::Parse(R"([
        {"id": 1, "content": "hi", "is_stamp": false, "time": "2024/03/10 09:05", "receive_player": {"id": 7, "name": "Ren"}},
        {"id": 2, "receive_player": null},
        {"id": 3}])"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->content, "hi");
    ASSERT_NE(rows[0]->playerVO, nullptr);
    EXPECT_EQ(rows[0]->playerVO->name, "Ren");
    ASSERT_NE(rows[1]->playerVO, nullptr);
    EXPECT_EQ(rows[1]->playerVO->id, 0);
    EXPECT_EQ(rows[2]->playerVO, nullptr);
    EXPECT_THROW(ConversationVO::CreateList(JsonRead::Parse(R"([{"id": 1}, null])")),
                 Quillmere::Core::Util::InvalidCastException);
}

// Length is counted in UTF-16 units, not in bytes: 26 units stay whole, and 27 are cut to 25 plus
// the dots. With 24 letters, an emoji of two units and one more letter there are 27, and a cut at
// 25 would fall inside the emoji, so 24 letters remain.
TEST_F(ConversationVOTest, LongMessagesAreCutWithDots) {
    const std::string kana26 = "あいうえおかきくけこさしすせそたちつてとなにぬねのは";
    EXPECT_EQ(Text(kana26).last_message(), kana26);
    EXPECT_EQ(Text(kana26 + "ひ").last_message(), "あいうえおかきくけこさしすせそたちつてとなにぬねの･･･");
    EXPECT_EQ(Text(std::string(26, 'a')).last_message(), std::string(26, 'a'));
    EXPECT_EQ(Text(std::string(27, 'a')).last_message(), std::string(25, 'a') + "･･･");
    // a character outside the basic plane counts two units and is not cut in half
    EXPECT_EQ(Text(std::string(24, 'a') + "😀" + "b").last_message(), std::string(24, 'a') + "･･･");
    EXPECT_EQ(Text("").last_message(), "");
}

TEST_F(ConversationVOTest, AStampShowsItsOwnText) {
    // Forty letters would be cut if the content were used, so this shows that the stamp flag takes
    // precedence.
    auto vo = Text(std::string(40, 'x'));
    vo.is_stamp = true;
    EXPECT_EQ(vo.last_message(), "スタンプを送信");
}

TEST_F(ConversationVOTest, RecentMessagesShowTheirTimeAndOlderOnesTheirAge) {
    EXPECT_EQ(Shown("2024/03/09 13:00"), "13:00");  // 23 hours ago
    // Exactly 24 hours already counts as one day. Days are rounded down, so 49 hours give two.
    EXPECT_EQ(Shown("2024/03/09 12:00"), "1日前");
    EXPECT_EQ(Shown("2024/03/08 11:00"), "2日前");  // 49 hours ago
    EXPECT_EQ(Shown("2024/03/11 08:30"), "08:30");  // in the future
    // Dashes in place of slashes, a day that does not exist and an empty text all give an empty
    // string and do not throw.
    EXPECT_EQ(Shown("2024-03-08 11:00"), "");
    EXPECT_EQ(Shown("2024/02/30 11:00"), "");
    EXPECT_EQ(Shown(""), "");
}

}  // namespace
