#include "platform/codec/Base64.h"

#include <openssl/evp.h>

namespace Platform {

namespace {
bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
    std::string out;
    constexpr size_t kChunk = 3 * (1 << 18);  // a multiple of 3, so pieces join without padding
    for (size_t offset = 0; offset < data.size(); offset += kChunk) {
        size_t n = std::min(kChunk, data.size() - offset);
        std::string piece(4 * ((n + 2) / 3) + 1, '\0');
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(piece.data()), data.data() + offset,
                                      static_cast<int>(n));
        piece.resize(static_cast<size_t>(written));
        out += piece;
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw CodecError("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || !InAlphabet(c))
            throw CodecError("Base64: invalid character at position " + std::to_string(i));
    }
    if (padding > 2) throw CodecError("Base64: too much padding");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    constexpr size_t kChunk = 4 * (1 << 18);
    for (size_t offset = 0; offset < text.size(); offset += kChunk) {
        size_t n = std::min(kChunk, text.size() - offset);
        Bytes piece(n / 4 * 3);
        int written = EVP_DecodeBlock(piece.data(), reinterpret_cast<const unsigned char*>(text.data() + offset),
                                      static_cast<int>(n));
        if (written < 0) throw CodecError("Base64: invalid input");
        piece.resize(static_cast<size_t>(written));
        out.insert(out.end(), piece.begin(), piece.end());
    }
    // EVP_DecodeBlock counts padding as zero bytes.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace Platform
