/*
 * Turns each change of the text property into a cancellable run that shows the balloon, waits and
 * hides it. Initialize has to be called once the balloon is built, as it makes the subscriptions
 * that drive everything else. Two guards keep overlapping runs apart: a token that stops the older
 * run, and a run number that tells a resumed coroutine whether it is still the newest.
 */
#include "social/chat/SmallMessageBalloon.h"

#include "core/util/UIExtensions.h"
#include "platform/async/Delay.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "social/SocialUi.h"

namespace Quillmere::Voranth2::Scenes::Chat {

namespace {
// Gives null for a balloon that is destroyed but still held by a shared pointer somewhere, which
// lock alone would return.
std::shared_ptr<SmallMessageBalloon> Alive(const std::weak_ptr<SmallMessageBalloon>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
}  // namespace

std::shared_ptr<SmallMessageBalloon> SmallMessageBalloon::Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                const std::string& name) {
    auto root = SocialUi::Element(name, parent, {0.0f, 0.0f}, {360.0f, 48.0f});
    // The background takes no raycasts, so it does not block clicks meant for what lies beneath.
    root->AddComponent<Platform::Image>()->raycastTarget = false;
    auto group = root->AddComponent<Platform::CanvasGroup>();
    auto balloon = root->AddComponent<SmallMessageBalloon>();
    balloon->_canvasGroup = group;
    balloon->_text = SocialUi::Label("Text", root, {0.0f, 0.0f});
    if (auto rect = balloon->_text->object()->GetComponent<Platform::RectTransform>()) rect->sizeDelta = {340.0f, 40.0f};
    return balloon;
}

void SmallMessageBalloon::Initialize() {
    // Starts transparent, so the first fade in runs from zero.
    if (_canvasGroup) _canvasGroup->alpha = 0.0f;
    std::weak_ptr<SmallMessageBalloon> weak = std::static_pointer_cast<SmallMessageBalloon>(shared_from_this());
    disposables.Add(_textProperty.Subscribe([weak](const std::string& value) {
        if (auto self = Alive(weak); self && Platform::IsAlive(self->_text))
            UIExtensions::SetTextWithEllipsis(*self->_text, value);
    }));
    disposables.Add(_textProperty.Subscribe([weak](const std::string&) {
        auto self = Alive(weak);
        if (!self) return;
        // The previous run is cancelled before its source is replaced; afterwards nothing here
        // could reach its token.
        if (self->_cts) self->_cts->Cancel();
        self->_cts = std::make_shared<Platform::CancellationTokenSource>();
        SocialUi::Start(self->ShowAndHideAsync(self->_cts->Token()), "the small balloon's run");
    }));
}

Platform::Task<void> SmallMessageBalloon::ShowAndHideAsync(Platform::CancellationToken ct) {
    // Taken before the first co_await, since the balloon may be gone by the time the coroutine
    // resumes.
    std::weak_ptr<SmallMessageBalloon> weak = std::static_pointer_cast<SmallMessageBalloon>(shared_from_this());
    const int run = ++_run;
    co_await ShowAsync(ct);
    if (ct.IsCancellationRequested() || !Alive(weak)) co_return;
    try {
        co_await Platform::Delay(kShownSeconds, ct);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    auto self = Alive(weak);
    // If a second text arrives during the first run's wait, that run holds 1 while _run is 2, so
    // it leaves without hiding the newer text.
    if (!self || self->_run != run) co_return;
    co_await self->HideAsync(ct);
}

Platform::Task<void> SmallMessageBalloon::ShowAsync(Platform::CancellationToken ct) {
    if (auto o = object()) o->SetActive(true);
    co_await SocialUi::Fade(_canvasGroup, 1.0f, static_cast<float>(kFadeSeconds), ct);
}

Platform::Task<void> SmallMessageBalloon::HideAsync(Platform::CancellationToken ct) {
    std::weak_ptr<SmallMessageBalloon> weak = std::static_pointer_cast<SmallMessageBalloon>(shared_from_this());
    // Read without raising it: hiding belongs to the run in progress, and a higher number after
    // the fade means another has begun.
    const int run = _run;
    co_await SocialUi::Fade(_canvasGroup, 0.0f, static_cast<float>(kFadeSeconds), ct);
    // A run started meanwhile has the balloon shown again.
    if (auto self = Alive(weak); self && self->_run == run)
        if (auto o = self->object()) o->SetActive(false);
}

void SmallMessageBalloon::Dispose() {
    // Ends a run waiting in its delay, which would otherwise go on to fade.
    if (_cts) _cts->Cancel();
    disposables.Dispose();
}

}  // namespace Quillmere::Voranth2::Scenes::Chat
