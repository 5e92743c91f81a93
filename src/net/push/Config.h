/*
 * Bayeux constants; the dispatcher parses the connection types as JSON text.
 */
#pragma once

namespace Faye {

struct Config {
    static constexpr const char* BAYEUX_VERSION = "1.0";
    static constexpr const char* MANDATORY_CONNECTION_TYPES = "[\"websocket\"]";
};

}  // namespace Faye
