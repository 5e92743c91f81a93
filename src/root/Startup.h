#pragma once

#include <string>
#include <vector>

namespace Quillmere::Voranth2 {

// What the executable runs before its first frame: the root object with its persistent
// children, and every upward interface of the lower libraries installed.
struct Startup {
    static void Start();
    // The upward interfaces still missing; empty when the start-up is complete.
    static std::vector<std::string> MissingServices();
};

}  // namespace Quillmere::Voranth2
