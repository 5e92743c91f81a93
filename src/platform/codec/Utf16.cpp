/*
 * Converts text between UTF-8 and UTF-16LE bytes by way of a std::u16string, turning the utf8
 * library's exceptions into CodecError.
 */
#include "platform/codec/Utf16.h"

#include <utf8.h>

#include <iterator>

namespace Platform {

Bytes Utf16::FromUtf8(std::string_view text) {
    std::u16string units;
    try {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    } catch (const utf8::exception& e) {
        throw CodecError(std::string("UTF-8: invalid text: ") + e.what());
    }
    Bytes out;
    out.reserve(units.size() * 2);
    // Low byte first, whatever the machine's own order: U+20AC goes out as AC 20.
    for (char16_t unit : units) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xff));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

std::string Utf16::ToUtf8(std::span<const std::uint8_t> bytes) {
    // Checked first because the loop below reads bytes[i + 1]; with an odd count its last step
    // would read past the end.
    if (bytes.size() % 2 != 0)
        throw CodecError("UTF-16LE: odd byte count " + std::to_string(bytes.size()));
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    std::string out;
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(out));
    } catch (const utf8::exception& e) {
        throw CodecError(std::string("UTF-16LE: invalid text: ") + e.what());
    }
    return out;
}

}  // namespace Platform
