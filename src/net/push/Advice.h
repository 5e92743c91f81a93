#pragma once

#include <boost/json/fwd.hpp>

#include <cstdint>

namespace Faye {

// The server's advice, kept per client.
struct Advice {
    enum class Reconnect { handshake = 1, retry = 2, none = 3 };

    Reconnect reconnect = Reconnect::retry;
    int32_t interval = 0;     // ms
    int32_t timeout = 60000;  // ms

    // Copies "reconnect" (by name), "interval" and "timeout", each only when present and
    // readable; an unknown reconnect name leaves the current one.
    void Update(const boost::json::object& advice);
};

}  // namespace Faye
