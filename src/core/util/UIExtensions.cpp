/*
 * Builds opacity tweens for a canvas group and turns tweens into awaitable tasks. Both fade
 * directions share one helper and differ only in the target alpha. The overloads with a token pass
 * that tween to CreateTaskWithTween, which ends the task when the tween completes or is killed.
 */
#include "core/util/UIExtensions.h"

#include "core/util/UtilsTween.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WeakMember.h"

namespace Utils = Quillmere::Core::Util::Utils;

namespace {

std::shared_ptr<Platform::Tween> FadeTo(const std::shared_ptr<Platform::CanvasGroup>& group, float alpha, float duration) {
    std::weak_ptr<Platform::CanvasGroup> weak = group;
    Platform::WeakMember alphaOf(group, &Platform::CanvasGroup::alpha);
    auto tween = Platform::Tweens::To(alphaOf, alphaOf, alpha, duration);
    // The weak capture keeps this lambda from prolonging the group's life, and destroyed() covers
    // a group that is still referenced but already gone.
    tween->SetGuard([weak] {
        auto g = weak.lock();
        return g && !g->destroyed();
    });
    return tween;
}

}  // namespace

std::shared_ptr<Platform::Tween> UIExtensions::FadeOut(const std::shared_ptr<Platform::CanvasGroup>& group, float duration) {
    return FadeTo(group, 0.0f, duration);
}

std::shared_ptr<Platform::Tween> UIExtensions::FadeIn(const std::shared_ptr<Platform::CanvasGroup>& group, float duration) {
    return FadeTo(group, 1.0f, duration);
}

Platform::Task<> UIExtensions::FadeOut(const std::shared_ptr<Platform::CanvasGroup>& group, float duration,
                                       Platform::CancellationToken ct) {
    return Utils::CreateTaskWithTween(FadeOut(group, duration), ct);
}

Platform::Task<> UIExtensions::FadeIn(const std::shared_ptr<Platform::CanvasGroup>& group, float duration,
                                      Platform::CancellationToken ct) {
    return Utils::CreateTaskWithTween(FadeIn(group, duration), ct);
}

Platform::Task<> UIExtensions::PlayAsync(const std::shared_ptr<Platform::Tween>& tween, Platform::CancellationToken ct) {
    // A null tween is not played; CreateTaskWithTween then returns an already cancelled task.
    if (tween) tween->Play();
    return Utils::CreateTaskWithTween(tween, ct);
}

