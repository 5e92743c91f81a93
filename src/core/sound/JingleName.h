#pragma once

#include <array>

namespace Quillmere::Core::Sound {

// The jingle assets of the project.
class JingleName {
public:
    static constexpr const char* jingle_test = "jingle_test";
    static constexpr std::array<const char*, 1> names = {"jingle_test"};
};

}  // namespace Quillmere::Core::Sound
