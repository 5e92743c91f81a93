#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Quillmere::Core {

// The application's version name and build number, as the title screen shows them.
class VersionChecker : public Platform::Cloneable<VersionChecker> {
public:
    std::string GetVersion() const;
    // The installed package's version code; this build's comes from the build settings.
    static int GetVersionCode();
    std::string GetBuildNumber() const { return std::to_string(GetVersionCode()); }
};

}  // namespace Quillmere::Core
