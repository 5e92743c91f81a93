// A field visit from end to end: the executable's own start-up signs a saved account in to
// the home against the stand-in server and its Bayeux endpoint, then the player goes to the
// town over the stand-in's HTTP paths and field socket, meets other players there, and
// leaves for a quest field.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/assets/AssetAddressPaths.h"
#include "field/InputController.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "field/scene/FieldSceneController.h"
#include "model/field/FieldVO.h"
#include "model/field/QuestVO.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "root/AppMain.h"
#include "root/StartupFlowFixture.h"
#include "home/CanvasManager.h"
#include "scenes/CanvasOverlay.h"
#include "support/PumpUntil.h"
#include "windows/core/WindowBase.h"

using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::FieldPlayer;
using Quillmere::Voranth2::FieldPlayers;
using Quillmere::Voranth2::Scenes::Field::FieldSceneController;
using Quillmere::Voranth2::Scenes::Field::InputController;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
using State = FieldSceneController::State;
using namespace VoranthTest;

namespace {

constexpr int kOwnId = 7;

class FieldEndToEndTest : public ShellTest::StartupFlowFixture {
protected:
    void SetUp() override {
        FieldSceneController::ResetStatics();
        StartupFlowFixture::SetUp();
        PackageContent();
        hook = Platform::Log::OnMessageReceivedThreaded([this](const std::string& text, const std::string&,
                                                               Platform::LogType) {
            static const std::string send = "[WebSocketProxy] Send:";
            if (text.rfind(send, 0) == 0) {
                boost::system::error_code ec;
                auto value = boost::json::parse(text.substr(send.size()), ec);
                const auto* command = ec ? nullptr : value.if_object();
                const auto* type = command ? command->if_contains("command_type") : nullptr;
                if (!type || *type != "move") return;
                std::lock_guard lock(mutex);
                moves.push_back({*command, Platform::Loop::Instance().realtimeSinceStartup()});
                return;
            }
            if (text.rfind("Field(", 0) != 0) return;
            std::lock_guard lock(mutex);
            trace.push_back(text);
        });
    }
    void TearDown() override {
        hook.Reset();
        StartupFlowFixture::TearDown();
        FieldSceneController::ResetStatics();
    }

    // Every content fixture (models, field maps, effects) packaged with the install.
    void PackageContent() {
        std::ifstream in(SourceDir() / "content/settings/default/catalog.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto catalog = boost::json::parse(text.str());
        for (const auto& entry : catalog.at("assets").as_array())
            Package(std::string(entry.at("address").as_string()), std::string(entry.at("file").as_string()));
    }

    // No overlay or loading screen over the scene: what a player's tap needs.
    static bool Settled() {
        auto canvas = Quillmere::Voranth2::Scenes::CanvasManager::Instance();
        if (!canvas) return false;
        for (std::shared_ptr<Quillmere::Voranth2::CanvasOverlay> o :
             {std::static_pointer_cast<Quillmere::Voranth2::CanvasOverlay>(canvas->httpConnectionModal()),
              std::static_pointer_cast<Quillmere::Voranth2::CanvasOverlay>(canvas->loadingScene())})
            if (o && o->object()->activeSelf() && !o->isHiding()) return false;
        return true;
    }
    // Title and text of each open window.
    static std::vector<std::pair<std::string, std::string>> WindowTitlesAndTexts() {
        std::vector<std::pair<std::string, std::string>> texts;
        auto text = [](const std::shared_ptr<Platform::SceneObject>& window, const char* child) {
            auto o = window->FindChild(child);
            auto t = o ? o->GetComponent<Platform::Text>() : nullptr;
            return t ? t->text : std::string();
        };
        for (const auto& w : Platform::SceneManager::Instance().FindObjectsOfType<WindowBase>())
            if (w->mode == WindowBase::Mode::Opened || w->mode == WindowBase::Mode::Opening)
                texts.emplace_back(text(w->object(), "TitleText"), text(w->object(), "MainText"));
        return texts;
    }
    // What the own client sent on the field socket, as the stand-in recorded it.
    std::vector<boost::json::object> Commands(const std::string& type = {}) {
        std::vector<boost::json::object> found;
        const auto all = server->Control("GET", type.empty() ? "field/commands" : "field/commands?type=" + type);
        for (const auto& c : all.as_array()) found.push_back(c.as_object());
        return found;
    }
    std::vector<std::string> CommandTypes() {
        std::vector<std::string> types;
        for (const auto& c : Commands()) types.emplace_back(c.at("command_type").as_string());
        return types;
    }
    static boost::json::object Row(int id, double x, double z) {
        return {{"id", id},       {"name", "P" + std::to_string(id)}, {"rank", 1}, {"asset_name", "pc_1010"},
                {"weapon_asset_name", "wp_1010"}, {"pos_x", x}, {"pos_y", 0}, {"pos_z", z},
                {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}};
    }
    // A "sync" of these rows from the stand-in to the open field connection.
    void Sync(boost::json::array rows) {
        const auto sent = server->Control(
            "POST", "field/sync", boost::json::serialize(boost::json::object{{"players", std::move(rows)}}));
        ASSERT_EQ(sent.at("sent").to_number<int>(), 1) << "one field connection is open";
    }
    static std::shared_ptr<FieldSceneController> Field() { return FieldSceneController::Instance(); }
    static bool InState(State s) {
        auto field = Field();
        return field && field->CurrentState() == s;
    }
    std::vector<std::string> Trace() {
        std::lock_guard lock(mutex);
        return trace;
    }
    void ClearTrace() {
        std::lock_guard lock(mutex);
        trace.clear();
    }

    // Holds the field's stick deflected by `value` (each axis -1 to 1) for `frames` frames.
    static void HoldStick(glm::vec2 value, int frames) {
        auto input = InputController::Instance();
        ASSERT_TRUE(input && input->joystick.get());
        auto stick = input->joystick.get();
        const glm::vec2 at = stick->centre + value * stick->radius;
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{2, stick->centre, Platform::TouchPhase::Began}});
        loop.Step(1);
        for (int i = 0; i < frames; ++i) {
            Platform::Input::SetTouches({{2, at, Platform::TouchPhase::Moved}});
            loop.Step(1);
        }
        Platform::Input::SetTouches({{2, at, Platform::TouchPhase::Ended}});
        loop.Step(1);
        Platform::Input::SetTouches({});
    }
    struct Sent {
        boost::json::object command;
        double at;  // the client's real time when it went
    };
    std::vector<Sent> Moves() {
        std::lock_guard lock(mutex);
        return moves;
    }

