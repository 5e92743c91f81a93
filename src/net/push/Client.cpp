/*
 * Runs a Bayeux client on top of a Dispatcher: it shakes hands, keeps a connect request cycling,
 * and sends subscribe, unsubscribe, publish and disconnect messages. Work that needs a session
 * goes through Connect, which holds it back until a handshake has succeeded. Send gives each
 * message an id and files its callback under it, and ReceiveMessage finds that callback again when
 * the reply comes. Lambdas waiting on replies and timers hold the client weakly at most, so they
 * do not keep it alive. The client itself must be owned by a shared_ptr.
 */
#include "net/push/Client.h"

#include <algorithm>
#include <stdexcept>

#include "net/push/Config.h"
#include "net/push/Util.h"
#include "net/sockets/Timer.h"
#include "platform/async/UnhandledError.h"

namespace Faye {

namespace {

class PushError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing or non-boolean "successful" counts as a refusal. True also proves that the reply is an
// object, so callers may then use as_object() unchecked.
bool Successful(const boost::json::value& reply) {
    const auto* object = reply.if_object();
    const auto* successful = object ? object->if_contains("successful") : nullptr;
    return successful && successful->is_bool() && successful->as_bool();
}

// One failing callback is reported and the client goes on.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Platform::UnhandledError::Report(std::current_exception());
    }
}

}  // namespace

Client::Client(const std::string& endpoint, std::optional<std::string> go_name)
    : _notifier(std::make_shared<Notifier>()), _goName(go_name.value_or(kDefaultGoName)) {
    _dispatcher = std::make_shared<Dispatcher>(this, endpoint, _goName, _notifier);
    // Advice is in milliseconds and the dispatcher in seconds: the default 60000 becomes 60.
    _dispatcher->timeout = _advice.timeout / 1000.0;
}

Client::~Client() { Dispose(); }

std::string Client::GenerateMessageId() { return Util::IntToN(++_messageId, 36); }

std::string Client::ClientIdValue() const { return _dispatcher ? _dispatcher->clientId.value_or("") : ""; }

void Client::Send(Message message, SendCallback callback) {
    if (!_dispatcher) return;
    const std::string id = GenerateMessageId();
    message.set_id(id);
    // Filed before the message goes out, so a reply that arrives during the send finds its
    // callback.
    if (callback) _responseCallbacks[id] = std::move(callback);
    // The wait is a fifth longer than the advised timeout: 60000 ms gives 72 seconds. An advised 0
    // falls back to the dispatcher's retry time, also with a fifth added, and kMinimumReplyTimeout
    // is the floor in both cases.
    const double timeout = std::max(
        kMinimumReplyTimeout, _advice.timeout != 0 ? _advice.timeout * 1.2 / 1000.0 : _dispatcher->retry() * 1.2);
    // The local copy keeps the dispatcher alive should the send lead to Dispose, which resets the
    // member.
    auto dispatcher = _dispatcher;
    dispatcher->Send(message, timeout);
}

// Starts only from UNCONNECTED, so a second call while a handshake is under way sends nothing.
void Client::Handshake(FayeCallback block) {
    if (_advice.reconnect == Advice::Reconnect::none || _state != State::UNCONNECTED) return;
    _state = State::CONNECTING;
    if (!_dispatcher) return;
    _dispatcher->SelectTransport(_dispatcher->connectionTypes());
    Message m;
    m["channel"] = Channel::HANDSHAKE;
    m["version"] = Config::BAYEUX_VERSION;
    m["supportedConnectionTypes"] = _dispatcher->connectionTypes();
    std::weak_ptr<Client> weak = weak_from_this();
    Send(std::move(m), [weak, block](const boost::json::value& reply) {
        auto self = weak.lock();
        if (!self || self->_disposed) return;
        if (Successful(reply)) {
            // Set before subscribing again, because Connect runs its blocks at once only in this
            // state.
            self->_state = State::CONNECTED;
            const auto* id = reply.as_object().if_contains("clientId");
            if (self->_dispatcher)
                self->_dispatcher->clientId =
                    id && id->is_string() ? std::optional<std::string>(std::string(id->as_string())) : std::nullopt;
            // The new session knows none of the held channels, so each is requested again. The
            // null callback does no harm: a forced Subscribe leaves the existing bindings in
            // place.
            self->Subscribe(self->_channels.Keys(), nullptr, true);
            if (block) block();
        } else {
            self->_state = State::UNCONNECTED;
            const double retry = self->_dispatcher ? self->_dispatcher->retry() : Dispatcher::DEFAULT_RETRY;
            // The same block is carried into the next attempt, so the work waiting on the
            // handshake is not lost.
            self->_handshakeTimer = Timer::FromSeconds(retry, [weak, block] {
                if (auto client = weak.lock()) client->Handshake(block);
            });
        }
    });
}

