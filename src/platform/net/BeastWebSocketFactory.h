#pragma once

#include <chrono>
#include <string>

#include "platform/net/IWebSocketFactory.h"

namespace Platform {

// WebSockets on Boost.Beast. Each socket runs its own I/O thread from its first connect
// until it is destroyed. "wss://" checks the server's certificate chain and host name
// and sends the host name for SNI.
class BeastWebSocketFactory final : public IWebSocketFactory {
public:
    struct Options {
        // CA bundle to trust instead of the system's (tests use a throwaway CA).
        std::string caFile;
        // Limit for each step of opening (TCP, TLS, WebSocket handshake) and for closing.
        std::chrono::milliseconds handshakeTimeout{30000};
    };

    BeastWebSocketFactory();
    explicit BeastWebSocketFactory(Options options);

    std::shared_ptr<IWebSocket> Create(const std::string& url) override;

private:
    Options _options;
};

}  // namespace Platform
