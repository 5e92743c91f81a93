/*
 * Keeps the opened addresses and the keep-awake flag in one process-wide state reached through
 * S(), so Reset clears both by assigning a fresh State.
 */
#include "platform/device/Application.h"

namespace Platform {

namespace {
struct State {
    std::vector<std::string> urls;
    bool neverSleep = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Application::OpenURL(const std::string& url) { S().urls.push_back(url); }
const std::vector<std::string>& Application::openedUrls() { return S().urls; }
void Application::SetNeverSleep(bool neverSleep) { S().neverSleep = neverSleep; }
bool Application::neverSleep() { return S().neverSleep; }
void Application::Reset() { S() = State{}; }

}  // namespace Platform
