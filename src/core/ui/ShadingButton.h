#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

// A button with its own feedback: grey-scale images while it cannot be pressed, bright ones
// and a shrink while held, a bounce when released, and callbacks around the animation.
class ShadingButton : public Platform::Cloneable<ShadingButton, Platform::Button> {
public:
    std::function<void()> onPressed;
    std::function<void()> onReleased;
    std::function<void()> endReleased;

    ShadingButton() = default;
    ShadingButton(const ShadingButton& other);

    void OnPressedMove();
    void OnReleaseMove();
    void DisposeCurrentChain();
    void SetOutlineColor(bool interactive);
    void InitText();
    void FixLayoutRect() {}

    const std::vector<std::shared_ptr<Platform::Image>>& buttonImages() const { return _buttonImages; }
    std::shared_ptr<Platform::RectTransform> scaleTarget() const { return _scaleRT.get(); }
    std::shared_ptr<Platform::Text> label() const { return _text.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(_text); }

private:
    void SetMaterial(const std::shared_ptr<Platform::Material>& material);
    void Scale(std::shared_ptr<Platform::TweenChain> chain, float factor, float seconds);

    std::vector<std::shared_ptr<Platform::Image>> _buttonImages;
    Platform::Ref<Platform::RectTransform> _scaleRT;
    Platform::Ref<Platform::Text> _text;
    Platform::Color _outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool _preInteractive = true;
    Platform::Ref<Platform::CanvasGroup> _fadeGroup;
    std::shared_ptr<Platform::TweenChain> _currentChain;
    bool _pressedFlag = false;
    bool _shown = false;
};

}  // namespace Quillmere::Core
