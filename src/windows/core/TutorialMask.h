#pragma once

#include <memory>

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2 {

// The tutorial spotlight: a full-screen dark mask with a square hole over the control the
// tutorial points at. While the hole shrinks the mask takes every touch.
class TutorialMask : public Platform::Cloneable<TutorialMask> {
public:
    static constexpr float kOpenSize = 1280.0f;

    // The live mask; null when none exists.
    static std::shared_ptr<TutorialMask> Instance();

    std::shared_ptr<Platform::Image> rootImage;
    std::shared_ptr<Platform::RectTransform> maskTransform;
    Platform::TweenHandle tween;

    void SetMask(float x, float y, float r, float duration = 0.3f);
    void Hide(float duration = 0.3f);
    void StopTween();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // The hole's rectangle while it exists.
    std::shared_ptr<Platform::RectTransform> liveHole() const;
    Platform::TweenHandle SizeTween(float size, float duration, Platform::Ease ease);
};

}  // namespace Quillmere::Voranth2
