#pragma once

#include <cstdint>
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
    static void Reset() { SetActiveSession(std::nullopt); }
};

}  // namespace Platform
