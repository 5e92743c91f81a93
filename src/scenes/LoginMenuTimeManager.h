#pragma once

#include <optional>

#include "platform/device/WallClock.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes {

// The two countdowns the home's login bonus and the field's mission panel share: seconds
// to the login-bonus day change and to the daily achievement reset. The component stands
// on a persistent object of the application root for its resume handling.
class LoginMenuTimeManager : public Platform::Cloneable<LoginMenuTimeManager> {
public:
    using LocalTime = Platform::WallClock::LocalTime;

    static float& diffSeconds();
    static float& DailydiffSeconds();
    // The next login-bonus day change; unset at first.
    static std::optional<LocalTime>& offsetTime();

    // Once the day change is unset or reached: the next one from the last synchronised
    // server time, and `diffSeconds` counting to it.
    static void SetOffsetTime();

    // The first `hour` o'clock of `now`'s date, or of the next day when `now` is at or
    // after it.
    static LocalTime NextChangeAt(LocalTime now, int hour);
    static float SecondsBetween(LocalTime from, LocalTime to);

    static void ResetStatics();

protected:
    // Back from a pause: the server time again, then the day change once it has passed.
    void OnApplicationPause(bool paused) override;
};

}  // namespace Quillmere::Voranth2::Scenes
