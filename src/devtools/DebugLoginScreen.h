#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace Quillmere::Voranth2::Development {

// The developer sign-in screen: choose the server, sign in as a user id, with the saved
// device account or through player creation, and show, overwrite or delete the saved id.
// Once a sign-in has called back it hands over to the first scene, once.
class DebugLogin : public Platform::Component {
public:
    // The preset API bases, from the build settings; a developer's run may put its own.
    struct Presets {
        std::string staging, test, production;
    };
    static Presets& presets();

    std::shared_ptr<Platform::InputField> _inputField;
    std::shared_ptr<Platform::InputField> _ipaddrInputField;
    std::shared_ptr<Platform::InputField> _uuidField;
    std::shared_ptr<Platform::Button> _createPlayerButton;
    std::shared_ptr<Platform::Button> _uuidLoginButton;
    bool _initialized = false;
    bool _login = false;

    void RefreshUuidField();
    void OnClickUserIdLogin();
    void OnClickUuidLogin();
    void OnClickCreatePlayer();
    void OnClickSetStagingAddr();
    void OnClickSetTestAddr();
    void OnClickSetProductionAddr();
    void OnClickUuidDelete();
    void OnClickUuidOverwrite();

    // The whole text as a 32-bit decimal integer, or nothing.
    static std::optional<int> ParseUserId(const std::string& text);
    static std::shared_ptr<DebugLogin> Instance();
    // The scene "DebugLogin".
    static void RegisterScene();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    std::function<void()> FinishAction();
    std::string Host() const { return _ipaddrInputField ? _ipaddrInputField->text() : std::string(); }
};

}  // namespace Quillmere::Voranth2::Development
