#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/IWebSocket.h"
#include "platform/net/IWebSocketFactory.h"

namespace VoranthFuzz {

// A connection that opens on the next frame and then hands over one scripted text frame
// per frame; its events come from the loop's post queue, like a socket thread's would.
class ScriptedWebSocket : public Platform::IWebSocket {
public:
    ScriptedWebSocket(std::string url, std::deque<std::string>* frames, std::vector<std::string>* sent,
                      const std::function<bool()>* gate = nullptr);

    uint64_t id() const override { return _id; }
    const std::string& url() const override { return _url; }
    State state() const override { return _state; }
    void SetOnOpen(OpenHandler h) override { _onOpen = std::move(h); }
    void SetOnMessage(MessageHandler h) override { _onMessage = std::move(h); }
    void SetOnClose(CloseHandler h) override { _onClose = std::move(h); }
    void SetOnError(ErrorHandler h) override { _onError = std::move(h); }
    void ConnectAsync() override;
    bool Connect(std::chrono::milliseconds) override;
    bool Send(std::string text) override;
    bool Close(int code, std::string reason, std::chrono::milliseconds) override;
    void CloseAsync(int code, std::string reason) override { Close(code, std::move(reason), {}); }
    bool Ping(std::chrono::milliseconds) override { return _state == State::Open; }

private:
    void DeliverNext();

    uint64_t _id;
    std::string _url;
    State _state = State::New;
    std::deque<std::string>* _frames;
    std::vector<std::string>* _sent;
    const std::function<bool()>* _gate;
    OpenHandler _onOpen;
    MessageHandler _onMessage;
    CloseHandler _onClose;
    ErrorHandler _onError;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~ScriptedWebSocket() override { *_alive = false; }
};

// Every connection it makes shares one script: the frames go to whichever is open.
class ScriptedWebSocketFactory : public Platform::IWebSocketFactory {
public:
    std::deque<std::string> frames;
    std::vector<std::string> sent;
    int connections = 0;
    // When set, the next frame waits (frame by frame) until it answers true, so a script
    // can hold its messages until the client is where they should land.
    std::function<bool()> gate;
    std::shared_ptr<Platform::IWebSocket> Create(const std::string& url) override {
        ++connections;
        return std::make_shared<ScriptedWebSocket>(url, &frames, &sent, &gate);
    }
};

}  // namespace VoranthFuzz
