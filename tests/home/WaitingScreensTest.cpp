// Every home screen that waits on a request, against the stand-in: the request refused, its
// reply unreadable (not JSON, no body) and short of what the screen reads. After the sender's
// window the player can leave, nothing is left over the home, its music is back, and the same
// request answered well does what it is for.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "field/InputController.h"
#include "field/scene/FieldSceneController.h"
#include "model/field/FieldVO.h"
#include "net/proxies/CurrentData.h"
#include "home/CanvasManager.h"
#include "home/MainMenuScreenController.h"
#include "model/player/HomeBannerVOs.h"
#include "platform/ui/InputField.h"
#include "root/StartupFlowFixture.h"
#include "scenes/CanvasLayers.h"
#include "social/ChatController.h"
#include "social/chat/ChatWindow.h"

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
    // Taps from the home that send it; "Name=text" types the text into that input field.
    std::vector<std::string> open;
    std::vector<std::string> back;  // taps that leave the screen after its window
    std::string shown;              // what a good reply shows, ready for a tap
    json::object shortOfAKey;       // the reply without what the screen reads
    bool shortShowsWindow = true;   // false: read as nothing to show
    json::object resources;         // the stand-in's holdings for the row
    // Instead of `open`: how the home sends it (the login bonus at a home visit).
    std::function<void()> visit;
    // After the window, before `back`: the screen as the player can use it.
    std::function<bool()> usable;
    // Instead of `shown`: what a good reply did.
    std::function<bool()> good;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class WaitingScreensTest : public ShellTest::StartupFlowFixture, public ::testing::WithParamInterface<Row> {
public:
    static std::shared_ptr<Platform::SceneObject> Usable(const std::string& name) { return Reachable(name); }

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
    // "Name#N": the N-th shown object of that name (from 1, in scene order), as the rows of a
    // list share their template's name.
    static std::shared_ptr<Platform::SceneObject> NthShown(const std::string& base, int n) {
        std::vector<std::shared_ptr<Platform::SceneObject>> stack;
        const auto roots = Platform::SceneManager::Instance().AllRoots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            auto object = stack.back();
            stack.pop_back();
            if (!object || !object->activeInHierarchy()) continue;
            if (object->name() == base && --n == 0) return object;
            const auto children = object->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
        return nullptr;
    }
    void Act(const std::string& step) {
        const auto equals = step.find('=');
        const auto hash = step.rfind('#');
        if (equals == std::string::npos && hash != std::string::npos) {
            std::shared_ptr<Platform::SceneObject> object;
            const std::string base = step.substr(0, hash);
            const int n = std::stoi(step.substr(hash + 1));
            ASSERT_TRUE(PumpUntil([&] {
                object = NthShown(base, n);
                if (!object) return false;
                auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
                return top && (top == object || top->IsChildOf(*object));
            })) << step;
            Platform::Tap(object);
            return;
        }
        if (equals == std::string::npos) {
            return TapWhenReady(step);
        }
        std::shared_ptr<Platform::SceneObject> object;
        const std::string name = step.substr(0, equals);
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(object = Reachable(name)); })) << name;
        auto field = object->GetComponent<Platform::InputField>();
        ASSERT_TRUE(field) << name;
        field->EnterText(step.substr(equals + 1));
    }
    void Send(const Row& row) {
        if (row.visit) {
            row.visit();
            return;
        }
        for (const auto& step : row.open) {
            Act(step);
            if (HasFatalFailure()) return;
        }
    }
    // The home as the player left it: the menu takes a tap, nothing waits, the home's music.
    void ExpectTheHome() {
        EXPECT_TRUE(PumpUntil([&] { return Reachable("GachaButton") && !ConnectionOverlayUp(); }))
            << "something is left over the home";
        EXPECT_TRUE(WindowTexts().empty());
        if (auto input = Quillmere::Voranth2::Scenes::Field::InputController::Instance()) {
            EXPECT_FALSE(input->IsLocked()) << "the input is left locked";
        }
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
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PumpUntil([&] { return Count(row.path) == before + 1; })) << "not sent";
        if (!fault.text.empty()) {
            ASSERT_TRUE(PumpUntil([&] { return WindowShows(fault.text); })) << "no window";
            TapWhenReady("CloseButton");
        }
        if (row.usable) {
            EXPECT_TRUE(PumpUntil(row.usable)) << "the screen is not usable after the window";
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
    if (row.good) {
        EXPECT_TRUE(PumpUntil(row.good)) << "the good reply did not do what it is for";
    } else {
        std::shared_ptr<Platform::SceneObject> shown;
        EXPECT_TRUE(PumpUntil([&] { return static_cast<bool>(shown = Reachable(row.shown)); })) << row.shown;
    }
    EXPECT_TRUE(WindowTexts().empty());
}

