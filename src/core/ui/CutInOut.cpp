/*
 * Slides and fades a panel through two values: a reactive position, whose subscription copies each
 * change to the RectTransform, and the CanvasGroup's alpha. The timed methods replace running
 * tweens, while the instant ones kill them and write the end values. After-images are clones of
 * the panel's object that fade out through these same methods and then destroy themselves. Tween
 * and timer callbacks look up their target at each call and do nothing once it is gone.
 */
#include "core/ui/CutInOut.h"

#include "platform/rx/Timers.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

void CutInOut::Awake() {
    auto rect = GetComponent<Platform::RectTransform>();
    // Takes over the laid-out position first, so that a slide starts from there and not from the
    // property's default.
    if (rect) _anchoredPos->SetValue(rect->anchoredPosition);
    Platform::Ref<Platform::RectTransform> target = rect;
    _write = _anchoredPos->Subscribe([target](const glm::vec2& p) {
        if (auto r = target.get()) r->anchoredPosition = p;
    });
}

void CutInOut::OnDestroy() {
    KillTweens();
    _afterImageSubscrption.Dispose();
}

std::shared_ptr<Platform::CanvasGroup> CutInOut::FadeGroup() {
    // A missing group is looked up again on the next call, so one added later is still found.
    if (!_fadeGroup) _fadeGroup = GetComponent<Platform::CanvasGroup>();
    return _fadeGroup.get();
}

void CutInOut::KillTweens() {
    if (_posTween) _posTween->Kill();
    if (_alphaTween) _alphaTween->Kill();
    _posTween = nullptr;
    _alphaTween = nullptr;
}

void CutInOut::TweenPosition(glm::vec2 to, float duration) {
    if (_posTween) _posTween->Kill();
    // Held weakly so that a running tween does not keep the property alive after the panel.
    std::weak_ptr<Platform::ReactiveProperty<glm::vec2>> pos = _anchoredPos;
    _posTween = Platform::Tweens::To(
        [pos] {
            auto p = pos.lock();
            return p ? p->Value() : glm::vec2(0.0f);
        },
        [pos](const glm::vec2& v) {
            if (auto p = pos.lock()) p->SetValue(v);
        },
        to, duration);
    _posTween->SetEase(Platform::Ease::CubicOut).SetTarget(pos);
}

void CutInOut::TweenAlpha(float to, float duration) {
    if (_alphaTween) _alphaTween->Kill();
    // Cleared before the early return below, so that no killed tween stays in the handle.
    _alphaTween = nullptr;
    auto group = FadeGroup();
    // Without a CanvasGroup the panel still slides, but does not fade.
    if (!group) return;
    Platform::Ref<Platform::CanvasGroup> target = group;
    _alphaTween = Platform::Tweens::To(
        [target] {
            auto g = target.get();
            return g ? g->alpha : 0.0f;
        },
        [target](float a) {
            if (auto g = target.get()) g->alpha = a;
        },
        to, duration);
    _alphaTween->SetTarget(group);
}

void CutInOut::StartFadeIn(float duration, glm::vec2 to, bool createAfterImage) {
    TweenPosition(to, duration);
    TweenAlpha(1.0f, duration);
    if (createAfterImage) StartAfterImages(duration);
}

void CutInOut::StartFadeOut(float duration, glm::vec2 to) {
    TweenPosition(to, duration);
    TweenAlpha(0.0f, duration);
}

void CutInOut::FadeInNoTime(glm::vec2 to) {
    // Kill first, or a running tween would overwrite these values on its next step.
    KillTweens();
    _anchoredPos->SetValue(to);
    if (auto group = FadeGroup()) group->alpha = 1.0f;
}

void CutInOut::FadeOutNoTime(glm::vec2 to) {
    KillTweens();
    _anchoredPos->SetValue(to);
    if (auto group = FadeGroup()) group->alpha = 0.0f;
}

void CutInOut::StartAfterImages(float duration) {
    // Ends the trail of an earlier fade-in, so that two trails do not overlap.
    _afterImageSubscrption.Dispose();
    // Four images are spread over the slide: a duration of 0.8 makes them at 0.2, 0.4, 0.6 and 0.8
    // seconds.
    const double every = static_cast<double>(duration) * 0.25;
    Platform::Ref<CutInOut> self = std::static_pointer_cast<CutInOut>(shared_from_this());
    _afterImageSubscrption = Platform::Timers::Timer(every, every).Take(4).Subscribe([self](const int64_t&) {
        if (auto me = self.get()) me->MakeAfterImage();
    });
}

void CutInOut::MakeAfterImage() {
    auto self = object();
    if (!self) return;
    auto copy = Platform::Instantiate(self, self->parent(), false);
    if (!copy) return;
    copy->SetAsFirstSibling();
    auto image = copy->GetComponent<CutInOut>();
    if (!image) return;
    // The clone does not inherit the position property's value, so it is given here. This also
    // sets alpha to 1, which the next line lowers to 0.5.
    image->FadeInNoTime(_anchoredPos->Value());
    if (auto group = image->FadeGroup()) group->alpha = 0.5f;
    // The target is where the image already stands, so it fades without sliding.
    image->StartFadeOut(0.5f, _anchoredPos->Value());
    Platform::Ref<Platform::SceneObject> doomed = copy;
    // Slightly longer than the 0.5 second fade, so the image is invisible before it goes. The
    // subscription is kept on the image, so later after-images do not replace it.
    image->_selfDestroy = Platform::Timers::Timer(0.51).Subscribe([doomed](const int64_t&) {
        if (auto o = doomed.get()) Platform::Destroy(o);
    });
}

void CutInOut::ClearChild() {
    auto self = object();
    if (!self) return;
    // After-images are siblings of the panel, not children, so they are not touched here.
    for (const auto& child : self->children()) Platform::Destroy(child);
}

}  // namespace Quillmere::Core
