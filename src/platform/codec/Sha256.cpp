/*
 * Computes SHA-256 digests with OpenSSL's one-shot EVP call, as raw bytes or as hexadecimal text;
 * both Hex forms end up in Digest.
 */
#include "platform/codec/Sha256.h"

#include <openssl/evp.h>

namespace Platform {

Bytes Sha256::Digest(std::span<const std::uint8_t> data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_sha256(), nullptr) != 1)
        throw CodecError("SHA-256: digest failed");
    // The buffer starts at 64 bytes, OpenSSL's largest digest size; SHA-256 fills 32, so the rest
    // is cut off.
    out.resize(size);
    return out;
}

std::string Sha256::Hex(std::span<const std::uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (auto byte : Digest(data)) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

std::string Sha256::Hex(std::string_view text) {
    return Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Platform
