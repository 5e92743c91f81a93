/*
 * Drives the account linkage panel for three providers. Linking runs from a button to the
 * provider's sign-in, then to the server through UserProxy, then to a confirmation window whose
 * action saves the login in LoginKey and redraws the row. Unlinking asks first, then resets the
 * link on the server, and clears the saved login in the answer. Answers can arrive after the panel
 * has gone, so the callbacks hold it weakly and check destroyed() before touching its widgets.
 * Awake must have run before a Twitter or LINE sign-in, because it installs their callbacks.
 */
#include "home/LinkageButtonManager.h"

#include "core/save/LoginKey.h"
#include "core/sound/SESoundAssets.h"
#include "net/proxies/UserProxy.h"
#include "game/GameEnvironment.h"
#include "home/MenuLayout.h"
#include "home/PortalLogin.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes {

using Core::LocalSaveData::LoginKey;
using Shared::Window::ConfirmWindow;
using Shared::Window::WindowManager;
using Shared::Window::YesNoWindow;

namespace {
// Build may give no window, in which case nothing opens and the action is not run from here.
// Without an action the window only informs, as in LoginFailure.
void Confirm(const std::string& title, const std::string& text, std::function<void()> action = nullptr) {
    if (auto w = ConfirmWindow::Build(title, text, std::move(action))) WindowManager::OpenWithModal(w, true);
}
void Sound(bool decide) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) decide ? se->PlaySEDecide() : se->PlaySECancel();
}
}  // namespace

// The base class hands out a pointer to the component type, so it is cast back. Needs an owning
// shared_ptr to exist already, which rules out calling it in a constructor.
std::weak_ptr<LinkageButtonManager> LinkageButtonManager::weakSelf() {
    return std::static_pointer_cast<LinkageButtonManager>(shared_from_this());
}

std::shared_ptr<LinkageButtonManager> LinkageButtonManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::WindowRoot("LinkagePanel", parent);
    // Hidden before the component is added: Awake binds only buttons that are already set, so the
    // fields below have to be filled before it runs.
    root->SetActive(false);
    auto panel = root->AddComponent<LinkageButtonManager>();
    // The row lambda captures y by reference and lowers it by 100 after each row, which puts
    // Portal at 150, Twitter at 50 and LINE at -50.
    float y = 150.0f;
    auto row = [&](const std::string& name, std::shared_ptr<Platform::Text>& text, std::shared_ptr<Platform::Button>& link,
                   std::shared_ptr<Platform::Button>& unlink) {
        text = L::Label(name + "LinkageText", root, {-200.0f, y});
        link = L::MakeButton(name + "LinkageButton", root, {150.0f, y});
        unlink = L::MakeButton(name + "UnlinkageButton", root, {300.0f, y});
        y -= 100.0f;
    };
    row("Portal", panel->portalLinkageText, panel->portalLinkageButton, panel->portalUnlinkageButton);
    row("Twitter", panel->twitterLinkageText, panel->twitterLinkageButton, panel->twitterUnlinkageButton);
    row("Line", panel->lineLinkageText, panel->lineLinkageButton, panel->lineUnlinkageButton);
    panel->closeButton = L::MakeButton("CloseButton", root, {0.0f, -250.0f});
    // Only a template: OnClickPortalLinkage makes a fresh copy for each sign-in, so text typed
    // into one copy does not stay in this one.
    panel->portalLogin = PortalLogin::BuildTemplate(parent);
    return panel;
}

