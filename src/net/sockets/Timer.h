#pragma once

#include <functional>

#include "platform/rx/Disposable.h"

namespace Faye {

// One-shot main-thread timers on real frame time: a time scale of 0 does not hold them
// back. Disposing the handle before the time cancels the call.
class Timer {
public:
    static Platform::Disposable FromSeconds(double seconds, std::function<void()> callback);
    static Platform::Disposable FromMilliseconds(double milliseconds, std::function<void()> callback) {
        return FromSeconds(milliseconds / 1000.0, std::move(callback));
    }
};

}  // namespace Faye
