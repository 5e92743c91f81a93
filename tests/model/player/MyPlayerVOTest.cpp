/*
 * Checks how a player object is filled from replies and what it works out from its fields.
 * CreateAndUpdate() writes into the object it is given, or into a new one if that is null, and a
 * reply that fails leaves the object as it was. The first fixture runs without master tables of
 * its own; the second loads two ranks and one unit for the AP ceiling, the remaining experience
 * and the favourite unit. The player's own object lives in PlayerState and is reset in place, so
 * pointers to it stay valid.
 */
#include "model/player/MyPlayerVO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/NoticeIconVO.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;
using namespace std::chrono;

class MyPlayerVOTest : public VoranthTest::PlayerTest {};

TEST_F(MyPlayerVOTest, CreateAndUpdateUpdatesTheOneObjectInPlace) {
    // The access time is converted to local time, so the zone is fixed here and the result does
    // not depend on the machine.
    Platform::WallClock::SetTimeZone("Asia/Tokyo");
    const auto& me = PlayerState::MyPlayer();
    auto result = MyPlayerVO::CreateAndUpdate(JsonRead::Parse(R"({
        "id": 7, "name": "Aki", "display_id": "123456789", "rank": 4, "player_ch": "/p/7",
        "favorite_unit_code": 1001, "ap": 30, "recover_ap_remain_sec": 120, "money": 5000,
        "paid_power": 10, "free_power": 25, "rank_exp": 40, "max_equipment_count": 100,
        "current_quest_code": 3, "auto_battle_flg": true,
        "last_accessed_at": "2026-12-27T03:00:00Z", "seen_story_codes": [5, 9]
    })"),
                                              me);
    // The returned pointer is the object passed in, so other holders of the player see the new
    // values.
    EXPECT_EQ(result, me);
    EXPECT_EQ(me->id, 7);
    EXPECT_EQ(me->name, "Aki");
    EXPECT_EQ(me->display_id, "123456789");
    EXPECT_EQ(me->player_ch, "/p/7");
    EXPECT_EQ(me->favorite_unit_code, 1001);
    EXPECT_EQ(me->ap, 30);
    EXPECT_EQ(me->money, 5000);
    EXPECT_EQ(me->power(), 35);
    EXPECT_EQ(me->current_quest_code, 3);
    EXPECT_TRUE(me->auto_battle_flg);
    // 03:00 UTC is 12:00 in Tokyo, nine hours ahead.
    EXPECT_EQ(me->last_accessed_at, local_days{year{2026} / 12 / 27} + hours{12});
    EXPECT_EQ(me->seen_story_codes, (std::vector<int>{5, 9}));

    // A later reply changes only what it carries.
    MyPlayerVO::CreateAndUpdate(JsonRead::Parse(R"({"money": 4000, "last_accessed_at": null})"), me);
    EXPECT_EQ(me->money, 4000);
    EXPECT_EQ(me->ap, 30);
    EXPECT_EQ(me->last_accessed_at, local_days{year{2026} / 12 / 27} + hours{12});
}

