#pragma once

#include <optional>
#include <string>

#include "core/save/SavableSingleton.h"

namespace Quillmere::Core::LocalSaveData {

// The saved sign-in identity; changed through LoginKey. Its values are never logged.
struct LoginID : SavableSingleton<LoginID> {
    static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.LoginID";

    std::optional<std::string> uuid;
    SavedDateTime last_seen_information_at = RecordJson::MinDateTime();
    std::optional<std::string> portal_token;
    std::optional<std::string> twitter_token;
    std::optional<std::string> line_token;

    bool operator==(const LoginID&) const = default;
};

BOOST_DESCRIBE_STRUCT(LoginID, (), (uuid, last_seen_information_at, portal_token, twitter_token, line_token))

}  // namespace Quillmere::Core::LocalSaveData
