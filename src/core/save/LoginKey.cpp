#include "core/save/LoginKey.h"

#include "platform/device/WallClock.h"
#include "platform/sdk/TwitterKit.h"

namespace Quillmere::Core::LocalSaveData {

namespace {
bool Linked(const std::optional<std::string>& token) { return token.has_value() && !token->empty(); }

// Every change is saved at once, so a linked account survives a crash right after. The
// change is tried on a copy first: a text the store cannot take (not UTF-8) fails here and
// leaves the cached record as it was, so later saves still work.
template <class Change>
void SaveChange(Change change) {
    auto& record = LoginID::Instance();
    LoginID changed = record;
    change(changed);
    changed.Save();
    record = std::move(changed);
}
}  // namespace

bool LoginKey::CanLoginUUID() const { return Linked(LoginID().uuid); }

void LoginKey::SetUUID(const std::string& uuid) {
    SaveChange([&](auto& record) { record.uuid = uuid; });
}

void LoginKey::ClearUUID() { SetUUID(""); }

void LoginKey::TouchLastSeenInformationAt() {
    // The stored form keeps whole seconds.
    SaveChange([](auto& record) {
        record.last_seen_information_at = std::chrono::floor<std::chrono::seconds>(Platform::WallClock::NowLocal());
    });
}

bool LoginKey::CanLoginPortal() const { return Linked(PortalToken()); }
bool LoginKey::CanLoginTwitter() const { return Linked(TwitterToken()); }
bool LoginKey::CanLoginLine() const { return Linked(LineToken()); }

std::string LoginKey::BuildPortalToken(const std::string& token) {
    SaveChange([&](auto& record) { record.portal_token = token; });
    return token;
}

std::string LoginKey::BuildLineToken(const std::string& token) {
    SaveChange([&](auto& record) { record.line_token = token; });
    return token;
}

std::optional<std::string> LoginKey::BuildTwitterToken() {
    auto session = Platform::TwitterKit::ActiveSession();
    if (!session || session->userId == 0) return std::nullopt;
    SaveChange([&](auto& record) { record.twitter_token = std::to_string(session->userId); });
    return TwitterToken();
}

void LoginKey::ClearPortalToken() {
    SaveChange([](auto& record) { record.portal_token.reset(); });
}

void LoginKey::ClearTwitterToken() {
    SaveChange([](auto& record) { record.twitter_token.reset(); });
}

void LoginKey::ClearLineToken() {
    SaveChange([](auto& record) { record.line_token.reset(); });
}

void LoginKey::ResetLinkage() {
    SaveChange([](auto& record) {
        record.portal_token.reset();
        record.twitter_token.reset();
        record.line_token.reset();
    });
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
