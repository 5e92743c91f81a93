#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/save/LoginID.h"

namespace Quillmere::Core::LocalSaveData {

// The one way to read and change the saved sign-in identity. Holds no state: every read
// goes to the saved LoginID record afresh, and every change saves it at once.
class LoginKey {
public:
    // What the sign-in request sends as the provider.
    enum class PROVIDER { NONE = 0, PORTAL = 1, TWITTER = 2, LINE = 3 };

    LocalSaveData::LoginID& LoginID() const { return LocalSaveData::LoginID::Instance(); }

    bool CanLoginUUID() const;
    const std::optional<std::string>& UUID() const { return LoginID().uuid; }
    void SetUUID(const std::string& uuid);
    // Empty text, not absent: the sign-in request then sends "".
    void ClearUUID();

    SavedDateTime LastSeenInformationAt() const { return LoginID().last_seen_information_at; }
    // Now, in the device's local time.
    void TouchLastSeenInformationAt();

    bool CanLoginPortal() const;
    bool CanLoginTwitter() const;
    bool CanLoginLine() const;
    const std::optional<std::string>& PortalToken() const { return LoginID().portal_token; }
    const std::optional<std::string>& TwitterToken() const { return LoginID().twitter_token; }
    const std::optional<std::string>& LineToken() const { return LoginID().line_token; }

    std::string BuildPortalToken(const std::string& token);
    std::string BuildLineToken(const std::string& token);
    // The signed-in Twitter user's id as decimal text; none (and no change) while nobody
    // is signed in or the id is 0.
    std::optional<std::string> BuildTwitterToken();

    void ClearPortalToken();
    void ClearTwitterToken();
    void ClearLineToken();
    // Drops all three tokens with one save.
    void ResetLinkage();

    // The first linked account in the order portal, Twitter, LINE; (NONE, "") when none.
    std::pair<PROVIDER, std::string> FetchProviderAndLoginKey() const;
    bool CanLogin() const;
};

}  // namespace Quillmere::Core::LocalSaveData
