#include "battle/flow/BattleAlias.h"

#include "battle/flow/BattleSceneController.h"
#include "battle/flow/BattleUIManager.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/ResultUIManager.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "shell/app/AppMain.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {

// Until a proxy is installed the finish request cannot go out; the flow then waits in
// LoadResult, as it does after a failed request.
class MissingBattleProxy : public BattleProxyPort {
public:
    void Finish(std::function<void()>) override { Platform::Log::Warning("[BattleAlias] no battle proxy installed"); }
    Platform::Promise<void> DebugEncount(int) override {
        Platform::Log::Warning("[BattleAlias] no battle proxy installed");
        Platform::Promise<void> p;
        p.Reject(std::make_exception_ptr(std::runtime_error("no battle proxy")));
        return p;
    }
};

// The scenes by name, for the destinations whose own controllers are not installed.
class SceneExits : public BattleExits {
public:
    void LoadHome() override { Load("Home"); }
    void GoTownField() override { Load("Field"); }
    void FieldReload() override { Load("Field"); }
    void LoadTutorialField() override { Load("TutorialField"); }
    void PlayStory(int story_code, std::function<void()> onComplete) override {
        Platform::Log::Warning("[BattleAlias] no story player installed; story " + std::to_string(story_code) +
                               " skipped");
        if (onComplete) onComplete();
    }

private:
    static void Load(const char* scene) {
        if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync(scene, false);
    }
};

std::shared_ptr<VO::BattleVO>& BattleSlot() {
    static std::shared_ptr<VO::BattleVO> battle;
    return battle;
}

}  // namespace

BattleUnitManager& BattleAlias::battleUnitManager() { return BattleUnitManager::Instance(); }
CameraManager& BattleAlias::cameraManager() { return CameraManager::Instance(); }
BattleUIManager& BattleAlias::battleUIManager() { return BattleUIManager::Instance(); }
Core::LocalSaveData::BattleConfig& BattleAlias::battleConfig() { return Core::LocalSaveData::BattleConfig::Instance(); }
Core::LocalSaveData::Settings& BattleAlias::settings() { return Core::LocalSaveData::Settings::Instance(); }
std::shared_ptr<BattleSceneController> BattleAlias::currentBattle() { return BattleSceneController::Instance(); }
std::shared_ptr<VO::BattleVO>& BattleAlias::currentBattleVO() { return BattleSlot(); }

std::shared_ptr<VO::BattleResultVO> BattleAlias::battleResultVO() {
    auto& battle = currentBattleVO();
    return battle ? battle->battleResultVO : nullptr;
}

Proxy::WebSocket::BattleWSProxy& BattleAlias::battleWSProxy() {
    auto& replay = tutorialReplay();
    if (replay && replay->IsLoad()) return replay->socket();
    return AppMain::BattleWSProxy();
}

BattleProxyPort& BattleAlias::battleProxy() {
    auto& replay = tutorialReplay();
    if (replay && replay->IsLoad()) return replay->proxy();
    auto& proxy = appBattleProxy();
    if (!proxy) proxy = std::make_shared<MissingBattleProxy>();
    return *proxy;
}

const std::shared_ptr<VO::MyPlayerVO>& BattleAlias::myPlayerVO() { return VO::PlayerState::MyPlayer(); }

std::shared_ptr<ResultUIManager> BattleAlias::resultUIManager() {
    auto battle = currentBattle();
    return battle ? battle->resultUIManager : nullptr;
}

BattleExits& BattleAlias::exits() {
    auto& e = appExits();
    if (!e) e = std::make_shared<SceneExits>();
    return *e;
}

std::shared_ptr<TutorialReplay>& BattleAlias::tutorialReplay() {
    static std::shared_ptr<TutorialReplay> replay;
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

void BattleAlias::Reset() {
    tutorialReplay().reset();
    appBattleProxy().reset();
    appExits().reset();
    BattleSlot().reset();
    BattleUnitManager::SetInstance(nullptr);
    BattleUIManager::Reset();
    CameraManager::Reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
