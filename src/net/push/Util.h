#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Faye {

// Message ids: a 32-bit counter read as unsigned and written in base 36 ("1" … "z", "10" …).
struct Util {
    static std::string IntToN(int32_t a, int sp);
    static std::string ByteToN(const std::array<uint8_t, 4>& b, int sp);
    // The first `count` digit characters: "0" to "9", then "a", "b" …
    static std::string getChar(int count);
};

}  // namespace Faye
