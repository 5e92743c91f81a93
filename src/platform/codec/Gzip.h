#pragma once

#include <span>

#include "platform/codec/CodecError.h"

namespace Platform {

class Gzip {
public:
    // Inflates gzip data (one or more members) into at most `maxOutput` bytes. The
    // output grows as it is produced; a size the data declares is never trusted.
    // Throws CodecError on damaged or truncated data and when the output would pass the cap.
    static Bytes Decompress(std::span<const std::uint8_t> data, size_t maxOutput);
};

}  // namespace Platform
