#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/codec/CodecError.h"

namespace Platform {

// Standard Base64: the "+" and "/" alphabet, "=" padding, no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> data);
    static std::string Encode(std::string_view text);
    // Strict: throws CodecError on a character outside the alphabet, a length that
    // is not a multiple of four, or padding anywhere but at the end.
    static Bytes Decode(std::string_view text);
};

}  // namespace Platform
