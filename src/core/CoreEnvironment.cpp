/*
 * Keeps one environment, made on first use; Reset assigns over it in place, so references from
 * Instance stay valid.
 */
#include "core/CoreEnvironment.h"

namespace Quillmere::Core {

namespace {
CoreEnvironment& Slot() {
    static CoreEnvironment environment;
    return environment;
}
}  // namespace

CoreEnvironment& CoreEnvironment::Instance() { return Slot(); }

void CoreEnvironment::Reset() { Slot() = CoreEnvironment{}; }

}  // namespace Quillmere::Core
