// The start-up against the stand-in server and its Bayeux endpoint, through the real
// scenes and windows, driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/PackagedSounds.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "model/master/MasterVO.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "core/save/LoginKey.h"
#include "net/proxies/PlayerID.h"
#include "platform/sdk/LineSdk.h"
#include "platform/ui/Button.h"
#include "platform/net/IHttpClient.h"
#include "platform/storage/MemoryStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "model/field/FieldVO.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "battle/flow/BattleAlias.h"
#include "story/StoryManager.h"
#include "home/HeaderManager.h"
#include "home/MainMenuScreenController.h"
#include "home/CanvasManager.h"
#include "root/StartupFlowFixture.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/WindowBase.h"

using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
using namespace VoranthTest;

namespace {

class StartupFlowTest : public ShellTest::StartupFlowFixture {};

TEST_F(StartupFlowTest, ASavedAccountReachesTheHomeWithTheRequestsInTheChainsOrder) {
    SavedAccountToHome();
    // The banner list, then both of its pictures, which load side by side.
    ASSERT_TRUE(PumpUntil([&] {
        return Count("/api/homes/banners.json") == 1 && Count("/banners/event_01.png") == 1 &&
               Count("/banners/campaign_02.png") == 1;
    }));
    auto paths = Paths();
    std::erase_if(paths, [](const std::string& p) { return p.rfind("/banners/", 0) == 0; });
    EXPECT_EQ(paths, (std::vector<std::string>{
                           "/access_points", "/api/users/login", "/api/games/server_config.json",
                           "/api/player_creations/check_player_created.json", "/api/games/masters.json",
                           "/api/players/login.json", "/api/parties.json", "/api/units.json", "/api/inventories.json", "/api/world_maps.json",
                           "/api/quests.json", "/api/missions.json", "/api/guilds.json", "/api/notice_icons.json",
                           "/api/login_bonuses.json", "/api/faye_endpoint.json", "/api/chats.json",
                           "/api/homes/enter.json", "/api/homes/banners.json"}));
    auto menu = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->mainMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->menuOpen());
    EXPECT_FALSE(menu->mainMenuBtn()->activeSelf());  // in the home the menu stays open
    ASSERT_TRUE(AppMain::CurrentFieldVO());
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsHome());
}

TEST_F(StartupFlowTest, AFreshInstallGoesThroughTheTermsCreationAndThePrologueToTheTutorialField) {
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    TapWhenReady("DecideButton");  // the terms
    ASSERT_TRUE(WaitScene("Prologue"));
    // The game-start story's lines before the one that opens the name entry.
    for (int line = 0; line < 4; ++line) TapWhenReady("StoryPlayer(WaitInput)");
    std::shared_ptr<Platform::SceneObject> name;
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(name = Reachable("NameInputField")); }));
    name->GetComponent<Platform::InputField>()->EnterText("テスター");
    TapWhenReady("DecideButton");
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/player_creations.json") == 1; }));
    // The name line, the line after it, and the prologue's movie story, each ended by a tap.
    for (int line = 0; line < 3; ++line) TapWhenReady("StoryPlayer(WaitInput)");
    // The prologue checks the creation, signs the new player in and offers to skip the field.
    ASSERT_TRUE(PumpUntil([&] {
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), "チュートリアルフィールドをスキップしますか？") != texts.end();
    }, std::chrono::seconds(20)));
    EXPECT_GE(Count("/api/player_creations/check_player_created.json"), 2);
    EXPECT_EQ(Count("/api/players/login.json"), 1);
    EXPECT_TRUE(AppMain::Instance()->isExistingUser);
    TapWhenReady("NoButton");
    ASSERT_TRUE(WaitScene("TutorialField"));
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID, "123456789");
}