void LinkageButtonManager::Awake() {
    auto weak = weakSelf();
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (LinkageButtonManager::*f)()) {
        if (!button) return;
        // The button is owned by the panel and holds this listener, so a strong pointer here would
        // form a cycle and keep both alive.
        button->onClick.AddListener([weak, f] {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*f)();
        });
    };
    bind(portalLinkageButton, &LinkageButtonManager::OnClickPortalLinkage);
    bind(portalUnlinkageButton, &LinkageButtonManager::OnClickPortalUnlinkage);
    bind(twitterLinkageButton, &LinkageButtonManager::OnClickTwitterLinkage);
    bind(twitterUnlinkageButton, &LinkageButtonManager::OnClickTwitterUnlinkage);
    bind(lineLinkageButton, &LinkageButtonManager::OnClickLineLinkage);
    bind(lineUnlinkageButton, &LinkageButtonManager::OnClickLineUnlinkage);
    bind(closeButton, &LinkageButtonManager::OnClicClose);
    // A component can be destroyed while something still holds a shared_ptr to it, so a successful
    // lock alone does not prove that the panel is usable.
    auto alive = [weak]() -> std::shared_ptr<LinkageButtonManager> {
        auto s = weak.lock();
        return s && !s->destroyed() ? s : nullptr;
    };
    auto failure = [alive] {
        if (auto s = alive()) s->LoginFailure();
    };
    twitterLogin.Initialize(
        [alive](const Platform::TwitterSession& session) {
            if (auto s = alive()) s->TwitterLoginSuccess(session);
        },
        failure);
    lineLogin.Initialize(
        [alive](const std::string& token) {
            if (auto s = alive()) s->LineLoginSuccess(token);
        },
        failure);
}

void LinkageButtonManager::ShowLinkage() {
    // The rows are read from the saved login data at each showing, not from the server, and are
    // set before the panel becomes visible.
    LoginKey key;
    SetLinkage(key.CanLoginPortal(), portalLinkageText, portalLinkageButton, portalUnlinkageButton);
    SetLinkage(key.CanLoginTwitter(), twitterLinkageText, twitterLinkageButton, twitterUnlinkageButton);
    SetLinkage(key.CanLoginLine(), lineLinkageText, lineLinkageButton, lineUnlinkageButton);
    if (auto o = object()) o->SetActive(true);
}

void LinkageButtonManager::SetLinkage(bool isLinkage, const std::shared_ptr<Platform::Text>& text,
                                      const std::shared_ptr<Platform::Button>& linkageButton,
                                      const std::shared_ptr<Platform::Button>& unlinkageButton) {
    // Exactly one of the two buttons is left active, so a linked row offers only unlinking and an
    // unlinked row only linking. Each widget may be null on its own.
    if (text) text->text = isLinkage ? "連携中" : "未連携";
    if (linkageButton) linkageButton->object()->SetActive(!isLinkage);
    if (unlinkageButton) unlinkageButton->object()->SetActive(isLinkage);
}

void LinkageButtonManager::OnClickPortalLinkage() {
    if (portalLogin) {
        auto made = Platform::Instantiate(portalLogin->object());
        if (auto login = made ? made->GetComponent<PortalLogin>() : nullptr) {
            auto weak = weakSelf();
            // The sign-in window can outlive the panel, so it gets a weak pointer. Email and
            // password are only passed on to PortalLoginSuccess and are not kept in the panel.
            login->Initialize([weak](const std::string& email, const std::string& password) {
                if (auto s = weak.lock(); s && !s->destroyed()) s->PortalLoginSuccess(email, password);
            });
            WindowManager::OpenWithModal(login, true);
        }
    }
    Sound(true);
}

void LinkageButtonManager::PortalLoginSuccess(const std::string& email, const std::string& password) {
    auto weak = weakSelf();
    GameEnvironment::Root().UserProxy().SetPortalink(email, password, [weak](const std::string& token) {
        Confirm("確認", std::string(kPortalName) + "連携が完了しました。", [weak, token] {
            // Saving does not depend on the panel: the token is stored even when the panel has
            // gone, and only the redraw is skipped. The redraw reads LoginKey again, so the row
            // shows what was really saved.
            LoginKey().BuildPortalToken(token);
            if (auto s = weak.lock(); s && !s->destroyed())
                SetLinkage(LoginKey().CanLoginPortal(), s->portalLinkageText, s->portalLinkageButton,
                           s->portalUnlinkageButton);
        });
    });
}

void LinkageButtonManager::OnClickTwitterLinkage() {
    twitterLogin.Login();
    Sound(true);
}

