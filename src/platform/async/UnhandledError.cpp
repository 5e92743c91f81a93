/*
 * Sends both handler changes and reports through one function-local channel, built on first use,
 * so calls made during static initialisation work too.
 */
#include "platform/async/UnhandledError.h"

#include "platform/loop/ErrorChannel.h"

namespace Platform {

namespace {

ErrorChannel& Channel() {
    static ErrorChannel channel("Unhandled asynchronous failure");
    return channel;
}

}  // namespace

void UnhandledError::SetHandler(std::function<void(std::exception_ptr)> handler) {
    Channel().SetHandler(std::move(handler));
}

void UnhandledError::Report(std::exception_ptr error) { Channel().Report(std::move(error)); }

}  // namespace Platform
