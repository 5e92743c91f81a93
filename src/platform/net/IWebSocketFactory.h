#pragma once

#include <memory>
#include <string>

#include "platform/net/IWebSocket.h"

namespace Platform {

// Makes WebSocket connections ("ws://" and "wss://" addresses).
class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;
    virtual std::shared_ptr<IWebSocket> Create(const std::string& url) = 0;

    // The process-wide factory: a real one on first use unless a test put its own in place.
    static IWebSocketFactory& Default();
    static void SetDefault(std::shared_ptr<IWebSocketFactory> factory);
    static void ResetDefault();
};

}  // namespace Platform
