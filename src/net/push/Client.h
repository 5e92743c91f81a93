#pragma once

#include <boost/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/push/Advice.h"
#include "net/push/Channel.h"
#include "net/push/Dispatcher.h"
#include "net/push/Notifier.h"
#include "net/push/Subscription.h"
#include "net/sockets/Message.h"
#include "platform/async/Promise.h"
#include "platform/rx/Disposable.h"

namespace Faye {

using FayeCallback = std::function<void()>;
using SendCallback = std::function<void(const boost::json::value& reply)>;
using UnsubscriptionCallback = std::function<void(const boost::json::value& reply)>;
// The server refused: its reply (its "error" text, when it gives one, is in it).
using RefusalCallback = std::function<void(const boost::json::value& reply)>;

// A Bayeux 1.0 client over WebSocket for one push endpoint: handshake, connect, subscribe,
// unsubscribe, publish and disconnect; it follows the server's advice, re-sends what gets
// no reply and hands every message of a subscribed channel to that channel's callback.
// All of it runs on the main thread; the connection's thread only fills the notifier,
// which HandleMessage empties every frame. Held by shared_ptr: a callback may drop it.
class Client : public std::enable_shared_from_this<Client> {
public:
    enum class State { UNCONNECTED = 1, CONNECTING = 2, CONNECTED = 3, DISCONNECTED = 4 };
    static constexpr const char* kDefaultGoName = "FayeWebSocketClient";
    // The shortest time a message waits for its reply, whatever the advice says (seconds).
    static constexpr double kMinimumReplyTimeout = 1.0;

    explicit Client(const std::string& endpoint, std::optional<std::string> go_name = std::nullopt);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    std::function<void(const std::string& eventName)> onTrigger;

    // `onRefused` runs when the server refuses the subscription (the channel then leaves
    // the set).
    std::shared_ptr<Subscription> Subscribe(const std::string& channel, MessageCallback callback,
                                            FayeCallback onSuccessfulCallback = nullptr, bool force = false,
                                            RefusalCallback onRefused = nullptr);
    std::vector<std::shared_ptr<Subscription>> Subscribe(const std::vector<std::string>& channels,
                                                         MessageCallback callback, bool force = false);
    // False when the channel is not in the set: nothing is sent and no callback runs.
    // `onRefused` runs when the server refuses.
    bool Unsubscribe(const std::string& channel, UnsubscriptionCallback callback = nullptr,
                     RefusalCallback onRefused = nullptr);
    Platform::Promise<void> Publish(const std::string& channel, const boost::json::value& data);
    // Settles when the server answers; already fulfilled when the client is not connected.
    Platform::Promise<void> Disconnect();
    void HandleMessage();
    bool HasAnySubscription() const { return !_channels.empty(); }
    const std::string& goName() const { return _goName; }
    void Dispose();

    State state() const { return _state; }
    const Advice& advice() const { return _advice; }
    const Channel::Set& channels() const { return _channels; }
    const std::shared_ptr<Dispatcher>& dispatcher() const { return _dispatcher; }
    const std::shared_ptr<Notifier>& notifier() const { return _notifier; }

    // --- used by the dispatcher ------------------------------------------------
    void ReceiveMessage(const boost::json::value& json);
    void Trigger(const std::string& eventName);

private:
    std::string GenerateMessageId();
    void Send(Message message, SendCallback callback);
    void Handshake(FayeCallback block);
    void Connect(FayeCallback block);
    void CycleConnection();
    void HandleAdvice(const boost::json::object& advice);
    std::string ClientIdValue() const;

    std::shared_ptr<Notifier> _notifier;
    State _state = State::UNCONNECTED;
    Advice _advice;
    std::vector<FayeCallback> _connectionCallbacks;
    std::shared_ptr<Dispatcher> _dispatcher;
    Channel::Set _channels;
    bool _connectRequest = false;
    Platform::Disposable _cycleConnectionTimer;
    Platform::Disposable _handshakeTimer;
    std::map<std::string, SendCallback> _responseCallbacks;
    int32_t _messageId = 0;
    bool _disposed = false;
    std::string _goName;
};

}  // namespace Faye
