#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Core {
class CutInOut;
}

namespace Quillmere::Voranth2::Scenes::Shared::Window {

class WindowModal;

// The base of every window: a scale-and-fade open and close, a mode, and three callbacks
// around opening and closing. It sits on a window's root, which has a rectangle and a
// canvas group.
class WindowBase : public Platform::Component {
public:
    enum class Mode { None = 0, Closed = 1, Opening = 2, Opened = 3, Closing = 4 };
    enum class WindowType { Default = 0, Close = 1, Confirm = 2, YesNo = 3, GetItemListDialog = 4, ChallengeShrine = 5 };

    static constexpr glm::vec3 initVec3{0.8f, 0.8f, 1.0f};

    Mode mode = Mode::None;
    // The duration of the last animated open; the animated close reuses it.
    float animationSec = 0.0f;

    MulticastAction onBeforeOpen;
    MulticastAction onAfterOpen;
    MulticastAction onBeforeClose;

    // The backdrop the window manager opened this window over. A window destroyed before
    // its close began takes it along, so no backdrop outlives its window on screen.
    std::weak_ptr<WindowModal> backdrop;

    virtual WindowType windowType() const { return WindowType::Default; }
    // What a tap on the window's backdrop runs; base: the animated close.
    virtual std::function<void()> onClickModal();

    void setTitleText(const std::string& text);
    void setMainText(const std::string& text);
    std::shared_ptr<Platform::CanvasGroup> canvasGroup();

    // Shown at once: no animation and no mode test.
    void Open();
    void AnimationOpen(float seconds);
    // A cut-in panel given here slides off and fades with the window, then goes.
    void AnimationClose(const std::shared_ptr<Core::CutInOut>& cutInOut = nullptr);
    void Close();
    // Resets the three callbacks; dialogs also destroy their window here.
    virtual void Dispose();

protected:
    WindowBase() = default;
    WindowBase(const WindowBase& other) : Platform::Component(other) {}

    // The creation hook: subclasses run the base first.
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<Platform::Text> titleLabel();
    std::shared_ptr<Platform::Text> mainLabel();

    // From now on, and at every frame until the object goes, sizes the window's own
    // rectangle to its "MainText" rectangle plus the margins, never below the minimum.
    void FollowMessageSize(float minX, float minY, float difX, float difY);

private:
    Platform::TweenConfig<glm::vec3> _scaleConfig;
    Platform::TweenConfig<float> _alphaConfig;
    std::weak_ptr<Platform::Text> _titleText, _mainText;
    std::weak_ptr<Platform::CanvasGroup> _canvasGroup;
    Platform::HookHandle _sizeFollowing;
    glm::vec2 _followedSize{-1.0f, -1.0f};
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
