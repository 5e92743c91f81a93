#pragma once

#include <memory>

#include "model/master/TutorialMasterVO.h"

namespace Quillmere::Voranth2 {

namespace VO {
struct UnitVO;
}

// What the screens below the home ask of it: the home scene, the main menu on the canvas
// and the header bar. Each call does nothing while its part does not stand.
class GameHome {
public:
    virtual ~GameHome() = default;
    virtual void LoadHome(bool isLogin) = 0;

    // The main menu shown, made (hidden, initialised) first when the canvas has none.
    virtual void ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;
    // The button that opens the main menu.
    virtual void SetMainMenuButtonShown(bool shown) = 0;
    virtual void CloseMainMenu() = 0;
    virtual void CloseMainMenuWithNaviKo() = 0;
    virtual void CloseMoveWorld() = 0;
    // The unit menu hidden; the header's player info and the home voice back.
    virtual void CloseUnitMenu() = 0;
    // The guild screen hidden; the chat buttons, the header's player info and the home voice back.
    virtual void CloseGuild() {}
    // The gacha screen hidden; the header's player info, the return music and the home voice back.
    virtual void CloseGacha() {}
    // The catalog hidden; the header's player info and the home voice back.
    virtual void CloseCatalog() {}
    // The achievements and the present box hidden; the header's player info back.
    virtual void CloseAchievement() {}
    virtual void ClosePresentBoxList() {}
    // The main menu's badges of the achievements and the present box.
    virtual void SetAchievementNoticeIcon(bool) {}
    virtual void SetPresentBoxNoticeIcon(bool) {}
    // The main menu shown over the locked field, open on the unit screen of that unit.
    virtual void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>& unit) = 0;
    // The inventory hidden; the header's player info, its AP group and the home voice back.
    virtual void CloseItemList() {}
    // The party formation screen shown for a quest (0 or less: none).
    virtual void OpenPartyOrganize(int questCode) {}
    // The party formation screen hidden; with no quest to start (0 or less), the home voice
    // and the header's player info back.
    virtual void ClosePartyOrganize(int questCode) = 0;
    // The main menu's root shown or hidden; with the lock, over the locked field.
    virtual void RootSetActive(bool activate, bool isLock) = 0;
    // Only the tutorial's menu button reachable.
    virtual void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON button) = 0;
    // The main menu's own set-up for the field just entered (contents closed, banners,
    // buttons, background, voice and music, the quest menu).
    virtual void MainMenuSetUp() {}
    // The main-menu button's shine on or off.
    virtual void MainMenuButtonFocus() {}
    virtual void MainMenuButtonStopFocus() {}
    // The world map: to move (the free quests), on the main story, or on one sub-quest.
    virtual void OpenMoveWorld() {}
    virtual void OpenMainQuestMenu() {}
    virtual void OpenSubQuestMenu(int questCode) { (void)questCode; }

    // The header bar of the canvas.
    virtual void HideHeader() = 0;
    virtual void SetHeader() = 0;
    // The header's stamina area and the canvas's chat buttons, put away while a full-screen
    // choice stands over them.
    // The header's values again from the player.
    virtual void UpdatePlayerHeader() {}
    virtual void ShowStaminaRootObject() {}
    virtual void HideStaminaRootObject() {}
    virtual void ShowChatButtons() {}
    virtual void HideChatButtons() {}
    // The canvas's auto-battle indicator.
    virtual void ShowAutoBattleModal() {}
    virtual void HideAutoBattleModal() {}

    // The canvas into battle mode (the UI content and header away, the chat in battle mode
    // and hidden) and back; the battle HUD shows and hides the chat panel between.
    virtual void EnterBattleCanvas() {}
    virtual void ExitBattleCanvas() {}
    virtual void SetBattleChatShown(bool) {}
};

}  // namespace Quillmere::Voranth2
