#include "field/scene/FieldSceneController.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <mutex>

#include "core/CoreEnvironment.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/EventSystem.h"
#include "windows/core/WindowBase.h"
#include "windows/core/WindowManager.h"
#include "core/sound/SoundManager.h"
#include "field/InputController.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "model/ModelEnvironment.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterVO.h"
#include "net/proxies/CurrentData.h"
#include "net/support/ProxyFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/app/AppMain.h"
#include "shell/app/Startup.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2;
using Avatar = Quillmere::Voranth2::FieldPlayer;
using Quillmere::Voranth2::Scenes::Field::FieldSceneController;
using Quillmere::Voranth2::Scenes::Field::InputController;
using State = FieldSceneController::State;

namespace {

// A field scene on the executable's own services against the stand-in, with the town's and
// the quest field's maps as scenes, the field input, and the avatars from the stand-in's "sync".
class FieldSceneControllerTest : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        Startup::Start();
        VO::QuestVOs::Update(scenario.at("quests"));
        loader().client_id = "c1";
        for (const char* asset : {"bg_02002_d", "bg_01003_n"}) {
            Platform::SceneManager::Instance().Register(
                Quillmere::Core::AssetAddressPaths::GetFieldSceneAssetAddress(asset), [](Platform::Scene&) {
                    Platform::SceneObject::Create("FootPrintPlane");
                    Platform::SceneObject::Create("FieldCamera")->setTag("FieldCamera");
                });
        }
        input = Platform::SceneObject::Create("InputController")->AddComponent<InputController>();
        hook = Platform::Log::OnMessageReceivedThreaded(
            [this](const std::string& text, const std::string&, Platform::LogType) {
                std::lock_guard lock(mutex);
                if (text.rfind("Field(", 0) == 0) trace.push_back(text);
            });
    }
    void TearDown() override {
        hook.Reset();
        if (auto field = FieldSceneController::Instance()) Platform::DestroyImmediate(field->object());
        FieldSceneController::ResetStatics();
        AppMain::FieldWSProxy().Finish();
        AppMain::ResetStatics();
        NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        ModelEnvironment::Reset();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
        ProxyTest::TearDown();
    }

    std::shared_ptr<FieldSceneController> Start(State state, int quest_id = 0) {
        FieldSceneController::_initState() = state;
        FieldSceneController::_quest_id() = quest_id;
        return Platform::SceneObject::Create("Field")->AddComponent<FieldSceneController>();
    }
    static boost::json::object Row(int id, double x, double z, int battle_id = 0) {
        return {{"id", id},       {"name", "P" + std::to_string(id)}, {"rank", 1}, {"asset_name", "pc_1010"},
                {"weapon_asset_name", "wp_1010"}, {"pos_x", x}, {"pos_y", 0}, {"pos_z", z},
                {"direction", 0}, {"battle_id", battle_id}, {"join_condition", 1}, {"motion", 0}};
    }
    // A "sync" from the stand-in with these rows, once the field socket has joined.
    void Sync(boost::json::array rows) {
        ASSERT_TRUE(PumpUntil([&] {
            auto sent = FieldCommands();
            return std::find(sent.begin(), sent.end(), "join") != sent.end();
        }));
        PumpFor(std::chrono::milliseconds(20));
        FieldEvent("sync", {{"players", std::move(rows)}});
    }
    // A field in Ready with its own avatar ready.
    std::shared_ptr<FieldSceneController> ReadyField(State state, int quest_id = 0, boost::json::array others = {}) {
        auto field = Start(state, quest_id);
        EXPECT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        boost::json::array rows{Row(7, 0, 0)};
        for (auto& r : others) rows.push_back(r);
        Sync(rows);
        EXPECT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
        return field;
    }
    // One event from the stand-in's field socket to every open connection.
    void FieldEvent(const char* type, boost::json::object info) {
        boost::json::object message{{"data", {{"info_type", type}, {"info", std::move(info)}}}, {"time", 1}};
        server->Control("POST", "sockets/send",
                        boost::json::serialize(boost::json::object{{"path", "/field"},
                                                                   {"messages", boost::json::array{message}}}));
    }
    static std::vector<std::shared_ptr<Scenes::Shared::Window::WindowBase>> Windows() {
        std::vector<std::shared_ptr<Scenes::Shared::Window::WindowBase>> found;
        if (auto m = Scenes::Shared::Window::WindowManager::instance())
            for (const auto& child : m->object()->children())
                if (auto w = child->GetComponent<Scenes::Shared::Window::WindowBase>()) found.push_back(w);
        return found;
    }
    std::vector<std::string> FieldCommands() {
        std::vector<std::string> types;
        for (const auto& r : server->Requests())
            if (r.kind == "message" && r.path == "/field")
                types.push_back(std::string(boost::json::parse(r.body).at("command_type").as_string()));
        return types;
    }
    std::vector<std::string> Trace() {
        std::lock_guard lock(mutex);
        return trace;
    }

    std::shared_ptr<InputController> input;
    Platform::HookHandle hook;
    std::mutex mutex;
    std::vector<std::string> trace;
};

