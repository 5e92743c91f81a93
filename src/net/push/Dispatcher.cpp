/*
 * Keeps each message in an envelope from Send until a reply settles it or its scheduler gives it
 * up, and sends it again when no reply comes in time. SendEnvelope writes the message and starts
 * the reply timer; HandleError swaps that timer for a re-send delay that leads back to
 * SendEnvelope; HandleResponse removes the envelope. One timer slot serves both waits, so a live
 * timer means the message is not due. The client hears of the transport going up or down only when
 * the state changes.
 */
#include "net/push/Dispatcher.h"

#include "net/push/Client.h"
#include "net/push/Config.h"
#include "net/sockets/Timer.h"

namespace Faye {

Dispatcher::Dispatcher(Client* client, const std::string& endpoint, std::string goName, std::shared_ptr<Notifier> notifier)
    : _client(client), _goName(std::move(goName)), _notifier(std::move(notifier)) {
    // The transport gets a raw pointer back to this object, so the destructor disposes it even
    // when Dispose was not called.
    _transport = std::make_shared<Transport>(endpoint, this, _goName, _notifier);
}

Dispatcher::~Dispatcher() {
    if (_transport) _transport->Dispose();
}

boost::json::value Dispatcher::connectionTypes() const { return boost::json::parse(Config::MANDATORY_CONNECTION_TYPES); }

const std::string& Dispatcher::endpoint() const {
    static const std::string none;
    return _transport ? _transport->endpoint() : none;
}

void Dispatcher::SelectTransport(const boost::json::value&) {
    if (!_transport) return;
    const std::string& current = _transport->endpoint();
    if (current.rfind("http", 0) != 0) return;
    // https becomes wss, http becomes ws.
    std::string endpoint = "ws" + current.substr(4);
    _transport->Close();
    _transport->Dispose();
    _transport = std::make_shared<Transport>(endpoint, this, _goName, _notifier);
}

void Dispatcher::Send(const Message& message, double timeout) {
    const std::string id = message.id().value_or("");
    // A known id keeps its envelope and scheduler; the new message and time-out are ignored.
    if (!_envelopes.contains(id))
        _envelopes[id] = std::make_shared<Envelope>(message, Scheduler(_retry, timeout, -1, std::nullopt));
    SendEnvelope(id);
}

void Dispatcher::SendEnvelope(const std::string& id) {
    auto it = _envelopes.find(id);
    if (!_transport || it == _envelopes.end()) return;
    auto envelope = it->second;
    // A write in progress or a running timer belongs to an earlier attempt, so calling Send again
    // cannot double the message.
    if (envelope->request || !envelope->timer.IsDisposed()) return;
    if (!envelope->scheduler.IsDeliverable()) {
        _envelopes.erase(it);
        return;
    }
    std::weak_ptr<Dispatcher> weak = weak_from_this();
    Message message = envelope->message;
    envelope->timer = Timer::FromSeconds(envelope->scheduler.timeout(), [weak, message] {
        if (auto self = weak.lock()) self->HandleError(message, false);
    });
    envelope->scheduler.Send();
    envelope->request = _transport->Send(envelope->message);
}

void Dispatcher::HandleResponse(const boost::json::value& reply) {
    // The client's callbacks may drop the last owner; this keeps the object until the method ends.
    auto self = shared_from_this();
    const auto& object = reply.as_object();
    const auto* id = object.if_contains("id");
    const std::string key = id && id->is_string() ? std::string(id->as_string()) : std::string();
    // Only a reply settles a message; a delivered message that happens to share an id does not.
    if (object.contains("successful")) {
        if (auto it = _envelopes.find(key); it != _envelopes.end()) {
            auto envelope = it->second;
            // Removed before the client is told, so its callbacks already see HasEnvelope return
            // false for this id.
            _envelopes.erase(it);
            envelope->Dispose();
        }
    }
    if (_client) _client->ReceiveMessage(reply);
    if (_state != UP) {
        _state = UP;
        // ReceiveMessage may have led to Dispose, which clears _client, hence the second test.
        if (_client) _client->Trigger("transport:up");
    }
}

void Dispatcher::HandleError(const Message& message, bool immediate) {
    auto self = shared_from_this();
    const std::string id = message.id().value_or("");
    auto it = _envelopes.find(id);
    // Without a request the message is already waiting to be sent again, so a repeated error is
    // ignored.
    if (it == _envelopes.end() || !it->second->request) return;
    auto envelope = it->second;
    // Taken out before Close, so an error reported from inside Close stops at the test above.
    auto request = std::move(envelope->request);
    envelope->request.reset();
    request->Close();
    envelope->timer.Dispose();
    if (immediate) {
        SendEnvelope(id);
    } else {
        std::weak_ptr<Dispatcher> weak = weak_from_this();
        // Weak, because the envelope owns this timer and a strong pointer would form a cycle.
        std::weak_ptr<Envelope> weakEnvelope = envelope;
        envelope->timer = Timer::FromSeconds(envelope->scheduler.interval(), [weak, weakEnvelope, id] {
            auto self = weak.lock();
            auto envelope = weakEnvelope.lock();
            if (!self || !envelope) return;
            envelope->timer.Dispose();
            self->SendEnvelope(id);
        });
    }
    if (_state != DOWN) {
        _state = DOWN;
        if (_client) _client->Trigger("transport:down");
    }
}

void Dispatcher::HandleConnectFailure() {
    auto self = shared_from_this();
    if (_state != DOWN) {
        _state = DOWN;
        if (_client) _client->Trigger("transport:down");
    }
}

void Dispatcher::Close() {
    if (_transport) _transport->Close();
}

void Dispatcher::Dispose() {
    for (auto& [id, envelope] : _envelopes) envelope->Dispose();
    _envelopes.clear();
    if (_transport) _transport->Dispose();
    _transport.reset();
    _client = nullptr;
}

}  // namespace Faye
