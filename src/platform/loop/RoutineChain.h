#pragma once

#include <memory>

#include "platform/loop/Routine.h"

namespace Platform::RoutineDetail {

// One routine started on a runner, with the routines it runs nested below it.
struct Chain {
    std::shared_ptr<State> root;
    State* leaf = nullptr;        // the innermost routine: the one that waits or runs
    const void* owner = nullptr;  // the runner
    bool active = true;
    bool driving = false;         // a routine of this chain is executing now
    bool stopRequested = false;   // stop once the executing routine reaches its next wait
};

}  // namespace Platform::RoutineDetail