TEST_F(FieldSceneControllerTest, ATownVisitRunsFromTheJoinToReadyAndAcceptsAvatarsFromAfterTheEnterStory) {
    auto field = Start(State::TownStart);
    ASSERT_EQ(FieldSceneController::Instance(), field);
    std::vector<std::pair<State, bool>> entries;
    ASSERT_TRUE(PumpUntil([&] {
        const auto s = field->CurrentState();
        if (entries.empty() || entries.back().first != s)
            entries.emplace_back(s, FieldSceneController::CanFieldPlayersUpdateEntry());
        return s == State::AfterEnterFieldStory;
    }));
    for (const auto& [state, can] : entries)
        EXPECT_EQ(can, static_cast<int>(state) > 10) << FieldSceneController::StateName(state);
    EXPECT_TRUE(FieldSceneController::CanFieldPlayersUpdateEntry());
    EXPECT_EQ(RequestsTo("/api/fields/join_town.json").size(), 1u);
    ASSERT_NE(AppMain::CurrentFieldVO(), nullptr);
    EXPECT_EQ(AppMain::CurrentFieldVO()->id, 30);
    ASSERT_NE(field->FootprintPlaneTemplate, nullptr);
    EXPECT_EQ(field->FootprintPlaneTemplate->name(), "FootPrintPlane");
    ASSERT_NE(field->FieldCamera, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        auto c = FieldCommands();
        return std::find(c.begin(), c.end(), "sync_start") != c.end();
    }));

    // Nothing moves on until the own avatar is ready.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(field->CurrentState(), State::AfterEnterFieldStory);
    int entered = 0;
    auto sub = FieldSceneController::OnEnterFieldAsObservable().Subscribe([&](const auto&) { ++entered; });
    Sync({Row(7, 0, 0)});
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
    EXPECT_EQ(field->object()->name(), "Field(Ready)");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "Field(TownStart)", "Field(FieldInitialize)", "Field(LoadAddressedAsset)",
                           "Field(CreateFieldObject)", "Field(SetupUI)", "Field(BeforeEnterFieldStory)",
                           "Field(AfterEnterFieldStory)", "Field(BeforeReadyStory)", "Field(LoginMenu)",
                           "Field(Ready)"}));
}

TEST_F(FieldSceneControllerTest, ALeavedFieldFinishesOnceAndNeverStartsTheQuestAchieveInThatFrame) {
    // The current quest may be achieved: a "leaved" in the same frame still wins alone.
    auto quest = VO::QuestVOs::List().front();
    quest->can_achieve = true;
    quest->achieved_flg = false;
    VO::PlayerState::MyPlayer()->current_quest_code = quest->quest_code;
    VO::PlayerState::MyPlayer()->auto_battle_flg = true;  // keeps Ready from achieving before the leave
    auto field = ReadyField(State::TownStart);
    int leaves = 0, exits = 0;
    field->afterLeavedCallback = [&] { ++leaves; };
    auto sub = FieldSceneController::OnExitFieldAsObservable().Subscribe([&](const auto&) { ++exits; });
    VO::PlayerState::MyPlayer()->auto_battle_flg = false;
    field->Leaved = true;
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(exits, 1);
    auto t = Trace();
    EXPECT_EQ(std::count(t.begin(), t.end(), "Field(QuestAchieve)"), 0);
    EXPECT_EQ(t.back(), "Field(Finish)");
    EXPECT_TRUE(input->IsLocked());
    EXPECT_FALSE(FieldSceneController::TransitionToBattle());
}

TEST_F(FieldSceneControllerTest, AMapThatCannotLoadEndsInErrorThenFinish) {
    Platform::SceneManager::Reset();
    int leaves = 0;
    auto field = Start(State::TownStart);
    field->afterLeavedCallback = [&] { ++leaves; };
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
    auto t = Trace();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2], "Field(Error)");
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(FieldSceneController::CanFieldPlayersUpdateEntry());
}

