#pragma once

#include <array>

namespace Quillmere::Core::Util {

// The navigation areas; the empty entries are free area slots.
struct NavMeshLayerName {
    static constexpr const char* Default = "Default";
    static constexpr const char* NotWalkable = "Not Walkable";
    static constexpr const char* Jump = "Jump";

    static constexpr std::array<const char*, 31> names = {
        Default, NotWalkable, Jump, "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "",      "",          "",   "", "", "", "", "", "", "", "", "", "", "",
    };
};

}  // namespace Quillmere::Core::Util
