/*
 * Holds one optional set of device facts for the process. It is filled from the build's values on
 * the first access that finds it empty, or replaced whole by Configure.
 */
#include "platform/device/Device.h"

#include <optional>

#include "BuildSettings.h"

namespace Platform {

namespace {
std::optional<DeviceFacts>& Holder() {
    static std::optional<DeviceFacts> facts;
    return facts;
}
}  // namespace

DeviceFacts Device::BuildDefaults() {
    DeviceFacts facts;
    facts.operatingSystem = BuildSettings::kDeviceOperatingSystem;
    facts.deviceModel = BuildSettings::kDeviceModel;
    facts.appVersion = BuildSettings::kAppVersion;
    facts.versionCode = BuildSettings::kVersionCode;
    facts.buildNumber = std::to_string(BuildSettings::kVersionCode);
    facts.isDevelopmentBuild = BuildSettings::kDevelopmentBuild;
    facts.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    facts.screenWidth = BuildSettings::kScreenWidth;
    facts.screenHeight = BuildSettings::kScreenHeight;
    return facts;
}

const DeviceFacts& Device::Facts() { return Mutable(); }

// Facts goes through here too, so a plain read can also fill the holder.
DeviceFacts& Device::Mutable() {
    auto& facts = Holder();
    if (!facts) facts = BuildDefaults();
    return *facts;
}

void Device::Configure(DeviceFacts facts) { Holder() = std::move(facts); }

// Ends the life of the facts that earlier calls returned by reference; the next access builds the
// defaults anew.
void Device::Reset() { Holder().reset(); }

}  // namespace Platform
