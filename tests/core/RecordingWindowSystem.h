/*
 * Test double for the window system, put into the environment by Install(). Requests are appended
 * to yesNo or opened in call order and answered with bare scene objects, so callers have something
 * to hold. No handler runs until a test calls it from the stored entry.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreEnvironment.h"
#include "platform/scene/SceneObject.h"

namespace CoreTest {

// Records what the framework asks of the window system and keeps the window handlers,
// so a test can press the buttons.
class RecordingWindowSystem : public Quillmere::Core::WindowSystem {
public:
    // Filled by position in BuildYesNoWindow, so the field order must match the initializer there;
    // the labels come before the handlers, unlike in the parameter list.
    struct YesNo {
        std::string title, message, yesLabel, noLabel;
        std::function<void()> onYes, onNo;
        bool animation = false;
        bool blackBackground = false;
        std::shared_ptr<Platform::SceneObject> window;
    };

    std::shared_ptr<Platform::SceneObject> BuildYesNoWindow(const std::string& titleStr, const std::string& mainStr,
                                                            std::function<void()> onYesClick,
                                                            std::function<void()> onNoClick,
                                                            const std::string& yesButtonLabel,
                                                            const std::string& noButtonLabel, bool animation,
                                                            bool showBlackBackground) override {
        // Record and caller get the same object, so a test can match a window in opened to the
        // request that built it.
        auto window = Platform::SceneObject::Create("YesNoWindow");
        yesNo.push_back({titleStr, mainStr, yesButtonLabel, noButtonLabel, std::move(onYesClick),
                         std::move(onNoClick), animation, showBlackBackground, window});
        return window;
    }
    std::shared_ptr<Platform::SceneObject> OpenWithModal(const std::shared_ptr<Platform::SceneObject>& window,
                                                         bool animation) override {
        opened.emplace_back(window, animation);
        return Platform::SceneObject::Create("Modal");
    }
    Quillmere::Core::SharedMaterials Materials() override { return materials; }

    // Installs a fresh recorder in the environment.
    static std::shared_ptr<RecordingWindowSystem> Install() {
        // The environment shares ownership with the caller, and the recorder stays in place until
        // another is assigned.
        auto fake = std::make_shared<RecordingWindowSystem>();
        Quillmere::Core::CoreEnvironment::Instance().windows = fake;
        return fake;
    }

    std::vector<YesNo> yesNo;
    std::vector<std::pair<std::shared_ptr<Platform::SceneObject>, bool>> opened;
    // Made once per recorder, so repeated calls to Materials() hand out the same three objects.
    Quillmere::Core::SharedMaterials materials{std::make_shared<Platform::Material>("grayScele"),
                                               std::make_shared<Platform::Material>("bright"),
                                               std::make_shared<Platform::Material>("sepia")};
};

}  // namespace CoreTest
