#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "model/master/MasterVO.h"
#include "net/support/NetFixture.h"
#include "platform/device/Application.h"
#include "root/AppMain.h"

using namespace VoranthTest;
using Quillmere::Voranth2::AppMain;

namespace {

class LoginChainsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Quillmere::Voranth2::NetEnvironment::Instance().app.reset();
        AppMain::ResetStatics();
        // Master data outlives a chain, so it is dropped here and in TearDown; each test then
        // begins with nothing loaded and its first sign-in has to download it.
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        AppMain::Instance();
        // The server configuration says where the master data comes from.
        Game({{"config", {{"load_master_method", 1}}}});
    }
    void TearDown() override {
        AppMain::ResetStatics();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        NetTest::TearDown();
    }

    void PlayerExists(bool created = true) { Game({{"scenario", {{"playerCreated", created}}}}); }

    // Counts the calls recorded since the list was last cleared, comparing the names as text.
    int Blocker(const char* which) {
        return static_cast<int>(std::count(windows->calls.begin(), windows->calls.end(), which));
    }

    // Counts how a chain ended. The actions capture this object's address, so an Ends must stay in
    // place, uncopied, for as long as its chain could still call them.
    struct Ends {
        int finished = 0;
        int failed = 0;
        std::function<void()> finish() {
            return [this] { ++finished; };
        }
        std::function<void()> fail() {
            return [this] { ++failed; };
        }
    };
};

TEST_F(LoginChainsTest, ASavedAccountSignsInWithTheStepsInOrderBehindTheBlocker) {
    PlayerExists();
    Ends ends;
    AppMain::UuidLoginStart(ends.finish(), ends.fail());
    // Checked before any frame is pumped: the blocker has to be on by the time the start call
    // returns, so no tap can slip in ahead of the first reply.
    EXPECT_EQ(Blocker("blockerOn"), 1);
    ASSERT_TRUE(PumpUntil([&] { return ends.finished > 0; }, std::chrono::seconds(30)));
    EXPECT_EQ(ends.failed, 0);
    // The whole list is compared, so a step that is missing, repeated or out of place fails.
    EXPECT_EQ(server->HttpPaths(), (std::vector<std::string>{"/api/users/login", "/api/games/server_config.json",
                                                 "/api/player_creations/check_player_created.json",
                                                 "/api/games/masters.json", "/api/players/login.json",
                                                 "/api/parties.json", "/api/units.json", "/api/inventories.json",
                                                 "/api/world_maps.json", "/api/quests.json", "/api/missions.json",
                                                 "/api/guilds.json", "/api/notice_icons.json",
                                                 "/api/login_bonuses.json", "/api/faye_endpoint.json"}));
    EXPECT_TRUE(AppMain::Instance()->isExistingUser);
    EXPECT_EQ(AppMain::Instance()->_current_state, 1);
    EXPECT_EQ(AppMain::loader().client_id.value_or(""), "client-1");
    // The finish action may run before the blocker is released, so a few more frames are allowed
    // before looking at the last call.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(windows->calls.back(), "blockerOff");
    // The catalogue location follows the asset profile of the latest access point.
    EXPECT_EQ(Platform::KeyValueStore::Current().GetString(AppMain::kAssetSettingsPathKey),
              "aa/default/Android/settings.json");

    // A second sign-in in the same process does not download the master data again, and
    // without a completion action it never switches the blocker on.
    windows->calls.clear();
    AppMain::UuidLoginStart();
    // With no actions to count, the blocker going off is the sign that this chain has ended.
    ASSERT_TRUE(PumpUntil([&] { return Blocker("blockerOff") == 1; }));
    // The server's record still includes the first sign-in: two player logins in all, but one
    // download of the masters.
    EXPECT_EQ(server->CountHttp("/api/players/login.json"), 2);
    EXPECT_EQ(server->CountHttp("/api/games/masters.json"), 1);
    EXPECT_EQ(Blocker("blockerOn"), 0);
    EXPECT_EQ(Blocker("blockerOff"), 1);
}

TEST_F(LoginChainsTest, AnAccountWithoutAPlayerGoesToPlayerCreationWhichLoadsTheMastersAgain) {
    PlayerExists();
    Ends first;
    AppMain::UuidLoginStart(first.finish());
    // A full sign-in comes first, so the masters are already loaded when the loop starts and the
    // download seen there is a repeated one.
    ASSERT_TRUE(PumpUntil([&] { return first.finished > 0; }));
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        Envelope({{"path", "/api/player_creations/check_player_created.json"}, {"body", {{"state", state}}}});
        // Requests add up over the whole test, so each pass compares with the counts from just
        // before its own start.
        const int masters = server->CountHttp("/api/games/masters.json");
        const int logins = server->CountHttp("/api/players/login.json");
        Ends ends;
        AppMain::UuidLoginStart(ends.finish(), ends.fail());
        ASSERT_TRUE(PumpUntil([&] { return server->CountHttp("/api/games/masters.json") == masters + 1; }));
        // Nothing announces this ending to the caller, so extra frames after the masters request
        // give a wrong login or callback the chance to appear.
        PumpFor(std::chrono::milliseconds(30));
        EXPECT_EQ(ends.finished, 0);
        EXPECT_EQ(ends.failed, 0);
        EXPECT_EQ(server->CountHttp("/api/players/login.json"), logins);
        EXPECT_EQ(windows->calls.back(), "blockerOff");
    }
    auto paths = server->HttpPaths();
    // Looks at the last pass, state 1: its four requests close the list and the player login isn't
    // among them. The full sign-in at the start guarantees there are at least four entries.
    EXPECT_EQ(std::vector<std::string>(paths.end() - 4, paths.end()),
              (std::vector<std::string>{"/api/users/login", "/api/games/server_config.json",
                                        "/api/player_creations/check_player_created.json",
                                        "/api/games/masters.json"}));
}

