/*
 * Plays a scripted conversation over a pretend socket, with the frame loop as its only clock.
 * Connecting posts the opening, the opening posts the first delivery, and each delivery posts the
 * next, so handlers run from the loop and not inside the caller's call. Sent texts are recorded in
 * a list the factory owns.
 */
#include "fuzz/ScriptedWebSocket.h"

#include <atomic>

#include "platform/loop/Loop.h"

namespace VoranthFuzz {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

// The frames, the sent list and the gate are borrowed, so their owner must outlive the socket.
ScriptedWebSocket::ScriptedWebSocket(std::string url, std::deque<std::string>* frames, std::vector<std::string>* sent,
                                     const std::function<bool()>* gate)
    : _id(g_nextId++), _url(std::move(url)), _frames(frames), _sent(sent), _gate(gate) {}

void ScriptedWebSocket::ConnectAsync() {
    if (_state != State::New) return;
    _state = State::Connecting;
    std::weak_ptr<bool> alive = _alive;
    // Posted work can outlive the socket, so it tests the weak pointer before touching `this`, and
    // again after the handler, which may have destroyed the socket.
    Platform::Loop::Instance().Post([this, alive] {
        if (alive.expired() || _state != State::Connecting) return;
        _state = State::Open;
        if (_onOpen) _onOpen(*this);
        if (!alive.expired()) DeliverNext();
    });
}

bool ScriptedWebSocket::Connect(std::chrono::milliseconds) {
    // Returns true while the state is still Connecting; a Send before the posted opening runs is
    // refused.
    ConnectAsync();
    return true;
}

void ScriptedWebSocket::DeliverNext() {
    std::weak_ptr<bool> alive = _alive;
    Platform::Loop::Instance().Post([this, alive] {
        if (alive.expired() || _state != State::Open) return;
        // An empty script ends the chain of posts, so frames added later are not delivered on this
        // connection.
        if (_frames->empty()) return;
        if (_gate && *_gate && !(*_gate)()) {
            DeliverNext();
            return;
        }
        std::string text = std::move(_frames->front());
        _frames->pop_front();
        if (text == "\x01close") {
            _state = State::Closed;
            if (_onClose) _onClose(*this, Platform::WebSocketCloseInfo{1006, ""});
            return;
        }
        if (_onMessage) _onMessage(*this, text);
        if (!alive.expired()) DeliverNext();
    });
}

bool ScriptedWebSocket::Send(std::string text) {
    if (_state != State::Open) return false;
    _sent->push_back(std::move(text));
    return true;
}

bool ScriptedWebSocket::Close(int code, std::string reason, std::chrono::milliseconds) {
    if (_state == State::Closed) return true;
    const bool wasOpen = _state == State::Open;
    _state = State::Closed;
    // Closing before the opening raises no close event, and the pending opening then finds the
    // state changed and does nothing.
    if (!wasOpen) return true;
    std::weak_ptr<bool> alive = _alive;
    Platform::Loop::Instance().Post([this, alive, code, reason] {
        if (!alive.expired() && _onClose) _onClose(*this, Platform::WebSocketCloseInfo{code, reason});
    });
    return true;
}

}  // namespace VoranthFuzz
