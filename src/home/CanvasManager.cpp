/*
 * Keeps the home's menus, header bar, chat and battle-skip windows on one lasting canvas and
 * switches them together when the game enters a battle, leaves it or goes back to the title.
 * Screens under the UI content layer are looked up first and made on demand, from a template or a
 * builder. EnterBattle and ExitBattle form a pair that ReturnToTitle can break: it sets _atTitle,
 * and a later ExitBattle then does nothing until the next EnterBattle clears the flag. Parts that
 * the layout lacks are skipped by null checks.
 */
#include "home/CanvasManager.h"

#include "field/ui/BattleSkipWindow.h"
#include "home/HeaderManager.h"
#include "home/MainMenuScreenController.h"
#include "model/player/HomeBannerVOs.h"
#include "platform/scene/CloneMap.h"
#include "rewards/loginbonus/LoginMenuController.h"
#include "scenes/BattleStart.h"
#include "scenes/LoginMenuTimeManager.h"
#include "social/ChatController.h"
#include "units/BattleSkipModelLoader.h"
#include "windows/core/ReadyContentController.h"
#include "windows/dialogs/SmallDialogs.h"

namespace Quillmere::Voranth2::Scenes {

// Null both when no canvas stands and when the standing one is a CanvasLayers of another kind,
// since the cast then fails.
std::shared_ptr<CanvasManager> CanvasManager::Instance() {
    return std::dynamic_pointer_cast<CanvasManager>(CanvasLayers::Instance());
}

std::shared_ptr<ReadyContentController> CanvasManager::dummy() {
    auto content = mainUIContentGO();
    if (!content || !_dummyObject) return nullptr;
    // The panel is matched by its template's name among the direct children only, so a copy under
    // another name is not found.
    for (const auto& child : content->children())
        if (child->name() == _dummyObject->name()) return child->GetComponent<ReadyContentController>();
    return nullptr;
}

std::shared_ptr<MainMenuScreenController> CanvasManager::mainMenu() {
    // A standing hub is returned before anything is built, which keeps repeated calls, such as
    // EnsureMainMenu and then ReturnToTitle, on one menu.
    if (auto hub = MainMenuScreenController::Instance()) return hub;
    auto content = mainUIContentGO();
    if (!content) return nullptr;
    // The hub's screens are built, not copied: its builder makes what the template names.
    auto hub = MainMenuScreenController::Build(content);
    if (hub && _mainMenuObject)
        if (auto o = hub->object()) o->setName(_mainMenuObject->name());
    return hub;
}

void CanvasManager::OnCloned(const Platform::CloneMap& map) {
    CanvasLayers::OnCloned(map);
    // Both pointers are taken over from the copied canvas; remapping turns them to the copy's own
    // objects, so that this canvas does not act on the source's.
    map.Remap(_loginMenuObject);
    map.Remap(_autoBattleModal);
}

std::shared_ptr<Platform::SceneObject> CanvasManager::LoginMenuObject() {
    auto content = mainUIContentGO();
    if (!content || !_loginMenuObject) return nullptr;
    // A menu that HideLoginMenu has passed to Destroy may still be listed here; skipping it lets
    // loginMenu make a fresh one.
    for (const auto& child : content->children())
        if (child->name() == _loginMenuObject->name() && !child->destroyed()) return child;
    return nullptr;
}

std::shared_ptr<Rewards::LoginMenuController> CanvasManager::loginMenu() {
    auto menu = LoginMenuObject();
    if (!menu) {
        auto content = mainUIContentGO();
        if (!content || !_loginMenuObject) return nullptr;
        menu = Platform::Instantiate(_loginMenuObject, content, false);
        if (!menu) return nullptr;
        // LoginMenuObject searches by the template's name, so the copy must carry it, or the next
        // call would make a second menu.
        menu->setName(_loginMenuObject->name());
        menu->SetActive(false);
    }
    return menu->GetComponent<Rewards::LoginMenuController>();
}

void CanvasManager::ShowLoginMenu() {
    // Either condition is enough: a diffSeconds of -1 shows the menu even with the flag off, while
    // 0 or more needs the flag.
    if (!(LoginMenuTimeManager::diffSeconds() < 0.0f || VO::LoginMenuVO::can_receive_login_bonus_flg)) return;
    auto menu = loginMenu();
    if (!menu) return;
    if (auto o = menu->object()) o->SetActive(true);
    menu->Initialize();
}

void CanvasManager::HideLoginMenu() {
    // Looked up without loginMenu, which would make a menu only to destroy it.
    auto menu = LoginMenuObject();
    if (!menu) return;
    menu->SetActive(false);
    Platform::Destroy(menu);
}

std::shared_ptr<Menu::HeaderManager> CanvasManager::headerManager() const {
    return GetComponentInChildren<Menu::HeaderManager>(true);
}

std::shared_ptr<ChatController> CanvasManager::chat() const { return GetComponentInChildren<ChatController>(true); }

namespace {
void SetChatButtons(const std::shared_ptr<ChatController>& chat, bool shown) {
    auto root = chat ? chat->object() : nullptr;
    if (!root) return;
    for (const char* name : {"ChatButton", "StampButton"})
        if (auto button = root->FindChild(name)) button->SetActive(shown);
}
}  // namespace

void CanvasManager::ShowChatButtons() { SetChatButtons(chat(), true); }
void CanvasManager::HideChatButtons() { SetChatButtons(chat(), false); }

void CanvasManager::CreateBattleSkipWindow(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto windows = Field::BattleSkipWindowController::Build(parent);
    // The loader component sits on the _modelLoader object and gets that same object as its
    // _ModelTransform, before Initialize runs.
    if (auto model = windows->_modelWindow; model && model->_modelLoader)
        model->_modelLoader->AddComponent<Field::UI::BattleSkipModelLoader>()->_ModelTransform = model->_modelLoader;
    windows->Initialize();
}

std::shared_ptr<Field::BattleSkipWindowController> CanvasManager::BattleSkipWindow() const {
    return GetComponentInChildren<Field::BattleSkipWindowController>(true);
}

void CanvasManager::EnterBattle() {
    // Cleared so that this battle's ExitBattle works; a flag left from an earlier return to the
    // title would keep the UI content, header and chat hidden after the battle.
    _atTitle = false;
    QuitUIContent();
    if (auto skip = BattleSkipWindow()) skip->HideAllWindows();
    if (auto header = headerManager())
        if (auto o = header->object()) o->SetActive(false);
    if (auto c = chat()) {
        c->SetBattleMode(true);
        if (auto o = c->object()) o->SetActive(false);
    }
}

void CanvasManager::ExitBattle() {
    // The return to the title has put every layer as the title wants it.
    if (_atTitle) return;
    EnterUIContent();
    if (auto header = headerManager())
        if (auto o = header->object()) o->SetActive(true);
    if (auto c = chat()) {
        c->SetBattleMode(false);
        if (auto o = c->object()) o->SetActive(true);
    }
}

void CanvasManager::ReturnToTitle() {
    _atTitle = true;
    if (auto menu = mainMenu()) {
        // The menu's screens (the party formation among them) would open again with the
        // next sign-in's UI content.
        menu->AllContentClose();
        menu->RootSetActive(false, false);
        if (auto button = menu->mainMenuBtn()) button->SetActive(false);
    }
    if (auto skip = BattleSkipWindow()) skip->HideAllWindows();
    // The next sign-in's field shows it again while auto battle runs.
    if (_autoBattleModal) _autoBattleModal->Hide();
    QuitUIContent();
    // The header is a sibling of the content layer, not inside it.
    if (auto header = headerManager()) header->HideHeader();
    if (auto c = chat()) {
        // Out of a battle's mode, the chat kept for the next sign-in, whose rooms bring its
        // buttons back.
        c->SetBattleMode(false);
        // EnterBattle may have left the chat's object inactive, so it is made active again before
        // the chat's own ReturnToTitle.
        if (auto o = c->object()) o->SetActive(true);
        c->ReturnToTitle();
    }
    // A field or a sign-in that waited behind it ends with the title.
    HideLoadingScene(false);
    if (auto cover = Transition()) cover->Reset();
}

}  // namespace Quillmere::Voranth2::Scenes
