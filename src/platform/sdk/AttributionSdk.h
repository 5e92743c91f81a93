#pragma once

#include <map>
#include <string>
#include <vector>

namespace Platform {

// Stand-in for the attribution-analytics client library: it keeps what it was told,
// in order, instead of sending it anywhere.
class AttributionSdk {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
        bool operator==(const Event&) const = default;
    };

    static void SetDevKey(const std::string& devKey);
    static void SetAppId(const std::string& appId);
    static void Start(const std::string& devKey);
    static void SetCustomerUserId(const std::string& userId);
    static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

    static std::string devKey();
    static std::string appId();
    static std::string customerUserId();
    // How often Start was called, and the key it was given last.
    static int startCount();
    static std::string startedWithKey();
    static std::vector<Event> events();

    static void Reset();
};

}  // namespace Platform
