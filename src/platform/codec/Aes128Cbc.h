#pragma once

#include <span>

#include "platform/codec/CodecError.h"

namespace Platform {

// AES with a 128-bit key in CBC mode with PKCS#7 padding.
class Aes128Cbc {
public:
    static constexpr size_t kKeySize = 16;
    static constexpr size_t kBlockSize = 16;

    // Throws CodecError when the key or IV is not 16 bytes.
    static Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain);
    // Throws CodecError on a length that is not a whole number of blocks or on bad padding.
    static Bytes Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipher);
};

}  // namespace Platform
