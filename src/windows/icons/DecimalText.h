#pragma once

#include <charconv>
#include <string>

namespace Quillmere::Voranth2::Scenes::Shared {

// The shortest decimal text that reads back as the same single-precision value: 12.5, 12.
inline std::string DecimalText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
