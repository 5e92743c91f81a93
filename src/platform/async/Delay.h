#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Platform {

// Completes once `seconds` have passed on the loop's scaled clock (unscaled when
// `realtime`), at the earliest in the next frame; checked in Phase::LateUpdate. A cancelled
// token cancels the task (OperationCanceledException at the await).
Task<void> Delay(double seconds, CancellationToken token = {}, bool realtime = false);

}  // namespace Platform
