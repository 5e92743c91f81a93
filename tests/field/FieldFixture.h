#pragma once

#include "field/scene/FieldSceneController.h"
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <mutex>

#include "actors/UnitActor.h"
#include "core/CoreEnvironment.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/EventSystem.h"
#include "scenes/CanvasLayers.h"
#include "scenes/CanvasOverlay.h"
#include "windows/core/WindowBase.h"
#include "windows/core/WindowManager.h"
#include "core/sound/SoundManager.h"
#include "field/InputController.h"
#include "field/players/FieldPlayer.h"
#include "field/players/CameraControl.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayers.h"
#include "model/ModelEnvironment.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterVO.h"
#include "net/proxies/CurrentData.h"
#include "net/support/ProxyFixture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/device/Device.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/render/Camera.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "story/StoryTaps.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2;
using Avatar = Quillmere::Voranth2::FieldPlayer;
using Quillmere::Voranth2::Scenes::Field::FieldSceneController;
using Quillmere::Voranth2::Scenes::Field::InputController;
using State = FieldSceneController::State;

namespace FieldTest {

// Where the field maps' island lies: on the navigation surface but joined to nothing.
inline const glm::vec3 kIsland{32.0f, 0.0f, 0.0f};

// A field map: ground on the walkable layer (8) over a surface from -20 to 20 and an
// island beyond it, a camera wall and the field camera.
inline void BuildFieldMap(Platform::Scene&) {
    // Vertices 0 to 3 make the main square and 4 to 7 the island, with no vertex shared, so no
    // path joins them. The gap runs from x 20 to x 30, and kIsland at x 32 is the middle of the
    // second polygon, which spans x 30 to 34 and z -2 to 2.
    auto mesh = std::make_shared<Platform::NavMeshData>();
    mesh->vertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20},  {-20, 0, 20},
                      {30, 0, -2},   {34, 0, -2},  {34, 0, 2},   {30, 0, 2}};
    mesh->polygons = {{0, 1, 2, 3}, {4, 5, 6, 7}};
    Platform::SceneObject::Create("NavMesh")->AddComponent<Platform::NavMeshSurface>()->data = mesh;
    auto ground = Platform::SceneObject::Create("Ground");
    ground->setLayer(8);
    // The ground measures 200 by 200 and the main walkable square only 40 by 40, so there is
    // ground that has no navigation surface on it.
    ground->AddComponent<Platform::GroundCollider>()->size = {200.0f, 200.0f};
    // A wall the camera keeps out of, standing at z 10; taps go through it.
    auto wall = Platform::SceneObject::Create("CameraWall");
    wall->setTag("CameraCollider");
    wall->transform().setPosition({0, 1, 10});
    wall->AddComponent<Platform::BoxCollider>()->size = {40, 2, 0.2f};
    // The scene controller hands this object out as FootprintPlaneTemplate, so the name has to
    // stay as it is.
    Platform::SceneObject::Create("FootPrintPlane");
    auto camera = Platform::SceneObject::Create("FieldCamera");
    // This becomes the controller's FieldCamera; the name plate test takes the Camera component
    // from it to work out where an avatar appears on the screen.
    camera->setTag("FieldCamera");
    camera->AddComponent<Platform::Camera>();
    camera->AddComponent<Scenes::Field::CameraControl>();
}

