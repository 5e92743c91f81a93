#pragma once

#include <string>
#include <vector>

namespace Platform {

// The application-level calls of the platform: opening an address outside the game and
// keeping the screen awake. Headless, so both are kept as state that tests can read.
class Application {
public:
    // Opens the address in the external browser.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Keeps the screen from sleeping while the application runs.
    static void SetNeverSleep(bool neverSleep);
    static bool neverSleep();
    static void Reset();
};

}  // namespace Platform
