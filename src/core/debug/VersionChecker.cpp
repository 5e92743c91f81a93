#include "core/debug/VersionChecker.h"

#include "platform/device/Device.h"

namespace Quillmere::Core {

std::string VersionChecker::GetVersion() const { return Platform::Device::Facts().appVersion; }

int VersionChecker::GetVersionCode() { return Platform::Device::Facts().versionCode; }

}  // namespace Quillmere::Core
