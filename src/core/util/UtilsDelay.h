#pragma once

#include <cstdint>
#include <functional>

#include "core/util/DeferredCallHandle.h"

namespace Quillmere::Core::Util::Utils {

// Deferred calls on the frame loop's late update, main thread only. Each runs its callback
// once; the returned handle cancels it when disposed first.
//
//   Utils::DelayCall(0.5f, [] { ... });                       // after 0.5 s of game time
//   auto h = Utils::DelayCall(2.0f, [] { ... }, true);        // real time, not scaled
//   h.Dispose();                                              // cancelled
//
// Game time stands still under time scale 0; real time does not.
DeferredCallHandle DelayCall(float sec, std::function<void()> callback, bool ignoreTimeScale = false);
// `frame` frames after the current one (at least the next frame).
DeferredCallHandle DelayFrameCall(int frame, std::function<void()> callback);
DeferredCallHandle NextFrameCall(std::function<void()> callback);

// The scaled game time since start in whole milliseconds.
int64_t GetTimer();

}  // namespace Quillmere::Core::Util::Utils
