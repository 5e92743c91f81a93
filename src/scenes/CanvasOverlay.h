#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/TipsMasterVO.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2 {

// What the connection overlay and the loading screen share: panels set in the layout, an
// alpha that fades the whole overlay, and a delayed hide.
class CanvasOverlay : public Platform::Component {
public:
    // Set in the layout.
    std::shared_ptr<Platform::SceneObject> _textTips;
    std::shared_ptr<Platform::Text> _textTipsText;
    std::shared_ptr<Platform::SceneObject> _imageTips;
    std::shared_ptr<Platform::SceneObject> _textAndImageTips;
    std::shared_ptr<Platform::Text> _textAndImageTipsText;
    std::shared_ptr<Platform::Image> _textAndImageTipsImage;
    std::shared_ptr<Platform::Image> _backgroundImage;
    std::shared_ptr<Platform::CanvasGroup> _canvasGroup;

    float canvasAlpha() const { return _canvasAlpha; }
    // With `wait` on a shown overlay: stays 0.4 s, then fades out; otherwise fades out now.
    // The object is deactivated at the end of the fade.
    void Hide(bool wait);
    void TweenCanvasAlpha(float alpha, float duration, std::function<void()> onEnd = nullptr);
    void DisposeTween();
    void DisposeEnumerator();
    bool isHiding() const { return static_cast<bool>(_currentEnumerator); }

protected:
    CanvasOverlay() = default;
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

    void setCanvasAlpha(float alpha);
    // Fades in, stopping a delayed hide first.
    void FadeIn();

private:
    Platform::Routine DelayedHide();
    void FadeOutAndDeactivate();

    float _canvasAlpha = 0.0f;
    Platform::TweenHandle _canvasAlphaTween;
    Platform::RoutineHandle _currentEnumerator;
};

// The connection overlay: a half-transparent black screen shown while requests run. The
// message and image flag of the last show are kept (nothing draws them).
class HTTPConnectionModal : public CanvasOverlay {
public:
    void Show(const std::string& message, bool isShow);
    std::string message;
    bool imageShown = false;
};

// The loading screen with one of its pictures.
class LoadingScene : public CanvasOverlay {
public:
    // Pictures set in the layout.
    std::vector<std::shared_ptr<const Platform::Sprite>> _tipImages = std::vector<std::shared_ptr<const Platform::Sprite>>(8);
    void Show(const std::shared_ptr<VO::TipsMasterVO>& tipVO);
};

}  // namespace Quillmere::Voranth2
