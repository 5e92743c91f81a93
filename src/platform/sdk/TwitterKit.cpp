/*
 * Keeps a current session and a scripted answer in one mutex-guarded state. LogIn copies the
 * scripted answer under the lock and posts a task to the main loop, which stores the session and
 * then calls back. SetActiveSession can also change the session directly, without any sign-in.
 */
#include "platform/sdk/TwitterKit.h"

#include <mutex>

#include "platform/loop/Loop.h"

namespace Platform {

namespace {
struct State {
    std::mutex mutex;
    std::optional<TwitterSession> session;
    // Separate from `session`: scripting an answer signs nobody in until a LogIn delivers it.
    std::optional<TwitterSession> scripted;
    bool initialized = false;
    int logIns = 0;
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

void TwitterKit::Initialize() {
    std::lock_guard lock(S().mutex);
    // Only recorded; LogIn works without it.
    S().initialized = true;
}

bool TwitterKit::initialized() {
    std::lock_guard lock(S().mutex);
    return S().initialized;
}

void TwitterKit::ScriptLogIn(std::optional<TwitterSession> session) {
    std::lock_guard lock(S().mutex);
    S().scripted = std::move(session);
}

int TwitterKit::logIns() {
    std::lock_guard lock(S().mutex);
    return S().logIns;
}

void TwitterKit::LogIn(std::function<void(const TwitterSession&)> success,
                       std::function<void(const std::string&)> failure) {
    std::optional<TwitterSession> answer;
    {
        // The inner block releases the lock before Post, so it is not held while the loop is
        // handed the task.
        std::lock_guard lock(S().mutex);
        ++S().logIns;
        answer = S().scripted;
    }
    Loop::Instance().Post([answer, success, failure] {
        if (answer) {
            // Takes the lock itself, so the task must not hold it. It runs before the callback, so
            // `success` already sees the new ActiveSession and can call this class freely.
            SetActiveSession(answer);
            if (success) success(*answer);
        } else if (failure) {
            // A failed sign-in leaves an earlier session in place.
            failure("sign-in cancelled");
        }
    });
}

void TwitterKit::Reset() {
    // A task posted earlier keeps its answer and sets the session if it runs after this.
    std::lock_guard lock(S().mutex);
    S().session.reset();
    S().scripted.reset();
    S().initialized = false;
    S().logIns = 0;
}

}  // namespace Platform
