#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core {

// The shared materials of the window system's "Materials" holder.
struct SharedMaterials {
    std::shared_ptr<Platform::Material> grayScele;  // images of a button that cannot be pressed
    std::shared_ptr<Platform::Material> bright;     // images of a button being held
    std::shared_ptr<Platform::Material> sepia;
};

// What the framework asks of the shared window system, which implements it and installs it
// in CoreEnvironment at start-up.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // A yes/no window, filled in and not yet shown (plays the notice effect). The handlers
    // (either may be empty) run when the window is fully open and its button is pressed.
    virtual std::shared_ptr<Platform::SceneObject> BuildYesNoWindow(const std::string& titleStr,
                                                                    const std::string& mainStr,
                                                                    std::function<void()> onYesClick,
                                                                    std::function<void()> onNoClick,
                                                                    const std::string& yesButtonLabel,
                                                                    const std::string& noButtonLabel,
                                                                    bool animation, bool showBlackBackground) = 0;
    // Opens the window over a full-screen modal blocker; returns the blocker.
    virtual std::shared_ptr<Platform::SceneObject> OpenWithModal(const std::shared_ptr<Platform::SceneObject>& window,
                                                                 bool animation) = 0;
    virtual SharedMaterials Materials() = 0;
};

}  // namespace Quillmere::Core