void LinkageButtonManager::TwitterLoginSuccess(const Platform::TwitterSession& session) {
    auto weak = weakSelf();
    GameEnvironment::Root().UserProxy().SetTwitterLink(std::to_string(session.userId), [weak] {
        Confirm("確認", "Twitter連携が完了しました。", [weak] {
            // BuildTwitterToken takes no argument, unlike the portal and LINE calls; the session's
            // user id goes only to the server, as decimal text.
            LoginKey().BuildTwitterToken();
            if (auto s = weak.lock(); s && !s->destroyed())
                SetLinkage(LoginKey().CanLoginTwitter(), s->twitterLinkageText, s->twitterLinkageButton,
                           s->twitterUnlinkageButton);
        });
    });
}

void LinkageButtonManager::OnClickLineLinkage() {
    lineLogin.Login();
    Sound(true);
}

void LinkageButtonManager::LineLoginSuccess(const std::string& token) {
    auto weak = weakSelf();
    // The string is captured by value at both levels, because the reference parameter is gone by
    // the time the server answers or the window's action runs.
    GameEnvironment::Root().UserProxy().SetLineLink(token, [weak, token] {
        Confirm("確認", "Line連携が完了しました。", [weak, token] {
            LoginKey().BuildLineToken(token);
            if (auto s = weak.lock(); s && !s->destroyed())
                SetLinkage(LoginKey().CanLoginLine(), s->lineLinkageText, s->lineLinkageButton, s->lineUnlinkageButton);
        });
    });
}

void LinkageButtonManager::openUnlinkageConfirmOf(const std::string& providerName, std::function<void()> onYesClick,
                                                  std::function<void()> onNoClick) {
    // The yes action carries the whole unlinking; passing nullptr for no means that declining
    // changes nothing here.
    if (auto w = YesNoWindow::Build("確認", providerName + "との連携を解除します。\nよろしいですか？",
                                    std::move(onYesClick), std::move(onNoClick), "はい", "いいえ", true, false))
        WindowManager::OpenWithModal(w, true);
}

void LinkageButtonManager::OnClickPortalUnlinkage() {
    auto weak = weakSelf();
    openUnlinkageConfirmOf(kPortalName, [weak] {
        GameEnvironment::Root().UserProxy().ResetPortalLink([weak] {
            // Cleared only in the server's answer, so a reset that is never answered leaves the
            // saved login and the row as they were.
            LoginKey().ClearPortalToken();
            if (auto s = weak.lock(); s && !s->destroyed())
                SetLinkage(false, s->portalLinkageText, s->portalLinkageButton, s->portalUnlinkageButton);
        });
    }, nullptr);
    Sound(true);
}

void LinkageButtonManager::OnClickTwitterUnlinkage() {
    auto weak = weakSelf();
    openUnlinkageConfirmOf("Twitter", [weak] {
        GameEnvironment::Root().UserProxy().ResetTwitterLink([weak] {
            LoginKey().ClearTwitterToken();
            if (auto s = weak.lock(); s && !s->destroyed())
                SetLinkage(false, s->twitterLinkageText, s->twitterLinkageButton, s->twitterUnlinkageButton);
        });
    }, nullptr);
    Sound(false);
}

void LinkageButtonManager::OnClickLineUnlinkage() {
    auto weak = weakSelf();
    openUnlinkageConfirmOf("LINE", [weak] {
        GameEnvironment::Root().UserProxy().ResetLineLink([weak] {
            LoginKey().ClearLineToken();
            if (auto s = weak.lock(); s && !s->destroyed())
                SetLinkage(false, s->lineLinkageText, s->lineLinkageButton, s->lineUnlinkageButton);
        });
    }, nullptr);
    Sound(false);
}

void LinkageButtonManager::OnClicClose() {
    // Only hides the panel; the object and its bindings stay, and the next ShowLinkage fills the
    // rows afresh.
    if (auto o = object()) o->SetActive(false);
    Sound(false);
}

void LinkageButtonManager::LoginFailure() { Confirm("エラー", "連携に失敗しました。"); }

}  // namespace Quillmere::Voranth2::Scenes
