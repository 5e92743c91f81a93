/*
 * Connects users to platform sockets through lines, each with a current socket, the earlier
 * sockets it replaced and a shared listener list. StartSocket makes a socket and ties its four
 * handlers to that list, and Raise passes every event on to a snapshot of the listeners. The
 * handlers hold the list and not the line, so an event that arrives after the line is gone finds
 * an empty list instead of a dead object. The holder owns its first line, keeps weak references to
 * the others, and shares with all of them a store for sockets that outlive their line.
 */
#include "net/sockets/WebSocketClient.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"
#include "platform/net/IWebSocketFactory.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Faye {

// A line's listeners, shared with the socket handlers that run on the socket threads.
struct WebSocketClient::Line::Events {
    // Guards the id counter and the list, which the main thread changes while socket threads read.
    mutable std::mutex mutex;
    // Counts up and is not set back when the listeners are cleared, so an old id cannot remove a
    // later listener.
    ListenerId nextId = 1;
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners;

    // Copies the list under the lock so that Raise can call without holding it. A listener may
    // thus add or remove listeners from inside its callback without a deadlock. The price is that
    // one removed during a raise can still receive that event, and one added then hears only later
    // ones; the shared pointers keep a removed listener alive until its call is over.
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

// Sockets whose line has let them go but which may still be closing; kept (main thread
// only) so they end with a close, not a drop.
struct WebSocketClient::Line::Retired {
    std::vector<std::shared_ptr<Platform::IWebSocket>> sockets;
    void Prune() {
        // Letting go of a socket is put off until it reports Closed.
        std::erase_if(sockets, [](const auto& s) { return s->state() == Platform::IWebSocket::State::Closed; });
    }
};

// --- Line ------------------------------------------------------------------------------

WebSocketClient::Line::Line(std::string url, std::shared_ptr<Retired> retired)
    : url(std::move(url)), _events(std::make_shared<Events>()), _retired(std::move(retired)) {}

// Runs when the last user drops the line. The listeners go first, so the close started here is not
// reported to them; then the sockets move to the shared store, which keeps them alive after the
// line.
WebSocketClient::Line::~Line() {
    // Whoever used the line is gone: nothing reaches its listeners any more, and its
    // sockets close on their own time.
    Unsubscribe();
    if (_socket) _socket->CloseAsync();
    // Finished sockets of earlier lines are cleared out before new ones join, which keeps the
    // store from growing with every line.
    _retired->Prune();
    for (auto& s : _mine) _retired->sockets.push_back(std::move(s));
    if (_socket) _retired->sockets.push_back(std::move(_socket));
}

WebSocketClient::ListenerId WebSocketClient::Line::AddListener(Listener listener) {
    std::lock_guard<std::mutex> lock(_events->mutex);
    ListenerId id = _events->nextId++;
    _events->listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void WebSocketClient::Line::RemoveListener(ListenerId id) {
    std::lock_guard<std::mutex> lock(_events->mutex);
    // An id that is unknown or already removed changes nothing.
    std::erase_if(_events->listeners, [id](const auto& p) { return p.first == id; });
}

size_t WebSocketClient::Line::listenerCount() const {
    std::lock_guard<std::mutex> lock(_events->mutex);
    return _events->listeners.size();
}

// Prepares a socket without connecting it. The handlers are set before the caller connects, so
// even the first event reaches the listeners, and it is already the current socket by then, so
// Send and Close act on it.
std::shared_ptr<Platform::IWebSocket> WebSocketClient::Line::StartSocket() {
    std::erase_if(_mine, [](const auto& s) { return s->state() == Platform::IWebSocket::State::Closed; });
    // The replaced socket stays owned, so its events keep arriving under its own id and
    // CloseConnection can still find it.
    if (_socket) _mine.push_back(std::move(_socket));
    auto socket = Platform::IWebSocketFactory::Default().Create(url);
    // Captured by value in each handler, which keeps the list alive as long as the socket can
    // raise events.
    std::shared_ptr<Events> events = _events;
    socket->SetOnOpen([events](Platform::IWebSocket& s) {
        const SocketId id = s.id();
        events->Raise([&](Listener& l) {
            if (l.onOpen) l.onOpen(id);
        });
    });
    socket->SetOnClose([events](Platform::IWebSocket& s, const Platform::WebSocketCloseInfo& info) {
        const SocketId id = s.id();
        // Listeners take an optional here because a close raised by the holder itself comes
        // without details.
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

void WebSocketClient::Line::ConnectAsync() { StartSocket()->ConnectAsync(); }

// Blocks the calling thread until the attempt is decided; ConnectAsync does not.
bool WebSocketClient::Line::Connect() { return StartSocket()->Connect(); }

bool WebSocketClient::Line::Send(const std::string& message) { return _socket && _socket->Send(message); }

bool WebSocketClient::Line::Ping() { return _socket && _socket->Ping(); }

void WebSocketClient::Line::Close() {
    // Closing does not wait on the main thread; the listeners are gone before the close
    // event could reach them.
    Unsubscribe();
    if (_socket) _socket->CloseAsync();
}

void WebSocketClient::Line::CloseAsync() {
    if (_socket) _socket->CloseAsync();
}

// Looks at the current socket first, then at the replaced ones. An id from another line matches
// nothing and is ignored.
void WebSocketClient::Line::CloseConnection(SocketId id) {
    // 0 is the sender of events the holder raises itself, so a listener may pass its sender
    // straight back without closing anything.
    if (id == 0) return;
    if (_socket && _socket->id() == id) return _socket->CloseAsync();
    for (auto& s : _mine)
        if (s->id() == id) return s->CloseAsync();
}

// Close must come first, as it works on the current socket. The socket then moves to the replaced
// ones, so it stays owned while it closes, yet Send now returns false and socketId() gives 0. The
// line can connect again afterwards, but needs new listeners.
void WebSocketClient::Line::Dispose() {
    Close();
    if (_socket) _mine.push_back(std::move(_socket));
    _socket.reset();
}

void WebSocketClient::Line::Unsubscribe() {
    // The lock does not wait for callbacks under way: a raise that already has its snapshot still
    // finishes it.
    std::lock_guard<std::mutex> lock(_events->mutex);
    _events->listeners.clear();
}

WebSocketClient::SocketId WebSocketClient::Line::socketId() const { return _socket ? _socket->id() : 0; }

// Runs the listeners on the caller's thread, unlike events that come from a socket.
void WebSocketClient::Line::RaiseOpen() {
    _events->Raise([](Listener& l) {
        if (l.onOpen) l.onOpen(0);
    });
}

void WebSocketClient::Line::RaiseClose() {
    _events->Raise([](Listener& l) {
        if (l.onClose) l.onClose(0, std::nullopt);
    });
}

void WebSocketClient::Line::RaiseMessage(const std::string& message) {
    const DataEventArgs e{message};
    _events->Raise([&](Listener& l) {
        if (l.onMessage) l.onMessage(0, e);
    });
}

void WebSocketClient::Line::RaiseError(const std::string& error) {
    const MessageEventArgs e{error};
    _events->Raise([&](Listener& l) {
        if (l.onError) l.onError(0, e);
    });
}

// --- the holder --------------------------------------------------------------------------

std::shared_ptr<WebSocketClient> WebSocketClient::Create(const std::string& url, const std::string& goName) {
    auto& scenes = Platform::SceneManager::Instance();
    auto object = scenes.Find(goName);
    std::shared_ptr<WebSocketClient> holder = object ? object->GetComponent<WebSocketClient>() : nullptr;
    if (!holder) {
        // An object that exists without the component is kept and given one; a new object is made
        // only when the name is not found.
        if (!object) object = Platform::SceneObject::Create(goName);
        scenes.DontDestroyOnLoad(object);
        holder = object->AddComponent<WebSocketClient>();
    }
    // Affects later connections only: an open line keeps the address it copied, while the holder's
    // own line picks this up at its next connect.
    holder->url = url;
    return holder;
}

// The store is handed to the first line, so it has to be declared before it; members are
// initialised in declaration order.
WebSocketClient::WebSocketClient()
    : _retired(std::make_shared<Line::Retired>()), _own(std::make_shared<Line>(std::string(), _retired)) {}

// A copied object gets a holder of its own, without the connections or the listeners.
WebSocketClient::WebSocketClient(const WebSocketClient& other)
    : url(other.url), _retired(std::make_shared<Line::Retired>()), _own(std::make_shared<Line>(other.url, _retired)) {}

WebSocketClient::~WebSocketClient() = default;

// The caller gets the only lasting reference. Dropping it destroys the line and closes its current
// socket, so a user has to keep it for as long as it wants events.
std::shared_ptr<WebSocketClient::Line> WebSocketClient::OpenLine() {
    std::erase_if(_lines, [](const auto& l) { return l.expired(); });
    // The line shares ownership of the store and may therefore outlive the holder.
    auto line = std::make_shared<Line>(url, _retired);
    _lines.push_back(line);
    return line;
}

size_t WebSocketClient::lineCount() const {
    // Starts at 1 for the holder's own line. With two more opened and one of them dropped, the
    // result is 2.
    size_t n = 1;
    for (auto& l : _lines) n += !l.expired();
    return n;
}

template <class F>
void WebSocketClient::EachLine(F&& f) {
    // The own line comes first. The others are locked into a separate list before any call,
    // because a listener may open or drop lines meanwhile; the copy keeps the loop valid and each
    // line alive, and a line opened during it is not visited.
    f(*_own);
    std::vector<std::shared_ptr<Line>> lines;
    for (auto& weak : _lines)
        if (auto l = weak.lock()) lines.push_back(std::move(l));
    for (auto& l : lines) f(*l);
}

WebSocketClient::ListenerId WebSocketClient::AddListener(Listener listener) { return _own->AddListener(std::move(listener)); }

void WebSocketClient::RemoveListener(ListenerId id) { _own->RemoveListener(id); }

size_t WebSocketClient::listenerCount() const { return _own->listenerCount(); }

void WebSocketClient::ConnectAsync() {
    // The own line was built with the address known at construction, so the current one is copied
    // over before each connect.
    _own->url = url;
    _own->ConnectAsync();
}

bool WebSocketClient::Connect() {
    _own->url = url;
    return _own->Connect();
}

bool WebSocketClient::Send(const std::string& message) { return _own->Send(message); }

bool WebSocketClient::Ping() { return _own->Ping(); }

void WebSocketClient::Close() { _own->Close(); }

void WebSocketClient::CloseAsync() { _own->CloseAsync(); }

void WebSocketClient::CloseConnection(SocketId id) { _own->CloseConnection(id); }

void WebSocketClient::Dispose() { _own->Dispose(); }

void WebSocketClient::Unsubscribe() { _own->Unsubscribe(); }

WebSocketClient::SocketId WebSocketClient::socketId() const { return _own->socketId(); }

void WebSocketClient::CallbackOnOpen() {
    EachLine([](Line& l) { l.RaiseOpen(); });
}

void WebSocketClient::CallbackOnClose() {
    EachLine([](Line& l) { l.RaiseClose(); });
}

// Reaches the listeners of every line, whichever socket they use, with 0 as the sender.
void WebSocketClient::CallbackOnMessage(const std::string& message) {
    EachLine([&](Line& l) { l.RaiseMessage(message); });
}

void WebSocketClient::CallbackOnError(const std::string& error) {
    EachLine([&](Line& l) { l.RaiseError(error); });
}

void WebSocketClient::OnDestroy() {
    // Line::Close also removes the listeners, so none of them hears of the closes started here.
    EachLine([](Line& l) { l.Close(); });
}

}  // namespace Faye
