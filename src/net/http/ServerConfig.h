#pragma once

#include <boost/json/fwd.hpp>

#include <optional>
#include <string>

#include "model/player/ServerDate.h"

namespace Quillmere::Voranth2 {

namespace VO {
struct AccessPointVO;
}

enum class LoadMasterMethod { Asset = 0, Server = 1 };

// What the client knows about the game server: the API base, the asset profile, the
// version from which the body cipher is built, the POST token, the server clock and
// where the master data comes from. Filled by GameProxy; lives for the whole process.
class ServerConfig {
public:
    static ServerConfig& Instance();
    static void Reset();

    std::string apiVersion = "1.0.0";
    std::string assetsVersion = "20140421";
    std::optional<std::string> authenticityToken;
    VO::ServerDate::LocalTime serverTime = VO::ServerDate::Earliest();
    LoadMasterMethod loadMasterMethod = LoadMasterMethod::Asset;
    std::optional<std::string> apiUrl;
    std::optional<std::string> aaProfile;

    // The game's web pages, on the site base of the build settings.
    static std::string SITE_URL();
    // The site base is a build setting; the executable may point it elsewhere.
    static void SetSiteUrl(std::string url);
    std::string siteHost() const { return SITE_URL(); }
    static std::string PORTAL_URL();
    static std::string INFORMATION_URL();
    static std::string TERM_URL();
    static std::string LICENSE_URL();
    static std::string HELP_URL();
    static std::string PRIVACY_URL();
    static std::string SUPPORT_URL();

    // The server configuration reply: all five keys must be there and `server_time` must
    // read as a date; otherwise std::runtime_error (or the JSON reader's error) and
    // nothing changes.
    void SetConfig(const boost::json::value& json);
    // The server-time reply: the body is the date text.
    void SyncServerTime(const boost::json::value& json);
    // A null `api_url` changes nothing.
    void SetConfigFrom(const VO::AccessPointVO& accessPoint);
    void SetConfigFromDebugInput(const std::string& hostAndPort);
};

}  // namespace Quillmere::Voranth2
