/*
 * Builds and runs a sign-in window that hands the typed address and password to a callback. The
 * input fields feed _email and _password through listeners added in Awake. Initialize empties both
 * and takes the callback, the decide button passes the pair on, and the cancel button only closes.
 * Dispose drops the callback and destroys the scene object.
 */
#include "home/PortalLogin.h"

#include "core/sound/SESoundAssets.h"
#include "platform/ui/Image.h"
#include "home/MenuLayout.h"

namespace Quillmere::Voranth2::Scenes {

// The copied pointers still name the source's widgets until OnCloned swaps them for the clone's
// own. Typed text and callback are not copied, so a clone starts with both empty.
PortalLogin::PortalLogin(const PortalLogin& other)
    : Platform::Cloneable<PortalLogin, Shared::Window::WindowBase>(other),
      emailInputField(other.emailInputField),
      passWordInputField(other.passWordInputField),
      decideButton(other.decideButton),
      cancelButton(other.cancelButton) {}

void PortalLogin::OnCloned(const Platform::CloneMap& map) {
    map.Remap(emailInputField);
    map.Remap(passWordInputField);
    map.Remap(decideButton);
    map.Remap(cancelButton);
}

std::shared_ptr<PortalLogin> PortalLogin::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::WindowRoot("PortalLogin", parent, {700.0f, 500.0f});
    auto window = root->AddComponent<PortalLogin>();
    auto field = [&](const std::string& name, glm::vec2 at) {
        auto o = L::Element(name, root, at, {500.0f, 60.0f});
        o->AddComponent<Platform::Image>();
        auto input = o->AddComponent<Platform::InputField>();
        input->textComponent = L::Label("Text", o);
        return input;
    };
    window->emailInputField = field("EmailInputField", {0.0f, 100.0f});
    window->passWordInputField = field("PasswordInputField", {0.0f, 0.0f});
    window->passWordInputField->contentType = Platform::InputField::ContentType::Password;
    window->decideButton = L::MakeButton("DecideButton", root, {-150.0f, -160.0f});
    window->cancelButton = L::MakeButton("CancelButton", root, {150.0f, -160.0f});
    root->SetActive(false);
    return window;
}

void PortalLogin::Awake() {
    WindowBase::Awake();
    // Weak, because the window holds the buttons and fields that hold these listeners; a strong
    // pointer would form a cycle that is never freed.
    std::weak_ptr<PortalLogin> weak = std::static_pointer_cast<PortalLogin>(shared_from_this());
    auto alive = [weak]() -> std::shared_ptr<PortalLogin> {
        auto self = weak.lock();
        return self && !self->destroyed() ? self : nullptr;
    };
    if (decideButton)
        decideButton->onClick.AddListener([alive] {
            // Clicks count only in mode Opened; in another mode they are dropped without a sound.
            if (auto self = alive(); self && self->mode == Mode::Opened) self->OnClickDecideButton();
        });
    if (cancelButton)
        cancelButton->onClick.AddListener([alive] {
            if (auto self = alive(); self && self->mode == Mode::Opened) self->OnClickCanceButton();
        });
    if (emailInputField)
        emailInputField->onValueChanged.AddListener([alive](const std::string& text) {
            if (auto self = alive()) {
                self->_email = text;
                self->UpdateEmailText();
            }
        });
    if (passWordInputField)
        passWordInputField->onValueChanged.AddListener([alive](const std::string& text) {
            if (auto self = alive()) {
                self->_password = text;
                self->UpdatePasswordText();
            }
        });
}

void PortalLogin::Initialize(std::function<void(const std::string&, const std::string&)> successCallback) {
    _email.clear();
    _password.clear();
    UpdateEmailText();
    UpdatePasswordText();
    // A null callback leaves the one set by an earlier call in place.
    if (successCallback) _successCallback = std::move(successCallback);
}

void PortalLogin::UpdateEmailText() {
    // Set without notifying, since the ordinary change event would come back through the listener
    // from Awake, which calls this method again.
    if (emailInputField) emailInputField->SetTextWithoutNotify(_email);
}

void PortalLogin::UpdatePasswordText() {
    if (passWordInputField) passWordInputField->SetTextWithoutNotify(_password);
}

void PortalLogin::OnClickDecideButton() {
    // Both texts must be non-empty for the callback to run. Closing the window is left to the
    // callback, and the sound below plays in either case.
    if (!_email.empty() && !_password.empty() && _successCallback) {
        // The copy keeps the function alive while it runs, even if it disposes this window and so
        // clears _successCallback.
        auto callback = _successCallback;
        callback(_email, _password);
    }
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void PortalLogin::OnClickCanceButton() {
    AnimationClose();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

void PortalLogin::Dispose() {
    _successCallback = nullptr;
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes
