#pragma once

#include <boost/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "net/push/Scheduler.h"
#include "net/push/Transport.h"
#include "net/sockets/Message.h"
#include "platform/rx/Disposable.h"

namespace Faye {

class Client;

// One unanswered message.
struct Envelope {
    Envelope(Message message, Scheduler scheduler) : message(std::move(message)), scheduler(std::move(scheduler)) {}
    void Dispose() { timer.Dispose(); }

    Message message;
    Scheduler scheduler;
    std::shared_ptr<Transport::Request> request;  // the write in progress
    Platform::Disposable timer;                   // its time-out or re-send timer
};

// Message delivery of a client: envelopes by id, their time-outs and re-sends, and the
// transport in use.
class Dispatcher : public std::enable_shared_from_this<Dispatcher> {
public:
    static constexpr double DEFAULT_RETRY = 5.0;
    static constexpr int UP = 1;
    static constexpr int DOWN = 2;

    Dispatcher(Client* client, const std::string& endpoint, std::string goName, std::shared_ptr<Notifier> notifier);
    ~Dispatcher();

    std::optional<std::string> clientId;
    double timeout = 60.0;  // seconds

    const char* connectionType() const { return "websocket"; }
    boost::json::value connectionTypes() const;
    const std::string& endpoint() const;
    double retry() const { return _retry; }
    Client* client() const { return _client; }
    const std::shared_ptr<Transport>& transport() const { return _transport; }
    int state() const { return _state; }
    bool HasEnvelope(const std::string& id) const { return _envelopes.contains(id); }

    // An endpoint whose scheme starts with "http" is used with "ws" in its place.
    void SelectTransport(const boost::json::value& connectionTypes);
    void Send(const Message& message, double timeout);
    void HandleResponse(const boost::json::value& reply);
    void HandleError(const Message& message, bool immediate);
    // The connection could not be made: the transport is down now, though each message
    // still waits out its own time before it is sent again.
    void HandleConnectFailure();
    void Close();
    void Dispose();

private:
    void SendEnvelope(const std::string& id);

    Client* _client;
    std::string _goName;
    std::shared_ptr<Notifier> _notifier;
    std::shared_ptr<Transport> _transport;
    double _retry = DEFAULT_RETRY;
    std::map<std::string, std::shared_ptr<Envelope>> _envelopes;
    int _state = 0;
};

}  // namespace Faye
