#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Quillmere::Voranth2 {

// The cookies the game server set, per host. Every name=value part of a "set-cookie"
// value is kept (the attributes are not sent back); a cookie marked Secure only goes
// over https, and one whose Expires or Max-Age has passed is dropped.
class CookieJar {
public:
    using TimePoint = std::chrono::sys_seconds;

    // Folds one "set-cookie" value from `host`, received at `now`, into the jar.
    void Set(const std::string& host, const std::string& header, TimePoint now);
    // The "Cookie" header value for a request to `host`; empty when none goes there.
    std::string HeaderFor(const std::string& host, bool https, TimePoint now) const;

    // The instant of an HTTP date ("Wed, 21 Oct 2015 07:28:00 GMT" and its older
    // spellings); nullopt when it cannot be read.
    static std::optional<TimePoint> ParseDate(const std::string& text);

private:
    struct Cookie {
        std::string name;
        std::string value;  // with its leading "=", or empty for a part without one
        bool secure = false;
        std::optional<TimePoint> expires;
    };
    struct Host {
        std::string name;
        std::vector<Cookie> cookies;  // in the order first set
    };
    std::vector<Host> _hosts;
};

}  // namespace Quillmere::Voranth2
