/*
 * Runs a callback and reports whatever it throws instead of passing it on; an empty callback does
 * nothing.
 */
#include "shell/scenes/MulticastAction.h"

#include <exception>

#include "platform/async/UnhandledError.h"

namespace Quillmere::Voranth2 {

void CallReported(const std::function<void()>& call) noexcept {
    if (!call) return;
    try {
        call();
    } catch (...) {
        Platform::UnhandledError::Report(std::current_exception());
    }
}

}  // namespace Quillmere::Voranth2