TEST_F(MyPlayerVOTest, SeenStoryCodesAreReplacedOnlyWhenPresent) {
    struct Case {
        const char* name;
        const char* reply;
        std::vector<int> after;
    };
    // The last case repeats 8 and is not sorted, which shows that the list is taken over as sent,
    // without removing duplicates.
    const Case cases[] = {
        {"absent keeps", R"({"money": 1})", {1, 2}},
        {"empty clears", R"({"seen_story_codes": []})", {}},
        {"null clears", R"({"seen_story_codes": null})", {}},
        {"present replaces in array order", R"({"seen_story_codes": [8, 3, 8]})", {8, 3, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vo = std::make_shared<MyPlayerVO>();
        // A list that is not empty at the start lets the cases tell "kept" from "cleared".
        vo->seen_story_codes = {1, 2};
        MyPlayerVO::CreateAndUpdate(JsonRead::Parse(c.reply), vo);
        EXPECT_EQ(vo->seen_story_codes, c.after);
    }
}

TEST_F(MyPlayerVOTest, AFailingReplyLeavesThePlayerAsItWas) {
    struct Case {
        const char* name;
        const char* reply;
    };
    // Money 99 is a good value in each reply and comes before the bad one. If keys were written as
    // they are read, money would be 99 after the failure instead of 1.
    const Case cases[] = {
        {"wrong kind after a good key", R"({"money": 99, "ap": "full"})"},
        {"bad date", R"({"money": 99, "last_accessed_at": "soon", "seen_story_codes": [4]})"},
        {"bad story code", R"({"money": 99, "seen_story_codes": [4, "x"]})"},
        {"story codes not a list", R"({"money": 99, "seen_story_codes": 4})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vo = std::make_shared<MyPlayerVO>();
        vo->money = 1;
        vo->seen_story_codes = {1, 2};
        // The replies fail in different ways, so the common base class is expected instead of one
        // exact type.
        EXPECT_THROW(MyPlayerVO::CreateAndUpdate(JsonRead::Parse(c.reply), vo), std::runtime_error);
        EXPECT_EQ(vo->money, 1);
        EXPECT_EQ(vo->seen_story_codes, (std::vector<int>{1, 2}));
    }
}

TEST_F(MyPlayerVOTest, NullObjectGivesANewPlayer) {
    auto vo = MyPlayerVO::CreateAndUpdate(JsonRead::Parse(R"({"id": 3})"), nullptr);
    ASSERT_NE(vo, nullptr);
    // A null target gives a separate object and does not fall back to the player's own one.
    EXPECT_NE(vo, PlayerState::MyPlayer());
    EXPECT_EQ(vo->id, 3);
    EXPECT_TRUE(vo->seen_story_codes.empty());
}

TEST_F(MyPlayerVOTest, PowerIsBothCurrenciesWithoutOverflow) {
    struct Case {
        int paid, free, power;
    };
    // INT_MAX + 1 would overflow an int, so the sum stops at INT_MAX. With 10 and 25 it is simply
    // 35.
    const Case cases[] = {{10, 25, 35}, {0, 0, 0}, {INT_MAX, 1, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        MyPlayerVO vo;
        vo.paid_power = c.paid;
        vo.free_power = c.free;
        EXPECT_EQ(vo.power(), c.power) << c.paid << " + " << c.free;
    }
}

TEST_F(MyPlayerVOTest, StoriesRankAndNpcs) {
    MyPlayerVO vo;
    vo.seen_story_codes = {4, 6};
    EXPECT_TRUE(vo.hasSeenStory(6));
    EXPECT_FALSE(vo.hasSeenStory(5));

    vo.rank = 3;
    vo.rank_exp = 90;
    vo.UpdatePlayerRank(3, 0);  // same rank still overwrites the experience
    EXPECT_EQ(vo.rank, 3);
    EXPECT_EQ(vo.rank_exp, 0);
    vo.UpdatePlayerRank(5, 12);
    EXPECT_EQ(vo.rank, 5);
    EXPECT_EQ(vo.rank_exp, 12);

    // Nothing in this test sets up code 42, and the answer is still true.
    EXPECT_TRUE(vo.npcAbleToApperHome(42));
}

TEST_F(MyPlayerVOTest, ResetPlayerStateResetsTheOwnPlayerAndBadgesInPlace) {
    // Copies the shared pointer, so the comparison after the reset would notice a replaced object.
    const auto me = PlayerState::MyPlayer();
    me->money = 10;
    me->seen_story_codes = {1};
    // The badge flag is static and belongs to no player object, so the reset has to clear it
    // separately.
    NoticeIconVO::present_box_exist_flg = true;
    ResetPlayerState();
    EXPECT_EQ(PlayerState::MyPlayer(), me);
    EXPECT_EQ(me->money, 0);
    EXPECT_TRUE(me->seen_story_codes.empty());
    EXPECT_FALSE(NoticeIconVO::present_box_exist_flg);
}

}  // namespace

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;

// Ranks 1 (AP ceiling 20, next 100) and 2 (30, 250); the game-wide AP limit is 999.
class MyPlayerVORankTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadMasters({{"player_rank_masters", R"([{"rank": 1, "max_ap": 20, "next_exp": 100},
                                                 {"rank": 2, "max_ap": 30, "next_exp": 250}])"},
                     {"unit_masters", R"([{"code": 1001, "asset_name": "pc_kaede"}])"}});
    }
};

