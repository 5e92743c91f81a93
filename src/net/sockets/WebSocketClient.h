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
// persistent object that owns platform sockets and re-raises their four events to any
// number of listeners. Each user of a holder takes a line of its own (OpenLine): its own
// current socket and its own listeners, so two users of one name never write on each
// other's connection or drop each other's listeners. The holder's own operations work on
// its first line. The events run on the socket's own thread; each names the platform
// socket that raised it (its id; 0 when the holder raises it itself), so a listener can
// tell one connection from the next. Operations are main-thread only.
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

    // One user's connection through the holder.
    class Line {
    public:
        struct Events;
        struct Retired;
        Line(std::string url, std::shared_ptr<Retired> retired);
        ~Line();
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        // The address the next connection of this line goes to.
        std::string url;

        // Adds a listener to all four events of this line; it stays until removed,
        // Unsubscribe() or Close().
        ListenerId AddListener(Listener listener);
        void RemoveListener(ListenerId id);
        size_t listenerCount() const;

        // A new platform socket for `url` becomes the line's current one and starts
        // connecting. An earlier socket is not closed by it; its events still reach the
        // line's listeners.
        void ConnectAsync();
        // The same, waiting until the connection is open (true) or has failed.
        bool Connect();
        // Sends on the current socket; false when there is none or it is not open.
        bool Send(const std::string& message);
        // A protocol ping on the current socket; true when its answer came.
        bool Ping();
        // Starts closing the current socket and removes this line's listeners.
        void Close();
        // Starts closing the current socket; the listeners stay.
        void CloseAsync();
        // Starts closing the connection of that id (the current one or an earlier one of
        // this line) and nothing else; the listeners stay.
        void CloseConnection(SocketId id);
        // Close(), then forgets the socket.
        void Dispose();
        // Removes this line's listeners.
        void Unsubscribe();
        SocketId socketId() const;

        // Raises the events on this line's listeners with the holder as sender.
        void RaiseOpen();
        void RaiseClose();
        void RaiseMessage(const std::string& message);
        void RaiseError(const std::string& error);

    private:
        std::shared_ptr<Platform::IWebSocket> StartSocket();

        std::shared_ptr<Events> _events;
        std::shared_ptr<Platform::IWebSocket> _socket;
        std::vector<std::shared_ptr<Platform::IWebSocket>> _mine;  // replaced sockets, still closing
        std::shared_ptr<Retired> _retired;
    };

    // The holder on the object named `goName`, made (persistent) when there is none; its
    // url becomes `url`. The same name always gives the same holder.
    static std::shared_ptr<WebSocketClient> Create(const std::string& url, const std::string& goName);

    WebSocketClient();
    WebSocketClient(const WebSocketClient& other);
    ~WebSocketClient() override;

    std::string url;

    // A line of its own for one user, going to the holder's current url.
    std::shared_ptr<Line> OpenLine();
    // The lines in use, the holder's own first line included.
    size_t lineCount() const;

    // --- the holder's own line ---------------------------------------------------
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    size_t listenerCount() const;
    void ConnectAsync();
    bool Connect();
    bool Send(const std::string& message);
    bool Ping();
    // Starts closing the holder's own socket and removes the listeners of its own line;
    // other users' lines are not touched.
    void Close();
    void CloseAsync();
    void CloseConnection(SocketId id);
    void Dispose();
    void Unsubscribe();
    SocketId socketId() const;

    // Entry points for a platform bridge: raise the events on every line, with the holder
    // as sender.
    void CallbackOnOpen();
    void CallbackOnClose();
    void CallbackOnMessage(const std::string& message);
    void CallbackOnError(const std::string& error);

protected:
    // When the application quits every line closes.
    void OnDestroy() override;

private:
    template <class F>
    void EachLine(F&& f);

    std::shared_ptr<Line::Retired> _retired;
    std::shared_ptr<Line> _own;
    std::vector<std::weak_ptr<Line>> _lines;
};

}  // namespace Faye
