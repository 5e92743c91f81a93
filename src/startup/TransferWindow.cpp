/*
 * Takes an existing account over to this device. The user signs in with a provider, and each of
 * the three sign-ins ends in CheckLinkage, which asks the server for the linked player and picks
 * the dialog to show. Once the user goes on, SuccessLinkage replaces the player id, resets the old
 * links and runs a callback that saves the new token. That callback then calls
 * onSuccessLinkageCallback, through which the title starts the login.
 */
#include "startup/TransferWindow.h"

#include "core/sound/SESoundAssets.h"
#include "model/access/LinkageVO.h"
#include "model/story/TutorialVO.h"
#include "net/proxies/PlayerID.h"
#include "net/proxies/UserProxy.h"
#include "platform/sdk/TwitterKit.h"
#include "game/GameEnvironment.h"
#include "home/MenuLayout.h"
#include "home/PortalLogin.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes {

using Shared::Window::ConfirmWindow;
using Shared::Window::WindowManager;
using Shared::Window::YesNoWindow;

namespace {
void Confirm(const std::string& title, const std::string& text, std::function<void()> action = nullptr) {
    if (auto w = ConfirmWindow::Build(title, text, std::move(action))) WindowManager::OpenWithModal(w, true);
}
// The no button has no callback, so declining changes nothing.
void Ask(const std::string& text, std::function<void()> yes) {
    if (auto w = YesNoWindow::Build("確認", text, std::move(yes), nullptr, "引き継ぐ", "辞める", true, false))
        WindowManager::OpenWithModal(w, true);
}
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

// Whether the device can take the checked account over: the server named its player and
// the provider's token can be saved, so the sign-in that follows finds that account.
// Checked before anything is changed; taking over without them would wipe the links and
// sign in as the player the user meant to leave.
bool CanTakeOver(TransferWindow::PROVIDER provider, const std::string& loginKey, const VO::LinkageVO& linkage) {
    using PROVIDER = TransferWindow::PROVIDER;
    if (linkage.player_id.value_or("").empty()) return false;
    // Each provider's token comes from a different place: the portal's from the server's answer,
    // Twitter's from the kit's session, and LINE's is the login key itself.
    switch (provider) {
        case PROVIDER::PORTAL:
            return !linkage.portal_token.value_or("").empty();
        case PROVIDER::TWITTER: {
            // The token saved is the kit's current sign-in.
            auto session = Platform::TwitterKit::ActiveSession();
            return session && session->userId != 0;
        }
        case PROVIDER::LINE:
            return !loginKey.empty();
        default:
            return false;
    }
}
}  // namespace

// onSuccessLinkageCallback and the Twitter and LINE logins are not copied: the opener sets the
// callback on the copy, and Awake sets up the copy's own logins.
TransferWindow::TransferWindow(const TransferWindow& other)
    : Platform::Cloneable<TransferWindow, Shared::Window::WindowBase>(other),
      portalButton(other.portalButton),
      twitterButton(other.twitterButton),
      lineButton(other.lineButton),
      cancelButton(other.cancelButton),
      portalLogin(other.portalLogin) {}

// The copied pointers still name the template's buttons. Without the remap Awake would add its
// listeners there and the visible buttons would do nothing. portalLogin is left out because its
// template lies outside the copied tree.
void TransferWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(portalButton);
    map.Remap(twitterButton);
    map.Remap(lineButton);
    map.Remap(cancelButton);
}

