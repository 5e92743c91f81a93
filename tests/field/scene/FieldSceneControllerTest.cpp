#include "field/scene/FieldSceneController.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <mutex>

#include "core/CoreEnvironment.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "field/InputController.h"
#include "field/players/FieldPlayer.h"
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
using Avatar = Quillmere::Voranth2::Scenes::Field::FieldPlayer;
using Quillmere::Voranth2::Scenes::Field::FieldSceneController;
using Quillmere::Voranth2::Scenes::Field::InputController;
using State = FieldSceneController::State;

namespace {

class CurrentFieldId : public NetField {
public:
    int64_t currentFieldId() override {
        auto field = Proxy::CurrentData::CurrentFieldVO();
        return field ? field->id : 0;
    }
    bool HasCurrentField() override { return FieldSceneController::Instance() != nullptr; }
    void SetLeaved() override {}
    void DebugCheered(int) override {}
    void UpdateFieldPlayers() override {}
};

// A field scene on the executable's own services against the stand-in, with the town's and
// the quest field's maps as scenes and the field input with an avatar the test makes ready.
class FieldSceneControllerTest : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        Startup::Start();
        NetEnvironment::Instance().field = std::make_shared<CurrentFieldId>();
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
        avatar = Platform::SceneObject::Create("MyPlayer")->AddComponent<Avatar>();
        input->targetFieldPlayer = avatar;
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
    std::shared_ptr<Avatar> avatar;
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
    avatar->SetReady(true);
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
    auto field = Start(State::TownStart);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    avatar->SetReady(true);
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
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

}  // namespace
