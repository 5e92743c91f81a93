#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/WindowSystem.h"
#include "game/GameWindows.h"
#include "model/ModelEnvironment.h"
#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The window system as the framework, the data model, the HTTP sender and the scene
// framework ask for it: every window built from the templates and opened with modal.
class WindowServices : public Core::WindowSystem, public SharedWindows, public NetWindows, public GameWindows {
public:
    WindowServices();

    std::shared_ptr<Platform::SceneObject> BuildYesNoWindow(const std::string& titleStr, const std::string& mainStr,
                                                            std::function<void()> onYesClick,
                                                            std::function<void()> onNoClick,
                                                            const std::string& yesButtonLabel,
                                                            const std::string& noButtonLabel, bool animation,
                                                            bool showBlackBackground) override;
    std::shared_ptr<Platform::SceneObject> OpenWithModal(const std::shared_ptr<Platform::SceneObject>& window,
                                                         bool animation) override;
    // Those of the root's "Materials" holder; a set of its own before the root is built.
    Core::SharedMaterials Materials() override;

    void OpenYesNoWithModal(const std::string& title, const std::string& message, std::function<void()> onYesClick,
                            std::function<void()> onNoClick, const std::string& yesButtonLabel,
                            const std::string& noButtonLabel, bool animation, bool showBlackBackground) override;
    void OpenAnnotationWithAnimation(const std::string& text, const std::string& animState) override;

    void OpenYesNo(const std::string& title, const std::string& text, std::function<void()> onYes,
                   std::function<void()> onNo, const std::string& yesLabel, const std::string& noLabel) override;
    void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onConfirm) override;
    void CloseAllWindow() override;
    void ShowHTTPConnectionModal(const std::string& message, bool isShowImage) override;
    void HideHTTPConnectionModal(bool wait) override;
    void SetInputBlocker(bool raycast) override;

private:
    Core::SharedMaterials _materials;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
