/*
 * Exercises the access point gate, the server configuration, the clock and the master data load
 * against the test server. Game() adjusts the server's regular replies, while Envelope() scripts
 * the reply for one path, which is how malformed bodies are sent. Results land in the ServerConfig
 * and MasterVO singletons, and the tests check that good replies fill them and bad ones leave them
 * as they were. A callback means the step may go on: refused and broken replies leave its count at
 * zero.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>

#include "BuildSettings.h"
#include "model/master/MasterStoreText.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "net/proxies/GameProxy.h"
#include "net/support/NetFixture.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"

using namespace VoranthTest;
using Quillmere::Voranth2::LoadMasterMethod;
using Quillmere::Voranth2::ServerConfig;
using Quillmere::Voranth2::Proxy::GameProxy;
using Quillmere::Voranth2::VO::MasterVO;

namespace {

class GameProxyTest : public NetTest {
protected:
    // The master store is a singleton and outlives the fixture, so it is dropped here to keep one
    // test's tables out of the next.
    void TearDown() override {
        MasterVO::ResetInstance();
        NetTest::TearDown();
    }
    // The stand-in's master data, as the store built through the parsed object holds it.
    static std::string ServersMasters() {
        // A local store, so that working out the expected text does not touch the singleton under
        // test.
        MasterVO store;
        store.BuildMasters(boost::json::parse(SampleMastersText()));
        return MasterStoreText(store);
    }
    // The sample master data with a null row where a row's keys are required.
    static boost::json::object WithNullRow() {
        // Only the second row is made null, so a build meets a good row before the bad one. The
        // sample needs at least two rows here, because at() throws beyond the end.
        auto masters = SampleMasters();
        masters.at("field_masters").as_array().at(1) = nullptr;
        return masters;
    }
    GameProxy proxy;
};

TEST_F(GameProxyTest, AccessPointIsAskedOnTheSiteWithTheVersionQuery) {
    ServerConfig::Instance().apiUrl = "http://127.0.0.1:9";  // not where the gate is asked
    std::optional<std::string> base;
    int calls = 0;
    proxy.GetAccessPoint(server->HttpUrl(""), "1.2", "5", [&](const std::optional<std::string>& url) {
        ++calls;
        base = url;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    auto r = RequestsTo("/access_points").at(0);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.query, "version=1.2&build_number=5&os_type_key=ANDROID");
    // The base goes from port 9 to the test server's port, and the callback receives the same
    // value that is stored in the configuration.
    EXPECT_EQ(base, "http://127.0.0.1:" + std::to_string(server->port()));
    EXPECT_EQ(ServerConfig::Instance().apiUrl, base);
    EXPECT_EQ(ServerConfig::Instance().aaProfile, "default");
}

TEST_F(GameProxyTest, GateStatuses) {
    // `toStore` matters only when `letIn` is false. Status 503 is let in like 0 and 200, 500 and
    // 999 lead to the store page and then the title, and 501 and 502 lead to the title alone.
    struct Case {
        int status;
        bool letIn;
        bool toStore;
    } cases[] = {
        {0, true, false},    {200, true, false},   {503, true, false},  {500, false, true},
        {999, false, true},  {501, false, false},  {502, false, false},
    };
    // Keeps the messages so that the missing store page warning can be counted after all the cases
    // have run.
    struct Sink : Platform::LogSink {
        std::vector<std::string> lines;
        void Write(const Platform::LogEntry& entry) override { lines.push_back(entry.message); }
    };
    auto sink = std::make_shared<Sink>();
    auto handle = Platform::Log::AddSink(sink);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The checks below look at the first window and at the whole order of app actions, so both
        // records must hold this case only. The old URL is put back as well, because a case that
        // was let in has replaced it.
        windows->windows.clear();
        app->order.clear();
        ServerConfig::Instance().apiUrl = "http://old.test";
        Game({{"accessPoint", {{"status", c.status}, {"message", "お知らせ"}, {"aa_profile", "p1"}}}});
        int calls = 0;
        proxy.GetAccessPoint(server->HttpUrl(""), "1", "1", [&](const std::optional<std::string>&) { ++calls; });
        if (c.letIn) {
            ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
            EXPECT_TRUE(windows->windows.empty());
            EXPECT_EQ(ServerConfig::Instance().aaProfile, "p1");
            EXPECT_NE(ServerConfig::Instance().apiUrl, "http://old.test");
            // A status that lets the player in opens no window, so the window steps below do not
            // apply.
            continue;
        }
        ASSERT_TRUE(PumpUntilWindow());
        EXPECT_EQ(windows->windows[0].title, "情報");
        EXPECT_EQ(windows->windows[0].text, "お知らせ");
        // The app's actions are compared only after the window is answered. For status 500 with a
        // store page set, they are "browser" and then "title".
        windows->Yes();
        // A build without a store page goes straight back to the title.
        const bool store = c.toStore && BuildSettings::kStoreUrl[0] != '\0';
        const std::vector<std::string> expected =
            store ? std::vector<std::string>{"browser", "title"} : std::vector<std::string>{"title"};
        EXPECT_EQ(app->order, expected);
        if (store) {
            EXPECT_EQ(app->browser.back(), BuildSettings::kStoreUrl);
        }
        // Checked after the answer, so this shows that neither the window nor its button lets the
        // player through.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(ServerConfig::Instance().apiUrl, "http://old.test");
    }
    // Both store statuses met the missing page; it was said once.
    const auto told = std::count(sink->lines.begin(), sink->lines.end(),
                                 "[GameProxy] no store page is set (VORANTH2_STORE_URL): the update window cannot open it");
    // Statuses 500 and 999 both want the store page, yet one message is expected in total, and
    // none when a page is set.
    EXPECT_EQ(told, BuildSettings::kStoreUrl[0] != '\0' ? 0 : 1);
}

TEST_F(GameProxyTest, NullApiUrlKeepsTheOldBaseAndStillCallsBack) {
    ServerConfig::Instance().apiUrl = server->HttpUrl("");
    ServerConfig::Instance().aaProfile = "old";
    // A null api_url makes the gate skip the whole update: the offered profile "new" is not taken
    // either, and the callback receives the base already configured.
    Game({{"accessPoint", {{"api_url", nullptr}, {"aa_profile", "new"}}}});
    std::optional<std::string> base;
    bool called = false;
    proxy.GetAccessPoint(server->HttpUrl(""), "1", "1", [&](const std::optional<std::string>& url) {
        called = true;
        base = url;
    });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_EQ(base, server->HttpUrl(""));
    EXPECT_EQ(ServerConfig::Instance().aaProfile, "old");
}

TEST_F(GameProxyTest, ServerConfigurationFillsTheConfigAndAnIncompleteOneStopsTheStep) {
    Game({{"apiVersion", "3.1.4"}});
    bool called = false;
    proxy.LoadServerConfigs([&] { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    // A reference to the singleton, so the checks in the loop below read the live values and not a
    // copy.
    auto& config = ServerConfig::Instance();
    EXPECT_EQ(config.apiVersion, "3.1.4");
    EXPECT_EQ(config.assetsVersion, "20140421");
    EXPECT_EQ(config.authenticityToken, "auth-token-1");
    EXPECT_EQ(config.loadMasterMethod, LoadMasterMethod::Server);
    // Shows only that a time was taken from the reply. The clock test compares an exact value.
    EXPECT_NE(config.serverTime, Quillmere::Voranth2::VO::ServerDate::Earliest());

    // The first body has no server_time and the second has one that is not a date. Both offer
    // api_version "9", so "3.1.4" surviving shows that the version is not stored ahead of a bad
    // time.
    for (const char* bad : {R"({"api_version":"9","assets_version":"1","authenticity_token":"x","load_master_method":0})",
                            R"({"api_version":"9","assets_version":"1","authenticity_token":"x","server_time":"soon","load_master_method":0})"}) {
        Envelope({{"path", "/api/games/server_config.json"}, {"body", boost::json::parse(bad)}});
        int calls = 0;
        proxy.LoadServerConfigs([&] { ++calls; });
        // A callback that must not come cannot be waited for, so the test pumps for a fixed time.
        // Too short a time would let this pass before the reply had arrived.
        PumpFor(std::chrono::milliseconds(300));
        EXPECT_EQ(calls, 0) << bad;
        EXPECT_EQ(config.apiVersion, "3.1.4") << bad;
    }
}

TEST_F(GameProxyTest, ServerClockAndMasterData) {
    Game({{"config", {{"server_time", "2030-05-06T07:08:09+09:00"}}}});
    bool synced = false, masters = false;
    proxy.SyncServerTime([&] { synced = true; });
    proxy.Masters([&] { masters = true; });
    ASSERT_TRUE(PumpUntil([&] { return synced && masters; }));
    // The expected value goes through the same parser, so the check does not depend on how a date
    // holds its +09:00 offset.
    EXPECT_EQ(ServerConfig::Instance().serverTime,
              Quillmere::Voranth2::VO::ServerDate::Parse("2030-05-06T07:08:09+09:00"));
    EXPECT_EQ(RequestsTo("/api/games/masters.json").size(), 1u);
    EXPECT_FALSE(Quillmere::Voranth2::VO::MasterVO::Instance()->UnitMasterVOs->empty());
}

TEST_F(GameProxyTest, TheMasterStepBuildsTheStoreOfTheServersMasterData) {
    const std::string expected = ServersMasters();
    Game({{"apiVersion", "2.0.1"}});
    // The client's version has to match the server's, because an enciphered body of the wrong
    // version is refused, as the failure cases below show.
    ServerConfig::Instance().apiVersion = "2.0.1";
    for (bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered and gzipped" : "plain");
        Game({{"encipher", enciphered}});
        // Without this reset the second pass could succeed on the store left by the first.
        MasterVO::ResetInstance();
        int calls = 0;
        proxy.Masters([&] { ++calls; });
        ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
        EXPECT_EQ(MasterStoreText(*MasterVO::Instance()), expected);
        // The dictionaries are built with the lists.
        const auto& items = *MasterVO::Instance()->ItemMasterVOs;
        ASSERT_FALSE(items.empty());
        // Compares pointers: the lookup by code must return the very object the list holds, not an
        // equal copy.
        EXPECT_EQ(MasterVO::GetItemMasterVO(items.front()->code), items.front());
        EXPECT_TRUE(windows->windows.empty());
    }
}

TEST_F(GameProxyTest, AMasterReplyThatCannotBeBuiltKeepsTheStoreItHad) {
    const std::string path = "/api/games/masters.json";
    // Leaves two braces open, the response's and the outer one. A complete raw case therefore ends
    // in three closing braces, the first for its own body. "[1,]}}}" balances but has a stray
    // comma, "[1,}}}" never closes its list, and the cut-off case stops right after "[".
    const std::string head = R"({"response":{"head":{"status":0,"message":""},"body":)";
    // The window title also tells how a case ends: "情報" returns to the title, while the other
    // titles come with a reported failure.
    struct Case {
        const char* what;
        boost::json::object scripted;
        const char* windowTitle;
        const char* windowText;
    } cases[] = {
        {"a body that is not JSON", {{"raw", head + R"({"game_info":{},"unit_masters":[1,}}})"}}, "エラー",
         "受信データが正しくありません。"},
        {"a body cut short", {{"raw", head + R"({"game_info":{},"unit_masters":[)"}}, "エラー",
         "受信データが正しくありません。"},
        {"a reply that is not JSON", {{"raw", "<html>busy</html>"}}, "エラー", "受信データが正しくありません。"},
        {"no game information", {{"body", {{"unit_masters", boost::json::array()}}}}, "エラー",
         "受信データが正しくありません。"},
        {"a body whose brackets close but whose text is broken",
         {{"raw", head + R"({"game_info":{},"unit_masters":[1,]}}})"}}, "エラー", "受信データが正しくありません。"},
        {"a null row", {{"body", WithNullRow()}}, "エラー", "受信データが正しくありません。"},
        {"a null row, enciphered", {{"body", WithNullRow()}, {"cipher", "ok"}}, "エラー", "受信データが正しくありません。"},
        {"an undecipherable body", {{"cipher", "bad-base64"}}, "情報",
         "サーバー情報が更新されています。\nタイトル画面に戻ります。"},
        {"an enciphered body of the wrong version", {{"cipher", "wrong-version"}}, "情報",
         "サーバー情報が更新されています。\nタイトル画面に戻ります。"},
        {"an enciphered body that is not master data", {{"cipher", "ok"}, {"body", {{"x", 1}}}}, "エラー",
         "受信データが正しくありません。"},
        {"a player error", {{"status", 1}, {"message", "だめです"}}, "確認", "だめです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MasterVO::ResetInstance();
        // Gives the store known content, so that a failed load which cleared it or built part of
        // it would change the text taken next.
        MasterVO::Instance()->BuildMasters(SampleMasters());
        const auto before = MasterStoreText(*MasterVO::Instance());
        windows->windows.clear();
        boost::json::object scripted = c.scripted;
        scripted["path"] = path;
        Envelope(scripted);
        int calls = 0, failures = 0;
        {
            // The watch is gone before the reply is pumped, yet its count is read afterwards. It
            // covers the requests started while it exists, so Masters() must be called inside this
            // block.
            auto watch = loader().WatchFailures([&] { ++failures; });
            proxy.Masters([&] { ++calls; });
        }
        // The "情報" window returns to the title, which ends the request: no watch hears it.
        const bool toTitle = std::string(c.windowTitle) == "情報";
        // The two endings need different waits: for a return to the title failures stays at 0, so
        // waiting for it would never end.
        ASSERT_TRUE(PumpUntil([&] { return toTitle ? !windows->windows.empty() : failures == 1; }));
        EXPECT_EQ(failures, toTitle ? 0 : 1);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(MasterStoreText(*MasterVO::Instance()), before);
        // Exactly one window: a broken reply must not be reported twice on its way through
        // decoding and building.
        ASSERT_EQ(windows->windows.size(), 1u);
        EXPECT_EQ(windows->windows[0].title, c.windowTitle);
        EXPECT_EQ(windows->windows[0].text, c.windowText);
    }
}

}  // namespace
