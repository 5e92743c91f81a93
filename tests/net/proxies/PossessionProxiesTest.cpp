/*
 * Covers selling items, loading and saving parties, and the badge flags, with attention to what a
 * refused or incomplete reply leaves behind. Party and badge state is static, so the fixture
 * resets it after each test, while within a test each step starts from the result of the one
 * before.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "model/player/ItemVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/units/PartyVOs.h"
#include "net/proxies/ItemProxy.h"
#include "net/proxies/NoticeIconProxy.h"
#include "net/proxies/PartyProxy.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;

namespace {

class PossessionProxiesTest : public ProxyTest {
protected:
    void TearDown() override {
        VO::PartyVOs::Reset();
        VO::NoticeIconVO::Reset();
        ProxyTest::TearDown();
    }
    // Reduces each party to its unit ids, with empty slots left out, so whole lists can be
    // compared in one check.
    static std::vector<std::vector<int>> Parties() {
        std::vector<std::vector<int>> ids;
        for (const auto& p : VO::PartyVOs::List()) ids.push_back(p->unitIds());
        return ids;
    }
};

TEST_F(PossessionProxiesTest, SellingItemsCallsBackBeforeThePromiseAndRejectsOnAReportedFailure) {
    std::vector<std::string> order;
    // Both handlers write to one list, which makes their relative order visible: the callback has
    // to run before the promise's handler.
    auto promise = ItemProxy().SellItem(10001, 2, [&] { order.push_back("callback"); });
    promise.Then([&] { order.push_back("promise"); });
    ASSERT_TRUE(PumpUntil([&] { return !promise.IsPending(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "promise"}));
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10001)->num, 3);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 520);

    Envelope({{"path", "/api/items/sell.json"}, {"status", 1}, {"message", "売れません"}});
    bool called = false;
    auto refused = ItemProxy().SellItem(10001, 1, [&] { called = true; });
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();
    // Nothing is pumped after the window is answered, so the promise has to be rejected by the
    // time Yes() returns.
    ASSERT_TRUE(refused.IsRejected());
    EXPECT_THROW(std::rethrow_exception(refused.Error()), Quillmere::Voranth2::AppLoaderException);
    EXPECT_FALSE(called);
    // Still the 3 left by the first sale, so the refused one took nothing.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10001)->num, 3);
}

TEST_F(PossessionProxiesTest, PartiesAreReplacedOnlyByALoadAndABadPartyKeepsTheOldList) {
    bool loaded = false;
    PartyProxy().LoadSelfParties([&] { loaded = true; });
    ASSERT_TRUE(PumpUntil([&] { return loaded; }));
    EXPECT_EQ(Parties(), (std::vector<std::vector<int>>{{5, 9}, {12}, {}}));

    bool updated = false;
    // The twelve slots are three parties of four, with 0 for an empty slot: 12,0,0,0 then 5,9,0,0
    // then 0,0,0,0. The next load therefore gives {12}, {5, 9} and {}.
    PartyProxy().UpdateAllParty(0, {12, 0, 0, 0, 5, 9, 0, 0, 0, 0, 0, 0}, [&] { updated = true; });
    ASSERT_TRUE(PumpUntil([&] { return updated; }));
    // Saving does not touch the local list. Code that needs the new line-up must load the parties
    // again afterwards.
    EXPECT_EQ(Parties(), (std::vector<std::vector<int>>{{5, 9}, {12}, {}}));
    auto task = PartyProxy().LoadSelfPartiesAsync();
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Parties(), (std::vector<std::vector<int>>{{12}, {5, 9}, {}}));

    // The second party lacks its slots: nothing of the reply is taken.
    Envelope({{"path", "/api/parties.json"},
              {"body", boost::json::array{{{"kind", 0}, {"index", 0}, {"party_units", boost::json::array{}}},
                                          {{"kind", 0}, {"index", 1}}}}});
    auto bad = PartyProxy().LoadSelfPartiesAsync();
    ASSERT_TRUE(PumpUntil([&] { return bad.IsCompleted(); }));
    EXPECT_TRUE(bad.IsFaulted());
    // The first party of that reply was complete and empty. Had parties been taken one by one,
    // {12} would have been lost.
    EXPECT_EQ(Parties(), (std::vector<std::vector<int>>{{12}, {5, 9}, {}}));
}

TEST_F(PossessionProxiesTest, BadgeFlagsComeFromTheReply) {
    bool loaded = false;
    NoticeIconProxy().Load([&] { loaded = true; });
    ASSERT_TRUE(PumpUntil([&] { return loaded; }));
    EXPECT_TRUE(VO::NoticeIconVO::achievement_exist_flg);
    EXPECT_TRUE(VO::NoticeIconVO::present_box_exist_flg);
    EXPECT_FALSE(VO::NoticeIconVO::guild_invites_flg);
    EXPECT_TRUE(VO::NoticeIconVO::unit_catalog_can_receive_reward_flg);
    EXPECT_TRUE(VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg);

    // Only one of the five flags is present, and it differs from the stored value. The load must
    // fail and leave that flag true, so a partial reply is not applied.
    Envelope({{"path", "/api/notice_icons.json"}, {"body", {{"achievement_exist_flg", false}}}});
    auto task = NoticeIconProxy().LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(VO::NoticeIconVO::achievement_exist_flg);
}

}  // namespace
