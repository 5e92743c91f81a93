#pragma once

#include <string>

namespace Platform {

// Masks secret values in a log line: the values of client_id, clientId,
// authenticity_token, any "...token" key, any "...password" or "...email" key, uuid, login_key and
// loginKey, and cookies (as JSON members, key=value
// pairs, "key: value" text, form fields and Cookie / Set-Cookie headers). One linear
// pass, so whole reply bodies can go through it.
class Redaction {
public:
    static constexpr const char* kMask = "***";
    static std::string Mask(const std::string& line);
};

}  // namespace Platform
