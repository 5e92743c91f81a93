/*
 * Checks that entering the home applies the player and the units before it calls back, and that a
 * banner load swaps the whole list or leaves it alone. Results are read from static model lists,
 * so the banner cases depend on what the step before them left there.
 */
#include <gtest/gtest.h>

#include "model/player/HomeBannerVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/HomeProxy.h"
#include "net/proxies/PlayerID.h"
#include "net/support/NetFixture.h"

using namespace VoranthTest;
using Quillmere::Voranth2::Proxy::HomeProxy;
using Quillmere::Voranth2::VO::HomeBannerVOs;
using Quillmere::Voranth2::VO::PlayerState;
using Quillmere::Voranth2::VO::UnitVOs;

namespace {

class HomeProxyTest : public NetTest {};

TEST_F(HomeProxyTest, EnteringTheHomeAppliesThePlayerThenTheUnitsThenCallsBack) {
    HomeProxy proxy;
    size_t unitsAtCallback = 0;
    bool called = false;
    // The unit count is taken inside the callback. Read after the pump, it could not tell whether
    // the units were applied before or after the call.
    proxy.Enter([&] {
        called = true;
        unitsAtCallback = UnitVOs::List().size();
    });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_EQ(PlayerState::MyPlayer()->id, 7);
    EXPECT_EQ(PlayerState::MyPlayer()->favorite_unit_code, 1010);
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID, "123456789");
    EXPECT_EQ(unitsAtCallback, 4u);  // the stand-in's units, as /api/units.json has them
    ASSERT_TRUE(UnitVOs::FindById(5));
    EXPECT_EQ(UnitVOs::FindById(5)->unit_code, 1010);
    EXPECT_EQ(RequestsTo("/api/homes/enter.json").at(0).method, "GET");
}

TEST_F(HomeProxyTest, AReplyWithoutThePlayerOrTheUnitsChangesNothing) {
    // The first body lacks the player, the second has null units and the third has no units at
    // all. The last two carry a usable player 9, so that id not appearing shows that the player is
    // not applied when the units are unusable.
    for (auto body : {boost::json::object{{"units", boost::json::array{}}},
                      boost::json::object{{"player", {{"id", 9}}}, {"units", nullptr}},
                      boost::json::object{{"player", {{"id", 9}}}}}) {
        SCOPED_TRACE(boost::json::serialize(body));
        Envelope({{"path", "/api/homes/enter.json"}, {"body", body}});
        HomeProxy proxy;
        bool called = false;
        proxy.Enter([&] { called = true; });
        // There is no event to wait for when nothing should happen, so the test gives the reply a
        // fixed time to arrive.
        PumpFor(std::chrono::milliseconds(150));
        EXPECT_FALSE(called);
        EXPECT_NE(PlayerState::MyPlayer()->id, 9);
    }
}

TEST_F(HomeProxyTest, TheBannersReplaceTheStripWholeAndABadListKeepsTheOldOne) {
    // The stand-in's two banners, in its order.
    auto load = HomeProxy().LoadHomeBanners();
    ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
    // Completion alone would also be true of a failed load, so success is checked separately.
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_EQ(HomeBannerVOs::Count(), 2);
    EXPECT_EQ(HomeBannerVOs::List()[0]->id, 1);
    EXPECT_EQ(HomeBannerVOs::List()[0]->image_path, "/banners/event_01.png");
    EXPECT_EQ(HomeBannerVOs::List()[1]->image_path, "/banners/campaign_02.png");
    EXPECT_EQ(RequestsTo("/api/homes/banners.json").at(0).method, "GET");

    // The order matters: the two failing cases expect the 2 banners of the first load to remain,
    // and the empty list, a valid reply, then clears them to 0. Placed earlier, it would break the
    // counts of the others.
    struct Case {
        const char* what;
        boost::json::value body;
        int count;  // banners afterwards
        bool fails;
    } cases[] = {
        {"a null banner", boost::json::array{{{"id", 3}, {"image_path", "/banners/a.png"}}, nullptr}, 2, true},
        {"no list", boost::json::object{{"id", 3}}, 2, true},
        {"an empty list", boost::json::array{}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Envelope({{"path", "/api/homes/banners.json"}, {"body", c.body}});
        auto again = HomeProxy().LoadHomeBanners();
        ASSERT_TRUE(PumpUntil([&] { return again.IsCompleted(); }));
        EXPECT_EQ(again.IsFaulted(), c.fails);
        EXPECT_EQ(HomeBannerVOs::Count(), c.count);
    }
}

}  // namespace
