/*
 * Wraps the sockets made by the default WebSocket factory, so that their connects, messages,
 * errors and closes leave lines in the trace's outbox while the calls go on to the wrapped socket.
 * TraceSockets installs the factory, its Create hands out the wrappers, and all of them share the
 * one outbox owned by the trace. Lines go to the outbox and not straight to the trace, because the
 * trace belongs to the main thread and socket events may come on others. Of a message only the
 * label built by TypeOf is posted, not its body.
 */
#include "TracedSockets.h"

#include <boost/json.hpp>

#include <memory>
#include <string>

#include "Trace.h"
#include "platform/log/Redaction.h"
#include "platform/net/BeastWebSocketFactory.h"

namespace Voranth2App {

namespace {

namespace json = boost::json;

// What kind of message a frame is: a command's "command_type", a server message's
// "info_type", the channels of a push batch (with a pushed "command_type"), or what it
// looks like when it is none of these.
std::string TypeOf(const std::string& text) {
    // With an error code given, parse reports malformed text through it and does not throw, so a
    // frame that is not JSON still gets a label and still reaches its listener.
    boost::system::error_code ec;
    auto value = json::parse(text, ec);
    if (ec) return "(not JSON)";
    // The first match wins: the object's own command_type, then the presence of cdata, then
    // info_type or command_type inside data. {"data":{"info_type":"SyncAll"}} gives "SyncAll". An
    // empty result means that no type was found.
    auto typeIn = [](const json::object& o) -> std::string {
        if (auto* c = o.if_contains("command_type"); c && c->is_string()) return std::string(c->get_string());
        if (o.contains("cdata")) return "(enciphered)";
        if (auto* d = o.if_contains("data"); d && d->is_object()) {
            const auto& data = d->get_object();
            if (auto* i = data.if_contains("info_type"); i && i->is_string()) return std::string(i->get_string());
            if (auto* c = data.if_contains("command_type"); c && c->is_string()) return std::string(c->get_string());
        }
        return {};
    };
    // A push message: its channel, and what it carries.
    auto pushed = [&](const json::object& o) -> std::string {
        // An object without a string channel is not a push message. The empty result tells the
        // callers to try something else.
        auto* ch = o.if_contains("channel");
        if (!ch || !ch->is_string()) return {};
        std::string one(ch->get_string());
        // {"channel":"room","command_type":"Move"} becomes "room Move"; without a type the channel
        // stands alone.
        if (auto inner = typeIn(o); !inner.empty()) one += " " + inner;
        return one;
    };
    // The push form is tried first because it includes the type as well; asking typeIn first would
    // lose the channel.
    if (value.is_object()) {
        auto type = pushed(value.get_object());
        if (type.empty()) type = typeIn(value.get_object());
        return type.empty() ? "(object)" : type;
    }
    if (!value.is_array()) return "(JSON " + std::string(json::to_string(value.kind())) + ")";
    const auto& batch = value.get_array();
    if (batch.empty()) return "(keep-alive)";
    std::string types;
    for (const auto& item : batch) {
        // Each item keeps a place in the list, even one that is no object or has no channel:
        // [{"channel":"a"}, 5] gives "a, ?".
        std::string one = item.is_object() ? pushed(item.get_object()) : std::string();
        if (one.empty()) one = "?";
        types += (types.empty() ? "" : ", ") + one;
    }
    return types;
}

// One socket as the client sees it, reporting to the trace on the way. The listeners get
// this object as the sender, as they would the socket itself.
class TracedSocket : public Platform::IWebSocket, public std::enable_shared_from_this<TracedSocket> {
public:
    // _where reads the address from _inner, since the parameter has been moved from by then. This
    // relies on _inner being declared before _where, as members are initialised in order of
    // declaration. The inner socket must not be null.
    TracedSocket(std::shared_ptr<Platform::IWebSocket> inner, std::shared_ptr<Trace::Outbox> out)
        : _inner(std::move(inner)), _out(std::move(out)), _where(Trace::PathOf(_inner->url())) {}
    // The inner socket waits for a running event before it goes; that event still sees
    // this object whole.
    ~TracedSocket() override { _inner.reset(); }