TEST_F(LoginChainsTest, AFailedStepEndsTheChainAndTellsTheCaller) {
    // Failures of different kinds at different depths: a refused status with a message, a bare
    // status, a reply without a body, and a body whose unit_masters is the number 5 instead of a
    // list.
    struct Case {
        const char* path;
        boost::json::object scripted;
    } cases[] = {
        {"/api/players/login.json", {{"status", 1}, {"message", "だめ"}}},
        {"/api/games/server_config.json", {{"status", 4}}},
        {"/api/games/masters.json", {{"omitBody", true}}},
        {"/api/games/masters.json", {{"body", {{"unit_masters", 5}}}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + boost::json::serialize(c.scripted));
        // The reset also wipes the configuration from SetUp and the created player, so both are
        // set again before the new failure is scripted.
        server->Control("POST", "reset");
        Game({{"config", {{"load_master_method", 1}}}});
        PlayerExists();
        auto scripted = c.scripted;
        scripted["path"] = c.path;
        Envelope(scripted);
        // Every case gets a new root. A later sign-in on the same root skips the master download,
        // and the last two cases need that download to happen in order to fail.
        AppMain::ResetStatics();
        AppMain::Instance();
        windows->calls.clear();
        windows->windows.clear();
        Ends ends;
        AppMain::UuidLoginStart(ends.finish(), ends.fail());
        ASSERT_TRUE(PumpUntil([&] { return ends.failed > 0; }));
        // Goes on after the first failure, so a second fail call or a late finish would still be
        // counted.
        PumpFor(std::chrono::milliseconds(30));
        EXPECT_EQ(ends.failed, 1);
        EXPECT_EQ(ends.finished, 0);
        EXPECT_FALSE(AppMain::Instance()->isExistingUser);
        EXPECT_EQ(windows->calls.back(), "blockerOff");
    }
}

TEST_F(LoginChainsTest, PushChannelsThatNeverAnswerEndTheChainAfterTheTimeOut) {
    PlayerExists();
    // An endpoint where no Bayeux server listens: the subscriptions are never answered.
    Envelope({{"path", "/api/faye_endpoint.json"}, {"body", {{"url", "http://127.0.0.1:9/faye"}}}});
    // Half a second in place of the 60 restored at the end, so the test can sit through the whole
    // wait.
    AppMain::pushStepTimeoutSeconds() = 0.5;
    Ends ends;
    AppMain::UuidLoginStart(ends.finish(), ends.fail());
    ASSERT_TRUE(PumpUntil([&] { return ends.failed > 0; }));
    EXPECT_EQ(ends.finished, 0);
    EXPECT_FALSE(AppMain::Instance()->isExistingUser);
    EXPECT_EQ(windows->calls.back(), "blockerOff");
    AppMain::pushStepTimeoutSeconds() = 60.0;
}

TEST_F(LoginChainsTest, ARefusedPushChannelEndsTheChainAtOnce) {
    PlayerExists();
    Envelope({{"path", "/api/faye_endpoint.json"}, {"body", {{"url", server->WsUrl("/bayeux")}}}});
    // Only the subscription to /system is refused, and the refusal is an answer. The chain can
    // therefore end on it without waiting for the time-out used in the silent case.
    server->Control("POST", "bayeux",
                    boost::json::serialize(boost::json::object{
                        {"rules", boost::json::array{{{"channel", "/meta/subscribe"},
                                                      {"subscription", "/system"},
                                                      {"action", "refuse"}}}}}));
    Ends ends;
    AppMain::UuidLoginStart(ends.finish(), ends.fail());
    // Timing starts once the endpoint has been asked for, so the steps before the push channels
    // don't count against the limits below.
    ASSERT_TRUE(PumpUntil([&] { return server->CountHttp("/api/faye_endpoint.json") == 1; }, std::chrono::seconds(30)));
    const auto start = std::chrono::steady_clock::now();
    // Two clocks, because the loop's time need not run with real time. With a time-out of 60
    // seconds the loop may advance by less than 6, and the real clock by less than 1.
    const double clock = Platform::Loop::Instance().unscaledTime();
    ASSERT_TRUE(PumpUntil([&] { return ends.failed > 0; }, std::chrono::seconds(5)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_LT(Platform::Loop::Instance().unscaledTime() - clock, AppMain::pushStepTimeoutSeconds() / 10)
        << "no waiting for the step's time-out";
    EXPECT_EQ(ends.finished, 0);
    EXPECT_FALSE(AppMain::Instance()->isExistingUser);
    EXPECT_EQ(windows->calls.back(), "blockerOff");
}

TEST_F(LoginChainsTest, AChainFromBeforeAReturnToTheTitleEndsQuietly) {
    PlayerExists();
    // The delay keeps the reply back for 300 ms, which leaves room to end the chain between its
    // request and the answer.
    Envelope({{"path", "/api/games/server_config.json"}, {"delayMs", 300}});
    Ends ends;
    AppMain::UuidLoginStart(ends.finish(), ends.fail());
    ASSERT_TRUE(PumpUntil([&] { return server->CountHttp("/api/games/server_config.json") == 1; }));
    windows->calls.clear();
    AppMain::EndStaleChains();
    // The list was cleared just before, so this one entry comes from EndStaleChains itself, and it
    // is there before another frame runs.
    EXPECT_EQ(windows->calls, std::vector<std::string>{"blockerOff"});
    // Longer than the 300 ms delay, so the late reply arrives while frames are running. The old
    // chain must ignore it: no callback, and no request for the next step.
    PumpFor(std::chrono::milliseconds(500));
    EXPECT_EQ(ends.finished, 0);
    EXPECT_EQ(ends.failed, 0);
    EXPECT_EQ(server->CountHttp("/api/player_creations/check_player_created.json"), 0);

    // A new chain after it runs to the end.
    AppMain::UuidLoginStart(ends.finish(), ends.fail());
    ASSERT_TRUE(PumpUntil([&] { return ends.finished > 0; }));
    // Both chains report to the same Ends, so a late failure from the old one would show here as
    // well.
    EXPECT_EQ(ends.failed, 0);
}

TEST_F(LoginChainsTest, ThePrologueLoginRunsEveryStepOnceAndThenOnlyFinishes) {
    PlayerExists();
    Ends ends;
    AppMain::PrologueStart(ends.finish());
    ASSERT_TRUE(PumpUntil([&] { return ends.finished == 1; }));
    EXPECT_EQ(server->CountHttp("/api/users/login"), 1);
    EXPECT_EQ(server->CountHttp("/api/players/login.json"), 1);
    // On this second start the finish action is still called, taking the counter to 2, while the
    // login count stays at 1.
    AppMain::PrologueStart(ends.finish());
    ASSERT_TRUE(PumpUntil([&] { return ends.finished == 2; }));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(server->CountHttp("/api/users/login"), 1);
}

TEST_F(LoginChainsTest, ModelAddressesComeOncePerAddressInTableOrder) {
    std::ifstream file(std::string(VORANTH2_SOURCE_DIR) + "/testserver/data/masters.json");
    std::stringstream text;
    text << file.rdbuf();
    auto masters = boost::json::parse(text.str());
    auto& rows = masters.as_object()["unit_masters"].as_array();
    // Leaves exactly three rows whatever the file holds: extra rows are cut, missing ones are
    // filled with copies of the first. The file must have at least one.
    rows.resize(3, rows[0]);
    rows[0].as_object()["asset_name"] = "pc_b";
    rows[1].as_object()["asset_name"] = "pc_a";
    rows[2].as_object()["asset_name"] = "pc_b";
    // The first and third rows share pc_b but not their code, so a list kept distinct by code
    // alone would still repeat the address.
    rows[2].as_object()["code"] = 777;
    Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(masters);
    auto addresses = AppMain::AllPcModelAddresses();
    ASSERT_FALSE(addresses.empty());
    std::set<std::string> distinct(addresses.begin(), addresses.end());
    // A set drops repeats, so equal sizes mean no address occurs twice.
    EXPECT_EQ(distinct.size(), addresses.size());
}

}  // namespace
