/*
 * Fades the layer by tweening its canvas group's alpha. BlackOut and BlackIn set the flag at once
 * and share Fade, whose callbacks hold the layer weakly and so do not keep it alive.
 */
#include "scenes/BlackOutInLayer.h"

#include "platform/tween/WeakMember.h"
#include "platform/tween/Tweens.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Voranth2 {

void BlackOutInLayer::Fade(float to, bool fromClear, std::function<void()> onComplete, bool deactivateAtEnd) {
    auto group = canvasGroup();
    // With no group there is nothing to fade; the callback still runs, at once, so a caller
    // waiting for it goes on.
    if (!group) {
        CallReported(onComplete);
        return;
    }
    std::weak_ptr<Platform::CanvasGroup> weakGroup = group;
    std::weak_ptr<Platform::SceneObject> weakObject = object();
    Platform::WeakMember alphaOf(group, &Platform::CanvasGroup::alpha);
    auto tween = Platform::Tweens::To(alphaOf, alphaOf, to, DURATION);
    tween->SetTarget(group);
    tween->OnStart([weakGroup, weakObject, fromClear] {
        auto g = weakGroup.lock();
        // Cleared before the object is activated, so a layer left black by an earlier fade does
        // not flash.
        if (g && fromClear) g->alpha = 0.0f;
        if (auto o = weakObject.lock(); o && !o->destroyed()) o->SetActive(true);
    });
    tween->OnComplete([weakObject, onComplete = std::move(onComplete), deactivateAtEnd] {
        CallReported(onComplete);
        if (!deactivateAtEnd) return;
        if (auto o = weakObject.lock(); o && !o->destroyed()) o->SetActive(false);
    });
}

void BlackOutInLayer::BlackOut(std::function<void()> onComplete) {
    // Marks the direction of the fade, not its end: IsBlackOut is already true during the 0.3
    // seconds of darkening.
    _blackOut = true;
    Fade(1.0f, true, std::move(onComplete), false);
}

void BlackOutInLayer::BlackIn(std::function<void()> onComplete) {
    _blackOut = false;
    Fade(0.0f, false, std::move(onComplete), true);
}

void BlackOutInLayer::BlackOutNowait() {
    if (auto group = canvasGroup()) group->alpha = 1.0f;
}

}  // namespace Quillmere::Voranth2