TEST_F(StartupFlowTest, AFirstStartsTitlePlaysItsMusicCallAndTapBeforeTheSignInsFirstRequest) {
    // The install's packaged sound files, and no catalogue row for any of them.
    namespace fs = std::filesystem;
    const std::string root = Quillmere::Core::AssetAddressPaths::AssetRootPath();
    for (const char* file : {"/Sounds/SE/SystemSE.json", "/Sounds/BGM/bgm_title.json", "/Sounds/Voice/vo_title_01.json",
                             "/Sounds/Voice/vo_title_02.json"}) {
        const auto target = assets.path() / (root + file);
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(VORANTH2_SOURCE_DIR) / "content/assets" / (root + file), target);
    }
    std::vector<std::string> started;  // each start, with how many requests the stand-in had then
    Quillmere::Core::Sound::Sound::SetStartListener([&](const std::string& kind, const std::string& name) {
        started.push_back(kind + ": " + name + " after " + std::to_string(Paths().size()));
    });
    Quillmere::Voranth2::Startup::ReadPackagedSounds();
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    auto bgm = Quillmere::Core::Sound::SoundManager::Instance()->bgmPlayer();
    ASSERT_TRUE(PumpUntil([&] { return bgm->IsPlaying("bgm_title"); }));
    ASSERT_TRUE(PumpUntil([&] { return !started.empty(); }));
    EXPECT_TRUE(started[0] == "voice: vo_title_01 after 0" || started[0] == "voice: vo_title_02 after 0") << started[0];
    TapWhenReady("StartButton");
    EXPECT_EQ(started.back(), "effect: se_titletap after 0");
    // The terms window's buttons sound too, before anything was asked of the server's catalogue.
    TapWhenReady("CancelButton");
    EXPECT_EQ(started.back().rfind("effect: se_cancel", 0), 0u) << started.back();
    Quillmere::Core::Sound::Sound::SetStartListener(nullptr);
    Quillmere::Core::Sound::PackagedSounds::SetRoot({});
}

TEST_F(StartupFlowTest, AFullDataFolderOnTheFirstStartKeepsTheRecordsInMemoryAndTheSignInGoesOn) {
    auto store = std::make_shared<Platform::MemoryStore>();
    Platform::KeyValueStore::SetCurrent(store);
    store->FailNextSave();
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    TapWhenReady("DecideButton");  // the terms
    ASSERT_TRUE(WaitScene("Prologue"));
    EXPECT_TRUE(store->writesGivenUp());
    EXPECT_TRUE(store->saved().empty()) << "nothing written once a write failed";
    // What the road saved is held for the rest of the run.
    EXPECT_TRUE(store->HasPendingChanges());
}

TEST_F(StartupFlowTest, TheTransferButtonAsksTheAccessPointThenOpensTheTransferWindow) {
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("TransferButton");
    // Its provider buttons take taps once the window has opened.
    std::shared_ptr<Platform::SceneObject> line;
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(line = Reachable("LineButton")); }, std::chrono::seconds(20)));
    EXPECT_EQ(Count("/access_points"), 1);
    EXPECT_EQ(Scene(), "Title");
    EXPECT_EQ(Count("/api/users/login"), 0);
}

TEST_F(StartupFlowTest, ATransferSignsTheTakenOverPlayerInBehindTheLoadingScreen) {
    Game({{"scenario", {{"playerCreated", true}}}});
    AppMain::TutorialVO().UpdateTutorial(-1);
    Platform::LineSdk::Reset();
    // The LINE user the stand-in links to its player.
    Platform::LineSdk::ScriptLogin("4242");
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("TransferButton");
    TapWhenReady("LineButton");
    // No player on this device: the success message, whose confirmation takes the player over.
    ASSERT_TRUE(PumpUntil([&] {
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), "アカウントの引き継ぎに成功しました。") != texts.end();
    }));
    auto loading = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->loadingScene();
    EXPECT_FALSE(loading->object()->activeInHierarchy());
    TapWhenReady("CloseButton");
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/users/login") == 1; }));
    EXPECT_TRUE(loading->object()->activeInHierarchy());
    EXPECT_EQ(Quillmere::Core::LocalSaveData::LoginKey().FetchProviderAndLoginKey().second, "4242");
    ASSERT_TRUE(WaitScene("Home"));
    ASSERT_TRUE(PumpUntil([&] { return !loading->object()->activeInHierarchy(); }));
    Platform::LineSdk::Reset();
}

