/*
 * Ignores an empty handler and runs a set one under the platform's error reporting.
 */
#include "scenes/MulticastAction.h"

#include "platform/async/UnhandledError.h"

namespace Quillmere::Voranth2 {

void CallReported(const std::function<void()>& call) noexcept {
    if (call) Platform::UnhandledError::Call(call);
}

}  // namespace Quillmere::Voranth2
