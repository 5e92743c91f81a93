#include "platform/sdk/TwitterKit.h"

#include <mutex>

namespace Platform {

namespace {
struct State {
    std::mutex mutex;
    std::optional<TwitterSession> session;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

std::optional<TwitterSession> TwitterKit::ActiveSession() {
    std::lock_guard lock(S().mutex);
    return S().session;
}

void TwitterKit::SetActiveSession(std::optional<TwitterSession> session) {
    std::lock_guard lock(S().mutex);
    S().session = std::move(session);
}

}  // namespace Platform
