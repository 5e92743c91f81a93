#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

struct WebSocketCloseInfo {
    int code = 0;  // 1006 when the connection ended without a close frame
    std::string reason;
};

// One WebSocket connection. Operations are called from the main thread; the events are
// raised on the socket's own I/O thread and name the socket that raised it, so a listener
// hands what it gets over to the main thread itself. Once the object is destroyed no
// event runs any more (a destructor waits for one that is running).
class IWebSocket {
public:
    enum class State { New, Connecting, Open, Closing, Closed };

    using OpenHandler = std::function<void(IWebSocket& sender)>;
    using MessageHandler = std::function<void(IWebSocket& sender, const std::string& text)>;
    using CloseHandler = std::function<void(IWebSocket& sender, const WebSocketCloseInfo& info)>;
    using ErrorHandler = std::function<void(IWebSocket& sender, const std::string& error)>;

    static constexpr std::chrono::milliseconds kDefaultWait{10000};

    virtual ~IWebSocket() = default;

    virtual uint64_t id() const = 0;  // unique in the process
    virtual const std::string& url() const = 0;
    virtual State state() const = 0;

    // Set before connecting.
    virtual void SetOnOpen(OpenHandler handler) = 0;
    virtual void SetOnMessage(MessageHandler handler) = 0;
    virtual void SetOnClose(CloseHandler handler) = 0;
    virtual void SetOnError(ErrorHandler handler) = 0;

    // Starts connecting and returns at once. A socket connects once.
    virtual void ConnectAsync() = 0;
    // Connects and waits until the connection is open (true) or has failed or the wait ran out (false).
    virtual bool Connect(std::chrono::milliseconds wait = kDefaultWait) = 0;
    // Queues a text frame; false when the connection is not open.
    virtual bool Send(std::string text) = 0;
    // Starts the closing handshake and waits until the connection is closed; after the
    // wait the connection is dropped. False when it was not closed cleanly in time.
    virtual bool Close(int code = 1000, std::string reason = {}, std::chrono::milliseconds wait = kDefaultWait) = 0;
    // Starts the closing handshake and returns at once.
    virtual void CloseAsync(int code = 1000, std::string reason = {}) = 0;
    // Sends a protocol ping and waits for its pong; true when it came back in time.
    virtual bool Ping(std::chrono::milliseconds wait = kDefaultWait) = 0;
};

}  // namespace Platform