std::shared_ptr<TransferWindow> TransferWindow::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::WindowRoot("TransferWindow", parent);
    auto window = root->AddComponent<TransferWindow>();
    window->portalButton = L::MakeButton("PortalButton", root, {-300.0f, 0.0f});
    window->twitterButton = L::MakeButton("TwitterButton", root, {0.0f, 0.0f});
    window->lineButton = L::MakeButton("LineButton", root, {300.0f, 0.0f});
    window->cancelButton = L::MakeButton("CancelButton", root, {0.0f, -250.0f});
    // What the window says: the title button's name, and each provider's on its button.
    L::Label("TitleText", root, {0.0f, 260.0f})->text = "引き継ぎ";
    const std::pair<std::shared_ptr<Platform::Button>, const char*> labels[] = {
        {window->portalButton, "Quillmere Games Project"}, {window->twitterButton, "Twitter"}, {window->lineButton, "LINE"}};
    for (const auto& [button, text] : labels) L::Label("Text", button->object())->text = text;
    // The portal window's template stays outside the window, so copies of it are not
    // copied with the transfer window.
    window->portalLogin = PortalLogin::BuildTemplate(parent);
    // A template stays inactive; the title switches on the copies it makes.
    root->SetActive(false);
    return window;
}

std::shared_ptr<TransferWindow> TransferWindow::self() {
    return std::static_pointer_cast<TransferWindow>(shared_from_this());
}

