/*
 * Puts together the title screen's player ID and version texts and the support address with its
 * escaped query values.
 */
#include "shell/startup/TitleTexts.h"

#include <cctype>

namespace Quillmere::Voranth2::Scenes {

std::optional<std::string> TitleTexts::PlayerId(const std::string& playerID) {
    if (playerID.empty()) return std::nullopt;
    // "1234" is padded to "000001234"; nine characters or more stay as they are.
    std::string padded = playerID.size() < 9 ? std::string(9 - playerID.size(), '0') + playerID : playerID;
    return "ID:" + padded;
}

std::string TitleTexts::Version(const std::string& version, const std::string& buildNumber) {
    return "ver " + version + "(" + buildNumber + ")";
}

std::string TitleTexts::Escape(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would break both isalnum and the kHex index.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high four bits come first: a space, 0x20, gives "%20".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string TitleTexts::SupportUrl(const std::string& siteHost, const std::string& deviceOs,
                                   const std::string& deviceModel) {
    return siteHost + "/supports?device_os=" + Escape(deviceOs) + "&device_model=" + Escape(deviceModel);
}

}  // namespace Quillmere::Voranth2::Scenes
