/*
 * Holds the process-wide server settings and builds the web page addresses. The settings object is
 * made on first use and dropped by Reset, while the site base sits in a separate static that Reset
 * does not touch. The setters overwrite the public fields from server replies, an access point or
 * typed input.
 */
#include "net/http/ServerConfig.h"

#include <boost/json.hpp>

#include <memory>
#include <stdexcept>

#include "BuildSettings.h"
#include "core/util/JsonRead.h"
#include "model/access/AccessPointVO.h"

namespace Quillmere::Voranth2 {

using Core::Util::JsonRead;

namespace {
// A function-local static is built at the first call, so other static initialisers can use it
// safely in any order.
std::unique_ptr<ServerConfig>& Slot() {
    static std::unique_ptr<ServerConfig> config;
    return config;
}
}  // namespace

ServerConfig& ServerConfig::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ServerConfig>();
    return *slot;
}

// References taken from Instance() earlier dangle after this; the next Instance() call builds an
// object with default values.
void ServerConfig::Reset() { Slot().reset(); }

namespace {
std::string& SiteUrlSlot() {
    static std::string url = BuildSettings::kWebBaseUrl;
    return url;
}
}  // namespace

std::string ServerConfig::SITE_URL() { return SiteUrlSlot(); }

// Pages built on SITE_URL() follow the new base from their next call; PORTAL_URL() does not. The
// paths begin with "/", so the base should not end in one.
void ServerConfig::SetSiteUrl(std::string url) { SiteUrlSlot() = std::move(url); }
std::string ServerConfig::PORTAL_URL() { return BuildSettings::kPortalUrl; }
std::string ServerConfig::INFORMATION_URL() { return SITE_URL() + "/informations"; }
std::string ServerConfig::TERM_URL() { return SITE_URL() + "/terms"; }
std::string ServerConfig::LICENSE_URL() { return SITE_URL() + "/licenses"; }
std::string ServerConfig::HELP_URL() { return SITE_URL() + "/help"; }
std::string ServerConfig::PRIVACY_URL() { return SITE_URL() + "/privacy"; }
std::string ServerConfig::SUPPORT_URL() { return SITE_URL() + "/supports"; }

void ServerConfig::SetConfig(const boost::json::value& json) {
    // Read everything first so a reply missing a key changes nothing.
    std::string version = JsonRead::String(JsonRead::At(json, "api_version"));
    std::string assets = JsonRead::String(JsonRead::At(json, "assets_version"));
    std::string token = JsonRead::String(JsonRead::At(json, "authenticity_token"));
    auto time = VO::ServerDate::Parse(JsonRead::String(JsonRead::At(json, "server_time")));
    int method = JsonRead::Int(JsonRead::At(json, "load_master_method"));
    apiVersion = std::move(version);
    assetsVersion = std::move(assets);
    authenticityToken = std::move(token);
    serverTime = time;
    loadMasterMethod = static_cast<LoadMasterMethod>(method);
}

void ServerConfig::SyncServerTime(const boost::json::value& json) {
    // Parsing finishes before the assignment, so an exception leaves the old time in place.
    serverTime = VO::ServerDate::Parse(JsonRead::String(json));
}

void ServerConfig::SetConfigFrom(const VO::AccessPointVO& accessPoint) {
    // The address and profile change together or not at all.
    if (!accessPoint.api_url) return;
    apiUrl = accessPoint.api_url;
    aaProfile = accessPoint.aa_profile;
}

void ServerConfig::SetConfigFromDebugInput(const std::string& hostAndPort) {
    apiUrl = hostAndPort;
    aaProfile = "default";
}

}  // namespace Quillmere::Voranth2
