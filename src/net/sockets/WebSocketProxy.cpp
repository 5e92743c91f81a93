/*
 * Runs one socket connection at a time and moves what its thread reports onto the thread that
 * calls HandleMessage. Listener callbacks put texts into the message pool, and open, close and
 * error reports into the mutex-guarded inbox. HandleMessage then drains the inbox, handles at most
 * one text and repeats commands that have waited long enough for an answer. User callbacks may
 * restart or destroy the proxy, so the code around them holds a copy of the alive flag, and
 * reports are matched against the current socket id.
 */
#include "net/sockets/WebSocketProxy.h"

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

WebSocketProxy::WebSocketProxy() : _pool(std::make_shared<MessagePool>()), _inbox(std::make_shared<Inbox>()) {}

// The flag is lowered first: a HandleMessage or OnClose still on the call stack holds its own copy
// and returns without touching the destroyed members.
WebSocketProxy::~WebSocketProxy() {
    *_alive = false;
    DropConnection();
}

float WebSocketProxy::Now() { return static_cast<float>(Platform::Loop::Instance().realtimeSinceStartup()); }

void WebSocketProxy::Initialize(const std::string& url, OnInit onInit) {
    if (ws) DropConnection();
    ws = Faye::WebSocketClient::Create(url, holderName());
    _line = ws->OpenLine();
    onOpen = onInit;
    // Waits belong to the connection they were sent on.
    _resendCommands.clear();
    InitWebSocketClient(url, std::move(onInit));
}

void WebSocketProxy::InitWebSocketClient(const std::string& url, OnInit onInit) {
    _pool->Clear();
    {
        std::lock_guard<std::mutex> lock(_inbox->mutex);
        _inbox->notifications.clear();
    }
    onOpen = std::move(onInit);
    _opened = false;
    if (!ws) return;
    if (!_line) _line = ws->OpenLine();
    _line->url = url;
    // The callbacks capture these shared pointers and not `this`, so one that runs late on the
    // socket's thread still has a live pool and inbox after the proxy is gone.
    std::shared_ptr<MessagePool> pool = _pool;
    std::shared_ptr<Inbox> inbox = _inbox;
    auto post = [inbox](Notification n) {
        std::lock_guard<std::mutex> lock(inbox->mutex);
        inbox->notifications.push_back(std::move(n));
    };
    Faye::WebSocketClient::Listener listener;
    listener.onOpen = [post](Faye::WebSocketClient::SocketId s) { post({Notification::Kind::Open, s, {}, {}}); };
    listener.onClose = [post](Faye::WebSocketClient::SocketId s, const std::optional<Platform::WebSocketCloseInfo>& e) {
        post({Notification::Kind::Close, s, {}, e});
    };
    // The only work done on the socket's thread.
    listener.onMessage = [pool](Faye::WebSocketClient::SocketId, const Faye::DataEventArgs& e) { pool->Enqueue(e.Data); };
    listener.onError = [post](Faye::WebSocketClient::SocketId s, const Faye::MessageEventArgs& e) {
        post({Notification::Kind::Error, s, e.Message, {}});
    };
    // Listening starts before connecting, so that not even the first report is missed.
    _listenerId = _line->AddListener(std::move(listener));
    _line->ConnectAsync();
    _socketId = _line->socketId();
}

void WebSocketProxy::PumpNotifications() {
    auto alive = _alive;
    while (*alive) {
        Notification n;
        {
            // The lock covers only the taking of one entry. A callback may call Initialize, which
            // locks the same non-recursive mutex to clear the inbox, so holding it during the
            // calls below would deadlock.
            std::lock_guard<std::mutex> lock(_inbox->mutex);
            if (_inbox->notifications.empty()) return;
            n = std::move(_inbox->notifications.front());
            _inbox->notifications.pop_front();
        }
        // What an earlier connection still reports changes nothing of the current one.
        if (!ws || n.socket != _socketId) continue;
        try {
            switch (n.kind) {
                case Notification::Kind::Open: OnOpen(); break;
                case Notification::Kind::Error: OnError(n.text); break;
                case Notification::Kind::Close: OnClose(n.close); break;
            }
        } catch (...) {
            Platform::UnhandledError::Report(std::current_exception());
        }
    }
}

void WebSocketProxy::HandleMessage() {
    auto alive = _alive;
    PumpNotifications();
    if (!*alive) return;
    if (messageCount() > 0) {
        // The text leaves the pool before it is handled, so one whose handler throws is not tried
        // again.
        if (auto text = message()) {
            try {
                CallHandler(*text);
            } catch (...) {
                Platform::UnhandledError::Report(std::current_exception());
            }
        }
    }
    if (!*alive) return;
    CheckResend();
}

void WebSocketProxy::OnOpen() {
    _opened = true;
    _logger.Log(Tag, "OnOpen");
    if (onOpen) {
        // Called through a copy, because the callback may start a new connection and so overwrite
        // onOpen while it runs.
        auto callback = onOpen;
        callback(*this);
    }
}

void WebSocketProxy::OnError(const std::string& error) { _logger.Warning(Tag, "OnError error:" + error); }

void WebSocketProxy::OnClose(const std::optional<Platform::WebSocketCloseInfo>& e) {
    _logger.Log(Tag, "OnClose");
    auto alive = _alive;
    if (onClose) {
        auto callback = onClose;
        callback(*this, e);
        if (!*alive) return;
    }
    Finish();
}

bool WebSocketProxy::Send(const std::string& msg) {
    _logger.Log(Tag, "Send:" + msg);
    if (!ws || !_line) return false;
    _line->Send(msg);
    return true;
}

void WebSocketProxy::DropConnection() {
    if (!ws) return;
    if (_line) {
        _line->Close();
        _line.reset();
    }
    ws.reset();
    _socketId = 0;
    _listenerId = 0;
}

void WebSocketProxy::Close() { DropConnection(); }

void WebSocketProxy::Finish() {
    _logger.Log(Tag, "Finish");
    // Read before DropConnection clears `ws`. A second Finish finds no holder and so doesn't
    // report the failure again.
    const bool connecting = ws && !_opened;
    DropConnection();
    if (connecting) OnConnectFailed();
}

void WebSocketProxy::AddResendCommand(const Faye::Message& message, const std::string& infoType) {
    // One entry per infoType: adding again replaces the waiting command and restarts its timing.
    RemoveResendCommand(infoType);
    _resendCommands.emplace_back(message, infoType, Now());
}

void WebSocketProxy::RemoveResendCommand(const std::string& infoType) {
    std::erase_if(_resendCommands, [&](const ResendCommand& c) { return c.infoType == infoType; });
}

void WebSocketProxy::CheckResend() {
    std::erase_if(_resendCommands, [this](const ResendCommand& c) { return IsStale(c); });
    const float now = Now();
    // Sending never changes the list, so walking it by index is safe.
    for (size_t i = 0; i < _resendCommands.size(); ++i) {
        auto& command = _resendCommands[i];
        // sendTime stays fixed while the interval doubles, so an interval starting at 2 seconds
        // repeats the command 2, 4 and 8 seconds after sendTime.
        if (now < command.sendTime + command.currentInterval) continue;
        command.currentInterval *= 2.0f;
        const auto* type = command.message.if_contains("command_type");
        _logger.Log(Tag, std::string("ResendCommand:") + (type && type->is_string() ? type->as_string().c_str() : ""));
        Send(command.message.ToJson());
    }
}

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
