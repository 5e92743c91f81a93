#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/IWebSocket.h"
#include "platform/scene/Component.h"

namespace Faye {

struct DataEventArgs {
    std::string Data;
};
struct MessageEventArgs {
    std::string Message;
};

// The named holder through which every WebSocket of the client goes: a component on a
// persistent object that owns one platform socket at a time and re-raises its four events
// to any number of listeners. The events run on the socket's own thread; each names the
// platform socket that raised it (its id; 0 when the holder raises it itself), so a
// listener can tell one connection from the next. Operations are main-thread only.
class WebSocketClient : public Platform::Cloneable<WebSocketClient> {
public:
    using SocketId = uint64_t;
    struct Listener {
        std::function<void(SocketId sender)> onOpen;
        std::function<void(SocketId sender, const std::optional<Platform::WebSocketCloseInfo>& info)> onClose;
        std::function<void(SocketId sender, const DataEventArgs& e)> onMessage;
        std::function<void(SocketId sender, const MessageEventArgs& e)> onError;
    };
    using ListenerId = uint64_t;

    // The holder on the object named `goName`, made (persistent) when there is none; its
    // url becomes `url`. The same name always gives the same holder.
    static std::shared_ptr<WebSocketClient> Create(const std::string& url, const std::string& goName);

    WebSocketClient();
    WebSocketClient(const WebSocketClient& other);
    ~WebSocketClient() override;

    std::string url;

    // Adds a listener to all four events; it stays until removed or Unsubscribe().
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    size_t listenerCount() const;

    // A new platform socket for `url` becomes the current one and starts connecting. An
    // earlier socket is not closed by it; its events still reach the listeners.
    void ConnectAsync();
    // The same, waiting until the connection is open (true) or has failed.
    bool Connect();
    // Sends on the current socket; false when there is none or it is not open.
    bool Send(const std::string& message);
    // A protocol ping on the current socket; true when its answer came.
    bool Ping();
    // Starts closing the current socket and removes every listener.
    void Close();
    // Starts closing the current socket; the listeners stay.
    void CloseAsync();
    // Starts closing the connection of that id (the current one or an earlier one) and
    // nothing else; the listeners stay.
    void CloseConnection(SocketId id);
    // Close(), then forgets the socket.
    void Dispose();
    // Removes every listener.
    void Unsubscribe();
    // The id of the current socket; 0 when there is none.
    SocketId socketId() const;

    // Entry points for a platform bridge: raise the events with the holder as sender.
    void CallbackOnOpen();
    void CallbackOnClose();
    void CallbackOnMessage(const std::string& message);
    void CallbackOnError(const std::string& error);

protected:
    void OnDestroy() override;

private:
    struct Events;
    std::shared_ptr<Platform::IWebSocket> StartSocket();

    std::shared_ptr<Events> _events;
    std::shared_ptr<Platform::IWebSocket> _socket;
    // Replaced sockets that may still be closing; kept so they end with a close, not a drop.
    std::vector<std::shared_ptr<Platform::IWebSocket>> _retired;
};

}  // namespace Faye