// Runs `block` once connected and keeps one connect request open. If A arrives while UNCONNECTED,
// it travels with the handshake; B, arriving meanwhile, waits in the list. With no channels held,
// success then runs B before A, so callers must not rely on order. When DISCONNECTED, or when
// reconnecting is ruled out, the block is dropped.
void Client::Connect(FayeCallback block) {
    if (_advice.reconnect == Advice::Reconnect::none || _state == State::DISCONNECTED) return;
    if (_state == State::UNCONNECTED) {
        std::weak_ptr<Client> weak = weak_from_this();
        Handshake([weak, block] {
            if (auto self = weak.lock()) self->Connect(block);
        });
        return;
    }
    if (block) _connectionCallbacks.push_back(std::move(block));
    if (_state != State::CONNECTED) return;
    // Moved out first, since a callback may call Connect again and change the list during the
    // loop.
    auto callbacks = std::move(_connectionCallbacks);
    _connectionCallbacks.clear();
    auto self = shared_from_this();
    for (auto& callback : callbacks) Guarded(callback);
    // Checked after the callbacks, because one of them may have disposed the client or already
    // sent the connect request through a nested call.
    if (_connectRequest || _disposed) return;
    _connectRequest = true;
    Message m;
    m["channel"] = Channel::CONNECT;
    m["clientId"] = ClientIdValue();
    m["connectionType"] = "websocket";
    std::weak_ptr<Client> weak = weak_from_this();
    Send(std::move(m), [weak](const boost::json::value&) {
        if (auto client = weak.lock()) client->CycleConnection();
    });
}

// Allows the next connect request and schedules it after the advised interval. The earlier timer
// is disposed first, so only one is pending.
void Client::CycleConnection() {
    _connectRequest = false;
    _cycleConnectionTimer.Dispose();
    std::weak_ptr<Client> weak = weak_from_this();
    _cycleConnectionTimer = Timer::FromMilliseconds(_advice.interval, [weak] {
        if (auto self = weak.lock()) self->Connect(nullptr);
    });
}

void Client::HandleAdvice(const boost::json::object& advice) {
    _advice.Update(advice);
    if (_dispatcher) _dispatcher->timeout = _advice.timeout / 1000.0;
    // Forgetting the client id and falling back to UNCONNECTED makes the timer's Connect start a
    // new handshake, which then restores the subscriptions. A client that was disconnected on
    // purpose is not revived.
    if (_advice.reconnect == Advice::Reconnect::handshake && _state != State::DISCONNECTED) {
        _state = State::UNCONNECTED;
        if (_dispatcher) _dispatcher->clientId.reset();
        CycleConnection();
    }
}

// `json` must be an object. Advice is applied before the callback runs: if a connect reply advises
// an interval of 5000, CycleConnection already waits 5 seconds.
void Client::ReceiveMessage(const boost::json::value& json) {
    auto self = shared_from_this();
    const auto& object = json.as_object();
    const auto* idValue = object.if_contains("id");
    const std::string id = idValue && idValue->is_string() ? std::string(idValue->as_string()) : std::string();
    SendCallback callback;
    // Only a message with "successful" is treated as a reply. Its callback is taken out of the map
    // before running, so it runs at most once and may send further messages.
    if (object.contains("successful")) {
        if (auto it = _responseCallbacks.find(id); it != _responseCallbacks.end()) {
            callback = std::move(it->second);
            _responseCallbacks.erase(it);
        }
    }
    if (const auto* advice = object.if_contains("advice"); advice && advice->is_object())
        HandleAdvice(advice->as_object());
    Guarded([&] { _channels.DistributeMessage(json); });
    if (callback) Guarded([&] { callback(json); });
}

void Client::Trigger(const std::string& eventName) {
    if (!onTrigger) return;
    // Copied because the handler may clear onTrigger while it runs, for instance by calling
    // Disconnect.
    auto trigger = onTrigger;
    Guarded([&] { trigger(eventName); });
}

// A held name is rebound locally without asking the server, and success is reported before this
// returns. Otherwise, or with `force`, a request goes through Connect, and `subscribed` turns true
// only when the server agrees.
std::shared_ptr<Subscription> Client::Subscribe(const std::string& channel, MessageCallback callback,
                                                FayeCallback onSuccessfulCallback, bool force, RefusalCallback onRefused) {
    auto subscription = std::make_shared<Subscription>(channel, std::move(callback));
    if (!_channels.HasSubscription(channel) || force) {
        std::weak_ptr<Client> weak = weak_from_this();
        Connect([weak, subscription, onSuccessfulCallback, force, onRefused] {
            auto self = weak.lock();
            if (!self) return;
            // Bound before the request is sent, so messages that overtake the reply are delivered.
            // A forced call skips this to keep the callbacks already bound.
            if (!force) self->_channels.Subscribe(subscription->channel, subscription);
            Message m;
            m["channel"] = Channel::SUBSCRIBE;
            m["clientId"] = self->ClientIdValue();
            m["subscription"] = subscription->channel;
            self->Send(std::move(m), [weak, subscription, onSuccessfulCallback, onRefused](const boost::json::value& reply) {
                auto client = weak.lock();
                if (!client) return;
                if (Successful(reply)) {
                    subscription->subscribed = true;
                    if (onSuccessfulCallback) onSuccessfulCallback();
                } else {
                    // Dropping the name makes a later Subscribe ask the server again instead of
                    // taking the local path.
                    client->_channels.Remove(subscription->channel);
                    subscription->subscribed = false;
                    if (onRefused) onRefused(reply);
                }
            });
        });
    } else {
        _channels.Subscribe(channel, subscription);
        subscription->subscribed = true;
        if (onSuccessfulCallback) onSuccessfulCallback();
    }
    return subscription;
}

