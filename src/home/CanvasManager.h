#pragma once

#include <memory>

#include "scenes/CanvasLayers.h"

namespace Quillmere::Voranth2 {
class ReadyContentController;
}

namespace Quillmere::Voranth2::Menu {
class HeaderManager;
}

namespace Quillmere::Voranth2::Scenes::Field {
class BattleSkipWindowController;
}

namespace Quillmere::Voranth2::Scenes::Shared::Window {
class AutoBattleModal;
}

namespace Quillmere::Voranth2::Scenes::Rewards {
class LoginMenuController;
}

namespace Quillmere::Voranth2::Scenes {

class MainMenuScreenController;
class ChatController;

// The persistent canvas with the home's menus on it.
class CanvasManager : public Platform::Cloneable<CanvasManager, CanvasLayers> {
public:
    // The canvas on "Canvas" below the root object; null when none.
    static std::shared_ptr<CanvasManager> Instance();

    // The main-menu hub under the UI content layer, made (hidden, initialised) on first use.
    std::shared_ptr<MainMenuScreenController> mainMenu();
    // The header bar on this canvas; null when the layout has none.
    std::shared_ptr<Menu::HeaderManager> headerManager() const;

    // Set in the layout: the indicator shown while the field battles on its own.
    std::shared_ptr<Shared::Window::AutoBattleModal> _autoBattleModal;
    std::shared_ptr<Shared::Window::AutoBattleModal> autoBattleModal() const { return _autoBattleModal; }

    // The chat on this canvas; null when the layout has none.
    std::shared_ptr<ChatController> chat() const;
    // The chat's buttons "ChatButton" and "StampButton" shown or hidden.
    void ShowChatButtons();
    void HideChatButtons();
    // Into a battle: the UI content and the header away, the chat in battle mode and hidden;
    // out of it, the reverse, unless the title came in between: the title shows none of them.
    void EnterBattle();
    void ExitBattle();
    // Back to the title: every layer of the last screen away (the menu and its screens, the UI
    // content, the header, the chat, the loading screen, the encounter cover), whichever
    // screen asked and whenever its scene goes.
    void ReturnToTitle();

    // The battle-skip windows under `parent`, hidden, with the favourite's model stage.
    void CreateBattleSkipWindow(const std::shared_ptr<Platform::SceneObject>& parent);
    // The battle-skip windows; null before they are made.
    std::shared_ptr<Field::BattleSkipWindowController> BattleSkipWindow() const;

    // The ready-content panel once it has been made; null before.
    std::shared_ptr<ReadyContentController> dummy();

    // Set in the layout: the login-bonus menu's template.
    std::shared_ptr<Platform::SceneObject> _loginMenuObject;
    // The login-bonus menu under the UI content layer, made (inactive) when missing.
    std::shared_ptr<Rewards::LoginMenuController> loginMenu();
    // Once the day change has passed or the server says a bonus can be received: the menu
    // made when missing, shown and initialised. Otherwise nothing.
    void ShowLoginMenu() override;
    // The menu hidden and destroyed; the next show makes a new one.
    void HideLoginMenu() override;

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void EnsureMainMenu() override { mainMenu(); }

private:
    std::shared_ptr<Platform::SceneObject> LoginMenuObject();

    // Set by the return to the title, cleared by the next battle: a battle scene destroyed on
    // the way to the title must not bring its layers back over it.
    bool _atTitle = false;
};

}  // namespace Quillmere::Voranth2::Scenes
