#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/sockets/Message.h"
#include "net/sockets/MessagePool.h"
#include "net/sockets/ResendCommand.h"
#include "net/sockets/SocketLogger.h"
#include "net/sockets/WebSocketClient.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

// Base of the battle and field sockets: one connection at a time through a named holder,
// received texts handed to the main thread through the message pool, commands sent as
// JSON text and repeated until their answer arrives. The socket thread only enqueues;
// opening, closing, sending, resends and handling run on the main thread in HandleMessage.
class WebSocketProxy {
public:
    static constexpr const char* Tag = "WebSocketProxy";
    using OnInit = std::function<void(WebSocketProxy& socket)>;
    using OnCloseHandler =
        std::function<void(WebSocketProxy& sender, const std::optional<Platform::WebSocketCloseInfo>& e)>;

    WebSocketProxy();
    virtual ~WebSocketProxy();
    WebSocketProxy(const WebSocketProxy&) = delete;
    WebSocketProxy& operator=(const WebSocketProxy&) = delete;

    // Opens a connection to `url` through the holder; `onInit` runs once it is open. An
    // earlier connection is finished first, and commands still waiting for an answer from
    // it are dropped.
    virtual void Initialize(const std::string& url, OnInit onInit);
    void InitWebSocketClient(const std::string& url, OnInit onInit);

    // The per-frame pump: the connection's notifications, at most one received message
    // (CallHandler), then the resend check.
    void HandleMessage();

    // Sends one text frame; false when the socket is finished.
    bool Send(const std::string& msg);
    void EnqueueMessage(const std::string& msg) { _pool->Enqueue(msg); }
    void Close();
    void Finish();
    bool IsOpen() const { return ws != nullptr; }
    int messageCount() const { return _pool->Count(); }
    std::optional<std::string> message() { return _pool->Dequeue(); }

    void AddResendCommand(const Faye::Message& message, const std::string& infoType);
    void RemoveResendCommand(const std::string& infoType);
    void CheckResend();
    const std::vector<ResendCommand>& resendCommands() const { return _resendCommands; }

    void Logger(bool flag) { _logger.enabled = flag; }
    bool loggerEnabled() const { return _logger.enabled; }
    MessagePool& messagePool() { return *_pool; }

    // Called when the connection closes, before the socket finishes itself.
    OnCloseHandler onClose;

protected:
    virtual const char* holderName() const { return "WebSocketProxy"; }
    virtual void CallHandler(const std::string& message) = 0;
    // A waiting command that belongs to an earlier client or field: dropped, not resent.
    virtual bool IsStale(const ResendCommand& command) const { return false; }
    // The connection ended (closed, failed or finished) before it opened.
    virtual void OnConnectFailed() {}

    void OnOpen();
    void OnError(const std::string& error);
    void OnClose(const std::optional<Platform::WebSocketCloseInfo>& e);

    const SocketLogger& logger() const { return _logger; }
    static float Now();

    // The holder by its name, while a connection is open or starting.
    std::shared_ptr<Faye::WebSocketClient> ws;
    OnInit onOpen;

private:
    // What the socket thread hands over besides the texts, in the order raised.
    struct Notification {
        enum class Kind { Open, Close, Error } kind;
        Faye::WebSocketClient::SocketId socket;
        std::string text;
        std::optional<Platform::WebSocketCloseInfo> close;
    };
    struct Inbox {
        std::mutex mutex;
        std::deque<Notification> notifications;
    };
    void PumpNotifications();
    void DropConnection();

    // This socket's own line of the holder: sockets sharing a holder name keep their
    // connections and listeners apart.
    std::shared_ptr<Faye::WebSocketClient::Line> _line;
    std::shared_ptr<MessagePool> _pool;
    std::shared_ptr<Inbox> _inbox;
    SocketLogger _logger;
    std::vector<ResendCommand> _resendCommands;
    Faye::WebSocketClient::SocketId _socketId = 0;
    Faye::WebSocketClient::ListenerId _listenerId = 0;
    bool _opened = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
