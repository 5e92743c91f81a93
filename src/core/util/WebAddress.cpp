/*
 * Tests the scheme of an address and percent-encodes text byte by byte; both functions depend on
 * nothing but their arguments.
 */
#include "core/util/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Quillmere::Core::Util {

bool IsWebAddress(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

std::string PercentEncode(const std::string& text, bool keepBrackets) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            (keepBrackets && (c == '[' || c == ']'))) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first: a space, 0x20, becomes "%20", and a two-byte UTF-8 character
            // becomes two escapes.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace Quillmere::Core::Util