TEST_F(MyPlayerVORankTest, RecoverAPRegeneratesUpToTheRankCeilingOnly) {
    struct Case {
        int rank, before, after;
    };
    // One call adds one point: 0 becomes 1 and 19 becomes 20. At the ceiling of 20 nothing is
    // added, and 150 is not cut down.
    const Case cases[] = {
        {1, 0, 1}, {1, 19, 20}, {1, 20, 20}, {1, 150, 150},  // above the ceiling (an AP item) is kept
        {2, 29, 30}, {2, 25, 26},
        {9, 5, 5},  // a rank without a row regenerates nothing
    };
    for (const auto& c : cases) {
        MyPlayerVO vo;
        vo.rank = c.rank;
        vo.ap = c.before;
        vo.RecoverAP();
        EXPECT_EQ(vo.ap, c.after) << "rank " << c.rank << " ap " << c.before;
    }
}

TEST_F(MyPlayerVORankTest, CheckLimitOverClampsOnlyAPToTheGameWideLimit) {
    struct Case {
        int before, after;
    };
    // At rank 1 the ceiling is 20, yet 25 stays: this check uses the limit of 999 and not the
    // rank's ceiling.
    const Case cases[] = {{1200, 999}, {999, 999}, {25, 25}, {5, 5}};
    for (const auto& c : cases) {
        MyPlayerVO vo;
        vo.rank = 1;
        vo.ap = c.before;
        // A large amount of money shows that the check leaves this field alone.
        vo.money = 2000000000;
        vo.CheckLimitOver();
        EXPECT_EQ(vo.ap, c.after) << c.before;
        EXPECT_EQ(vo.money, 2000000000);
    }
}

TEST_F(MyPlayerVORankTest, RankRowGivesTheCeilingAndTheRemainingExperience) {
    MyPlayerVO vo;
    vo.rank = 2;
    vo.rank_exp = 40;
    ASSERT_NE(vo.rank_master(), nullptr);
    EXPECT_EQ(vo.max_ap(), 30);
    // Rank 2 needs 250 and 40 are already there, so 210 remain.
    EXPECT_EQ(vo.require_rank_exp(), 210);
    // At rank 1 the player has exactly the 100 needed, so 0 remain.
    vo.UpdatePlayerRank(1, 100);
    EXPECT_EQ(vo.require_rank_exp(), 0);
    // Rank 7 has no row. The lookup gives null, and the values built on it fall back to 0 instead
    // of failing.
    vo.rank = 7;
    EXPECT_EQ(vo.rank_master(), nullptr);
    EXPECT_EQ(vo.max_ap(), 0);
    EXPECT_EQ(vo.require_rank_exp(), 0);
}

TEST_F(MyPlayerVORankTest, FavouriteUnitIsLookedUpOnEveryRead) {
    auto profile = PlayerVO::Create(JsonRead::Parse(R"({"id": 4, "name": "Mio", "favorite_unit_code": 1001})"));
    EXPECT_EQ(profile->favorite_unit_asset_name(), "pc_kaede");
    // The name was already read once for unit 1001. A remembered row would still answer
    // "pc_kaede"; the new code has no master, so the row is null and the name empty.
    profile->favorite_unit_code = 1002;
    EXPECT_EQ(profile->favoriteUnitMasterVO(), nullptr);
    EXPECT_EQ(profile->favorite_unit_asset_name(), "");
}

}  // namespace
