#pragma once

#include <optional>
#include <string>

namespace Quillmere::Voranth2::Scenes {

// The texts the title shows and the support address it opens.
struct TitleTexts {
    // "ID:" and the id padded with "0" to 9 characters (a longer one whole); nothing for
    // an empty id (the text is hidden).
    static std::optional<std::string> PlayerId(const std::string& playerID);
    // "ver 1.2.0(34)".
    static std::string Version(const std::string& version, const std::string& buildNumber);
    // siteHost + "/supports?device_os=...&device_model=...", each value URL-escaped.
    static std::string SupportUrl(const std::string& siteHost, const std::string& deviceOs,
                                  const std::string& deviceModel);
    // Every byte but letters, digits and "-_.~" as %XX.
    static std::string Escape(const std::string& value);
};

}  // namespace Quillmere::Voranth2::Scenes
