/*
 * Gives the battle one access point to its managers, saved settings, current data, network proxies
 * and scene exits. Most accessors forward to a singleton; the replay, the application proxy and
 * the exits sit in replaceable static slots that are filled with a default on demand. A loaded
 * tutorial replay takes precedence over the application's socket and proxy, and this is decided at
 * each call. Reset empties the slots and the current battle so that the next use starts from the
 * defaults.
 */
#include "battle/flow/BattleAlias.h"

#include <memory>
#include <utility>

#include "battle/flow/BattleSceneController.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/ui/ResultUIManager.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "net/http/AppLoader.h"
#include "net/proxies/BattleProxy.h"
#include "net/proxies/StoryProxy.h"
#include "net/proxies/CurrentData.h"
#include "net/sockets/TutorialBattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/log/Log.h"
#include "game/GameEnvironment.h"
#include "scenes/SceneLoader.h"
#include "story/StoryManager.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {

// A battle proxy as the battle calls it: the application's, or the tutorial replay's.
class ProxyPort : public BattleProxyPort {
public:
    // Keeps a reference and does not own the proxy, so the proxy must outlive this port.
    explicit ProxyPort(Proxy::BattleProxy& proxy) : _proxy(proxy) {}
    void Finish(std::function<void()> callback) override { _proxy.Finish(std::move(callback)); }

private:
    Proxy::BattleProxy& _proxy;
};

Proxy::BattleProxy& ApplicationBattleProxy() {
    // Lives for the rest of the program: Reset drops the port wrapped around it, but the next port
    // wraps this same proxy again.
    static Proxy::BattleProxy proxy;
    return proxy;
}

// The recorded tutorial battles.
class RecordedTutorialReplay : public TutorialReplay {
public:
    bool IsLoad() const override { return Proxy::TutorialBattleServer::IsLoad(); }
    Proxy::WebSocket::BattleWSProxy& socket() override { return Proxy::TutorialBattleWSProxy::Instance(); }
    BattleProxyPort& proxy() override { return _proxy; }
    bool CanTimeUpdate() const override { return Proxy::TutorialBattleWSProxy::Instance().CanTimeUpdate(); }
    void Update(float unscaledDeltaTime) override {
        // Before a replay is loaded the call does nothing, so no recorded message is fed early.
        if (IsLoad()) Proxy::TutorialBattleWSProxy::Instance().Update(unscaledDeltaTime);
    }
    void SetModeOff() override { Proxy::TutorialBattleServer::SetMode(Proxy::TutorialBattleServer::Mode::Off); }
    bool CanClick() override { return Proxy::TutorialBattleWSProxy::Instance().CanClick(); }
    void ResetTimer() override {
        if (auto data = Proxy::TutorialBattleServer::CurrentBattleData()) data->ResetTimer();
    }

private:
    // Bound when the replay object is constructed, which happens at the first access to
    // tutorialReplay(), even if no tutorial is being played.
    ProxyPort _proxy{Proxy::TutorialBattleProxy::Instance()};
};

// The scenes' own loaders.
class SceneExits : public BattleExits {
public:
    void LoadHome() override { GameEnvironment::Home().LoadHome(false); }
    void GoTownField() override { GameEnvironment::Field().GoTownField(); }
    void FieldReload() override { GameEnvironment::Field().FieldReload(); }
    void LoadTutorialField() override { GameEnvironment::Field().LoadTutorialField(); }
    // The story through the shared story player; the battle goes on once, when it has ended or
    // when it cannot be fetched or played.
    void PlayStory(int story_code, std::function<void()> onComplete) override {
        // The callback sits in one shared slot because finish is copied into several closures.
        // Whichever copy runs first empties the slot before calling, so a later or nested call
        // finds nothing to run. An empty onComplete is tolerated as well.
        auto pending = std::make_shared<std::function<void()>>(std::move(onComplete));
        auto finish = [pending] {
            if (auto done = std::exchange(*pending, nullptr)) done();
        };
        // A code of 0 or below counts as no story. On this path the callback runs before PlayStory
        // returns, so callers must be ready for that.
        if (story_code <= 0 || !StoryManager::Instance()) {
            Platform::Log::Warning("[BattleAlias] no story player; story " + std::to_string(story_code) + " skipped");
            finish();
            return;
        }
        // Registered before the request below is made, so that a failure reported while the
        // request is being started still reaches finish.
        auto watch = AppLoader::Instance().WatchFailures([story_code, finish] {
            Platform::Log::Warning("[BattleAlias] story " + std::to_string(story_code) + " could not be fetched");
            finish();
        });
        GameEnvironment::Root().StoryProxy().StoryScenes(story_code, [finish](std::shared_ptr<VO::StoryVO> story) {
            // Looked up again because the story player checked above may have gone by the time the
            // story arrives; the battle then continues without it.
            auto manager = StoryManager::Instance();
            if (!manager) {
                finish();
                return;
            }
            manager->storyPlay(std::move(story), finish);
        });
    }
};

}  // namespace

