#include "net/sockets/Timer.h"

#include <memory>

#include "platform/rx/Timers.h"

namespace Faye {

Platform::Disposable Timer::FromSeconds(double seconds, std::function<void()> callback) {
    // The callback is taken out before it runs, so it may dispose its own handle or start
    // the next timer.
    auto slot = std::make_shared<std::function<void()>>(std::move(callback));
    auto subscription = std::make_shared<Platform::Disposable>(
        Platform::Timers::Timer(seconds < 0.0 ? 0.0 : seconds, Platform::TimerClock::Unscaled).Subscribe([slot](int64_t) {
            auto call = std::move(*slot);
            *slot = nullptr;
            if (call) call();
        }));
    return Platform::Disposable([slot, subscription] {
        *slot = nullptr;
        subscription->Dispose();
    });
}

}  // namespace Faye
