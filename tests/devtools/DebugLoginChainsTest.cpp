#include <gtest/gtest.h>

#include "model/master/MasterVO.h"
#include "net/support/NetFixture.h"
#include "platform/device/Device.h"
#include "devtools/DebugLoginChains.h"
#include "devtools/DevelopmentProxies.h"
#include "root/AppMain.h"

using namespace VoranthTest;
using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::ServerConfig;
using Quillmere::Voranth2::Development::DebugLoginChains;
using Quillmere::Voranth2::Development::DevelopmentProxy;

namespace {

class DebugLoginTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Quillmere::Voranth2::NetEnvironment::Instance().app.reset();
        AppMain::ResetStatics();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        AppMain::Instance();
        Game({{"config", {{"load_master_method", 1}}}, {"scenario", {{"playerCreated", true}}}});
    }
    void TearDown() override {
        AppMain::ResetStatics();
        Platform::Device::Reset();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        NetTest::TearDown();
    }
};

TEST_F(DebugLoginTest, SignsInAsTheTypedUserAndThenRunsTheSteps) {
    Platform::Device::Mutable().isDevelopmentBuild = true;
    ServerConfig::Instance().aaProfile = "android-2";
    bool finished = false;
    DebugLoginChains::DebugLoginStart(42, server->HttpUrl(""), [&] { finished = true; });
    EXPECT_EQ(ServerConfig::Instance().aaProfile.value_or(""), "default");
    ASSERT_TRUE(PumpUntil([&] { return finished; }));
    auto paths = server->HttpPaths();
    ASSERT_GE(paths.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 5),
              (std::vector<std::string>{"/api/users/debug_login", "/api/games/server_config.json",
                                        "/api/games/masters.json",
                                        "/api/player_creations/check_player_created.json",
                                        "/api/players/login.json"}));
    const auto body = BodyOf(server->Requests().at(0));
    EXPECT_EQ(body.at("user_id"), boost::json::value("42"));
    EXPECT_FALSE(AppMain::Instance()->isExistingUser);
    EXPECT_TRUE(std::find(windows->calls.begin(), windows->calls.end(), "blockerOn") == windows->calls.end());
}

TEST_F(DebugLoginTest, OutsideADevelopmentBuildNothingHappens) {
    Platform::Device::Mutable().isDevelopmentBuild = false;
    ServerConfig::Instance().apiUrl = "http://kept.test";
    bool finished = false;
    DebugLoginChains::DebugLoginStart(42, server->HttpUrl(""), [&] { finished = true; });
    DebugLoginChains::BattleDebugLoginStart(42, server->HttpUrl(""));
    int called = 0;
    DevelopmentProxy::DebugLogin(42, [&] { ++called; });
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(finished);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(server->HttpPaths().empty());
    EXPECT_EQ(ServerConfig::Instance().apiUrl.value_or(""), "http://kept.test");
}

TEST_F(DebugLoginTest, AUserWithoutAPlayerStopsAtTheCheckWithoutPlayerCreation) {
    Platform::Device::Mutable().isDevelopmentBuild = true;
    Game({{"scenario", {{"playerCreated", false}}}});
    bool finished = false;
    DebugLoginChains::DebugLoginStart(7, server->HttpUrl(""), [&] { finished = true; });
    ASSERT_TRUE(PumpUntil([&] {
        auto p = server->HttpPaths();
        return std::find(p.begin(), p.end(), "/api/player_creations/check_player_created.json") != p.end();
    }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(finished);
    auto paths = server->HttpPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/games/masters.json"), 1);
    EXPECT_EQ(paths.back(), "/api/player_creations/check_player_created.json");
}

}  // namespace
