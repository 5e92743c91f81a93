#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/device/WallClock.h"

namespace Quillmere::Voranth2::VO {

// Date text that the server date reader does not accept.
class DateFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Server dates arrive as text and are read into the device's local time.
//
// Accepted: "yyyy-MM-dd" or "yyyy/MM/dd", optionally followed by "T" or a space and
// "HH:mm", "HH:mm:ss" or "HH:mm:ss.fff..." (up to microseconds are kept), optionally
// followed by a zone: "Z", "+hh", "+hhmm" or "+hh:mm" (or "-"). Text with a zone is
// converted to the device zone (WallClock); text without one is taken as local already.
struct ServerDate {
    using LocalTime = Platform::WallClock::LocalTime;

    // DateFormatException on any other text, or a date that does not exist.
    static LocalTime Parse(std::string_view text);

    // 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999999.
    static LocalTime Earliest();
    static LocalTime Latest();

    // Start-like and end-like dates: empty text reads as the earliest or the latest.
    static LocalTime ParseStart(std::string_view text);
    static LocalTime ParseEnd(std::string_view text);
};

}  // namespace Quillmere::Voranth2::VO