    Platform::HookHandle hook;
    std::mutex mutex;
    std::vector<std::string> trace;
    std::vector<Sent> moves;
};

TEST_F(FieldEndToEndTest, FromTheHomeToTheTownItsPlayersAndOnToAQuestField) {
    SavedAccountToHome();
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }, std::chrono::seconds(20)));

    // From the home to the town, as the menus ask: "はい" on the question, then the join and
    // the socket's "join" and "sync_start", each answered.
    FieldSceneController::OpenConfirmGoTownField(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !WindowTitlesAndTexts().empty(); }));
    // The stand-in's player has a board mission under way, which the move would reset.
    EXPECT_EQ(WindowTitlesAndTexts(), (std::vector<std::pair<std::string, std::string>>{
                                 {"確認", "街へ戻りますか？\n\n<color=red>*受注中の瓦版依頼はリセットされます</color>"}}));
    TapWhenReady("YesButton");
    ASSERT_TRUE(PumpUntil([&] { return InState(State::AfterEnterFieldStory); }, std::chrono::seconds(20)))
        << ::testing::PrintToString(Trace());
    EXPECT_EQ(Count("/api/fields/join_town.json"), 1);
    ASSERT_TRUE(AppMain::CurrentFieldVO());
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsTown());
    EXPECT_EQ(AppMain::CurrentFieldVO()->id, 30);
    ASSERT_TRUE(PumpUntil([&] {
        auto t = CommandTypes();
        return std::count(t.begin(), t.end(), "join") == 1 && std::count(t.begin(), t.end(), "sync_start") == 1;
    }));
    const auto join = Commands("join").front();
    EXPECT_EQ(join.at("player_id").to_number<int>(), kOwnId);
    EXPECT_EQ(join.at("field_id").to_number<int>(), 30);
    EXPECT_EQ(join.at("connection").at("field_id").to_number<int>(), 30);
    // The town's own map, with its footprint template and field camera.
    auto town = Field();
    ASSERT_TRUE(town->FootprintPlaneTemplate);
    EXPECT_EQ(town->FootprintPlaneTemplate->name(), "FootPrintPlane");
    ASSERT_TRUE(town->FieldCamera);
    EXPECT_EQ(Scene(), Quillmere::Core::AssetAddressPaths::GetFieldSceneAssetAddress("bg_02002_d"));

    // The own row and two others: three avatars and a playable town.
    // The field can be ready before the sync has come back over the socket and the other
    // avatars have loaded: wait for all of it.
    Sync({Row(kOwnId, 0, 0), Row(8, 2, 2), Row(9, -3, 1)});
    ASSERT_TRUE(PumpUntil([&] {
        if (!FieldSceneController::IsReady() || FieldPlayers::List().size() != 3) return false;
        for (int id : {8, 9}) {
            auto other = FieldPlayers::FindById(id);
            if (!other || other->CurrentState() != FieldPlayer::State::Ready) return false;
        }
        return true;
    }, std::chrono::seconds(20)))
        << ::testing::PrintToString(Trace()) << " avatars " << FieldPlayers::List().size() << " me "
        << (FieldPlayers::GetMyFieldPlayer() ? static_cast<int>(FieldPlayers::GetMyFieldPlayer()->CurrentState()) : -1);
    EXPECT_EQ(town->object()->name(), "Field(Ready)");
    ASSERT_EQ(FieldPlayers::List().size(), 3u);
    ASSERT_TRUE(FieldPlayers::GetMyFieldPlayer());
    for (int id : {8, 9}) {
        auto other = FieldPlayers::FindById(id);
        ASSERT_TRUE(other) << id;
        EXPECT_EQ(other->CurrentState(), FieldPlayer::State::Ready) << id;
    }
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "Field(TownStart)", "Field(FieldInitialize)", "Field(LoadAddressedAsset)",
                           "Field(CreateFieldObject)", "Field(SetupUI)", "Field(BeforeEnterFieldStory)",
                           "Field(AfterEnterFieldStory)", "Field(BeforeReadyStory)", "Field(LoginMenu)",
                           "Field(Ready)"}));

    // A stick walk: "move" goes out while walking, never twice within half a second, and the
    // stand-in hears each one where the avatar was.
    auto me = FieldPlayers::GetMyFieldPlayer();
    const glm::vec3 from = me->GetPosition();
    const size_t before = Moves().size();
    HoldStick({0, 1}, 150);
    auto walked = Moves();
    ASSERT_GE(walked.size() - before, 4u);
    for (size_t i = before + 1; i < walked.size(); ++i)
        EXPECT_GE(walked[i].at - walked[i - 1].at, FieldPlayer::SendMoveInterval - 1e-6) << i;
    EXPECT_GT(glm::distance(me->GetPosition(), from), 5.0f) << "two and a half seconds of walking";
    ASSERT_TRUE(PumpUntil([&] { return Commands("move").size() == walked.size(); }));
    const auto heard = Commands("move");
    for (size_t i = before; i < walked.size(); ++i) {
        for (const char* key : {"pos_x", "pos_z", "direction"})
            EXPECT_DOUBLE_EQ(heard[i].at(key).to_number<double>(), walked[i].command.at(key).to_number<double>()) << key;
        EXPECT_EQ(heard[i].at("player_id").to_number<int>(), kOwnId);
        EXPECT_EQ(heard[i].at("field_id").to_number<int>(), 30);
    }
    const auto& last = heard.back();
    EXPECT_LT(glm::distance(glm::vec2(last.at("pos_x").to_number<float>(), last.at("pos_z").to_number<float>()),
                            glm::vec2(me->GetPosition().x, me->GetPosition().z)),
              2.0f)
        << "the last one tells where the walk ended";

    // A sync without player 9 takes its avatar off the field.
    auto leaving = FieldPlayers::FindById(9);
    Sync({Row(kOwnId, 0, 0), Row(8, 2, 2)});
    ASSERT_TRUE(PumpUntil([&] { return FieldPlayers::FindById(9) == nullptr; }));
    EXPECT_EQ(FieldPlayers::List().size(), 2u);
    EXPECT_EQ(leaving->CurrentState(), FieldPlayer::State::Leave);
    ASSERT_TRUE(PumpUntil([&] { return leaving->destroyed(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(FieldPlayers::FindById(8));

    // On to a quest field: the own avatar leaves, the leave goes out, the stand-in's "leaved"
    // ends the town and the quest field's start joins the next field.
    ClearTrace();
    auto quest = Quillmere::Voranth2::VO::QuestVOs::FindByQuestCode(2);
    ASSERT_TRUE(quest);
    FieldSceneController::GoQuestField(quest);
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/fields/leave.json") == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(Count("/api/quests/2/start_field.json"), 0) << "the quest field waits for the town to end";
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/quests/2/start_field.json") == 1; }, std::chrono::seconds(20)));
    {
        const auto t = Trace();
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 3),
                  (std::vector<std::string>{"Field(Leave)", "Field(Finish)", "Field(QuestStart)"}));
    }
    const auto paths = Paths();
    const auto leave = std::find(paths.begin(), paths.end(), "/api/fields/leave.json");
    const auto start = std::find(paths.begin(), paths.end(), "/api/quests/2/start_field.json");
    EXPECT_LT(leave, start);
    ASSERT_TRUE(PumpUntil([&] { return InState(State::AfterEnterFieldStory); }, std::chrono::seconds(20)));
    EXPECT_NE(Field(), town);
    ASSERT_TRUE(AppMain::CurrentFieldVO());
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsField());
    EXPECT_EQ(AppMain::CurrentFieldVO()->id, 31);
    EXPECT_EQ(Scene(), Quillmere::Core::AssetAddressPaths::GetFieldSceneAssetAddress("bg_01003_n"));
    ASSERT_TRUE(PumpUntil([&] {
        auto t = CommandTypes();
        return std::count(t.begin(), t.end(), "join") == 2 && std::count(t.begin(), t.end(), "sync_start") == 2;
    }));
    EXPECT_EQ(Commands("join").back().at("field_id").to_number<int>(), 31);
    Sync({Row(kOwnId, 0, 0)});
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }, std::chrono::seconds(20)));
    EXPECT_EQ(FieldPlayers::List().size(), 1u);
}

}  // namespace
