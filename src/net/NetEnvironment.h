#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Routine.h"

namespace Quillmere::Voranth2::VO {
class ItemResourceVO;
}

namespace Quillmere::Voranth2 {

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
    std::shared_ptr<NetMainMenu> mainMenu;
    std::shared_ptr<NetItemDialogs> itemDialogs;
    std::shared_ptr<NetFieldSockets> fieldSockets;
    std::shared_ptr<NetPush> push;

    static NetEnvironment& Instance();
    static void Reset();
};

}  // namespace Quillmere::Voranth2
