#pragma once

#include <span>

#include "platform/codec/CodecError.h"
#include "platform/codec/TextBuffer.h"

namespace Platform {

class Gzip {
public:
    // Inflates gzip data (one or more members) into at most `maxOutput` bytes. The output
    // is sized from the size the last member's trailer declares, bounded by the cap and by
    // what the data could expand to, and grows geometrically past it; the declared size is
    // only a first guess, never trusted. Throws CodecError on damaged or truncated data and
    // when the output would pass the cap.
    static Bytes Decompress(std::span<const std::uint8_t> data, size_t maxOutput);
    // The same as text, with at least `spare` bytes of room allocated past its end (for
    // readers that look a little beyond the last byte), so it can be read where it is.
    static TextBuffer DecompressText(std::span<const std::uint8_t> data, size_t maxOutput, size_t spare = 0);
};

}  // namespace Platform
