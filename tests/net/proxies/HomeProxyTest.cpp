#include <gtest/gtest.h>

#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/HomeProxy.h"
#include "net/proxies/PlayerID.h"
#include "net/support/NetFixture.h"

using namespace VoranthTest;
using Quillmere::Voranth2::Proxy::HomeProxy;
using Quillmere::Voranth2::VO::PlayerState;
using Quillmere::Voranth2::VO::UnitVOs;

namespace {

class HomeProxyTest : public NetTest {};

TEST_F(HomeProxyTest, EnteringTheHomeAppliesThePlayerThenTheUnitsThenCallsBack) {
    HomeProxy proxy;
    size_t unitsAtCallback = 0;
    bool called = false;
    proxy.Enter([&] {
        called = true;
        unitsAtCallback = UnitVOs::List().size();
    });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_EQ(PlayerState::MyPlayer()->id, 7);
    EXPECT_EQ(PlayerState::MyPlayer()->favorite_unit_code, 1010);
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID, "123456789");
    EXPECT_EQ(unitsAtCallback, 3u);  // the stand-in's units, as /api/units.json has them
    ASSERT_TRUE(UnitVOs::FindById(5));
    EXPECT_EQ(UnitVOs::FindById(5)->unit_code, 1010);
    EXPECT_EQ(RequestsTo("/api/homes/enter.json").at(0).method, "GET");
}

TEST_F(HomeProxyTest, AReplyWithoutThePlayerOrTheUnitsChangesNothing) {
    for (auto body : {boost::json::object{{"units", boost::json::array{}}},
                      boost::json::object{{"player", {{"id", 9}}}, {"units", nullptr}},
                      boost::json::object{{"player", {{"id", 9}}}}}) {
        SCOPED_TRACE(boost::json::serialize(body));
        Envelope({{"path", "/api/homes/enter.json"}, {"body", body}});
        HomeProxy proxy;
        bool called = false;
        proxy.Enter([&] { called = true; });
        PumpFor(std::chrono::milliseconds(150));
        EXPECT_FALSE(called);
        EXPECT_NE(PlayerState::MyPlayer()->id, 9);
    }
}

}  // namespace
