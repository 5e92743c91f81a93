/*
 * Writes a 32-bit value as text in a base from 2 to 36. IntToN splits the integer into four bytes,
 * lowest first, and ByteToN joins them again and converts.
 */
#include "net/push/Util.h"

#include <algorithm>
#include <stdexcept>

namespace Faye {

std::string Util::IntToN(int32_t a, int sp) {
    // Reading the bits as unsigned means no minus sign: -1 becomes 4294967295, or "1z141z3" in
    // base 36.
    const auto u = static_cast<uint32_t>(a);
    return ByteToN({static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                    static_cast<uint8_t>(u >> 24)},
                   sp);
}

std::string Util::ByteToN(const std::array<uint8_t, 4>& b, int sp) {
    if (sp < 2 || sp > 36) throw std::invalid_argument("base out of range");
    uint32_t value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                     static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    const std::string digits = getChar(sp);
    if (value == 0) return "0";
    std::string out;
    // Digits come out lowest first, hence the reversal: 36 in base 36 yields '0', then '1', giving
    // "10".
    while (value > 0) {
        out.push_back(digits[value % static_cast<uint32_t>(sp)]);
        value /= static_cast<uint32_t>(sp);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::string Util::getChar(int count) {
    std::string chars;
    for (int i = 0; i < count && i < 36; ++i) chars.push_back(i < 10 ? static_cast<char>('0' + i) : static_cast<char>('a' + i - 10));
    return chars;
}

}  // namespace Faye