TEST_F(FieldSceneControllerTest, AnEncounterInReadyLocksTheInputAndHandsOverToTheBattle) {
    auto field = ReadyField(State::QuestStart, 1);
    auto encount = std::make_shared<VO::FieldEncountMasterVO>();
    encount->code = 501;
    field->ChangeStateEncount(encount);
    EXPECT_EQ(input->locks(), 1);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Encount; }));
    auto sent = RequestsTo("/api/battles/field_encount.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::parse(sent[0].body).at("field_encount_code"), 501);
    ASSERT_NE(AppMain::CurrentBattleVO(), nullptr);
    EXPECT_TRUE(FieldSceneController::TransitionToBattle());
    // The encounter's own lock is given back; the battle's hand-over keeps its own.
    EXPECT_EQ(input->locks(), 1);
}

TEST_F(FieldSceneControllerTest, AFailedEncounterGivesBackItsLockAndTheAvatarWalksAgain) {
    auto field = ReadyField(State::QuestStart, 1);
    Envelope({{"path", "/api/battles/field_encount.json"}, {"status", 1}, {"message", "失敗"}});
    auto avatar = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(avatar->ChangeStateEncount());  // the avatar stops for the encounter
    auto encount = std::make_shared<VO::FieldEncountMasterVO>();
    encount->code = 501;
    field->ChangeStateEncount(encount);
    ASSERT_TRUE(PumpUntil([&] { return !Windows().empty(); }));
    Platform::Loop::Instance().Advance(0.2);
    EXPECT_TRUE(input->IsLocked());
    auto window = Windows().front();
    auto button = SceneObjectExtensions::FindDeep(window->object(), "CloseButton", true);
    if (!button) button = SceneObjectExtensions::FindDeep(window->object(), "YesButton", true);
    ASSERT_NE(button, nullptr);
    Platform::Tap(button);
    ASSERT_TRUE(PumpUntil([&] { return !input->IsLocked(); }));
    EXPECT_EQ(field->CurrentState(), State::Ready);
    EXPECT_TRUE(avatar->IsReady());
}

TEST_F(FieldSceneControllerTest, EncountersAndJoinsOutsideReadySendNothing) {
    auto field = Start(State::QuestStart, 1);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    auto encount = std::make_shared<VO::FieldEncountMasterVO>();
    encount->code = 501;
    field->ChangeStateEncount(encount);
    Sync({Row(7, 0, 0), Row(8, 2, 0, 42), Row(9, 3, 0)});
    ASSERT_TRUE(PumpUntil([&] {
        auto t = FieldPlayers::FindById(8);
        return t && t->CurrentState() == Avatar::State::Battle;
    }));
    auto target = FieldPlayers::FindById(8);
    auto idle = FieldPlayers::FindById(9);
    auto avatar = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(idle, nullptr);
    ASSERT_FALSE(FieldSceneController::IsReady());
    EXPECT_FALSE(field->JoinBattle(target, avatar));
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
    // A chased player without an avatar, or one not in a battle, cannot be joined.
    EXPECT_FALSE(field->JoinBattle(nullptr, avatar));
    EXPECT_FALSE(field->JoinBattle(idle, avatar));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(RequestsTo("/api/battles/field_encount.json").empty());
    EXPECT_TRUE(RequestsTo("/api/battles/join_field_encount.json").empty());
    EXPECT_FALSE(input->IsLocked());

    EXPECT_TRUE(field->JoinBattle(target, avatar));
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Encount; }));
    auto sent = RequestsTo("/api/battles/join_field_encount.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::parse(sent[0].body).at("battle_id"), 42);
}

TEST_F(FieldSceneControllerTest, TheSocketsEventsReachTheRunningField) {
    struct Case {
        State start;
        int quest_id;
        size_t cheeredPosts;
    };
    for (const Case& c : {Case{State::TownStart, 0, 0u}, Case{State::QuestStart, 1, 1u}}) {
        SCOPED_TRACE(FieldSceneController::StateName(c.start));
        server->Control("POST", "reset");
        auto field = ReadyField(c.start, c.quest_id);
        int leaves = 0;
        field->afterLeavedCallback = [&] { ++leaves; };
        FieldEvent("cheered", {{"player_id", 9}});
        if (c.cheeredPosts) ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/cheered.json").empty(); }));
        else PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(RequestsTo("/api/field_actions/cheered.json").size(), c.cheeredPosts);
        FieldEvent("leaved", boost::json::object{});
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
        EXPECT_EQ(leaves, 1);
        Platform::DestroyImmediate(field->object());
    }
}

}  // namespace
