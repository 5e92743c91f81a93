#include "net/sockets/WebSocketClient.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"
#include "platform/net/IWebSocketFactory.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Faye {

// The listeners, shared with the socket handlers that run on the socket threads.
struct WebSocketClient::Events {
    mutable std::mutex mutex;
    ListenerId nextId = 1;
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners;

    std::vector<std::shared_ptr<Listener>> Snapshot() const {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::shared_ptr<Listener>> copy;
        copy.reserve(listeners.size());
        for (auto& [id, l] : listeners) copy.push_back(l);
        return copy;
    }

    // One failing listener does not keep the others from hearing the event.
    template <class F>
    void Raise(F&& call) const {
        for (auto& l : Snapshot()) {
            try {
                call(*l);
            } catch (...) {
                Platform::UnhandledError::Report(std::current_exception());
            }
        }
    }
};

std::shared_ptr<WebSocketClient> WebSocketClient::Create(const std::string& url, const std::string& goName) {
    auto& scenes = Platform::SceneManager::Instance();
    auto object = scenes.Find(goName);
    std::shared_ptr<WebSocketClient> holder = object ? object->GetComponent<WebSocketClient>() : nullptr;
    if (!holder) {
        if (!object) object = Platform::SceneObject::Create(goName);
        scenes.DontDestroyOnLoad(object);
        holder = object->AddComponent<WebSocketClient>();
    }
    holder->url = url;
    return holder;
}

WebSocketClient::WebSocketClient() : _events(std::make_shared<Events>()) {}

// A copied object gets a holder of its own, without the connection or the listeners.
WebSocketClient::WebSocketClient(const WebSocketClient& other) : url(other.url), _events(std::make_shared<Events>()) {}

WebSocketClient::~WebSocketClient() = default;

WebSocketClient::ListenerId WebSocketClient::AddListener(Listener listener) {
    std::lock_guard<std::mutex> lock(_events->mutex);
    ListenerId id = _events->nextId++;
    _events->listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void WebSocketClient::RemoveListener(ListenerId id) {
    std::lock_guard<std::mutex> lock(_events->mutex);
    std::erase_if(_events->listeners, [id](const auto& p) { return p.first == id; });
}

size_t WebSocketClient::listenerCount() const {
    std::lock_guard<std::mutex> lock(_events->mutex);
    return _events->listeners.size();
}

std::shared_ptr<Platform::IWebSocket> WebSocketClient::StartSocket() {
    std::erase_if(_retired, [](const auto& s) { return s->state() == Platform::IWebSocket::State::Closed; });
    if (_socket) _retired.push_back(std::move(_socket));
    auto socket = Platform::IWebSocketFactory::Default().Create(url);
    std::shared_ptr<Events> events = _events;
    socket->SetOnOpen([events](Platform::IWebSocket& s) {
        const SocketId id = s.id();
        events->Raise([&](Listener& l) {
            if (l.onOpen) l.onOpen(id);
        });
    });
    socket->SetOnClose([events](Platform::IWebSocket& s, const Platform::WebSocketCloseInfo& info) {
        const SocketId id = s.id();
        const std::optional<Platform::WebSocketCloseInfo> copy = info;
        events->Raise([&](Listener& l) {
            if (l.onClose) l.onClose(id, copy);
        });
    });
    socket->SetOnMessage([events](Platform::IWebSocket& s, const std::string& text) {
        const SocketId id = s.id();
        const DataEventArgs e{text};
        events->Raise([&](Listener& l) {
            if (l.onMessage) l.onMessage(id, e);
        });
    });
    socket->SetOnError([events](Platform::IWebSocket& s, const std::string& error) {
        const SocketId id = s.id();
        const MessageEventArgs e{error};
        events->Raise([&](Listener& l) {
            if (l.onError) l.onError(id, e);
        });
    });
    _socket = socket;
    return socket;
}

void WebSocketClient::ConnectAsync() { StartSocket()->ConnectAsync(); }

bool WebSocketClient::Connect() { return StartSocket()->Connect(); }

bool WebSocketClient::Send(const std::string& message) { return _socket && _socket->Send(message); }

bool WebSocketClient::Ping() { return _socket && _socket->Ping(); }

void WebSocketClient::Close() {
    // Closing does not wait on the main thread; the listeners are gone before the close
    // event could reach them.
    Unsubscribe();
    if (_socket) _socket->CloseAsync();
}

void WebSocketClient::CloseAsync() {
    if (_socket) _socket->CloseAsync();
}

void WebSocketClient::CloseConnection(SocketId id) {
    if (id == 0) return;
    if (_socket && _socket->id() == id) return _socket->CloseAsync();
    for (auto& s : _retired)
        if (s->id() == id) return s->CloseAsync();
}

void WebSocketClient::Dispose() {
    Close();
    if (_socket) _retired.push_back(std::move(_socket));
    _socket.reset();
}

void WebSocketClient::Unsubscribe() {
    std::lock_guard<std::mutex> lock(_events->mutex);
    _events->listeners.clear();
}

WebSocketClient::SocketId WebSocketClient::socketId() const { return _socket ? _socket->id() : 0; }

void WebSocketClient::CallbackOnOpen() {
    _events->Raise([](Listener& l) {
        if (l.onOpen) l.onOpen(0);
    });
}

void WebSocketClient::CallbackOnClose() {
    _events->Raise([](Listener& l) {
        if (l.onClose) l.onClose(0, std::nullopt);
    });
}

void WebSocketClient::CallbackOnMessage(const std::string& message) {
    const DataEventArgs e{message};
    _events->Raise([&](Listener& l) {
        if (l.onMessage) l.onMessage(0, e);
    });
}

void WebSocketClient::CallbackOnError(const std::string& error) {
    const MessageEventArgs e{error};
    _events->Raise([&](Listener& l) {
        if (l.onError) l.onError(0, e);
    });
}

void WebSocketClient::OnDestroy() { Close(); }

}  // namespace Faye
