// Every reply the start-up waits on, failing once in each way, against the stand-in server:
// the road leads on to a usable screen and a second try gets through.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "field/TutorialFieldSceneController.h"
#include "home/CanvasManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "root/StartupFlowFixture.h"
#include "scenes/FailingReplies.h"

namespace {

using Quillmere::Voranth2::AppMain;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;
using namespace std::chrono_literals;

// A path and which of its requests fails (the ones before it pass).
struct Call {
    const char* name;
    const char* path;
    int skip = 0;
};

using Row = std::tuple<Call, FailingReplies::Failure>;

std::string RowName(const testing::TestParamInfo<Row>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

class StartupFailureFixture : public ShellTest::StartupFlowFixture {
protected:
    // Every content fixture (models, field maps, effects) packaged with the install, so the
    // tutorial field loads.
    void PackageContent() {
        std::ifstream in(std::filesystem::path(VORANTH2_SOURCE_DIR) / "content/settings/default/catalog.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto catalog = boost::json::parse(text.str());
        for (const auto& entry : catalog.at("assets").as_array())
            Package(std::string(entry.at("address").as_string()), std::string(entry.at("file").as_string()));
    }
    void FailOnce(const Call& call, const FailingReplies::Failure& failure) {
        auto scripted = failure.envelope;
        scripted["path"] = call.path;
        scripted["times"] = 1;
        scripted["unchanged"] = true;
        if (call.skip > 0) scripted["skip"] = call.skip;
        Envelope(scripted);
    }
    static bool LoadingShown() {
        auto canvas = Quillmere::Voranth2::Scenes::CanvasManager::Instance();
        return canvas && canvas->loadingScene() && canvas->loadingScene()->object()->activeInHierarchy();
    }
    // The title as a player can use it: its start button takes a tap and nothing covers it.
    bool TitleUsable() {
        if (Scene() != "Title" || LoadingShown() || !FailingReplies::OpenWindows().empty()) return false;
        auto start = Reachable("StartButton");
        auto button = start ? start->GetComponent<Platform::Button>() : nullptr;
        return button && button->interactable;
    }
    // Answers each window as it comes, until none has come for a while.
    static void AnswerWindows() {
        for (int i = 0; i < 6; ++i) {
            if (!PumpUntil([] { return !FailingReplies::OpenWindows().empty(); }, 1500ms)) return;
            if (!FailingReplies::AnswerWindow()) return;
        }
    }
    // Plays the first start as a player would, answering whatever the screen offers, until
    // the tutorial field. False when the road stops: nothing to tap for a while.
    bool PlayToTheTutorialField() {
        auto idleSince = std::chrono::steady_clock::now();
        const auto deadline = idleSince + 120s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (InTutorialField()) return true;
            if (TapWhatIsOffered())
                idleSince = std::chrono::steady_clock::now();
            else if (std::chrono::steady_clock::now() - idleSince > 25s)
                return false;
            PumpFor(60ms);
        }
        return false;
    }
    int startsTapped = 0;

    // The field's map scene is the active one once it has loaded.
    static bool InTutorialField() {
        using Quillmere::Voranth2::Scenes::TutorialFieldSceneController;
        return Scene() == "TutorialField" ||
               std::dynamic_pointer_cast<TutorialFieldSceneController>(TutorialFieldSceneController::Instance());
    }

    bool TapWhatIsOffered() {
        // The topmost window is answered first: the skip question's "no" goes on to the
        // tutorial field; "CloseButton" answers the sender's and the screens' windows,
        // "DecideButton" the terms.
        if (auto windows = FailingReplies::OpenWindows(); !windows.empty()) {
            auto top = windows.back();
            if (top->mode != Quillmere::Voranth2::Scenes::Shared::Window::WindowBase::Mode::Opened) return false;
            for (const char* name : {"NoButton", "CloseButton", "DecideButton"})
                if (auto b = SceneObjectExtensions::FindDeep(top->object(), name, true); b && b->activeInHierarchy())
                    return Platform::Tap(b) == Platform::PointerResult::Delivered;
            return false;
        }
        // The name entry takes its name by an edit, which shows its decide button; a refused
        // creation leaves the entry open without it, and the player edits the name again.
        auto decide = Reachable("DecideButton");
        if (auto field = Reachable("NameInputField")) {
            auto input = field->GetComponent<Platform::InputField>();
            if (input->text().empty() || !decide) {
                input->EnterText("テスター");
                return true;
            }
        }
        if (decide) return Platform::Tap(decide) == Platform::PointerResult::Delivered;
        if (auto line = Reachable("StoryPlayer(WaitInput)")) return Platform::Tap(line) == Platform::PointerResult::Delivered;
        if (TitleUsable()) {
            ++startsTapped;
            return Platform::Tap(Reachable("StartButton")) == Platform::PointerResult::Delivered;
        }
        return false;
    }
};

// --- a saved account's sign-in ------------------------------------------------------

class SignInFailureTest : public StartupFailureFixture, public testing::WithParamInterface<Row> {};

// Whatever step of the sign-in fails, its window's answer leaves the title usable and the next
// tap signs in.
TEST_P(SignInFailureTest, TheTitleTakesTheNextTapAndSignsIn) {
    Game({{"scenario", {{"playerCreated", true}}}});
    Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
    AppMain::TutorialVO().UpdateTutorial(-1);
    FailOnce(std::get<0>(GetParam()), std::get<1>(GetParam()));
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    // A reply read as empty may go through: then the home is there at once.
    ASSERT_TRUE(PumpUntil([&] { return Scene() == "Home" || !FailingReplies::OpenWindows().empty(); }, 20s));
    if (Scene() != "Home") {
        AnswerWindows();
        ASSERT_TRUE(PumpUntil([&] { return TitleUsable(); }, 20s))
            << "scene " << Scene() << ", loading " << LoadingShown() << ", windows "
            << FailingReplies::OpenWindows().size();
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        TapWhenReady("StartButton");
    }
    ASSERT_TRUE(WaitScene("Home"));
    EXPECT_EQ(Count("/api/homes/enter.json"), 1);
}

const Call kSignInCalls[] = {
    {"AccessPoint", "/access_points"},
    {"UserLogin", "/api/users/login"},
    {"ServerConfig", "/api/games/server_config.json"},
    {"CheckPlayerCreated", "/api/player_creations/check_player_created.json"},
    {"Masters", "/api/games/masters.json"},
    {"PlayerLogin", "/api/players/login.json"},
    {"Parties", "/api/parties.json"},
    {"Units", "/api/units.json"},
    {"Inventories", "/api/inventories.json"},
    {"WorldMaps", "/api/world_maps.json"},
    {"Quests", "/api/quests.json"},
    {"Missions", "/api/missions.json"},
    {"Guilds", "/api/guilds.json"},
    {"NoticeIcons", "/api/notice_icons.json"},
    {"LoginBonuses", "/api/login_bonuses.json"},
    {"FayeEndpoint", "/api/faye_endpoint.json"},
    {"Chats", "/api/chats.json"},
};

INSTANTIATE_TEST_SUITE_P(Steps, SignInFailureTest,
                         testing::Combine(testing::ValuesIn(kSignInCalls), testing::ValuesIn(FailingReplies::All())),
                         RowName);

// --- the first start ------------------------------------------------------------------

class FirstStartFailureTest : public StartupFailureFixture, public testing::WithParamInterface<Row> {};

// A failing reply of the prologue or of the new player's sign-in leads on: the prologue goes
// back to the title, whose start resumes the creation, and the first start ends in the
// tutorial field.
TEST_P(FirstStartFailureTest, TheFirstStartStillReachesTheTutorialField) {
    PackageContent();
    FailOnce(std::get<0>(GetParam()), std::get<1>(GetParam()));
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    ASSERT_TRUE(PlayToTheTutorialField()) << "stopped in " << Scene() << " after " << startsTapped << " starts";
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID, "123456789");
}

const Call kFirstStartCalls[] = {
    // The prologue's own.
    {"UserLogin", "/api/users/login"},
    {"ServerConfig", "/api/games/server_config.json"},
    {"GameStartStory", "/api/stories/game_start_story.json"},
    {"PlayerCreation", "/api/player_creations.json"},
    {"PrologueStory", "/api/stories/prologue_story.json"},
    {"CreationCheck", "/api/player_creations/check_player_created.json"},
    // The new player's sign-in after the creation (its steps are the saved account's).
    {"SignInServerConfig", "/api/games/server_config.json", 1},
    {"SignInPlayerLogin", "/api/players/login.json"},
    {"SignInChats", "/api/chats.json"},
};

INSTANTIATE_TEST_SUITE_P(Calls, FirstStartFailureTest,
                         testing::Combine(testing::ValuesIn(kFirstStartCalls),
                                          testing::ValuesIn(FailingReplies::All())),
                         RowName);

// The tutorial field's first story lost on the way: the sender's window, then the title with
// nothing of the field over it; the field asks nothing again.
TEST_F(StartupFailureFixture, ALostTutorialStoryEndsAtTheTitleAlone) {
    PackageContent();
    server->SetReply({"GET", "/api/stories/1003.json", 200, {}, "", 0, true});
    // The client's own tries: below the sender a read may go again on a fresh connection
    // when a reused one dies, so the stand-in's count says less.
    int asked = 0;
    Quillmere::Voranth2::AppLoader::Instance().SetSendObserver(
        [&asked](const std::string&, const std::string& address, const std::string&) {
            if (address.find("/api/stories/1003.json") != std::string::npos) ++asked;
        });
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    ASSERT_TRUE(PlayToTheTutorialField()) << "stopped in " << Scene();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return TitleUsable(); }, 20s))
        << "scene " << Scene() << ", loading " << LoadingShown() << ", windows "
        << FailingReplies::OpenWindows().size();
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    PumpFor(500ms);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(FailingReplies::OpenWindows().empty());
    EXPECT_EQ(Scene(), "Title");
}

}  // namespace
