/*
 * Checks relative paths and folder names, and converts text to and from percent encoding. The
 * functions keep no state and work byte by byte. The two checks only answer yes or no and never
 * repair a path, so callers must refuse what fails.
 */
#include "platform/assets/AssetPathRules.h"

#include <cctype>

namespace Platform {

bool AssetPathRules::IsSafeRelative(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Both slash kinds split segments on every platform. "a/../b" fails at its second segment,
    // while "a..b" is one ordinary segment and passes. Empty segments, as in "a//b", pass too.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment == ".." || segment == ".") return false;
        start = end + 1;
    }
    return true;
}

bool AssetPathRules::IsSafeFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // isalnum needs a value in the unsigned char range, and a plain char above 127 may be
        // negative.
        unsigned char u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

std::string AssetPathRules::PercentEncodePath(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes "%20".
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

std::string AssetPathRules::PercentDecode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as it stands, so "%2" and "%zz" come out
        // unchanged, while "%41" gives "A".
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = value(text[i + 1]), lo = value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace Platform
