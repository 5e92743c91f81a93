#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenConfig.h"
#include "platform/ui/Canvas.h"

namespace Quillmere::Voranth2 {

// The full-screen black fade.
class BlackOutInLayer : public Platform::Cloneable<BlackOutInLayer> {
public:
    static constexpr float DURATION = 0.3f;

    // From transparent to black; the layer's object is activated when the fade begins.
    void BlackOut(std::function<void()> onComplete = nullptr);
    // To transparent; the object is deactivated at the end, after `onComplete`.
    void BlackIn(std::function<void()> onComplete = nullptr);
    // Black at once; neither the flag nor the object's activity changes.
    void BlackOutNowait();
    bool IsBlackOut() const { return _blackOut; }

private:
    std::shared_ptr<Platform::CanvasGroup> canvasGroup() const { return GetComponent<Platform::CanvasGroup>(); }
    void Fade(float to, bool fromClear, std::function<void()> onComplete, bool deactivateAtEnd);

    bool _blackOut = false;
};

}  // namespace Quillmere::Voranth2
