#pragma once

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/rx/Disposable.h"

namespace Quillmere::Voranth2::VO {
class ItemResourceVO;
}

namespace Quillmere::Voranth2 {

namespace VO {
struct MatchingVO;
}

// The windows and overlays that the HTTP sender and the version gate open. The window
// system implements it; every window goes through WindowManager.OpenWithModal animated.
class NetWindows {
public:
    virtual ~NetWindows() = default;
    // YesNoWindow.Build (animated, no black background); a backdrop tap answers no.
    virtual void OpenYesNo(const std::string& title, const std::string& text, std::function<void()> onYes,
                           std::function<void()> onNo, const std::string& yesLabel, const std::string& noLabel) = 0;
    // ConfirmWindow.Build; `onConfirm` may be empty.
    virtual void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onConfirm) = 0;
    virtual void CloseAllWindow() = 0;
    // SceneLoader.ShowHTTPConnectionModal / HideHTTPConnectionModal.
    virtual void ShowHTTPConnectionModal(const std::string& message, bool isShowImage) = 0;
    virtual void HideHTTPConnectionModal(bool wait) = 0;
    // CanvasModal.raycast: the full-screen input blocker.
    virtual void SetInputBlocker(bool raycast) = 0;
};

// What the sender and the proxies ask of the application root.
class NetApplication {
public:
    virtual ~NetApplication() = default;
    // Runs a request routine on the root object, which outlives scene changes.
    virtual void StartRoutine(Platform::Routine routine) = 0;
    // AppMain.ReturnToTitle.
    virtual void ReturnToTitle() = 0;
    // TitleSceneController.Load.
    virtual void LoadTitleScene() = 0;
    // Opens an address in the external browser.
    virtual void OpenBrowser(const std::string& url) = 0;
};

// The battle scene as the battle socket drives it (BattleAlias.currentBattle, its HUD and
// result screen, and the current battle record). The battle scene builds its message
// models (PlayerDetail, Unit, ActionInfo …) from the JSON it is given; `t` is the message
// time in milliseconds.
class NetBattleScene {
public:
    virtual ~NetBattleScene() = default;
    virtual void SyncAll(const boost::json::array& playerInfos, int64_t t) = 0;
    virtual void SyncUnit(const boost::json::value& unit, int64_t t) = 0;
    virtual void NextAutoTarget(const boost::json::value& info) = 0;
    virtual void BattleFinished() = 0;
    virtual void ModePsoss(int mode) = 0;
    virtual void Action(const boost::json::value& info, int64_t t) = 0;
    virtual void StancePrepare(const boost::json::value& info) = 0;
    virtual void HotOrDot(const boost::json::value& info, int64_t t) = 0;
    virtual void HpBurst(const boost::json::value& info, int64_t t) = 0;
    virtual void BuffNotify(const boost::json::value& info, int64_t t) = 0;
    virtual void BattleResult(bool won, bool timeup, bool surrender) = 0;
    virtual void ChangeMode(const boost::json::array& playerInfos, int64_t t) = 0;
    virtual void ShowSmokeMsg(const std::string& text) = 0;
    virtual void GushEnemy(const boost::json::value& unit, int64_t t) = 0;
    virtual void SetPause(bool pause, int pauseType) = 0;
    virtual void ChangeGameSpeed(bool speed2x) = 0;
    // The current battle record's remain_sec.
    virtual void SetRemainSec(float seconds) = 0;
    // AnnotationBase.Build with the text, opened by WindowManager.OpenWithAnimation
    // ("AnnotationBase", no callback).
    virtual void OpenAnnotation(const std::string& text) = 0;
    // BattleUIManager.ShowStamp, BattleUIManager.AddLog, the result screen's BattleLog.AddLog.
    virtual void ShowStamp(int playerId, const std::string& stampName) = 0;
    virtual void AddBattleLog(const std::string& line) = 0;
    virtual void AddResultLog(const std::string& line) = 0;
    // The scene is in its tutorial-story state (the tutorial replay stands still then).
    virtual bool IsTutorial() { return false; }
    // TutorialMask.SetMask: the tutorial spotlight at a point, with its radius, over `duration` s.
    virtual void SetTutorialMask(float x, float y, float radius, float duration) {}
};

