// Requests whose failure ends at the title, through the executable's own start-up against
// the stand-in: the title comes back alone, without the layers of the screen that asked.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "battle/flow/BattleAlias.h"
#include "home/CanvasManager.h"
#include "home/HeaderManager.h"
#include "platform/loop/Loop.h"
#include "platform/sdk/LineSdk.h"
#include "root/StartupFlowFixture.h"
#include "startup/TransferWindow.h"

namespace {

namespace json = boost::json;
using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::Scenes::CanvasManager;
using VoranthTest::CannedReply;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;

class ReturnToTitleTest : public ShellTest::StartupFlowFixture {
protected:
    void TearDown() override {
        AppMain::BattleWSProxy().Finish();
        Quillmere::Voranth2::Scenes::Battle::BattleAlias::Reset();
        StartupFlowFixture::TearDown();
    }
    // Every content fixture packaged with the install (the battle's background among them).
    void PackageContent() {
        std::ifstream in(VoranthTest::SourceDir() / "content/settings/default/catalog.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto catalog = json::parse(text.str());
        for (const auto& entry : catalog.at("assets").as_array())
            Package(std::string(entry.at("address").as_string()), std::string(entry.at("file").as_string()));
    }
    // A saved account whose login finds it inside a battle that the stand-in decides at once.
    void SignInToAShortBattle() {
        Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 2}, {"finishBackTo", 1}});
        const auto info = json::object{{"speed2x", false}, {"pause", false}, {"pause_type", 0}, {"remain_sec", 180}};
        json::array timed{
            json::object{{"time", 50}, {"info_type", "battle_result"},
                         {"info", json::object{{"won", true}, {"timeup", false}, {"surrender", false}}}},
            json::object{{"time", 100}, {"info_type", "battle_finished"}, {"info", json::object{}}}};
        json::object battle{
            {"sync_all", json::object{{"player_infos", json::array{json::object{{"player_id", 7}, {"units", json::array{}}}}},
                                      {"battle_info", info}}},
            {"battle_info", json::object{{"battle_info", info}}},
            {"timed", timed}};
        server->Control("POST", "sockets",
                        json::serialize(json::object{{"path", "/battle"}, {"answer", true}, {"battle", battle}}));
        PackageContent();
        Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
        AppMain::TutorialVO().UpdateTutorial(-1);
    }
    // Frames at the pace of real time, as the executable runs them: the stand-in's battle
    // plays its timed messages on its own clock.
    static bool PumpRealTime(const std::function<bool()>& done, std::chrono::seconds limit) {
        auto& loop = Platform::Loop::Instance();
        const auto end = std::chrono::steady_clock::now() + limit;
        auto last = std::chrono::steady_clock::now();
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= end) return done();
            loop.RunFrame(std::max(loop.frameSeconds(), std::chrono::duration<double>(now - last).count()));
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits for a window that shows `text` and taps its `button`.
    bool Answer(const std::string& text, const std::string& button) {
        if (!PumpUntil([&] {
                auto texts = WindowTexts();
                return std::find(texts.begin(), texts.end(), text) != texts.end();
            }, std::chrono::seconds(60)))
            return false;
        std::shared_ptr<Platform::SceneObject> object;
        if (!PumpUntil([&] { return static_cast<bool>(object = Reachable(button)); })) return false;
        Platform::Tap(object);
        return true;
    }
    // The title, usable, with none of the game's layers over it.
    void ExpectTheTitleAlone() {
        ASSERT_TRUE(WaitScene("Title"));
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(Reachable("StartButton")); }, std::chrono::seconds(20)));
        // Long enough for the last screen's destruction to have shown what it would.
        PumpFor(std::chrono::milliseconds(1000));
        EXPECT_EQ(Scene(), "Title");
        EXPECT_TRUE(Reachable("StartButton"));
        auto canvas = CanvasManager::Instance();
        auto header = canvas->headerManager();
        ASSERT_TRUE(header);
        EXPECT_FALSE(header->object()->activeInHierarchy()) << "the header is over the title";
        EXPECT_FALSE(canvas->mainUIContentGO()->activeInHierarchy());
        EXPECT_FALSE(canvas->loadingScene()->object()->activeInHierarchy());
        for (const char* name : {"RaidIcon", "GoTownIcon", "APButton", "ChatButton"})
            EXPECT_FALSE(Reachable(name)) << name << " takes a tap on the title";
    }
};

struct FinishFault {
    const char* name;
    bool timedOut;  // unanswered until the sender's time-out, given up
};

class BattleFinishTitleTest : public ReturnToTitleTest, public testing::WithParamInterface<FinishFault> {};

// The finish's server error or time-out ends at the title; the battle scene's destruction
// behind it does not bring the header, the menus or the chat back.
TEST_P(BattleFinishTitleTest, TheTitleComesBackWithoutTheHeader) {
    SignInToAShortBattle();
    if (GetParam().timedOut) {
        Envelope({{"path", "/api/battles/finish.json"}, {"delayMs", 120000}, {"times", 1}});
    } else {
        CannedReply error;
        error.method = "POST";
        error.path = "/api/battles/finish.json";
        error.status = 500;
        error.body = "Internal Server Error";
        server->SetReply(error);
    }
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    ASSERT_TRUE(WaitScene("Battle"));
    ASSERT_TRUE(PumpRealTime([&] { return Count("/api/battles/finish.json") == 1; }, std::chrono::seconds(30)));
    if (GetParam().timedOut)
        ASSERT_TRUE(Answer("サーバーからの応答がありません\nタイムアウトが発生しました", "NoButton"));
    else
        ASSERT_TRUE(Answer("通信エラーが発生しました。\n通信状況の良い所でお試し下さい。", "CloseButton"));
    ExpectTheTitleAlone();
    EXPECT_EQ(Count("/api/battles/finish.json"), 1);

    // The next sign-in's home has the layers that the battle and the title took away.
    Game({{"currentState", 1}});
    TapWhenReady("StartButton");
    ASSERT_TRUE(WaitScene("Home"));
    EXPECT_TRUE(PumpUntil([&] { return static_cast<bool>(Reachable("ChatButton")); }, std::chrono::seconds(20)))
        << "the chat stayed hidden after the battle";
    auto header = CanvasManager::Instance()->headerManager();
    ASSERT_TRUE(header);
    EXPECT_TRUE(PumpUntil([&] { return header->object()->activeInHierarchy(); }, std::chrono::seconds(5)));
}

INSTANTIATE_TEST_SUITE_P(Faults, BattleFinishTitleTest,
                         testing::Values(FinishFault{"ServerError", false}, FinishFault{"GivenUp", true}),
                         [](const testing::TestParamInfo<FinishFault>& info) { return std::string(info.param.name); });

// A transfer check whose connection drops: the sender's window leads to the title, and the
// transfer's own failure window never opens behind it.
TEST_F(ReturnToTitleTest, ATransferCheckWhoseConnectionDropsEndsAtTheTitleWithoutTheTransfersWindow) {
    CannedReply dropped;
    dropped.method = "POST";
    dropped.path = "/api/users/check_linkage.json";
    dropped.drop = true;
    server->SetReply(dropped);
    Platform::LineSdk::ScriptLogin("U-line-1");
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("TransferButton");
    TapWhenReady("LineButton");
    bool transfersOwn = false;
    auto watch = [&] {
        auto texts = WindowTexts();
        transfersOwn = transfersOwn || std::find(texts.begin(), texts.end(),
                                                 Quillmere::Voranth2::Scenes::TransferWindow::kFailed) != texts.end();
    };
    ASSERT_TRUE(PumpUntil([&] {
        watch();
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。") !=
               texts.end();
    }, std::chrono::seconds(20)));
    TapWhenReady("CloseButton");
    ASSERT_TRUE(PumpUntil([&] {
        watch();
        return Scene() == "Title" && Reachable("StartButton");
    }, std::chrono::seconds(20)));
    PumpUntil([&] {
        watch();
        return false;
    }, std::chrono::milliseconds(1000));
    EXPECT_FALSE(transfersOwn) << "the transfer's failure window opened";
    EXPECT_TRUE(WindowTexts().empty());
    EXPECT_EQ(Count("/api/users/check_linkage.json"), 1);
}

}  // namespace
