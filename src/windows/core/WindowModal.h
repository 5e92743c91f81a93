#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/scene/SceneObject.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The full-screen backdrop behind a window opened with modal: dims the screen, swallows
// every touch below the window and turns a tap into the window's own tap action.
class WindowModal : public Platform::Cloneable<WindowModal>, public Platform::PointerClickHandler {
public:
    WindowModal() = default;
    WindowModal(const WindowModal& other) : Platform::Cloneable<WindowModal>(other), Platform::PointerClickHandler() {}

    // A backdrop from the window layer's template; null without one.
    static std::shared_ptr<WindowModal> Build();

    MulticastAction onClick;

    void AnimationShow(float animationSec, std::function<void()> onClickCallback = nullptr);
    void AnimationHide(float animationSec);
    void Show(std::function<void()> onClickCallback = nullptr);
    void Hide();
    // Its hide has begun (faded or at once).
    bool hiding() const { return _hiding; }

    void OnPointerClick(Platform::PointerEventData& event) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<Platform::Graphic> image() const;
    Platform::TweenConfig<Platform::Color> _config;
    bool _hiding = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