    uint64_t id() const override { return _inner->id(); }
    const std::string& url() const override { return _inner->url(); }
    State state() const override { return _inner->state(); }

    void SetOnOpen(OpenHandler handler) override {
        // The line is posted before the handler runs, so whatever the handler itself causes is
        // listed after it. The lambda holds a bare this: a shared_ptr would let the wrapper and
        // the handler kept by its inner socket hold each other alive.
        _inner->SetOnOpen([this, handler = std::move(handler)](IWebSocket&) {
            _out->Post("socket", "open " + _where);
            if (handler) handler(*this);
        });
    }
    void SetOnMessage(MessageHandler handler) override {
        _inner->SetOnMessage([this, handler = std::move(handler)](IWebSocket&, const std::string& text) {
            _out->Post("socket", "received " + TypeOf(text) + " (" + _where + ")");
            if (handler) handler(*this, text);
        });
    }
    void SetOnClose(CloseHandler handler) override {
        _inner->SetOnClose([this, handler = std::move(handler)](IWebSocket&, const Platform::WebSocketCloseInfo& info) {
            _out->Post("socket", "closed " + std::to_string(info.code) + " " + _where);
            if (handler) handler(*this, info);
        });
    }
    void SetOnError(ErrorHandler handler) override {
        _inner->SetOnError([this, handler = std::move(handler)](IWebSocket&, const std::string& error) {
            // Unlike the other lines this one carries free text from below, so it passes through
            // Mask first.
            _out->Post("socket", "error " + _where + ": " + Platform::Redaction::Mask(error));
            if (handler) handler(*this, error);
        });
    }

    void ConnectAsync() override {
        // Posted ahead of the call, so that "connect" comes before the "open" or "error" the
        // attempt leads to.
        _out->Post("socket", "connect " + _where);
        _inner->ConnectAsync();
    }
    bool Connect(std::chrono::milliseconds wait) override {
        _out->Post("socket", "connect " + _where);
        return _inner->Connect(wait);
    }
    bool Send(std::string text) override {
        // The label is taken before the text is moved into the inner socket; afterwards its
        // content can no longer be relied on.
        const std::string type = TypeOf(text);
        const bool sent = _inner->Send(std::move(text));
        _out->Post("socket", (sent ? "sent " : "not sent (closed) ") + type + " (" + _where + ")");
        return sent;
    }
    bool Close(int code, std::string reason, std::chrono::milliseconds wait) override {
        // This is the code the client asks to close with; the "closed" line bears the code the
        // inner socket reports.
        _out->Post("socket", "close " + std::to_string(code) + " " + _where);
        return _inner->Close(code, std::move(reason), wait);
    }
    void CloseAsync(int code, std::string reason) override {
        _out->Post("socket", "close " + std::to_string(code) + " " + _where);
        _inner->CloseAsync(code, std::move(reason));
    }
    bool Ping(std::chrono::milliseconds wait) override { return _inner->Ping(wait); }

private:
    std::shared_ptr<Platform::IWebSocket> _inner;
    std::shared_ptr<Trace::Outbox> _out;
    std::string _where;
};

class TracedFactory : public Platform::IWebSocketFactory {
public:
    TracedFactory(std::shared_ptr<Platform::IWebSocketFactory> inner, std::shared_ptr<Trace::Outbox> out)
        : _inner(std::move(inner)), _out(std::move(out)) {}
    std::shared_ptr<Platform::IWebSocket> Create(const std::string& url) override {
        auto socket = _inner->Create(url);
        // A null socket is handed on as it is, because the wrapper's constructor already asks the
        // inner socket for its address.
        if (!socket) return socket;
        return std::make_shared<TracedSocket>(std::move(socket), _out);
    }

private:
    std::shared_ptr<Platform::IWebSocketFactory> _inner;
    std::shared_ptr<Trace::Outbox> _out;
};

}  // namespace

// Only sockets created through the default factory after this call are traced. The factory and its
// sockets share ownership of the outbox, so they can still post to it when the Trace itself is
// gone.
void TraceSockets(Trace& trace) {
    Platform::IWebSocketFactory::SetDefault(
        std::make_shared<TracedFactory>(std::make_shared<Platform::BeastWebSocketFactory>(), trace.outbox()));
}

}  // namespace Voranth2App
