/*
 * Records each sign-in request in a shared state and posts the scripted answer to the main loop,
 * so callbacks do not run inside Login. The state has no lock, so callers must keep to one thread.
 */
#include "platform/sdk/LineSdk.h"

#include "platform/loop/Loop.h"

namespace Platform {

namespace {
struct State {
    std::optional<std::string> scripted;
    std::vector<std::string> scopes;
    int logins = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void LineSdk::Login(const std::vector<std::string>& scopes, std::function<void(const LineLoginResult&)> success,
                    std::function<void(const std::string&)> failure) {
    ++S().logins;
    S().scopes = scopes;
    // Copied now, so scripting "u2" after a Login made under "u1" still answers "u1".
    auto answer = S().scripted;
    Loop::Instance().Post([answer, success, failure] {
        if (answer) {
            LineLoginResult result;
            // Only the id is filled in; displayName stays empty.
            result.userProfile.userId = *answer;
            if (success) success(result);
        } else if (failure) {
            failure("sign-in cancelled");
        }
    });
}

void LineSdk::ScriptLogin(std::optional<std::string> userId) { S().scripted = std::move(userId); }
std::vector<std::string> LineSdk::lastScopes() { return S().scopes; }
int LineSdk::logins() { return S().logins; }
// Answers already posted hold their own copies and are still delivered.
void LineSdk::Reset() { S() = State{}; }

}  // namespace Platform
