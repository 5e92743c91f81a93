#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

// The gzip checksum (CRC-32, reflected polynomial 0xEDB88320), the same values as zlib's
// crc32(). Large buffers are folded with carry-less multiplication where the processor has
// it, several times faster than zlib's table code, which would otherwise cost as much as
// the inflating it checks.
class Crc32 {
public:
    // The checksum of `size` bytes at `data` continuing from `crc` (0 to start).
    static std::uint32_t Update(std::uint32_t crc, const void* data, std::size_t size);
};

}  // namespace Platform
