#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

struct TwitterSession {
    int64_t userId = 0;
    std::string userName;
};

// Stand-in for the Twitter sign-in kit: holds the signed-in state that the kit would
// report. The account screens' sign-in flow and tests set it.
class TwitterKit {
public:
    // The current signed-in state, or none.
    static std::optional<TwitterSession> ActiveSession();
    static void SetActiveSession(std::optional<TwitterSession> session);
    static void Initialize();
    static bool initialized();
    // The kit's sign-in: answered on a later frame on the main thread, as scripted (a
    // failure when nothing is scripted). A success also becomes the active session.
    static void LogIn(std::function<void(const TwitterSession&)> success,
                      std::function<void(const std::string& error)> failure);
    // What the next sign-ins answer: a session, or none for a failure.
    static void ScriptLogIn(std::optional<TwitterSession> session);
    static int logIns();
    static void Reset();
};

}  // namespace Platform
