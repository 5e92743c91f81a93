/*
 * Passes requests on to the main menu, the canvas and what the canvas holds: header, chat and auto
 * battle modal. Each call looks its target up at that moment and stores nothing, so it works
 * across scene changes. A missing target makes the call do nothing, and since no result is
 * returned, callers can't tell; only OpenUnitMenuAtField logs it. LoadHome is the exception in
 * kind, as it starts a scene change.
 */
#include "home/HomeServices.h"

#include "home/CanvasManager.h"
#include "social/ChatController.h"
#include "home/HeaderManager.h"
#include "home/HomeSceneController.h"
#include "home/MainMenuScreenController.h"
#include "platform/log/Log.h"
#include "windows/dialogs/SmallDialogs.h"

namespace Quillmere::Voranth2::Scenes {

// Returns before the home is entered: the scene load follows from a callback of the enter request.
// The flag has no effect, since LoadScene ignores its argument. Without a home row in the master
// data nothing changes at all.
void HomeServices::LoadHome(bool isLogin) { HomeSceneController::LoadScene(isLogin); }

// Reaches the menu through the canvas, not through the controller's own instance as the other menu
// calls do.
void HomeServices::ShowMainMenu() {
    if (auto canvas = CanvasManager::Instance())
        if (auto menu = canvas->mainMenu(); menu && menu->object()) menu->object()->SetActive(true);
}

// Deactivates the menu's whole object, and only while a canvas exists; CloseMainMenu instead
// leaves the closing to the controller.
void HomeServices::HideMainMenu() {
    if (!CanvasManager::Instance()) return;
    if (auto menu = MainMenuScreenController::Instance(); menu && menu->object()) menu->object()->SetActive(false);
}

// Affects just the button that opens the menu, not the menu. The home scene hides this button in
// its UI set-up, so passing true afterwards brings it back there.
void HomeServices::SetMainMenuButtonShown(bool shown) {
    auto menu = MainMenuScreenController::Instance();
    if (auto button = menu ? menu->mainMenuBtn() : nullptr) button->SetActive(shown);
}

void HomeServices::CloseMainMenu() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseMainMenu();
}

void HomeServices::CloseMainMenuWithNaviKo() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseMainMenuWithNaviKo();
}

void HomeServices::CloseMoveWorld() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseMoveWorld();
}

void HomeServices::CloseGuild() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseGuild();
}

void HomeServices::CloseUnitMenu() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseUnitMenu();
}

void HomeServices::CloseGacha() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseGacha();
}

void HomeServices::CloseAchievement() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseAchievement();
}

void HomeServices::ClosePresentBoxList() {
    if (auto menu = MainMenuScreenController::Instance()) menu->ClosePresentBoxList();
}

// The icons belong to the menu's button manager, which may be unset even when the menu exists, so
// both are tested.
void HomeServices::SetAchievementNoticeIcon(bool flag) {
    if (auto menu = MainMenuScreenController::Instance())
        if (menu->buttonManager) menu->buttonManager->SetAchievementNoticeIcon(flag);
}

void HomeServices::SetPresentBoxNoticeIcon(bool flag) {
    if (auto menu = MainMenuScreenController::Instance())
        if (menu->buttonManager) menu->buttonManager->SetPresentBoxNoticeIcon(flag);
}

void HomeServices::CloseCatalog() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseCatalog();
}

void HomeServices::CloseItemList() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseItemList();
}

// The one call here that reports a missing menu, as the unit screen asked for will then not
// appear.
void HomeServices::OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>& unit) {
    auto menu = MainMenuScreenController::Instance();
    if (!menu) {
        Platform::Log::Warning("[HomeServices] no main menu to open the unit screen on");
        return;
    }
    // The root is activated before the unit screen is opened on it; keep this order.
    menu->RootSetActive(true, true);
    menu->OpenUnitMenuAtFiled(unit);
}

// The quest code goes through unchecked, here and in ClosePartyOrganize.
void HomeServices::OpenPartyOrganize(int questCode) {
    if (auto menu = MainMenuScreenController::Instance()) menu->OpenPartyOrganize(questCode);
}

