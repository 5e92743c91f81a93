#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/codec/CodecError.h"

namespace Platform {

// UTF-8 text to and from UTF-16 little-endian bytes without a byte-order mark.
class Utf16 {
public:
    // Throws CodecError on invalid UTF-8.
    static Bytes FromUtf8(std::string_view text);
    // Throws CodecError on an odd byte count or invalid UTF-16 (a lone surrogate).
    static std::string ToUtf8(std::span<const std::uint8_t> bytes);
};

}  // namespace Platform
