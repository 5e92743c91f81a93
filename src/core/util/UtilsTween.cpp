#include "core/util/UtilsTween.h"

#include "platform/async/TaskCompletionSource.h"

namespace Quillmere::Core::Util::Utils {

Platform::Task<> CreateTaskWithTween(const std::shared_ptr<Platform::Tween>& tween, Platform::CancellationToken ct) {
    Platform::TaskCompletionSource<> source;
    if (!tween) {
        source.TrySetCanceled();
        return source.Task();
    }
    if (!tween->IsActive()) {
        // Already over: no notification will come.
        if (tween->IsComplete())
            source.TrySetResult();
        else
            source.TrySetCanceled();
        return source.Task();
    }
    auto registration = std::make_shared<Platform::CancellationRegistration>();
    tween->OnComplete([source] { source.TrySetResult(); });
    // The kill notification comes after the completion one when the tween completed, so
    // this only cancels a tween stopped early.
    tween->OnKill([source, registration] {
        registration->Dispose();
        source.TrySetCanceled();
    });
    std::weak_ptr<Platform::Tween> weak = tween;
    *registration = ct.Register([weak] {
        if (auto t = weak.lock(); t && t->IsActive()) t->Kill(true);
    });
    return source.Task();
}

}  // namespace Quillmere::Core::Util::Utils
