#pragma once

#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// Extension helpers of UI widgets (a global class). The fades are in UIExtensions.cpp,
// the text and toggle helpers in UIExtensionsText.cpp.
class UIExtensions {
public:
    // Fades of a canvas group's opacity. A fade stops quietly once its group is destroyed.
    //   UIExtensions::FadeOut(group, 0.2f);                  // the tween
    //   co_await UIExtensions::FadeIn(group, 0.2f, token);   // awaitable (see CreateTaskWithTween)
    static std::shared_ptr<Platform::Tween> FadeOut(const std::shared_ptr<Platform::CanvasGroup>& group, float duration);
    static std::shared_ptr<Platform::Tween> FadeIn(const std::shared_ptr<Platform::CanvasGroup>& group, float duration);
    static Platform::Task<> FadeOut(const std::shared_ptr<Platform::CanvasGroup>& group, float duration,
                                    Platform::CancellationToken ct);
    static Platform::Task<> FadeIn(const std::shared_ptr<Platform::CanvasGroup>& group, float duration,
                                   Platform::CancellationToken ct);
    // Plays the tween and returns the task that ends with it.
    static Platform::Task<> PlayAsync(const std::shared_ptr<Platform::Tween>& tween, Platform::CancellationToken ct = {});

    // Sets `value`, cut to what the element's box shows: when not every character fits,
    // the visible characters less three and "...". When fewer than three fit there is no
    // room for the dots, and only the visible characters are shown.
    static void SetTextWithEllipsis(Platform::Text& self, const std::string& value);
    // The toggle's clicks, from the click trigger on its object (added when missing), passing
    // only those that arrive while the toggle is interactable.
    static Platform::Observable<Platform::Unit> OnClickAsObservable(const std::shared_ptr<Platform::Toggle>& self);
};
