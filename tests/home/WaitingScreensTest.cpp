// Every home screen that waits on a request, against the stand-in: the request refused, its
// reply unreadable (not JSON, no body) and short of what the screen reads. After the sender's
// window the player can leave, nothing is left over the home, its music is back, and the same
// request answered well does what it is for.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "home/CanvasManager.h"
#include "home/MainMenuScreenController.h"
#include "model/player/HomeBannerVOs.h"
#include "root/StartupFlowFixture.h"
#include "scenes/CanvasLayers.h"

namespace {

namespace json = boost::json;
using Quillmere::Voranth2::Scenes::CanvasLayers;
using Quillmere::Voranth2::Scenes::CanvasManager;
using Quillmere::Voranth2::Scenes::MainMenuScreenController;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;

constexpr const char* kBadData = "受信データが正しくありません。";

struct Row {
    const char* name = "";
    const char* path = "";  // the request the screen waits on
    std::vector<std::string> open;  // taps from the home that send it
    std::vector<std::string> back;  // taps that leave the screen after its window
    std::string shown;              // what a good reply shows, ready for a tap
    json::object shortOfAKey;       // the reply without what the screen reads
    bool shortShowsWindow = true;   // false: read as nothing to show
    json::object resources;         // the stand-in's holdings for the row
    // Instead of `open`: how the home sends it (the login bonus at a home visit).
    std::function<void()> visit;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class WaitingScreensTest : public ShellTest::StartupFlowFixture, public ::testing::WithParamInterface<Row> {
protected:
    static std::shared_ptr<MainMenuScreenController> Hub() { return MainMenuScreenController::Instance(); }
    static bool ConnectionOverlayUp() {
        auto layers = CanvasLayers::Instance();
        auto modal = layers ? layers->httpConnectionModal() : nullptr;
        return modal && modal->object() && modal->object()->activeInHierarchy();
    }
    static bool WindowShows(const std::string& text) {
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void Send(const Row& row) {
        if (row.visit) {
            row.visit();
            return;
        }
        for (const auto& name : row.open) TapWhenReady(name);
    }
    // The home as the player left it: the menu takes a tap, nothing waits, the home's music.
    void ExpectTheHome() {
        EXPECT_TRUE(PumpUntil([&] { return Reachable("GachaButton") && !ConnectionOverlayUp(); }))
            << "something is left over the home";
        EXPECT_TRUE(WindowTexts().empty());
        auto hub = Hub();
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->currentBgmName, "bgm_home_01");
        auto bgm = Quillmere::Core::Sound::SoundManager::Instance()->bgmPlayer();
        ASSERT_TRUE(bgm);
        EXPECT_FLOAT_EQ(bgm->volumeFactor(), 1.0f);
    }
};

TEST_P(WaitingScreensTest, EveryFailureEndsTheWaitAndAGoodReplyWorksAfterIt) {
    const Row& row = GetParam();
    SavedAccountToHome();
    ASSERT_TRUE(PumpUntil([&] { return Reachable("GachaButton") != nullptr; }));
    if (!row.resources.empty()) Game({{"resources", row.resources.at("name")}});
    struct Fault {
        const char* name;
        json::object scripted;
        std::string text;
    };
    std::vector<Fault> faults = {
        {"refused", {{"status", 1}, {"message", "だめです"}}, "だめです"},
        {"not JSON", {{"raw", "<html>busy</html>"}}, kBadData},
        {"no body", {{"omitBody", true}}, kBadData},
    };
    if (!row.shortOfAKey.empty()) faults.push_back({"short of a key", row.shortOfAKey, row.shortShowsWindow ? kBadData : ""});
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        auto scripted = fault.scripted;
        scripted["path"] = row.path;
        scripted["times"] = 1;
        Envelope(scripted);
        const int before = Count(row.path);
        Send(row);
        ASSERT_TRUE(PumpUntil([&] { return Count(row.path) == before + 1; })) << "not sent";
        if (!fault.text.empty()) {
            ASSERT_TRUE(PumpUntil([&] { return WindowShows(fault.text); })) << "no window";
            TapWhenReady("CloseButton");
        }
        for (const auto& name : row.back) TapWhenReady(name);
        ExpectTheHome();
        if (HasFatalFailure()) return;
    }
    // Answered well, the same request does what it is for (the holdings as they were: a
    // reply short of a key was the server's own answer).
    if (!row.resources.empty()) Game({{"resources", row.resources.at("name")}});
    const int before = Count(row.path);
    Send(row);
    ASSERT_TRUE(PumpUntil([&] { return Count(row.path) == before + 1; }));
    std::shared_ptr<Platform::SceneObject> shown;
    EXPECT_TRUE(PumpUntil([&] { return static_cast<bool>(shown = Reachable(row.shown)); })) << row.shown;
    EXPECT_TRUE(WindowTexts().empty());
}

Row Screen(const char* name, const char* path, std::vector<std::string> open, std::vector<std::string> back,
           std::string shown, json::object shortOfAKey) {
    Row row;
    row.name = name;
    row.path = path;
    row.open = std::move(open);
    row.back = std::move(back);
    row.shown = std::move(shown);
    row.shortOfAKey = std::move(shortOfAKey);
    return row;
}
// A code that names no gacha: nothing to list.
Row GachaList() {
    Row row = Screen("gacha list", "/api/gachas.json", {"GachaButton"}, {"BackspaceButton"}, "GachaInfoButton0(Clone)",
                     {{"body", json::array{999}}});
    row.shortShowsWindow = false;
    return row;
}
Row GachaDraw() {
    return Screen("gacha draw", "/api/gachas/draw_gacha.json", {"GachaButton", "GachaButton1", "YesButton"},
                  {"BackspaceButton"}, "GachaAnimationTap", {{"dropKeys", json::array{"result_items"}}});
}
Row LoginBonus(const char* path, json::object shortOfAKey = {}) {
    Row row = Screen(path, path, {}, {}, "LoginBonusNextButton", std::move(shortOfAKey));
    row.resources = {{"name", "login-bonus"}};
    // A home visit with a bonus due, as the sign-in left the flag.
    row.visit = [] {
        Quillmere::Voranth2::VO::LoginMenuVO::can_receive_login_bonus_flg = true;
        if (auto hub = MainMenuScreenController::Instance()) hub->OpenMainMenuWithNaviKo();
    };
    return row;
}
Row Presents() {
    return Screen("presents", "/api/present_boxes.json", {"PresentBoxButton"}, {"PresentBoxBackButton"},
                  "PresentAllReceiveButton", {{"body", json::object{{"x", 1}}}});
}
Row Achievements() {
    return Screen("achievements", "/api/achievements.json", {"AchievementButton"}, {"AchievementBackButton"},
                  "AchievementReceiveButton", {{"body", json::object{{"x", 1}}}});
}
Row Catalogs() {
    return Screen("catalogs", "/api/catalogs.json", {"CatalogButton"}, {"CatalogBackButton"}, "EnemyTabButton",
                  {{"dropKeys", json::array{"enemy_catalogs"}}});
}
// The guild's windows all wait for the reply; failed, the screen closes by itself.
Row Guild() {
    return Screen("guild", "/api/guilds.json", {"GuildButton"}, {}, "GuildCreateButton",
                  {{"dropKeys", json::array{"guild_invites"}}});
}

INSTANTIATE_TEST_SUITE_P(Home, WaitingScreensTest,
                         ::testing::Values(GachaList(), GachaDraw(), LoginBonus("/api/games/sync_server_time.json"),
                                           LoginBonus("/api/login_bonuses/receive.json", {{"body", json::object{{"x", 1}}}}), Presents(), Achievements(),
                                           Catalogs(), Guild()),
                         [](const ::testing::TestParamInfo<Row>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