// A field scene on the executable's own services against the stand-in, with the town's and
// the quest field's maps as scenes, the field input, and the avatars from the stand-in's "sync".
class FieldFixture : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        FieldSceneController::ResetStatics();
        Startup::Start();
        // On its way to Ready the field passes through several story states, and no player is
        // there to tap them on. The handle keeps the tapping alive until TearDown resets it.
        storyTaps = StoryTest::TapThroughStories();
        AppMain::TutorialVO().UpdateTutorial(-1);  // past the tutorial
        VO::QuestVOs::Update(scenario.at("quests"));
        loader().client_id = "c1";
        // The avatars' models come from the content fixtures.
        Common::UnitActor::ResetStatics();
        // An earlier test in the same process may have configured the asset system, so it is
        // emptied before it is initialised with this test's folders. The cache goes to a temporary
        // folder owned by the fixture, so cached files are not shared between tests.
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings assets;
        assets.settingsRoot = SourceDir() / "content/settings";
        assets.assetRoot = SourceDir() / "content/assets";
        assets.cacheFolder = assetCache.path();
        std::string error;
        // A failure here leaves SetUp before the maps, the input and the log hook exist; this
        // class's TearDown touches none of them except the hook handle.
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(assets, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
        // Both addresses build the same map, so the town and the quest field differ by their
        // address and data, not by their ground.
        for (const char* asset : {"bg_02002_d", "bg_01003_n"})
            Platform::SceneManager::Instance().Register(
                Quillmere::Core::AssetAddressPaths::GetFieldSceneAssetAddress(asset), BuildFieldMap);
        input = Platform::SceneObject::Create("InputController")->AddComponent<InputController>();
        hook = Platform::Log::OnMessageReceivedThreaded(
            [this](const std::string& text, const std::string&, Platform::LogType) {
                // One lock covers trace and sent, because the hook can be called from a thread
                // other than the test's.
                std::lock_guard lock(mutex);
                // Searching backwards from position 0 can match only at the very start, so this is
                // a "starts with" test: "Field(Ready)" is kept and a line with the word further in
                // is not.
                if (text.rfind("Field(", 0) == 0) trace.push_back(text);
                // What the own client sends on the field socket, with when it went.
                static const std::string send = "[WebSocketProxy] Send:";
                if (text.rfind(send, 0) == 0) {
                    // What follows the prefix is the command itself: a line ending in
                    // {"command_type": "move", ...} is stored as type "move" with the whole object
                    // and the time it was logged.
                    auto command = boost::json::parse(text.substr(send.size())).as_object();
                    sent.push_back({std::string(command.at("command_type").as_string()), command,
                                    Platform::Loop::Instance().realtimeSinceStartup()});
                }
            });
    }
    void TearDown() override {
        // The hooks go before anything else is torn down, since the log callback writes into
        // members of this object and the steps below may still log.
        storyTaps.Reset();
        hook.Reset();
        // The field is found through the controller's static instance, so it must be destroyed
        // before ResetStatics forgets it.
        if (auto field = FieldSceneController::Instance()) Platform::DestroyImmediate(field->object());
        FieldSceneController::ResetStatics();
        Platform::Device::Reset();
        // The field socket is reached through AppMain, so it is closed before AppMain's statics
        // are reset.
        AppMain::FieldWSProxy().Finish();
        AppMain::ResetStatics();
        NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        ModelEnvironment::Reset();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
        Common::UnitActor::ResetStatics();
        Platform::AssetSystem::Reset();
        ProxyTest::TearDown();
    }

    std::shared_ptr<FieldSceneController> Start(State state, int quest_id = 0) {
        // The controller takes its first state and its quest from these statics, so both are set
        // before the component is created. A town start passes quest 0.
        FieldSceneController::_initState() = state;
        FieldSceneController::_quest_id() = quest_id;
        return Platform::SceneObject::Create("Field")->AddComponent<FieldSceneController>();
    }
    static boost::json::object Row(int id, double x, double z, int battle_id = 0) {
        // Row(8, 2, 3) is player "P8" standing at x 2, z 3, on the ground and outside any battle,
        // with the same model and weapon as every other row.
        return {{"id", id},       {"name", "P" + std::to_string(id)}, {"rank", 1}, {"asset_name", "pc_1010"},
                {"weapon_asset_name", "wp_1010"}, {"pos_x", x}, {"pos_y", 0}, {"pos_z", z},
                {"direction", 0}, {"battle_id", battle_id}, {"join_condition", 1}, {"motion", 0}};
    }
    // A "sync" from the stand-in with these rows, once the field socket has joined.
    void Sync(boost::json::array rows) {
        // This waits on what the server has received, not on what the client has logged, because a
        // "sync" sent before the connection is there would reach nobody.
        ASSERT_TRUE(PumpUntil([&] {
            auto sent = FieldCommands();
            return std::find(sent.begin(), sent.end(), "join") != sent.end();
        }));
        // The recorded join does not yet mean that the client has dealt with the answer, so frames
        // run for a little longer before the rows go out.
        PumpFor(std::chrono::milliseconds(20));
        FieldEvent("sync", {{"players", std::move(rows)}});
    }
    // A field in Ready with its own avatar ready.
    std::shared_ptr<FieldSceneController> ReadyField(State state, int quest_id = 0, boost::json::array others = {}) {
        auto field = Start(state, quest_id);
        // These checks are EXPECT and not ASSERT because gtest's ASSERT can only be used in a
        // function that returns void.
        EXPECT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        // The own player, id 7, stands at the origin and comes first. Only the field's readiness
        // is awaited, so a test that passes others has to wait for their avatars itself.
        boost::json::array rows{Row(7, 0, 0)};
        for (auto& r : others) rows.push_back(r);
        Sync(rows);
        EXPECT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
        return field;
    }
    // One event from the stand-in's field socket to every open connection.
    void FieldEvent(const char* type, boost::json::object info) {
        // For "sync" the message reads {"data": {"info_type": "sync", "info": {"players": [...]}},
        // "time": 1}.
        boost::json::object message{{"data", {{"info_type", type}, {"info", std::move(info)}}}, {"time", 1}};
        server->Control("POST", "sockets/send",
                        boost::json::serialize(boost::json::object{{"path", "/field"},
                                                                   {"messages", boost::json::array{message}}}));
    }
    static std::vector<std::shared_ptr<Scenes::Shared::Window::WindowBase>> Windows() {
        // Looks only at the manager's direct children and keeps their order, so back() is the last
        // one. Without a manager the list is empty.
        std::vector<std::shared_ptr<Scenes::Shared::Window::WindowBase>> found;
        if (auto m = Scenes::Shared::Window::WindowManager::instance())
            for (const auto& child : m->object()->children())
                if (auto w = child->GetComponent<Scenes::Shared::Window::WindowBase>()) found.push_back(w);
        return found;
    }
    // Pumps until no request holds the connection overlay up (it takes the taps meanwhile).
    bool Settled() {
        // No canvas or no modal counts as settled. The result is false when the wait runs out, so
        // callers assert it.
        return PumpUntil([] {
            auto canvas = Quillmere::Voranth2::Scenes::CanvasLayers::Instance();
            auto modal = canvas ? canvas->httpConnectionModal() : nullptr;
            return !modal || !modal->object() || !modal->object()->activeInHierarchy();
        });
    }
    // Taps the one button of the sender's failure window once it is up.
    bool ConfirmFailureWindow() {
        // False means that no window came, that it has no "CloseButton" or that the tap did not
        // land. The pause before the search gives the window time to open.
        if (!PumpUntil([] { return !Windows().empty(); })) return false;
        PumpFor(std::chrono::milliseconds(300));
        auto button = SceneObjectExtensions::FindDeep(Windows().back()->object(), "CloseButton", true);
        return button && Platform::Tap(button) == Platform::PointerResult::Delivered;
    }
    std::vector<std::string> FieldCommands() {
        // Read from the server's record, in the order received; sent holds the client's side of
        // the same traffic, taken from the log.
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

    VoranthTest::TempDir assetCache;
    std::shared_ptr<InputController> input;
    Platform::HookHandle hook;
    Platform::HookHandle storyTaps;
    // Guards trace and sent, which the log hook writes while the test reads.
    std::mutex mutex;
    std::vector<std::string> trace;
    struct Sent {
        std::string type;
        boost::json::object command;
        // The loop's real time, in seconds, when the send was logged.
        double at;
    };
    std::vector<Sent> sent;
    std::vector<Sent> SentOf(const std::string& type) {
        // Returns copies in the order of sending, so the caller can look through them while the
        // hook goes on adding.
        std::lock_guard lock(mutex);
        std::vector<Sent> found;
        for (const auto& s : sent)
            if (s.type == type) found.push_back(s);
        return found;
    }
};

}  // namespace FieldTest
