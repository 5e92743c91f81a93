/*
 * Declares a sign-in window whose text fields are mirrored into two private strings, which go to a
 * callback when the user confirms; Initialize has to supply that callback before confirming can
 * pass anything on.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes {

// The portal sign-in window: an e-mail address and a password.
class PortalLogin : public Platform::Cloneable<PortalLogin, Shared::Window::WindowBase> {
public:
    PortalLogin() = default;
    PortalLogin(const PortalLogin& other);

    // Null widgets are tolerated: the methods test each pointer before use.
    std::shared_ptr<Platform::InputField> emailInputField;
    std::shared_ptr<Platform::InputField> passWordInputField;
    std::shared_ptr<Platform::Button> decideButton;
    std::shared_ptr<Platform::Button> cancelButton;

    // The default layout, inactive, under `parent`.
    static std::shared_ptr<PortalLogin> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize(std::function<void(const std::string& email, const std::string& password)> successCallback);
    void UpdateEmailText();
    void UpdatePasswordText();
    void OnClickDecideButton();
    void OnClickCanceButton();
    void Dispose() override;

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // The values as last reported by the fields; while either is empty, confirming does not reach
    // the callback.
    std::string _email, _password;
    std::function<void(const std::string&, const std::string&)> _successCallback;
};

}  // namespace Quillmere::Voranth2::Scenes