TEST_F(StartupFlowTest, RefusingTheTermsMakesStartPressableAgainAndCreatesNothing) {
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    auto start = Platform::SceneManager::Instance().Find("StartButton")->GetComponent<Platform::Button>();
    EXPECT_FALSE(start->interactable);
    TapWhenReady("CancelButton");
    ASSERT_TRUE(PumpUntil([&] { return start->interactable && WindowTexts().empty(); }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Scene(), "Title");
    EXPECT_EQ(Count("/api/users/login"), 0);
    EXPECT_EQ(Count("/api/player_creations.json"), 0);
}

TEST_F(StartupFlowTest, APlayerNeverReportedCreatedEndsAfterTenChecksWithTheFailureWindow) {
    Game({{"scenario", {{"checksBeforeCreated", 100}}}});
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    TapWhenReady("DecideButton");
    for (int line = 0; line < 4; ++line) TapWhenReady("StoryPlayer(WaitInput)");
    std::shared_ptr<Platform::SceneObject> name;
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(name = Reachable("NameInputField")); }));
    name->GetComponent<Platform::InputField>()->EnterText("テスター");
    TapWhenReady("DecideButton");
    for (int line = 0; line < 3; ++line) TapWhenReady("StoryPlayer(WaitInput)");
    ASSERT_TRUE(PumpUntil([&] {
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), "プレイヤー作成に失敗しました。\nタイトル画面に戻ります。") !=
               texts.end();
    }, std::chrono::seconds(30)));
    EXPECT_EQ(Count("/api/player_creations/check_player_created.json"), 10);
    EXPECT_EQ(Quillmere::Core::LocalSaveData::LoginKey().UUID().value_or(""), "");
    EXPECT_EQ(AppMain::TutorialVO().current_tutorial_code(), 1);
    TapWhenReady("CloseButton");
    ASSERT_TRUE(WaitScene("Title"));
}

TEST_F(StartupFlowTest, TheReturnToTheTitleAndTheNextLoginReuseThePushConnection) {
    SavedAccountToHome();
    // The player's client and the chosen world room's.
    ASSERT_EQ(AppMain::FayeProxy().clientCount(), 2u);
    auto header = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->headerManager();
    ASSERT_TRUE(header);
    ASSERT_TRUE(header->object()->activeSelf());
    AppMain::ReturnToTitle();
    ASSERT_TRUE(WaitScene("Title"));
    auto menu = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->mainMenu();
    EXPECT_FALSE(Quillmere::Voranth2::Scenes::CanvasManager::Instance()->mainUIContentGO()->activeSelf());
    // The header went with the rest of the game's screens: nothing of it takes a tap.
    EXPECT_FALSE(header->object()->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(Reachable("StartButton")); }));
    EXPECT_FALSE(Reachable("RaidIcon"));
    TapWhenReady("StartButton");
    ASSERT_TRUE(WaitScene("Home"));
    EXPECT_TRUE(header->object()->activeSelf());
    EXPECT_EQ(Count("/api/players/login.json"), 2);
    EXPECT_EQ(Count("/api/faye_endpoint.json"), 1);  // the player's connection is used again
    // The world room's client went with the return and the new sign-in's room has its own.
    EXPECT_EQ(AppMain::FayeProxy().clientCount(), 2u);
    EXPECT_TRUE(Quillmere::Voranth2::Scenes::CanvasManager::Instance()->mainUIContentGO()->activeSelf());
    // The title closed the menu; the home opens it again once its screen is set up.
    EXPECT_TRUE(PumpUntil([&] { return menu->menuOpen(); }));
}

TEST_F(StartupFlowTest, TheBattlesStoryPlaysThroughTheStoryPlayerAndTheBattleGoesOnOnceItEnds) {
    SavedAccountToHome();
    int goneOn = 0;
    Quillmere::Voranth2::Scenes::Battle::BattleAlias::exits().PlayStory(1011, [&] { ++goneOn; });
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/stories/1011.json") == 1; }));
    auto manager = Quillmere::Voranth2::StoryManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(PumpUntil([&] { return manager->played; }));
    EXPECT_EQ(goneOn, 0);  // not before the story has ended
    TapWhenReady("StoryPlayer(WaitInput)");
    ASSERT_TRUE(PumpUntil([&] { return goneOn > 0; }));
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(goneOn, 1);
    // A story the server cannot give: the battle goes on all the same, once.
    Envelope({{"path", "/api/stories/1012.json"}, {"status", 1}, {"message", "ありません"}, {"times", 1}});
    goneOn = 0;
    Quillmere::Voranth2::Scenes::Battle::BattleAlias::exits().PlayStory(1012, [&] { ++goneOn; });
    ASSERT_TRUE(PumpUntil([&] { return goneOn > 0; }));
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(goneOn, 1);
}

TEST_F(StartupFlowTest, AReturnToTheTitleDuringASummonLeavesTheMusicAtItsSavedVolume) {
    SavedAccountToHome();
    auto bgm = Quillmere::Core::Sound::SoundManager::Instance()->bgmPlayer();
    ASSERT_TRUE(bgm);
    bgm->setVolumeFactor(0.5f);  // as a draw does until its summary closes
    AppMain::ReturnToTitle();
    EXPECT_FLOAT_EQ(bgm->volumeFactor(), 1.0f);
    ASSERT_TRUE(WaitScene("Title"));
}

TEST_F(StartupFlowTest, MaintenanceMidChainShowsTheMessageAndReturnsToTheTitle) {
    Game({{"scenario", {{"playerCreated", true}}}});
    Envelope({{"path", "/api/players/login.json"}, {"status", 102}, {"message", "ただいまメンテナンス中です"}});
    Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    ASSERT_TRUE(PumpUntil([&] {
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), "ただいまメンテナンス中です") != texts.end();
    }));
    // The window takes its answer over the sign-in's loading screen, and the title that it
    // leads to has no loading screen over it.
    TapWhenReady("CloseButton");
    ASSERT_TRUE(PumpUntil([&] {
        auto start = Platform::SceneManager::Instance().Find("StartButton");
        return Scene() == "Title" && start && Reachable("StartButton");
    }, std::chrono::seconds(20)));
    EXPECT_FALSE(Quillmere::Voranth2::Scenes::CanvasManager::Instance()->loadingScene()->object()->activeInHierarchy());
    EXPECT_EQ(Count("/api/homes/enter.json"), 0);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Scene(), "Title");
}

TEST_F(StartupFlowTest, MasterDataThatCannotBeBuiltEndsTheSignInWithTheBadDataWindow) {
    Game({{"scenario", {{"playerCreated", true}}}});
    // JSON, but not master data.
    Envelope({{"path", "/api/games/masters.json"}, {"body", {{"unit_masters", 5}}}});
    Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
    AppMain::TutorialVO().UpdateTutorial(-1);
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    ASSERT_TRUE(PumpUntil([&] {
        auto texts = WindowTexts();
        return std::find(texts.begin(), texts.end(), "受信データが正しくありません。") != texts.end();
    }));
    // The sign-in has ended: the title is there again behind the window.
    auto loading = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->loadingScene();
    ASSERT_TRUE(PumpUntil([&] { return !loading->object()->activeInHierarchy(); }));
    TapWhenReady("CloseButton");
    auto start = Platform::SceneManager::Instance().Find("StartButton")->GetComponent<Platform::Button>();
    ASSERT_TRUE(PumpUntil([&] { return start->interactable && Reachable("StartButton"); }));
    EXPECT_EQ(Count("/api/players/login.json"), 0);
    EXPECT_EQ(Scene(), "Title");
}

}  // namespace