BattleUnitManager& BattleAlias::battleUnitManager() { return BattleUnitManager::Instance(); }
CameraManager& BattleAlias::cameraManager() { return CameraManager::Instance(); }
std::shared_ptr<BattleUIManager> BattleAlias::battleUIManager() { return BattleUIManager::Instance(); }
Core::LocalSaveData::BattleConfig& BattleAlias::battleConfig() { return Core::LocalSaveData::BattleConfig::Instance(); }
Core::LocalSaveData::Settings& BattleAlias::settings() { return Core::LocalSaveData::Settings::Instance(); }
std::shared_ptr<BattleSceneController> BattleAlias::currentBattle() { return BattleSceneController::Instance(); }
std::shared_ptr<VO::BattleVO>& BattleAlias::currentBattleVO() { return Proxy::CurrentData::CurrentBattleVO(); }

std::shared_ptr<VO::BattleResultVO> BattleAlias::battleResultVO() {
    auto& battle = currentBattleVO();
    // Null both when there is no current battle and when the battle holds no result yet.
    return battle ? battle->battleResultVO : nullptr;
}

Proxy::WebSocket::BattleWSProxy& BattleAlias::battleWSProxy() {
    auto& replay = tutorialReplay();
    // Callers should not keep the returned reference: once a replay is loaded or switched off, the
    // next call may return a different socket.
    if (replay && replay->IsLoad()) return replay->socket();
    return GameEnvironment::Root().BattleWSProxy();
}

BattleProxyPort& BattleAlias::battleProxy() {
    auto& replay = tutorialReplay();
    // A loaded replay wins even over a port installed through appBattleProxy().
    if (replay && replay->IsLoad()) return replay->proxy();
    auto& proxy = appBattleProxy();
    // Created on first need, so a port installed earlier is kept. The slot owns the port, and the
    // returned reference is valid until the slot is reset or replaced.
    if (!proxy) proxy = std::make_shared<ProxyPort>(ApplicationBattleProxy());
    return *proxy;
}

const std::shared_ptr<VO::MyPlayerVO>& BattleAlias::myPlayerVO() { return VO::PlayerState::MyPlayer(); }

std::shared_ptr<ResultUIManager> BattleAlias::resultUIManager() {
    auto battle = currentBattle();
    return battle ? battle->resultUIManager : nullptr;
}

BattleExits& BattleAlias::exits() {
    auto& e = appExits();
    // Filled in the same way as the proxy slot: exits installed beforehand stay in place, and the
    // scene loaders are the fallback.
    if (!e) e = std::make_shared<SceneExits>();
    return *e;
}

std::shared_ptr<TutorialReplay>& BattleAlias::tutorialReplay() {
    static std::shared_ptr<TutorialReplay> replay;
    // Returns the slot itself, so callers can assign to it. Storing null brings back the recorded
    // replay at the next access, unlike the two slots below, which can be read as null.
    if (!replay) replay = std::make_shared<RecordedTutorialReplay>();
    return replay;
}
std::shared_ptr<BattleProxyPort>& BattleAlias::appBattleProxy() {
    static std::shared_ptr<BattleProxyPort> proxy;
    return proxy;
}
std::shared_ptr<BattleExits>& BattleAlias::appExits() {
    static std::shared_ptr<BattleExits> exits;
    return exits;
}

// The unit manager's scene is released while its instance and factory are still set; clearing
// those comes afterwards, so keep that order. Resetting the current battle drops this reference to
// it, and other holders keep theirs.
void BattleAlias::Reset() {
    tutorialReplay().reset();
    appBattleProxy().reset();
    appExits().reset();
    currentBattleVO().reset();
    BattleUnitManager::ReleaseScene();
    BattleUnitManager::SetInstance(nullptr);
    BattleUnitManager::SetFactory(nullptr);
    CameraManager::Reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
