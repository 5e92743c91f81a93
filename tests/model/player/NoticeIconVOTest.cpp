/*
 * Feeds JSON replies to NoticeIconVO and checks the five static flags it keeps. A complete reply
 * sets each flag, while a reply with a missing or unreadable flag throws and leaves them all as
 * they were. The flags are static and outlive a single call, so a value left behind by one reply
 * would show in the next check.
 */
#include "model/player/NoticeIconVO.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;

class NoticeIconVOTest : public VoranthTest::PlayerTest {};

// Lists the flags by hand, so a flag added to NoticeIconVO must be added here too, or a stray
// write to it goes unnoticed.
bool AllFlagsFalse() {
    return !NoticeIconVO::achievement_exist_flg && !NoticeIconVO::present_box_exist_flg &&
           !NoticeIconVO::guild_invites_flg && !NoticeIconVO::unit_catalog_can_receive_reward_flg &&
           !NoticeIconVO::enemy_catalog_can_receive_reward_flg;
}

TEST_F(NoticeIconVOTest, SetsEachFlagFromABooleanOrABooleanWord) {
    // Two flags come as JSON booleans and three as words in different letter case, so the words
    // must be read without regard to case.
    NoticeIconVO::CreateAndUpdate(JsonRead::Parse(
        R"({"achievement_exist_flg":true,"present_box_exist_flg":"False","guild_invites_flg":"TRUE",
            "unit_catalog_can_receive_reward_flg":false,"enemy_catalog_can_receive_reward_flg":"true"})"));
    EXPECT_TRUE(NoticeIconVO::achievement_exist_flg);
    EXPECT_FALSE(NoticeIconVO::present_box_exist_flg);
    EXPECT_TRUE(NoticeIconVO::guild_invites_flg);
    EXPECT_FALSE(NoticeIconVO::unit_catalog_can_receive_reward_flg);
    EXPECT_TRUE(NoticeIconVO::enemy_catalog_can_receive_reward_flg);

    // Three flags are true at this point, which is what gives the check after Reset() something to
    // catch.
    NoticeIconVO::Reset();
    EXPECT_TRUE(AllFlagsFalse());
}

TEST_F(NoticeIconVOTest, ABadOrMissingFlagChangesNoFlag) {
    // The fault sits in the last flag of each reply, after four that read as true. Code that
    // stored flags while reading would leave those four set.
    const char* replies[] = {
        // the last key is missing
        R"({"achievement_exist_flg":true,"present_box_exist_flg":true,"guild_invites_flg":true,
            "unit_catalog_can_receive_reward_flg":true})",
        // a number is no boolean word
        R"({"achievement_exist_flg":true,"present_box_exist_flg":true,"guild_invites_flg":true,
            "unit_catalog_can_receive_reward_flg":true,"enemy_catalog_can_receive_reward_flg":1})",
        R"({"achievement_exist_flg":true,"present_box_exist_flg":true,"guild_invites_flg":true,
            "unit_catalog_can_receive_reward_flg":true,"enemy_catalog_can_receive_reward_flg":"yes"})",
        R"({"achievement_exist_flg":true,"present_box_exist_flg":true,"guild_invites_flg":true,
            "unit_catalog_can_receive_reward_flg":true,"enemy_catalog_can_receive_reward_flg":null})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        EXPECT_THROW(NoticeIconVO::CreateAndUpdate(JsonRead::Parse(reply)), std::runtime_error);
        EXPECT_TRUE(AllFlagsFalse());
    }
}

}  // namespace