// The town left for the home (as a quest reported in the town leaves it) while the home's
// enter fails: after the window the player is in the town again, joined anew, with the input
// free and no black-out or loading screen left; a good enter then reaches the home.
TEST_F(WaitingScreensTest, AHomeEnterThatFailsFromTheTownTakesThePlayerBackIntoTheTown) {
    using Quillmere::Voranth2::Scenes::Field::FieldSceneController;
    // The town's map and models, as the install packages them, and the own avatar in its sync.
    std::ifstream in(std::filesystem::path(VORANTH2_SOURCE_DIR) / "content/settings/default/catalog.json");
    std::stringstream catalogue;
    catalogue << in.rdbuf();
    const auto assets = json::parse(catalogue.str());
    for (const auto& entry : assets.at("assets").as_array())
        Package(std::string(entry.at("address").as_string()), std::string(entry.at("file").as_string()));
    json::object me{{"id", 7},         {"name", "Tester"}, {"rank", 1},      {"asset_name", "pc_1010"},
                    {"weapon_asset_name", "wp_1010"},     {"pos_x", 0},     {"pos_y", 0},
                    {"pos_z", 0},      {"direction", 0},  {"battle_id", 0}, {"join_condition", 1},
                    {"motion", 0}};
    server->Control("POST", "field", json::serialize(json::object{{"players", json::array{me}}}));
    SavedAccountToHome();
    auto inTown = [] {
        const auto& field = Quillmere::Voranth2::Proxy::CurrentData::CurrentFieldVO();
        return FieldSceneController::IsReady() && field && field->IsTown();
    };
    auto goTown = [&] {
        TapWhenReady("GoTownIcon");
        TapWhenReady("YesButton");
        ASSERT_TRUE(PumpUntil(inTown, std::chrono::seconds(20))) << "not in the town: " << [&] {
            std::string all = Scene() + " ";
            if (auto f = FieldSceneController::Instance()) all += FieldSceneController::StateName(f->CurrentState());
            for (auto& p : Paths()) all += " " + p;
            return all;
        }();
    };
    goTown();
    if (HasFatalFailure()) return;
    const char* path = "/api/homes/enter.json";
    struct Fault {
        const char* name;
        json::object scripted;
        std::string text;
    };
    const std::vector<Fault> faults = {
        {"refused", {{"status", 1}, {"message", "だめです"}}, "だめです"},
        {"not JSON", {{"raw", "<html>busy</html>"}}, kBadData},
        {"no body", {{"omitBody", true}}, kBadData},
        {"short of a key", {{"dropKeys", json::array{"player"}}}, kBadData},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        auto scripted = fault.scripted;
        scripted["path"] = path;
        scripted["times"] = 1;
        Envelope(scripted);
        const int enters = Count(path);
        const int joins = Count("/api/fields/join_town.json");
        FieldSceneController::Instance()->LeaveApi();
        ASSERT_TRUE(PumpUntil([&] { return Count(path) == enters + 1; })) << "not sent";
        ASSERT_TRUE(PumpUntil([&] { return WindowShows(fault.text); })) << "no window";
        TapWhenReady("CloseButton");
        ASSERT_TRUE(PumpUntil([&] { return Count("/api/fields/join_town.json") == joins + 1 && inTown(); },
                              std::chrono::seconds(20)))
            << "not back in the town";
        auto input = Quillmere::Voranth2::Scenes::Field::InputController::Instance();
        ASSERT_TRUE(input);
        EXPECT_TRUE(PumpUntil([&] { return !input->IsLocked(); })) << "the input is left locked";
        EXPECT_FALSE(ConnectionOverlayUp());
        auto layers = CanvasLayers::Instance();
        ASSERT_TRUE(layers);
        EXPECT_TRUE(PumpUntil([&] { return Reachable("MainMenuButton") != nullptr; })) << "the town's HUD takes no tap";
        EXPECT_TRUE(WindowTexts().empty());
        if (HasFatalFailure()) return;
    }
    const int enters = Count(path);
    FieldSceneController::Instance()->LeaveApi();
    ASSERT_TRUE(PumpUntil([&] { return Count(path) == enters + 1; }));
    EXPECT_TRUE(WaitScene("Home"));
    EXPECT_TRUE(PumpUntil([&] { return Reachable("GachaButton") != nullptr; }));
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

// The chat window over the home: shown whole (faded in, its send button reachable) or closed;
// never open and invisible over the home.
std::shared_ptr<Quillmere::Voranth2::Scenes::Chat::ChatWindow> ChatWindow() {
    auto chat = Quillmere::Voranth2::Scenes::ChatController::Instance();
    return chat ? chat->_chatWindow : nullptr;
}
bool ChatShown() {
    auto window = ChatWindow();
    return window && window->opened() && window->canvasGroup() && window->canvasGroup()->alpha >= 1.0f &&
           WaitingScreensTest::Usable("ChatSendButton");
}
std::string ChatInputText() {
    auto input = Platform::SceneManager::Instance().Find("ChatInput");
    auto field = input ? input->GetComponent<Platform::InputField>() : nullptr;
    return field ? field->text() : "(none)";
}
// The stand-in's one open world room is room 2. The chat button closes the window again.
Row ChatMessages() {
    Row row = Screen("chat messages", "/api/chats/2/messages.json", {"ChatButton"}, {"ChatButton"}, "",
                     {{"body", json::object{{"x", 1}}}});
    row.usable = ChatShown;
    row.good = ChatShown;
    return row;
}
Row ChatPersonalRooms() {
    Row row = Screen("chat personal rooms", "/api/chats/recent_personal_rooms.json", {"ChatButton", "PersonalTab"},
                     {"ChatButton"}, "", {{"body", json::object{{"x", 1}}}});
    row.usable = ChatShown;
    row.good = ChatShown;
    return row;
}
Row ChatWorldRooms() {
    Row row = Screen("chat world rooms", "/api/chats/world_rooms.json", {"ChatButton", "RoomSwitchButton"},
                     {"ChatButton"}, "ChatRoomSelectItem", {{"body", json::object{{"x", 1}}}});
    row.usable = ChatShown;
    return row;
}
// A refused post keeps the typed text in the shown window; a good one empties the input.
Row ChatText() {
    Row row = Screen("chat text", "/api/chats/2/create_text_message.json",
                     {"ChatButton", "ChatInput=こんにちは", "ChatSendButton"}, {"ChatButton"}, "", {});
    row.usable = [] { return ChatShown() && ChatInputText() == "こんにちは"; };
    row.good = [] { return ChatShown() && ChatInputText().empty(); };
    return row;
}
// The formation screen from the menu: the main party's back slot given the strip's fourth
// unit, decided. Refused, the screen stays with the window; saved, it closes after the
// parties are loaded again.
Row PartySave() {
    Row row = Screen("party save", "/api/parties/update_all.json",
                     {"PartyButton", "PartyFrameSelect4", "UnitIconButton#4", "PartyDecideButton"}, {"PartyBackButton"},
                     "", {});
    row.usable = [] { return WaitingScreensTest::Usable("PartyBackButton") != nullptr; };
    row.good = [] { return !WaitingScreensTest::Usable("PartyBackButton") && WaitingScreensTest::Usable("GachaButton"); };
    return row;
}
// The header's raid icon: the recruitments loaded, then their list window.
Row RaidList() {
    Row row = Screen("raid list", "/api/matchings.json", {"RaidIcon"}, {}, "", {{"dropKeys", json::array{"matchings"}}});
    row.good = [] { return Platform::SceneManager::Instance().Find("RaidListWindow(Clone)") != nullptr; };
    return row;
}

INSTANTIATE_TEST_SUITE_P(Home, WaitingScreensTest,
                         ::testing::Values(GachaList(), GachaDraw(), LoginBonus("/api/games/sync_server_time.json"),
                                           LoginBonus("/api/login_bonuses/receive.json", {{"body", json::object{{"x", 1}}}}), Presents(), Achievements(),
                                           Catalogs(), Guild(), ChatMessages(), ChatPersonalRooms(), ChatWorldRooms(),
                                           ChatText(), PartySave(), RaidList()),
                         [](const ::testing::TestParamInfo<Row>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
