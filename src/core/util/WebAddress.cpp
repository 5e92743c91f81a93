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

}  // namespace Quillmere::Core::Util
