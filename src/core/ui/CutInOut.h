/*
 * Declares a panel whose timed and instant fades work on one reactive position and one
 * CanvasGroup. Slides change the property and not the RectTransform, so anchoredPos() follows a
 * slide as it runs. Each fade direction takes its own target position from the caller.
 */
#pragma once

#include <glm/glm.hpp>

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace Quillmere::Core {

// A cut-in panel that slides and fades in or out, optionally trailing after-images.
class CutInOut : public Platform::Cloneable<CutInOut> {
public:
    static constexpr float FADE_IN_ANCHORED_POSX = -300.0f;
    static constexpr float FADE_OUT_ANCHORED_POSX = -1024.0f;

    CutInOut() = default;
    // Copies none of this class's members: a shared position property would make a clone's slide
    // move the original too.
    CutInOut(const CutInOut& other) : Platform::Cloneable<CutInOut>(other) {}

    void StartFadeIn(float duration, glm::vec2 to, bool createAfterImage);
    void StartFadeOut(float duration, glm::vec2 to);
    void FadeInNoTime(glm::vec2 to);
    void FadeOutNoTime(glm::vec2 to);
    void ClearChild();

    glm::vec2 anchoredPos() const { return _anchoredPos->Value(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartAfterImages(float duration);
    void MakeAfterImage();
    std::shared_ptr<Platform::CanvasGroup> FadeGroup();
    void KillTweens();
    void TweenPosition(glm::vec2 to, float duration);
    void TweenAlpha(float to, float duration);

    // Shared so that tweens can refer to it weakly. It is created with the object and not
    // replaced, so it is used without a null check.
    std::shared_ptr<Platform::ReactiveProperty<glm::vec2>> _anchoredPos =
        std::make_shared<Platform::ReactiveProperty<glm::vec2>>();
    Platform::TweenHandle _posTween;
    Platform::TweenHandle _alphaTween;
    Platform::Ref<Platform::CanvasGroup> _fadeGroup;
    Platform::Disposable _afterImageSubscrption;
    // Made in Awake; it carries the property's changes to the RectTransform.
    Platform::Disposable _write;
    // Filled on an after-image by the panel that made it.
    Platform::Disposable _selfDestroy;
};

}  // namespace Quillmere::Core
