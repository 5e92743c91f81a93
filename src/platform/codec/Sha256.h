#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/codec/CodecError.h"

namespace Platform {

class Sha256 {
public:
    static Bytes Digest(std::span<const std::uint8_t> data);
    // The digest as 64 lower-case hexadecimal digits.
    static std::string Hex(std::span<const std::uint8_t> data);
    static std::string Hex(std::string_view text);
};

}  // namespace Platform