void HomeServices::ClosePartyOrganize(int questCode) {
    if (auto menu = MainMenuScreenController::Instance()) menu->ClosePartyOrganize(questCode);
}

void HomeServices::RootSetActive(bool activate, bool isLock) {
    if (auto menu = MainMenuScreenController::Instance()) menu->RootSetActive(activate, isLock);
}

// Sets the highlight without asking whether a tutorial is running; the home scene checks that
// itself before it makes the same call on the menu.
void HomeServices::SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON button) {
    if (auto menu = MainMenuScreenController::Instance()) menu->SetTutorial(button);
}

// Does not activate the menu's object. The home scene activates it first and then runs the same
// set-up, so a caller with a hidden menu needs ShowMainMenu as well.
void HomeServices::MainMenuSetUp() {
    if (auto menu = MainMenuScreenController::Instance()) menu->SetUp();
}

void HomeServices::MainMenuButtonFocus() {
    if (auto menu = MainMenuScreenController::Instance()) menu->MainMenuButtonFocus();
}

void HomeServices::MainMenuButtonStopFocus() {
    if (auto menu = MainMenuScreenController::Instance()) menu->MainMenuButtonStopFocus();
}

void HomeServices::OpenMoveWorld() {
    if (auto menu = MainMenuScreenController::Instance()) menu->OpenMoveWorld();
}

void HomeServices::OpenMainQuestMenu() {
    if (auto menu = MainMenuScreenController::Instance()) menu->OpenMainQuestMenu();
}

void HomeServices::OpenSubQuestMenu(int questCode) {
    if (auto menu = MainMenuScreenController::Instance()) menu->OpenSubQuestMenu(questCode);
}

// Header calls go through the canvas, which can exist without a header manager; both steps are
// tested.
void HomeServices::HideHeader() {
    if (auto canvas = CanvasManager::Instance())
        if (auto header = canvas->headerManager()) header->HideHeader();
}

void HomeServices::SetHeader() {
    if (auto canvas = CanvasManager::Instance())
        if (auto header = canvas->headerManager()) header->SetHeader();
}

void HomeServices::UpdatePlayerHeader() {
    if (auto canvas = CanvasManager::Instance())
        if (auto header = canvas->headerManager()) header->UpdatePlayerHeader();
}

void HomeServices::ShowStaminaRootObject() {
    if (auto canvas = CanvasManager::Instance())
        if (auto header = canvas->headerManager()) header->ShowStaminaRootObject();
}

void HomeServices::HideStaminaRootObject() {
    if (auto canvas = CanvasManager::Instance())
        if (auto header = canvas->headerManager()) header->HideStaminaRootObject();
}

void HomeServices::ShowChatButtons() {
    if (auto canvas = CanvasManager::Instance()) canvas->ShowChatButtons();
}

void HomeServices::HideChatButtons() {
    if (auto canvas = CanvasManager::Instance()) canvas->HideChatButtons();
}

// Acts on the modal the canvas hands out and does not touch the battle state of the canvas, which
// EnterBattleCanvas and ExitBattleCanvas change.
void HomeServices::ShowAutoBattleModal() {
    if (auto canvas = CanvasManager::Instance())
        if (auto modal = canvas->autoBattleModal()) modal->Show();
}

void HomeServices::HideAutoBattleModal() {
    if (auto canvas = CanvasManager::Instance())
        if (auto modal = canvas->autoBattleModal()) modal->Hide();
}

void HomeServices::EnterBattleCanvas() {
    if (auto canvas = CanvasManager::Instance()) canvas->EnterBattle();
}

void HomeServices::ExitBattleCanvas() {
    if (auto canvas = CanvasManager::Instance()) canvas->ExitBattle();
}

// Switches the chat's own object on or off, whereas ShowChatButtons and HideChatButtons leave the
// buttons to the canvas.
void HomeServices::SetBattleChatShown(bool shown) {
    if (auto canvas = CanvasManager::Instance())
        if (auto chat = canvas->chat())
            if (auto o = chat->object()) o->SetActive(shown);
}

}  // namespace Quillmere::Voranth2::Scenes