std::vector<std::shared_ptr<Subscription>> Client::Subscribe(const std::vector<std::string>& channels,
                                                             MessageCallback callback, bool force) {
    std::vector<std::shared_ptr<Subscription>> subscriptions;
    for (auto& channel : channels) subscriptions.push_back(Subscribe(channel, callback, nullptr, force));
    return subscriptions;
}

// The channel is removed locally first, so its messages stop at once, whatever the server answers.
// For a name not held, nothing is sent and no callback runs.
bool Client::Unsubscribe(const std::string& channel, UnsubscriptionCallback callback, RefusalCallback onRefused) {
    if (!_channels.Unsubscribe(channel)) return false;
    std::weak_ptr<Client> weak = weak_from_this();
    Connect([weak, channel, callback, onRefused] {
        auto self = weak.lock();
        if (!self) return;
        Message m;
        m["channel"] = Channel::UNSUBSCRIBE;
        m["clientId"] = self->ClientIdValue();
        m["subscription"] = channel;
        self->Send(std::move(m), [callback, onRefused](const boost::json::value& reply) {
            if (Successful(reply)) {
                if (callback) callback(reply);
            } else if (onRefused) {
                onRefused(reply);
            }
        });
    });
    return true;
}

Platform::Promise<void> Client::Publish(const std::string& channel, const boost::json::value& data) {
    Platform::Promise<void> promise;
    std::weak_ptr<Client> weak = weak_from_this();
    // `data` is copied into the block, since the handshake may finish long after the caller's
    // value is gone.
    Connect([weak, channel, data, promise] {
        auto self = weak.lock();
        if (!self) return;
        Message m;
        m["channel"] = channel;
        m["clientId"] = self->ClientIdValue();
        m["data"] = data;
        self->Send(std::move(m), [promise](const boost::json::value& reply) {
            if (Successful(reply))
                promise.Resolve();
            else
                promise.Reject(std::make_exception_ptr(PushError("publish refused")));
        });
    });
    return promise;
}

Platform::Promise<void> Client::Disconnect() {
    // Nothing to disconnect: settled at once.
    if (_state != State::CONNECTED) return Platform::Promise<void>::Resolved();
    // Set first, so that Connect and a handshake advice no longer reopen the session.
    _state = State::DISCONNECTED;
    // Must come before Send, which files this request's own callback in the same map; clearing
    // afterwards would leave the promise unsettled.
    _responseCallbacks.clear();
    onTrigger = nullptr;
    Platform::Promise<void> promise;
    Message m;
    m["channel"] = Channel::DISCONNECT;
    m["clientId"] = ClientIdValue();
    std::weak_ptr<Client> weak = weak_from_this();
    Send(std::move(m), [weak, promise](const boost::json::value& reply) {
        if (Successful(reply)) {
            // The dispatcher stays open until the server agrees, as the reply has to come in
            // through it.
            if (auto self = weak.lock(); self && self->_dispatcher) self->_dispatcher->Close();
            promise.Resolve();
        } else {
            promise.Reject(std::make_exception_ptr(PushError("disconnect refused")));
        }
    });
    _channels = Channel::Set();
    return promise;
}

void Client::HandleMessage() {
    // Keeps the client alive through the loop, since handling a message may release its last
    // owner. The loop conditions are read again on each pass because Process may dispose the
    // client.
    auto self = shared_from_this();
    while (!_disposed && _dispatcher) {
        auto entry = _notifier->Dequeue();
        if (!entry) return;
        auto transport = _dispatcher->transport();
        if (!transport) return;
        try {
            transport->Process(*entry);
        } catch (...) {
            // A message that fails is reported, and the loop goes on with the next one.
            Platform::UnhandledError::Report(std::current_exception());
        }
    }
}

// Also runs from the destructor, so it must not use shared_from_this. The flag is set first: a
// nested call returns at once, and a Connect whose callback disposed the client stops before
// sending.
void Client::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _cycleConnectionTimer.Dispose();
    _handshakeTimer.Dispose();
    _state = State::UNCONNECTED;
    if (_dispatcher) _dispatcher->Dispose();
    _dispatcher.reset();
    _notifier->Dispose();
}

}  // namespace Faye
