#pragma once

#include <functional>
#include <memory>

#include "core/save/BattleConfig.h"
#include "core/save/Settings.h"
#include "model/battle/BattleVO.h"
#include "model/player/MyPlayerVO.h"
#include "net/sockets/BattleWSProxy.h"
#include "platform/async/Promise.h"

namespace Quillmere::Voranth2::Scenes::Battle {

class BattleSceneController;
class BattleUnitManager;
class BattleUIManager;
class CameraManager;
class ResultUIManager;

// The battle proxy's operations that the battle calls.
class BattleProxyPort {
public:
    virtual ~BattleProxyPort() = default;
    // Posts the finish request; `callback` runs once the result is stored. On a failure the
    // player is returned to the title and `callback` is not called.
    virtual void Finish(std::function<void()> callback) = 0;
};

// The recorded tutorial battle as the battle sees it while it is loaded.
class TutorialReplay {
public:
    virtual ~TutorialReplay() = default;
    virtual bool IsLoad() const = 0;
    virtual Proxy::WebSocket::BattleWSProxy& socket() = 0;
    virtual BattleProxyPort& proxy() = 0;
    // False while the replay waits for the player's ability command.
    virtual bool CanTimeUpdate() const = 0;
    // Feeds the recorded messages that are due.
    virtual void Update(float unscaledDeltaTime) = 0;
    virtual void SetModeOff() = 0;
    // Whether the replay takes the player's tap now (it waits for the limit break); asking
    // moves its spotlight on.
    virtual bool CanClick() { return true; }
    // The replay's clock back to the start of its current entry.
    virtual void ResetTimer() {}
};

// Where the battle hands over when it ends, and the story player it uses.
class BattleExits {
public:
    virtual ~BattleExits() = default;
    virtual void LoadHome() = 0;
    virtual void GoTownField() = 0;
    virtual void FieldReload() = 0;
    virtual void LoadTutorialField() = 0;
    // Fetches and plays the story, then runs `onComplete`.
    virtual void PlayStory(int story_code, std::function<void()> onComplete) = 0;
};

// The one place through which the battle reaches its singletons, saved records, current
// data, socket and proxy. The socket and the proxy are chosen anew at every access.
struct BattleAlias {
    static constexpr int UNIT_TYPE_PLAYER = 1;
    static constexpr int UNIT_TYPE_ENEMY = 2;
    static constexpr float LimitPointMax = 3000.0f;
    enum class BATTLE_PAUSE_TYPE : int { none = 0, player = 1, unit = 2, enemy_gush = 3 };

    static BattleUnitManager& battleUnitManager();
    static CameraManager& cameraManager();
    // The live HUD; null while none stands.
    static std::shared_ptr<BattleUIManager> battleUIManager();
    static Core::LocalSaveData::BattleConfig& battleConfig();
    static Core::LocalSaveData::Settings& settings();
    static std::shared_ptr<BattleSceneController> currentBattle();
    static std::shared_ptr<VO::BattleVO>& currentBattleVO();
    static std::shared_ptr<VO::BattleResultVO> battleResultVO();
    static Proxy::WebSocket::BattleWSProxy& battleWSProxy();
    static BattleProxyPort& battleProxy();
    static const std::shared_ptr<VO::MyPlayerVO>& myPlayerVO();
    static std::shared_ptr<ResultUIManager> resultUIManager();
    static BattleExits& exits();

    // The recorded tutorial battles, the application's proxy and the scenes by name unless
    // something else is installed (tests install their own); Reset goes back to those.
    static std::shared_ptr<TutorialReplay>& tutorialReplay();
    static std::shared_ptr<BattleProxyPort>& appBattleProxy();
    static std::shared_ptr<BattleExits>& appExits();
    static void Reset();
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
