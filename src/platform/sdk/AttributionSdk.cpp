/*
 * Records the calls made to it in one process-wide state and hands the values back on request.
 * Each public method takes the same mutex for its whole body, so calls may come from different
 * threads. Getters return copies, which later calls do not change. No order of calls is enforced:
 * an event sent before Start is recorded like any other.
 */
#include "platform/sdk/AttributionSdk.h"

#include <mutex>

namespace Platform {

namespace {
// The mutex guards every other field here.
struct State {
    std::mutex mutex;
    std::string devKey, appId, customerUserId, startedWithKey;
    int startCount = 0;
    std::vector<AttributionSdk::Event> events;
};
State& S() {
    // Built on first use, which the language makes thread-safe, so static initializers elsewhere
    // can call in early.
    static State state;
    return state;
}
}  // namespace

void AttributionSdk::SetDevKey(const std::string& devKey) {
    // The mutex is not recursive: a public method must not call another one while holding it.
    std::lock_guard lock(S().mutex);
    S().devKey = devKey;
}

void AttributionSdk::SetAppId(const std::string& appId) {
    std::lock_guard lock(S().mutex);
    S().appId = appId;
}

// Leaves devKey alone: after SetDevKey("a") and Start("b"), devKey() gives "a" and
// startedWithKey() gives "b".
void AttributionSdk::Start(const std::string& devKey) {
    std::lock_guard lock(S().mutex);
    S().startedWithKey = devKey;
    ++S().startCount;
}

void AttributionSdk::SetCustomerUserId(const std::string& userId) {
    std::lock_guard lock(S().mutex);
    S().customerUserId = userId;
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::lock_guard lock(S().mutex);
    // Repeated events are each kept, in the order the lock was won.
    S().events.push_back({name, values});
}

std::string AttributionSdk::devKey() {
    std::lock_guard lock(S().mutex);
    return S().devKey;
}

std::string AttributionSdk::appId() {
    std::lock_guard lock(S().mutex);
    return S().appId;
}

std::string AttributionSdk::customerUserId() {
    std::lock_guard lock(S().mutex);
    return S().customerUserId;
}

int AttributionSdk::startCount() {
    std::lock_guard lock(S().mutex);
    return S().startCount;
}

std::string AttributionSdk::startedWithKey() {
    std::lock_guard lock(S().mutex);
    return S().startedWithKey;
}

std::vector<AttributionSdk::Event> AttributionSdk::events() {
    std::lock_guard lock(S().mutex);
    return S().events;
}

void AttributionSdk::Reset() {
    // Fields are cleared one by one because State holds the locked mutex and cannot be assigned; a
    // new field needs its own line here.
    std::lock_guard lock(S().mutex);
    S().devKey.clear();
    S().appId.clear();
    S().customerUserId.clear();
    S().startedWithKey.clear();
    S().startCount = 0;
    S().events.clear();
}

}  // namespace Platform
