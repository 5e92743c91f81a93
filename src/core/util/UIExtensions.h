#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace Quillmere::Core::Util {

// Fades of a canvas group's opacity. A fade stops quietly once its group is destroyed.
//   UIExtensions::FadeOut(group, 0.2f);                  // the tween
//   co_await UIExtensions::FadeIn(group, 0.2f, token);   // awaitable (see CreateTaskWithTween)
struct UIExtensions {
    static std::shared_ptr<Platform::Tween> FadeOut(const std::shared_ptr<Platform::CanvasGroup>& group, float duration);
    static std::shared_ptr<Platform::Tween> FadeIn(const std::shared_ptr<Platform::CanvasGroup>& group, float duration);
    static Platform::Task<> FadeOut(const std::shared_ptr<Platform::CanvasGroup>& group, float duration,
                                    Platform::CancellationToken ct);
    static Platform::Task<> FadeIn(const std::shared_ptr<Platform::CanvasGroup>& group, float duration,
                                   Platform::CancellationToken ct);
    // Plays the tween and returns the task that ends with it.
    static Platform::Task<> PlayAsync(const std::shared_ptr<Platform::Tween>& tween, Platform::CancellationToken ct = {});
};

}  // namespace Quillmere::Core::Util
