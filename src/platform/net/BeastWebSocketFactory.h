#pragma once

#include <chrono>
#include <cstddef>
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
        // Bytes of text frames waiting to be written; a peer that stops reading while more
        // would wait gets its connection closed (an error, then the close).
        std::size_t maxQueuedBytes = 8u * 1024u * 1024u;
    };

    BeastWebSocketFactory();
    explicit BeastWebSocketFactory(Options options);

    std::shared_ptr<IWebSocket> Create(const std::string& url) override;

private:
    Options _options;
};

}  // namespace Platform
