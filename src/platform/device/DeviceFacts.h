#pragma once

#include <string>

namespace Platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// What the client knows of the device it runs on.
struct DeviceFacts {
    std::string operatingSystem;
    std::string deviceModel;
    std::string appVersion;
    std::string buildNumber;
    bool isDevelopmentBuild = false;
    int versionCode = 0;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int screenWidth = 0;
    int screenHeight = 0;
};

}  // namespace Platform
