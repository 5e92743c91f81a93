#pragma once

#include <memory>

#include "core/WindowSystem.h"

namespace Quillmere::Core {

// What the framework calls on the layers above it. They install the implementations at
// start-up; tests install fakes and Reset() between tests. Missing ones are skipped.
struct CoreEnvironment {
    std::shared_ptr<WindowSystem> windows;

    static CoreEnvironment& Instance();
    static void Reset();
};

}  // namespace Quillmere::Core
