#include "core/util/UtilsDelay.h"

#include <algorithm>
#include <cmath>

namespace Quillmere::Core::Util {

void DeferredCallHandle::Dispose() {
    if (!_call || _call->done) return;
    _call->done = true;
    _call->callback = nullptr;
    _call->hook.Reset();
}

namespace {

// `sec` is a float: a due time within a microsecond counts as reached, so 0.3f after
// three frames of 0.1 s is due.
constexpr double kTolerance = 1e-6;

DeferredCallHandle Schedule(std::function<void()> callback, std::function<bool()> due) {
    auto call = std::make_shared<detail::DeferredCall>();
    call->callback = std::move(callback);
    // The loop owns the hook and the hook owns the call, so an ignored handle still runs.
    call->hook = Platform::Loop::Instance().AddHook(Platform::Phase::LateUpdate, [call, due = std::move(due)] {
        if (call->done || !due()) return;
        call->done = true;
        auto callback = std::move(call->callback);
        call->callback = nullptr;
        auto keep = call;       // the hook's removal releases its own copy
        keep->hook.Reset();
        if (callback) callback();
    });
    return DeferredCallHandle(std::move(call));
}

}  // namespace

namespace Utils {

DeferredCallHandle DelayCall(float sec, std::function<void()> callback, bool ignoreTimeScale) {
    auto& loop = Platform::Loop::Instance();
    if (ignoreTimeScale) {
        double due = loop.unscaledTime() + sec;
        return Schedule(std::move(callback), [due] { return Platform::Loop::Instance().unscaledTime() + kTolerance >= due; });
    }
    double due = loop.time() + sec;
    return Schedule(std::move(callback), [due] { return Platform::Loop::Instance().time() + kTolerance >= due; });
}

DeferredCallHandle DelayFrameCall(int frame, std::function<void()> callback) {
    int64_t due = Platform::Loop::Instance().frameCount() + std::max(frame, 1);
    return Schedule(std::move(callback), [due] { return Platform::Loop::Instance().frameCount() >= due; });
}

DeferredCallHandle NextFrameCall(std::function<void()> callback) { return DelayFrameCall(1, std::move(callback)); }

int64_t GetTimer() { return static_cast<int64_t>(std::trunc(Platform::Loop::Instance().time() * 1000.0)); }

}  // namespace Utils

}  // namespace Quillmere::Core::Util
