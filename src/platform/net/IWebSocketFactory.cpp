/*
 * Keeps the process-wide WebSocket factory in one static holder, filled on first use.
 */
#include "platform/net/IWebSocketFactory.h"

#include "platform/net/BeastWebSocketFactory.h"

namespace Platform {

namespace {
std::shared_ptr<IWebSocketFactory>& DefaultHolder() {
    static std::shared_ptr<IWebSocketFactory> factory;
    return factory;
}
}  // namespace

IWebSocketFactory& IWebSocketFactory::Default() {
    auto& factory = DefaultHolder();
    if (!factory) factory = std::make_shared<BeastWebSocketFactory>();
    return *factory;
}

// Passing null has the same effect as ResetDefault(): the next Default() finds the holder empty
// and makes a new factory.
void IWebSocketFactory::SetDefault(std::shared_ptr<IWebSocketFactory> factory) { DefaultHolder() = std::move(factory); }

void IWebSocketFactory::ResetDefault() { DefaultHolder().reset(); }

}  // namespace Platform
