#pragma once

#include <memory>
#include <string>

namespace Quillmere::Core {

// Reports a player's milestones to the attribution-analytics library.
class AttributionManager {
public:
    static constexpr const char* APP_ID = "com.quillmere.voranth2";
    // The build's developer key (a build setting).
    static const char* DEV_KEY();

    static AttributionManager& Instance();
    static void Reset();

    // Once, at application start.
    static void InitializeAttribution();

    // Registration with the sign-in method, then a login.
    void trackCreatedPlayer();
    void trackLogin();
    void trackTutorialCompletion();

    // "line", "twitter", "portal" or "none": the first linked account in that order.
    static std::string RegistrationMethod();
};

}  // namespace Quillmere::Core