// What the battle socket reads of the battle subsystem.
class NetBattle {
public:
    virtual ~NetBattle() = default;
    // BattleAlias.currentBattle: null while no battle scene is current.
    virtual std::shared_ptr<NetBattleScene> currentBattle() = 0;
    // The current battle record's id (AppMain.CurrentBattleVO), sent as battle_id.
    virtual int64_t currentBattleId() = 0;
};

// What the field socket reads of and does to the field subsystem.
class NetField {
public:
    virtual ~NetField() = default;
    // The current field's id (FieldAlias.currentFieldVO), sent as field_id.
    virtual int64_t currentFieldId() = 0;
    // Whether a field scene is current (FieldAlias.currentField).
    virtual bool HasCurrentField() = 0;
    // FieldSceneController.Leaved = true on the current field scene.
    virtual void SetLeaved() = 0;
    // FieldSceneController.DebugCheered on the current field scene.
    virtual void DebugCheered(int fromPlayerId) = 0;
    // FieldPlayers.UpdateEntry: the avatars follow the field-player registry.
    virtual void UpdateFieldPlayers() = 0;
};

// The screens that pushed events refresh. Each does nothing while its screen does not exist.
class NetPushScreens {
public:
    virtual ~NetPushScreens() = default;
    // MainMenuScreenController.Instance.UpdateHomeBanner.
    virtual void UpdateHomeBanner(const boost::json::value& info) = 0;
    // FieldUIManager.Instance.UpdateFieldNotifications.
    virtual void UpdateFieldNotifications(const boost::json::value& info) = 0;
    // DailyMissionListController.Instance.UpdateDailyMissionList.
    virtual void UpdateDailyMissionList() = 0;
};

// The player's current raid recruitment, which the application root holds
// (AppMain.CurrentMatchingVO).
class NetMatching {
public:
    virtual ~NetMatching() = default;
    virtual std::shared_ptr<VO::MatchingVO> CurrentMatchingVO() = 0;
    virtual void SetCurrentMatchingVO(std::shared_ptr<VO::MatchingVO> matching) = 0;
    // `listener` runs after each SetCurrentMatchingVO until the handle goes; a holder that
    // tells nobody returns an empty handle.
    virtual Platform::Disposable OnCurrentMatchingChanged(std::function<void()>) { return {}; }
};

// The main menu's badges as the reward and gacha proxies switch them
// (MainMenuScreenController on CanvasManager.mainMenu, made when there is none).
class NetMainMenu {
public:
    virtual ~NetMainMenu() = default;
    // SetAllNoticeIcon: every badge again from the data model.
    virtual void SetAllNoticeIcon() = 0;
    virtual void SetCatalogNoticeIcon(bool on) = 0;
};

// The dialogs that show what a reply gave (GetItemDialogManager).
class NetItemDialogs {
public:
    virtual ~NetItemDialogs() = default;
    // GetItemDialogManager.Open with no callback.
    virtual void Open(std::shared_ptr<VO::ItemResourceVO> itemResourceVO) = 0;
};

// The field code's socket for the current field (FieldAlias.fieldWSProxy).
class NetFieldSockets {
public:
    virtual ~NetFieldSockets() = default;
    // Initialize with the address and an open callback that sends "join" on the socket the
    // field code gives then.
    virtual void OpenFieldSocket(const std::string& wsUrl) = 0;
    virtual bool IsFieldSocketOpen() = 0;
    // Finish on the field socket (AppMain.FieldWSProxy).
    virtual void FinishFieldSocket() = 0;
};

// The push channels (FayeProxy).
class NetPush {
public:
    virtual ~NetPush() = default;
    // FayeProxy.ReturnToTitle: unsubscribes every registered push channel.
    virtual void ReturnToTitle() = 0;
};

// Every upward call of the net library. The layers above install the implementations at
// start-up; tests install recording fakes and Reset() between tests. Missing ones are
// skipped (request routines then run on a runner of the sender's own).
struct NetEnvironment {
    std::shared_ptr<NetWindows> windows;
    std::shared_ptr<NetApplication> app;
    std::shared_ptr<NetBattle> battle;
    std::shared_ptr<NetField> field;
    std::shared_ptr<NetPushScreens> pushScreens;
    std::shared_ptr<NetMatching> matching;
    std::shared_ptr<NetMainMenu> mainMenu;
    std::shared_ptr<NetItemDialogs> itemDialogs;
    std::shared_ptr<NetFieldSockets> fieldSockets;
    std::shared_ptr<NetPush> push;

    static NetEnvironment& Instance();
    static void Reset();
};

}  // namespace Quillmere::Voranth2
