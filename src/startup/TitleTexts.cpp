/*
 * Builds the strings for the title's id and version labels and the support address, without
 * reading any state.
 */
#include "startup/TitleTexts.h"

#include <cctype>

#include "core/util/WebAddress.h"

namespace Quillmere::Voranth2::Scenes {

std::optional<std::string> TitleTexts::PlayerId(const std::string& playerID) {
    if (playerID.empty()) return std::nullopt;
    // The size test comes first because 9 - size() is unsigned and would wrap for longer ids.
    // "1234" gets five zeros and becomes "ID:000001234".
    std::string padded = playerID.size() < 9 ? std::string(9 - playerID.size(), '0') + playerID : playerID;
    return "ID:" + padded;
}

std::string TitleTexts::Version(const std::string& version, const std::string& buildNumber) {
    return "ver " + version + "(" + buildNumber + ")";
}

std::string TitleTexts::Escape(const std::string& value) {
    return Core::Util::PercentEncode(value);
}

std::string TitleTexts::SupportUrl(const std::string& siteHost, const std::string& deviceOs,
                                   const std::string& deviceModel) {
    return siteHost + "/supports?device_os=" + Escape(deviceOs) + "&device_model=" + Escape(deviceModel);
}

}  // namespace Quillmere::Voranth2::Scenes
