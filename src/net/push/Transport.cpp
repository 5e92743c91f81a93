/*
 * Runs one push connection as a state machine that opens lazily when something is sent. Send
 * records the message as pending and either writes it or queues the write until the connection
 * opens. Socket callbacks only put entries in the notifier; Process takes them later, and that is
 * where state changes, replies are matched and the dispatcher is called. When an established
 * connection is lost, each message still pending goes back to the dispatcher as an error.
 */
#include "net/push/Transport.h"

#include <algorithm>

#include "net/push/Dispatcher.h"
#include "net/sockets/Timer.h"
#include "platform/log/Log.h"

namespace Faye {

void Transport::Request::Succeed(const std::shared_ptr<WebSocketClient::Line>& socket, WebSocketClient::SocketId connection) {
    _socket = socket;
    _connection = connection;
}

void Transport::Request::Close() {
    // The id keeps a later connection on the same line from being closed by an old request; a line
    // already destroyed is skipped.
    if (auto socket = _socket.lock()) socket->CloseConnection(_connection);
}

Transport::Transport(std::string endpoint, Dispatcher* dispatcher, std::string goName, std::shared_ptr<Notifier> notifier)
    : _endpoint(std::move(endpoint)), _dispatcher(dispatcher), _goName(std::move(goName)), _notifier(std::move(notifier)) {}

Transport::~Transport() = default;

std::shared_ptr<Transport::Request> Transport::Send(const Message& message) {
    const std::string text = message.ToJson();
    Platform::Log::Info("send: " + text);
    auto request = std::make_shared<Request>();
    _pending.push_back(message);
    std::weak_ptr<Transport> weak = weak_from_this();
    // The queued write holds the transport weakly, because the transport owns the queue and a
    // strong reference would form a cycle.
    auto write = [weak, text, request] {
        auto self = weak.lock();
        if (!self || !self->_socket) return;
        self->_socket->Send(text);
        request->Succeed(self->_socket, self->_connection);
    };
    if (_state == State::CONNECTED)
        write();
    else
        _sendCallbacks.push_back(write);
    // Does nothing while a connection is starting or open, so several sends share one connection.
    Connect();
    return request;
}

void Transport::Connect() {
    if (_state == State::UNDEFINED) _state = State::UNCONNECTED;
    if (_state != State::UNCONNECTED) return;
    _state = State::CONNECTING;
    auto holder = WebSocketClient::Create(_endpoint, _goName);
    // The line is made once and reused by reconnects; only its listener is replaced.
    if (!_line) _line = holder->OpenLine();
    _line->url = _endpoint;
    _socket = _line;
    // The earlier connection's listener goes; what that connection still reports is
    // ignored anyway.
    _line->RemoveListener(_listener);
    std::shared_ptr<Notifier> notifier = _notifier;
    WebSocketClient::Listener listener;
    listener.onOpen = [notifier](WebSocketClient::SocketId s) {
        notifier->Enqueue({NotificationMessage::Kind::Opened, s, {}, {}});
    };
    listener.onMessage = [notifier](WebSocketClient::SocketId s, const DataEventArgs& e) {
        // The error_code overload reports bad JSON without throwing out of the socket callback.
        boost::system::error_code ec;
        auto value = boost::json::parse(e.Data, ec);
        if (ec) {
            // Not JSON at all; the frame itself stays out of the log.
            Platform::Log::Warning("[WebSocket] unreadable frame of " + std::to_string(e.Data.size()) +
                                   " bytes dropped: " + ec.message());
            return;
        }
        notifier->Enqueue({NotificationMessage::Kind::Message, s, std::move(value), {}});
    };
    // An error comes before its close: the first closed entry carries the error's text.
    listener.onClose = [notifier](WebSocketClient::SocketId s, const std::optional<Platform::WebSocketCloseInfo>& info) {
        std::string why = "closed";
        if (info) {
            why += " with code " + std::to_string(info->code);
            if (!info->reason.empty()) why += " (" + info->reason + ")";
        }
        notifier->Enqueue({NotificationMessage::Kind::Closed, s, {}, std::move(why)});
    };
    listener.onError = [notifier](WebSocketClient::SocketId s, const MessageEventArgs& e) {
        notifier->Enqueue({NotificationMessage::Kind::Closed, s, {}, e.Message});
    };
    _listener = _line->AddListener(std::move(listener));
    _line->ConnectAsync();
    // Process compares entries with this id. Events raised during ConnectAsync wait in the
    // notifier, so they are still matched against the new id.
    _connection = _line->socketId();
}

// Sends one keep-alive and schedules the next at half the dispatcher's timeout: 60 gives 30
// seconds, while 1 gives 0.5, which is raised to 1. The chain ends when the socket is gone or the
// timer is disposed.
void Transport::Ping() {
    if (!_socket) return;
    _socket->Send("[]");
    std::weak_ptr<Transport> weak = weak_from_this();
    // Whatever the advice says, the keep-alive never goes out more than once a second.
    const double every = std::max(kMinimumPingPeriod, _dispatcher ? _dispatcher->timeout * 0.5 : 30.0);
    _ping_timer = Timer::FromSeconds(every, [weak] {
        if (auto self = weak.lock()) self->Ping();
    });
}

void Transport::Process(const NotificationMessage& entry) {
    // Drops entries from earlier connections. It also absorbs the close that follows an error,
    // since OnClosed has by then reset the socket.
    if (!_socket || entry.connection != _connection) return;
    // Keeps the transport alive if a dispatcher call below releases its last outside reference.
    auto self = shared_from_this();
    switch (entry.kind) {
        case NotificationMessage::Kind::Opened: {
            _state = State::CONNECTED;
            _everConnected = true;
            Ping();
            auto actions = _sendCallbacks;  // a write may queue more
            for (auto& action : actions) action();
            break;
        }
        case NotificationMessage::Kind::Message: {
            if (!entry._message.is_array()) {
                Platform::Log::Info("[WebSocekt:OnMessage] received data is not array ");
                return;
            }
            const auto& replies = entry._message.as_array();
            // All replies are matched before any is dispatched, so a handler that sends again
            // works with an up-to-date pending list. Each reply removes at most one message; one
            // without a string id matches a message that has no id.
            for (const auto& reply : replies) {
                const auto* object = reply.if_object();
                if (!object || !object->contains("successful")) continue;
                const auto* id = object->if_contains("id");
                const std::string text = id && id->is_string() ? std::string(id->as_string()) : std::string();
                for (auto it = _pending.begin(); it != _pending.end(); ++it) {
                    if (it->id().value_or("") == text) {
                        _pending.erase(it);
                        break;
                    }
                }
            }
            for (const auto& reply : replies) {
                // Checked on every round because handling one reply may dispose this transport,
                // which clears the dispatcher.
                if (!_dispatcher) return;
                if (reply.is_object()) _dispatcher->HandleResponse(reply);
            }
            break;
        }
        case NotificationMessage::Kind::Closed: OnClosed(entry.reason); break;
    }
}

void Transport::OnClosed(const std::string& reason) {
    const bool wasConnected = _state == State::CONNECTED;
    _socket.reset();
    _connection = 0;
    _state = State::UNCONNECTED;
    _ping_timer.Dispose();
    // Moved out first, since HandleError may send again and add to _pending during the loop below.
    auto pending = std::move(_pending);
    _pending.clear();
    if (!wasConnected && !_everConnected) {
        Platform::Log::Warning("WebSocket Closed. " + _endpoint + ": " + reason);
        // A connection that never opened is reported once rather than per message, and this path
        // leaves the queued writes in place for the next one to open.
        if (_dispatcher) _dispatcher->HandleConnectFailure();
        return;
    }
    Platform::Log::Warning("[WebSocket] connection to " + _endpoint + " lost: " + reason);
    _sendCallbacks.clear();
    for (auto& message : pending) {
        if (!_dispatcher) return;
        _dispatcher->HandleError(message, wasConnected);
    }
}

void Transport::Close() {
    if (_line) _line->Close();
}

void Transport::Dispose() {
    if (_line) _line->Dispose();
    _line.reset();
    _socket.reset();
    _connection = 0;
    _ping_timer.Dispose();
    _sendCallbacks.clear();
    _state = State::UNDEFINED;
    _dispatcher = nullptr;
}

}  // namespace Faye
