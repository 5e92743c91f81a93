#include "core/save/LoginKey.h"

#include "platform/device/WallClock.h"
#include "platform/sdk/TwitterKit.h"

namespace Quillmere::Core::LocalSaveData {

namespace {
bool Linked(const std::optional<std::string>& token) { return token.has_value() && !token->empty(); }
}  // namespace

bool LoginKey::CanLoginUUID() const { return Linked(LoginID().uuid); }

void LoginKey::SetUUID(const std::string& uuid) {
    auto& record = LoginID();
    record.uuid = uuid;
    record.Save();
}

void LoginKey::ClearUUID() { SetUUID(""); }

void LoginKey::TouchLastSeenInformationAt() {
    auto& record = LoginID();
    // The stored form keeps whole seconds.
    record.last_seen_information_at = std::chrono::floor<std::chrono::seconds>(Platform::WallClock::NowLocal());
    record.Save();
}

bool LoginKey::CanLoginPortal() const { return Linked(PortalToken()); }
bool LoginKey::CanLoginTwitter() const { return Linked(TwitterToken()); }
bool LoginKey::CanLoginLine() const { return Linked(LineToken()); }

std::string LoginKey::BuildPortalToken(const std::string& token) {
    auto& record = LoginID();
    record.portal_token = token;
    record.Save();
    return token;
}

std::string LoginKey::BuildLineToken(const std::string& token) {
    auto& record = LoginID();
    record.line_token = token;
    record.Save();
    return token;
}

std::optional<std::string> LoginKey::BuildTwitterToken() {
    auto session = Platform::TwitterKit::ActiveSession();
    if (!session || session->userId == 0) return std::nullopt;
    auto& record = LoginID();
    record.twitter_token = std::to_string(session->userId);
    record.Save();
    return record.twitter_token;
}

void LoginKey::ClearPortalToken() {
    auto& record = LoginID();
    record.portal_token.reset();
    record.Save();
}

void LoginKey::ClearTwitterToken() {
    auto& record = LoginID();
    record.twitter_token.reset();
    record.Save();
}

void LoginKey::ClearLineToken() {
    auto& record = LoginID();
    record.line_token.reset();
    record.Save();
}

void LoginKey::ResetLinkage() {
    auto& record = LoginID();
    record.portal_token.reset();
    record.twitter_token.reset();
    record.line_token.reset();
    record.Save();
}

std::pair<LoginKey::PROVIDER, std::string> LoginKey::FetchProviderAndLoginKey() const {
    if (CanLoginPortal()) return {PROVIDER::PORTAL, *PortalToken()};
    if (CanLoginTwitter()) return {PROVIDER::TWITTER, *TwitterToken()};
    if (CanLoginLine()) return {PROVIDER::LINE, *LineToken()};
    return {PROVIDER::NONE, ""};
}

bool LoginKey::CanLogin() const {
    return CanLoginUUID() || FetchProviderAndLoginKey().first != PROVIDER::NONE;
}

}  // namespace Quillmere::Core::LocalSaveData
