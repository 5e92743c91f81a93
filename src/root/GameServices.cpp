/*
 * Lets the screens reach the application root and the other services through GameEnvironment
 * instead of naming AppMain. RootServices implements GameRoot by passing each call on to AppMain
 * and keeps no state of its own, so it follows the shared set even after that has been reset.
 * InstallGameServices fills the environment's slots and has to run before code that uses them.
 */
#include "root/GameServices.h"

#include <memory>

#include "battle/BattleServices.h"
#include "field/FieldServices.h"
#include "game/GameEnvironment.h"
#include "home/HomeServices.h"
#include "root/AppMain.h"
#include "social/ChatServices.h"
#include "windows/core/WindowServices.h"

namespace Quillmere::Voranth2 {

namespace {

// The root's statics as the screens reach them.
class RootServices : public GameRoot {
public:
    // The AppMain:: prefix matters in these forwarders: without it the name would mean this very
    // method, which would call itself without end.
    Proxy::GameProxy& GameProxy() override { return AppMain::GameProxy(); }
    Proxy::UserProxy& UserProxy() override { return AppMain::UserProxy(); }
    Proxy::PlayerCreationProxy& PlayerCreationProxy() override { return AppMain::PlayerCreationProxy(); }
    Proxy::HomeProxy& HomeProxy() override { return AppMain::HomeProxy(); }
    Proxy::StoryProxy& StoryProxy() override { return AppMain::StoryProxy(); }
    Proxy::WebSocket::BattleWSProxy& BattleWSProxy() override { return AppMain::BattleWSProxy(); }
    Proxy::WebSocket::FieldWSProxy& FieldWSProxy() override { return AppMain::FieldWSProxy(); }
    Proxy::UnitProxy& UnitProxy() override { return AppMain::UnitProxy(); }
    Proxy::FayeProxy& FayeProxy() override { return AppMain::FayeProxy(); }
    Proxy::PartyProxy& PartyProxy() override { return AppMain::PartyProxy(); }
    Proxy::WebSocket::HomeWSProxy& HomeWSProxy() override { return AppMain::HomeWSProxy(); }
    Core::AssetLoader& AssetLoader() override { return AppMain::AssetLoader(); }
    VO::TutorialVO& TutorialVO() override { return AppMain::TutorialVO(); }
    ::Quillmere::Voranth2::Tips& Tips() override { return AppMain::Tips(); }
    // The value stamped by the root's last frame step, not a fresh clock reading.
    double RealtimeSinceStartup() override { return AppMain::RealtimeSinceStartup(); }

    // Instance() creates the root when there is none, so asking for the object can bring "App"
    // into being.
    std::shared_ptr<Platform::SceneObject> rootObject() override {
        auto root = AppMain::Instance();
        return root ? root->object() : nullptr;
    }
    bool IsDevelopmentBuild() override { return AppMain::Instance()->IsDevelopmentBuild(); }
    std::string AccessPointURL() override { return AppMain::AccessPointURL(); }
    void OpenURL(const std::string& url, bool isBrowserOpen) override { AppMain::OpenURL(url, isBrowserOpen); }
    std::string deviceModel() override { return AppMain::deviceModel(); }
    // The interface carries a plain int, so the enum's numbers are part of the contract: ANDROID
    // arrives as 2.
    int OSType() override { return static_cast<int>(AppMain::OSType()); }

    void UuidLoginStart(std::function<void()> onFinish, std::function<void()> onFailed) override {
        AppMain::UuidLoginStart(std::move(onFinish), std::move(onFailed));
    }
    void PrologueStart(std::function<void()> onFinish, std::function<void()> onFailed) override {
        AppMain::PrologueStart(std::move(onFinish), std::move(onFailed));
    }
    void CreatePlayer(const std::string& host, std::function<void()> onFailed) override {
        AppMain::CreatePlayer(host, std::move(onFailed));
    }
    void OnInitializeComplete() override { AppMain::OnInitializeComplete(); }
    // Hands out the same subject as AppMain, so subscribers on either path see the same messages.
    Platform::Subject<ChatRoomMessage>& OnChatMessageAsObservable() override {
        return AppMain::OnChatMessageAsObservable();
    }
};

}  // namespace

// Assigns without checking, unlike the guarded slots in AppMain::Awake: a second call replaces all
// six services with new objects, and whoever still holds an old pointer keeps the old one.
void InstallGameServices() {
    auto& game = GameEnvironment::Instance();
    game.root = std::make_shared<RootServices>();
    game.windows = std::make_shared<Scenes::Shared::Window::WindowServices>();
    game.battle = std::make_shared<Scenes::Battle::BattleServices>();
    game.field = std::make_shared<Scenes::Field::FieldServices>();
    game.chat = std::make_shared<Scenes::ChatServices>();
    game.home = std::make_shared<Scenes::HomeServices>();
}

}  // namespace Quillmere::Voranth2
