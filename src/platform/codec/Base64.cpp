#include "platform/codec/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace Platform {

namespace {
constexpr bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Whether each byte value is in the alphabet.
constexpr auto kAlphabet = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<size_t>(c)] = InAlphabet(static_cast<char>(c));
    return table;
}();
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
    // Up to two '=' at the very end; everything before them in the alphabet.
    size_t padding = 0;
    while (padding < text.size() && padding < 3 && text[text.size() - 1 - padding] == '=') ++padding;
    const size_t body = text.size() - padding;
    bool bad = false;
    for (size_t i = 0; i < body; ++i) bad |= !kAlphabet[static_cast<unsigned char>(text[i])];
    if (bad) {
        for (size_t i = 0; i < body; ++i)
            if (!kAlphabet[static_cast<unsigned char>(text[i])])
                throw CodecError("Base64: invalid character at position " + std::to_string(i));
    }
    if (padding > 2) throw CodecError("Base64: too much padding");
    if (text.empty()) return {};
    // Decoded in one pass, straight into the output.
    Bytes out(text.size() / 4 * 3);
    constexpr size_t kChunk = 4 * (1 << 28);  // what one call takes (its length is an int)
    size_t written = 0;
    for (size_t offset = 0; offset < text.size(); offset += kChunk) {
        const size_t n = std::min(kChunk, text.size() - offset);
        const int w = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + offset),
                                      static_cast<int>(n));
        if (w < 0) throw CodecError("Base64: invalid input");
        written += static_cast<size_t>(w);
    }
    // EVP_DecodeBlock counts padding as zero bytes.
    out.resize(written - padding);
    return out;
}

}  // namespace Platform
