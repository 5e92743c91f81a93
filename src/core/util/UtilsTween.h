#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"

namespace Quillmere::Core::Util {

namespace Utils {

// A task that ends with the tween: successfully when it completes, also when `ct` is
// cancelled (the tween then jumps to its end and completes); as cancelled when the tween
// is killed without completing, so an awaiting caller never waits for ever. Replaces the
// tween's completion and kill callbacks.
//   co_await Utils::CreateTaskWithTween(tween, token);
Platform::Task<> CreateTaskWithTween(const std::shared_ptr<Platform::Tween>& tween,
                                     Platform::CancellationToken ct = {});

}  // namespace Utils

struct TweenExtentions {
    // Lets a routine or task await a tween directly: co_await TweenExtentions::GetAwaiter(tween).
    static Platform::Task<> GetAwaiter(const std::shared_ptr<Platform::Tween>& tween) {
        return Utils::CreateTaskWithTween(tween);
    }
};

}  // namespace Quillmere::Core::Util
