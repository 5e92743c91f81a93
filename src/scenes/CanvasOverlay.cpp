/*
 * Fades the connection notice and the loading screen in and out. Both share one stored alpha, at
 * most one tween and at most one pending delayed hide, and a new request cancels what it replaces,
 * so the last call wins. Show prepares an inactive object, activates it and fades in; Hide fades
 * out and then deactivates it.
 */
#include "scenes/CanvasOverlay.h"


#include "core/util/LinqExtensions.h"
#include "platform/scene/CloneMap.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Voranth2 {

namespace {
constexpr float kFade = 0.2f;
constexpr float kHideDelay = 0.4f;
}  // namespace

// Writes the stored alpha to the group, so the two agree before a fade starts from it.
void CanvasOverlay::Awake() { setCanvasAlpha(_canvasAlpha); }

void CanvasOverlay::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_textTips);
    map.Remap(_textTipsText);
    map.Remap(_imageTips);
    map.Remap(_textAndImageTips);
    map.Remap(_textAndImageTipsText);
    map.Remap(_textAndImageTipsImage);
    map.Remap(_backgroundImage);
    map.Remap(_canvasGroup);
}

void CanvasOverlay::setCanvasAlpha(float alpha) {
    _canvasAlpha = alpha;
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void CanvasOverlay::DisposeTween() {
    // The member is emptied before the kill, so code reached from Kill finds no current tween.
    if (auto t = std::exchange(_canvasAlphaTween, nullptr)) t->Kill();
}

void CanvasOverlay::DisposeEnumerator() {
    if (_currentEnumerator) StopCoroutine(_currentEnumerator);
    _currentEnumerator = {};
}

void CanvasOverlay::TweenCanvasAlpha(float alpha, float duration, std::function<void()> onEnd) {
    // One tween at a time may write the alpha. The new one starts from the stored value: a
    // fade-out cut at 0.4 turns into a fade from 0.4 to 1.
    DisposeTween();
    std::weak_ptr<CanvasOverlay> weak = std::static_pointer_cast<CanvasOverlay>(shared_from_this());
    auto tween = Platform::Tweens::To(
        [weak] {
            auto self = weak.lock();
            return self ? self->_canvasAlpha : 0.0f;
        },
        [weak](float a) {
            if (auto self = weak.lock()) self->setCanvasAlpha(a);
        },
        alpha, duration);
    tween->SetTarget(weak);
    _canvasAlphaTween = tween;
    std::weak_ptr<Platform::Tween> weakTween = tween;
    tween->OnComplete([weak, weakTween, onEnd = std::move(onEnd)] {
        CallReported(onEnd);
        auto self = weak.lock();
        // `onEnd` may already have started another fade; only the tween that has just finished may
        // be disposed here.
        if (self && self->_canvasAlphaTween == weakTween.lock()) self->DisposeTween();
    });
}

void CanvasOverlay::FadeIn() {
    // A hide still waiting would otherwise fade out the overlay that has just been shown.
    DisposeEnumerator();
    TweenCanvasAlpha(1.0f, kFade);
}

void CanvasOverlay::FadeOutAndDeactivate() {
    std::weak_ptr<Platform::SceneObject> weakObject = object();
    TweenCanvasAlpha(0.0f, kFade, [weakObject] {
        if (auto o = weakObject.lock(); o && !o->destroyed()) o->SetActive(false);
    });
}

Platform::Routine CanvasOverlay::DelayedHide() {
    co_await Platform::WaitForSeconds(kHideDelay);
    // Cleared before the fade, since the wait is over and there is no pending hide left to stop.
    _currentEnumerator = {};
    FadeOutAndDeactivate();
}

void CanvasOverlay::Hide(bool wait) {
    DisposeEnumerator();
    auto o = object();
    // The delay needs an object active in the hierarchy to run the routine on. With it the overlay
    // is gone after about 0.6 seconds, 0.4 waiting and 0.2 fading; otherwise after 0.2.
    if (wait && o && o->activeInHierarchy()) {
        _currentEnumerator = StartCoroutine(DelayedHide());
        return;
    }
    FadeOutAndDeactivate();
}

void HTTPConnectionModal::Show(const std::string& text, bool isShow) {
    auto o = object();
    if (!o) return;
    message = text;
    imageShown = isShow;
    // Panels and background are reset only on opening. A call while the overlay is active updates
    // the message and flag above and fades back up from the present alpha.
    if (!o->activeSelf()) {
        for (const auto& panel : {_textTips, _imageTips, _textAndImageTips})
            if (panel) panel->SetActive(false);
        if (_backgroundImage) {
            _backgroundImage->color = {0.0f, 0.0f, 0.0f, 1.0f};
            _backgroundImage->color = {0.0f, 0.0f, 0.0f, 0.5f};
        }
        o->SetActive(true);
    }
    FadeIn();
}

void LoadingScene::Show(const std::shared_ptr<VO::TipsMasterVO>& tipVO) {
    auto o = object();
    if (!o) return;
    if (!o->activeSelf()) {
        for (const auto& panel : {_textTips, _textAndImageTips})
            if (panel) panel->SetActive(false);
        if (_backgroundImage) _backgroundImage->color = {0.0f, 0.0f, 0.0f, 1.0f};
        // A picture is drawn at random for each opening; with an empty list the present sprite
        // stays.
        if (!_tipImages.empty() && _imageTips)
            if (auto image = _imageTips->GetComponent<Platform::Image>())
                image->sprite = Core::Util::LinqExtensions::RandomAt(_tipImages);
        o->SetActive(true);
    }
    FadeIn();
}

}  // namespace Quillmere::Voranth2