void TransferWindow::Awake() {
    WindowBase::Awake();
    std::weak_ptr<TransferWindow> weak = self();
    // The listener tests for an opened window, so the click handlers do not repeat the test and a
    // direct call to one bypasses it.
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (TransferWindow::*f)()) {
        if (!button) return;
        button->onClick.AddListener([weak, f] {
            auto s = weak.lock();
            if (s && !s->destroyed() && s->mode == Mode::Opened) ((*s).*f)();
        });
    };
    bind(portalButton, &TransferWindow::OnClickPortalButton);
    bind(twitterButton, &TransferWindow::OnClickTwitterButton);
    bind(lineButton, &TransferWindow::OnClickLineButton);
    bind(cancelButton, &TransferWindow::OnClickCancelButton);
    // A provider may answer after the window is gone. A destroyed window counts as null here too,
    // so a late success or failure is dropped.
    auto alive = [weak]() -> std::shared_ptr<TransferWindow> {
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

// Each click makes a new portal window over this one, which stays open to receive the email and
// password.
void TransferWindow::OnClickPortalButton() {
    if (portalLogin) {
        auto made = Platform::Instantiate(portalLogin->object());
        if (auto login = made ? made->GetComponent<PortalLogin>() : nullptr) {
            std::weak_ptr<TransferWindow> weak = self();
            login->Initialize([weak](const std::string& email, const std::string& password) {
                if (auto s = weak.lock(); s && !s->destroyed()) s->PortalLoginSuccess(email, password);
            });
            WindowManager::OpenWithModal(login, true);
        }
    }
    Decide();
}

void TransferWindow::OnClickTwitterButton() {
    twitterLogin.Login();
    Decide();
}

void TransferWindow::OnClickLineButton() {
    lineLogin.Login();
    Decide();
}

void TransferWindow::OnClickCancelButton() {
    AnimationClose();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// Wraps the saving of a token into the callback CheckLinkage takes. The string it receives is the
// portal token, which Twitter and LINE have no use for.
std::function<void(const std::string&)> TransferWindow::AfterTransfer(std::function<void()> saveToken) {
    std::weak_ptr<TransferWindow> weak = self();
    return [weak, saveToken](const std::string&) {
        // Saved before the window is looked up, so the token is stored even if the window is gone,
        // and is in place when the login starts.
        saveToken();
        auto s = weak.lock();
        if (!s) return;
        // Called through a copy, because Dispose clears the member and may run during the call.
        if (auto done = s->onSuccessLinkageCallback) done();
    };
}

void TransferWindow::PortalLoginSuccess(const std::string& email, const std::string& password) {
    // Does not use AfterTransfer, because the portal's token is the string argument that
    // AfterTransfer ignores. The login key stays empty; email and password identify the account.
    CheckLinkage(PROVIDER::PORTAL, "", email, password, [weak = std::weak_ptr<TransferWindow>(self())](const std::string& token) {
        Core::LocalSaveData::LoginKey().BuildPortalToken(token);
        if (auto s = weak.lock())
            if (auto done = s->onSuccessLinkageCallback) done();
    });
}

void TransferWindow::TwitterLoginSuccess(const Platform::TwitterSession& session) {
    CheckLinkage(PROVIDER::TWITTER, std::to_string(session.userId), "", "",
                 AfterTransfer([] { Core::LocalSaveData::LoginKey().BuildTwitterToken(); }));
}

// The token serves twice: as the key the server looks up and as the token saved for later logins.
void TransferWindow::LineLoginSuccess(const std::string& token) {
    CheckLinkage(PROVIDER::LINE, token, "", "",
                 AfterTransfer([token] { Core::LocalSaveData::LoginKey().BuildLineToken(token); }));
}

// Changes no saved data itself; that waits until the user has answered and proceed reaches
// SuccessLinkage.
void TransferWindow::CheckLinkage(PROVIDER provider, const std::string& loginKey, const std::string& email,
                                  const std::string& password, std::function<void(const std::string&)> callback) {
    std::weak_ptr<TransferWindow> weak = self();
    GameEnvironment::Root().UserProxy().CheckLinkage(
        static_cast<int>(provider), loginKey, email, password,
        [weak, callback, provider, loginKey](std::shared_ptr<VO::LinkageVO> linkage) {
            auto s = weak.lock();
            if (!s || s->destroyed()) return;
            // A missing answer and an answer without a link look the same to the user: no account
            // was found.
            if (!linkage || !linkage->is_link) {
                Confirm("エラー", kNotFound);
                return;
            }
            if (!CanTakeOver(provider, loginKey, *linkage)) {
                s->LoginFailure();
                return;
            }
            auto proceed = [weak, linkage, callback, provider, loginKey] {
                auto t = weak.lock();
                if (!t || t->destroyed()) return;
                // The kit's sign-in may have changed while the question was open.
                if (!CanTakeOver(provider, loginKey, *linkage)) {
                    t->LoginFailure();
                    return;
                }
                t->SuccessLinkage(linkage, callback);
            };
            const std::string& saved = Shared::PlayerID::Instance().playerID;
            // The order decides the dialog. Another OS is asked about first, whatever id is saved.
            // On the same OS an empty saved id gives a notice that proceeds, saved "12" against
            // linked "12" is an error that goes no further, and "12" against "34" asks before the
            // saved player is replaced.
            if (linkage->os_type != GameEnvironment::Root().OSType())
                Ask(kOtherOs, proceed);
            else if (saved.empty())
                Confirm("確認", kSucceeded, proceed);
            else if (saved == linkage->player_id.value_or(""))
                Confirm("エラー", kSamePlayer);
            else
                Ask(kErase, proceed);
        },
        [weak] {
            if (auto s = weak.lock(); s && !s->destroyed()) s->LoginFailure();
        });
}

void TransferWindow::SuccessLinkage(const std::shared_ptr<VO::LinkageVO>& linkageVO,
                                    std::function<void(const std::string&)> callback) {
    // Keeps the window alive to the end of the method, since the callback may lead to its disposal
    // and destroyed() is read afterwards.
    auto keep = self();
    if (!linkageVO || linkageVO->player_id.value_or("").empty()) {
        LoginFailure();
        return;
    }
    // In memory only: the next player login saves it.
    Shared::PlayerID::Instance().playerID = *linkageVO->player_id;
    VO::TutorialVO().UpdateTutorial(-1);
    // Has to come before the callback: that is where the new token is saved, and a later reset
    // would wipe it.
    Core::LocalSaveData::LoginKey().ResetLinkage();
    if (callback) callback(linkageVO->portal_token.value_or(""));
    // Closing comes last because Dispose clears onSuccessLinkageCallback, which the callback above
    // still needs.
    if (!destroyed()) AnimationClose();
}

void TransferWindow::LoginFailure() { Confirm("エラー", kFailed); }

void TransferWindow::Dispose() {
    // From here on a transfer that finishes late finds no callback and starts no login.
    onSuccessLinkageCallback = nullptr;
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes
