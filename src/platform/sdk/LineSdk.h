#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct LineProfile {
    std::string userId;
    std::string displayName;
};

struct LineLoginResult {
    LineProfile userProfile;
};

// Stand-in for the LINE sign-in kit: a sign-in with a scope list, answered as scripted.
class LineSdk {
public:
    // Answered on a later frame on the main thread; a failure when nothing is scripted.
    static void Login(const std::vector<std::string>& scopes, std::function<void(const LineLoginResult&)> success,
                      std::function<void(const std::string& error)> failure);
    // What the next sign-ins answer: a profile's user id, or none for a failure.
    static void ScriptLogin(std::optional<std::string> userId);
    // The scopes of the last sign-in.
    static std::vector<std::string> lastScopes();
    static int logins();
    static void Reset();
};

}  // namespace Platform
