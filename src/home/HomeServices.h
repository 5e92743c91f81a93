/*
 * Overrides the GameHome interface so that a caller holding a GameHome can reach the home, the
 * menu and the header without including the home screens' own headers. The class declares no
 * fields, so it adds no state of its own. Its calls run from loading the home and opening or
 * closing menu screens to notice icons, the player header, the chat buttons and the battle canvas.
 */
#pragma once

#include "game/GameHome.h"

namespace Quillmere::Voranth2::Scenes {

// The home scene, the main menu and the header as the screens below the home reach them.
class HomeServices : public GameHome {
public:
    void LoadHome(bool isLogin) override;
    void ShowMainMenu() override;
    void HideMainMenu() override;
    void SetMainMenuButtonShown(bool shown) override;
    void CloseMainMenu() override;
    void CloseMainMenuWithNaviKo() override;
    void CloseMoveWorld() override;
    void CloseUnitMenu() override;
    void CloseGuild() override;
    void CloseGacha() override;
    void CloseCatalog() override;
    void CloseAchievement() override;
    void ClosePresentBoxList() override;
    void SetAchievementNoticeIcon(bool flag) override;
    void SetPresentBoxNoticeIcon(bool flag) override;
    void CloseItemList() override;
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>& unit) override;
    void OpenPartyOrganize(int questCode) override;
    // In the main menu's method of the same name, a questCode above 0 ends the closing early,
    // without the home voice or the player info.
    void ClosePartyOrganize(int questCode) override;
    void RootSetActive(bool activate, bool isLock) override;
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON button) override;
    void MainMenuSetUp() override;
    void MainMenuButtonFocus() override;
    void MainMenuButtonStopFocus() override;
    void OpenMoveWorld() override;
    void OpenMainQuestMenu() override;
    void OpenSubQuestMenu(int questCode) override;
    void HideHeader() override;
    void SetHeader() override;
    void UpdatePlayerHeader() override;
    void ShowStaminaRootObject() override;
    void HideStaminaRootObject() override;
    void ShowChatButtons() override;
    void HideChatButtons() override;
    void ShowAutoBattleModal() override;
    void HideAutoBattleModal() override;
    void EnterBattleCanvas() override;
    void ExitBattleCanvas() override;
    void SetBattleChatShown(bool shown) override;
};

}  // namespace Quillmere::Voranth2::Scenes
