#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Units {
class RankUpManager;
}

namespace Quillmere::Voranth2::Scenes::Shared::Window {

class WindowBase;
class WindowModal;
class YesNoWindow;
class ConfirmWindow;
class PlayerInfoWindow;
class ProfileWindow;
class UnitSortWindow;

// The window layer: every window and backdrop opened through it hangs under its object,
// later ones above earlier ones. Holds the window templates.
class WindowManager : public Platform::Component {
public:
    static constexpr float DEFAULT_ANIMATION_SEC = 0.15f;

    // The one window layer of the loaded scenes; null when there is none.
    static std::shared_ptr<WindowManager> instance();

    // Templates set in the layout.
    std::shared_ptr<ConfirmWindow> _confirmWindowTemplate;
    std::shared_ptr<YesNoWindow> _yesNoWindowTemplate;
    std::shared_ptr<WindowModal> _fullscreenModalTemplate;
    // The annotation pop-up; set by the layout that brings its window.
    std::shared_ptr<WindowBase> _annotationBaseTemplate;
    std::shared_ptr<PlayerInfoWindow> playerInfoTemplate;
    std::shared_ptr<ProfileWindow> profileWindowTemplate;
    std::shared_ptr<UnitSortWindow> unitSortWindowTemplate;

    static std::shared_ptr<ConfirmWindow> confirmWindowTemplate();
    static std::shared_ptr<YesNoWindow> yesNoWindowTemplate();
    static std::shared_ptr<WindowModal> fullscreenModalTemplate();
    static std::shared_ptr<WindowBase> annotationBaseTemplate();

    // Opens the window over a new backdrop and returns the backdrop.
    static std::shared_ptr<WindowModal> OpenWithModal(const std::shared_ptr<WindowBase>& window, bool animation = true);
    static void Open(const std::shared_ptr<WindowBase>& window);
    // The animated close of every window of the layer; backdrops go with their windows.
    static void CloseAllWindow();
    static bool IsOpenAnyWindow();
    // Moves the object under the layer and plays its state through once, then destroys it;
    // `callback` runs at once.
    static void OpenWithAnimation(const std::shared_ptr<WindowBase>& window, const std::string& animState,
                                  std::function<void()> callback = nullptr);
    // Moves the pop-up under the layer and plays it through `stateNum` states and its exit,
    // after which it is destroyed; `callback` runs at once.
    static void OpenItemGetDialog(const std::shared_ptr<WindowBase>& window, int stateNum,
                                  std::function<void()> callback = nullptr);

    // Moves the rank-up popup under the layer and shows it; `callback` runs at once, not
    // when the popup goes.
    static void OpenRankUp(const std::shared_ptr<Units::RankUpManager>& popup, std::function<void()> callback = nullptr);

private:
    static void MoveUnderLayer(const std::shared_ptr<Platform::SceneObject>& object);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
