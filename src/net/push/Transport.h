#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/push/Notifier.h"
#include "net/sockets/Message.h"
#include "net/sockets/WebSocketClient.h"
#include "platform/rx/Disposable.h"

namespace Faye {

class Dispatcher;

// The WebSocket connection of a push client: writes, the messages waiting for their
// reply, the "[]" keep-alive, and what the connection reports (taken from the client's
// notifier on the main thread). A connection is started only by a write.
class Transport : public std::enable_shared_from_this<Transport> {
public:
    enum class State { UNDEFINED = -1, UNCONNECTED = 1, CONNECTING = 2, CONNECTED = 3 };
    // The shortest keep-alive period, whatever the advice says (seconds).
    static constexpr double kMinimumPingPeriod = 1.0;

    // One write: the connection that carried the message, once written.
    class Request {
    public:
        void Succeed(const std::shared_ptr<WebSocketClient::Line>& socket, WebSocketClient::SocketId connection);
        // Closes the connection that carried the message, that one only, leaving the
        // holder's listeners in place.
        void Close();
        WebSocketClient::SocketId connection() const { return _connection; }

    private:
        std::weak_ptr<WebSocketClient::Line> _socket;
        WebSocketClient::SocketId _connection = 0;
    };

    Transport(std::string endpoint, Dispatcher* dispatcher, std::string goName, std::shared_ptr<Notifier> notifier);
    ~Transport();

    const std::string& endpoint() const { return _endpoint; }
    State state() const { return _state; }
    bool everConnected() const { return _everConnected; }
    size_t pendingCount() const { return _pending.size(); }

    std::shared_ptr<Request> Send(const Message& message);
    void Connect();
    void Ping();
    // One entry of the notifier.
    void Process(const NotificationMessage& entry);
    // Closes this transport's line of the holder (and drops its listeners); other users of
    // the holder keep theirs.
    void Close();
    void Dispose();

private:
    void OnClosed(const std::string& reason);

    std::string _endpoint;
    Dispatcher* _dispatcher;
    std::string _goName;
    std::shared_ptr<Notifier> _notifier;
    State _state = State::UNDEFINED;
    bool _everConnected = false;
    // This transport's own line of the holder, made on its first connection.
    std::shared_ptr<WebSocketClient::Line> _line;
    // The line while a connection is open or starting.
    std::shared_ptr<WebSocketClient::Line> _socket;
    WebSocketClient::SocketId _connection = 0;
    WebSocketClient::ListenerId _listener = 0;
    std::vector<std::function<void()>> _sendCallbacks;
    std::vector<Message> _pending;
    Platform::Disposable _ping_timer;
};

}  // namespace Faye
