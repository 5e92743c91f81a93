/*
 * Runs the WebSocket client against a real local test server and checks what its owner sees:
 * return values, states, and the order and thread of the events. Handlers are attached before
 * connecting, and a recorder collects what arrives on the socket's thread so the test thread can
 * wait for it. The cases follow a socket from connecting through sending and pinging to the ways
 * it can end: closed by either side, failed, dropped or destroyed. The last test swaps the
 * process-wide default factory and puts it back.
 */
#include "platform/net/BeastWebSocketFactory.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "WebSocketRecorder.h"
#include "support/TestServer.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;
using VoranthTest::TestServer;
using VoranthTest::WebSocketRecorder;

// A loopback listener that accepts TCP connections (the kernel does) but never answers.
class MuteListener {
public:
    // The address is zeroed, so port 0 goes to bind and the system picks a free port; getsockname
    // then reads back which one. Listening is enough for clients to complete the TCP handshake, so
    // they get as far as sending the upgrade request and then wait.
    MuteListener() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(_fd, 8);
        socklen_t len = sizeof addr;
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
    }
    ~MuteListener() { close(_fd); }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/"; }
    int port() const { return _port; }

private:
    int _fd;
    int _port;
};

// The port number is copied out before the listener's destructor closes it. Nothing reserves the
// number afterwards, so the address is meant for use soon after.
int ClosedPort() {
    MuteListener gone;
    return gone.port();  // closed again when it goes
}

class BeastWebSocketTest : public ::testing::Test {
protected:
    TestServer server;
    BeastWebSocketFactory factory;
    WebSocketRecorder events;

    // Attaches the recorder before connecting, since the open event may be raised on another
    // thread before Connect returns. A failed connect is noted but the socket is still returned.
    // The tests hold it as a local, so it goes before the recorder in the fixture does.
    std::shared_ptr<IWebSocket> Open(const std::string& path) {
        auto socket = factory.Create(server.WsUrl(path));
        events.Attach(*socket);
        EXPECT_TRUE(socket->Connect());
        return socket;
    }
};

TEST_F(BeastWebSocketTest, WaitingConnectEchoesTextsInOrderOnItsOwnThread) {
    auto socket = Open("/echo?player_id=7&battle_id=9");
    EXPECT_EQ(socket->state(), IWebSocket::State::Open);
    ASSERT_TRUE(events.WaitFor("open"));

    std::vector<std::string> sent;
    for (int i = 0; i < 200; ++i) sent.push_back(R"({"command_type":"move","n":)" + std::to_string(i) + "}");
    // Non-ASCII text and a frame of 200000 bytes follow the short ones. The latter is beyond
    // 65535, where the protocol changes to its 64-bit length field.
    sent.push_back("日本語のテキスト");
    sent.push_back(std::string(200000, 'x'));
    for (const auto& text : sent) EXPECT_TRUE(socket->Send(text));
    // Waits for as many messages as were sent, 202 in all, before comparing the two lists in
    // order.
    ASSERT_TRUE(events.WaitFor("message", sent.size()));
    EXPECT_EQ(events.Messages(), sent);

    for (const auto& e : events.Events()) {
        EXPECT_NE(e.thread, std::this_thread::get_id()) << e.kind;
        EXPECT_EQ(e.sender, socket.get());
        EXPECT_EQ(e.senderId, socket->id());
    }
    auto upgrades = server.Requests();
    ASSERT_FALSE(upgrades.empty());
    EXPECT_EQ(upgrades[0].kind, "upgrade");
    EXPECT_EQ(upgrades[0].path, "/echo");
    EXPECT_EQ(upgrades[0].query, "player_id=7&battle_id=9");
}

TEST_F(BeastWebSocketTest, AsynchronousConnectReturnsAtOnceAndOpensLater) {
    auto socket = factory.Create(server.WsUrl("/echo"));
    events.Attach(*socket);
    // A send before the connection is open is refused and not queued: the echoes below hold
    // "hello" alone.
    EXPECT_FALSE(socket->Send("too early"));
    socket->ConnectAsync();
    EXPECT_NE(socket->state(), IWebSocket::State::New);
    ASSERT_TRUE(events.WaitFor("open"));
    EXPECT_EQ(socket->state(), IWebSocket::State::Open);
    socket->ConnectAsync();  // a socket connects once
    EXPECT_TRUE(socket->Send("hello"));
    ASSERT_TRUE(events.WaitFor("message"));
    EXPECT_EQ(events.Messages(), std::vector<std::string>{"hello"});
    // Counted after a full round trip, which gives a second connection started by the repeated
    // call time to show up.
    EXPECT_EQ(events.Count("open"), 1u);
}

TEST_F(BeastWebSocketTest, EveryIdIsDistinct) {
    auto a = factory.Create(server.WsUrl("/echo"));
    auto b = factory.Create(server.WsUrl("/echo"));
    EXPECT_NE(a->id(), b->id());
    EXPECT_EQ(a->url(), server.WsUrl("/echo"));
}

TEST_F(BeastWebSocketTest, ServerCloseReportsItsCodeAndReason) {
    struct Case {
        std::string query;
        int code;
        std::string reason;
    };
    // The reason in the last case is the percent-encoded UTF-8 of two characters, three bytes
    // each. The case without a reason must report an empty text.
    const Case cases[] = {{"?code=4001&reason=bye", 4001, "bye"}, {"?code=1000", 1000, ""}, {"?code=1011&reason=%E7%B5%82%E4%BA%86", 1011, "終了"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Each case has its own recorder, so its event list starts empty. It is declared before
        // the socket and so outlives it.
        WebSocketRecorder local;
        auto socket = factory.Create(server.WsUrl("/close" + c.query));
        local.Attach(*socket);
        socket->ConnectAsync();
        ASSERT_TRUE(local.WaitFor("close"));
        // A close sent by the server is an orderly end whatever its code: even 1011 brings no
        // error event.
        EXPECT_EQ(local.Kinds(), (std::vector<std::string>{"open", "close"}));
        EXPECT_EQ(local.First("close").code, c.code);
        EXPECT_EQ(local.First("close").text, c.reason);
        EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
        EXPECT_FALSE(socket->Send("after close"));
    }
}

TEST_F(BeastWebSocketTest, WaitingCloseEndsTheHandshake) {
    auto socket = Open("/echo");
    // The waiting form returns after the close event has been raised, so the checks below read the
    // recorder without waiting for it.
    EXPECT_TRUE(socket->Close(4000, "done"));
    EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
    ASSERT_EQ(events.Count("close"), 1u);  // raised before Close returned
    EXPECT_EQ(events.First("close").code, 4000);
    EXPECT_EQ(events.First("close").text, "done");
    EXPECT_EQ(events.Count("error"), 0u);
    // Closing again succeeds, because the first close ended in order, and it raises no second
    // event.
    EXPECT_TRUE(socket->Close());  // already closed
    EXPECT_EQ(events.Count("close"), 1u);
}

TEST_F(BeastWebSocketTest, CloseWithoutWaitingReturnsBeforeTheHandshakeEnds) {
    auto socket = Open("/echo");
    socket->CloseAsync(1000, "");
    // The state leaves Open before CloseAsync returns. Whether it is already Closed depends on
    // timing, so the test does not ask for more.
    EXPECT_NE(socket->state(), IWebSocket::State::Open);
    ASSERT_TRUE(events.WaitFor("close"));
    EXPECT_EQ(events.First("close").code, 1000);
    EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
}

// Covers failures at different stages: the address itself, name lookup, the TCP connection, the
// upgrade reply and a reply that never comes. All must look the same to the owner: an error with a
// text, then a close.
TEST_F(BeastWebSocketTest, ConnectionsThatCannotOpenRaiseErrorThenClose) {
    MuteListener mute;
    struct Case {
        std::string name;
        std::string url;
        std::chrono::milliseconds wait;
    };
    // Names under .invalid are reserved and never resolve. The silent listener gets a short wait
    // of 300 ms, as it is the case that is meant to run into its time limit.
    const Case cases[] = {
        {"closed port", "ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5000ms},
        {"upgrade refused", server.WsUrl("/no-such-route"), 5000ms},
        {"no answer in time", mute.Url(), 300ms},
        {"not a WebSocket address", "http://127.0.0.1/", 5000ms},
        {"unresolvable host", "ws://no-such-host.invalid/", 5000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebSocketRecorder local;
        auto socket = factory.Create(c.url);
        local.Attach(*socket);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(socket->Connect(c.wait));
        // Two seconds on top of the wait leave room for a slow machine, while still catching a
        // connect that ignores its limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.wait + 2000ms);
        ASSERT_TRUE(local.WaitFor("close"));
        EXPECT_EQ(local.Kinds(), (std::vector<std::string>{"error", "close"}));
        EXPECT_FALSE(local.First("error").text.empty());
        // 1006 is the protocol's code for a connection that ended without a close frame. It is
        // never sent over the wire, so the client sets it itself.
        EXPECT_EQ(local.First("close").code, 1006);
        EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
    }
}

TEST_F(BeastWebSocketTest, DroppedConnectionRaisesErrorThenAbnormalClose) {
    auto socket = Open("/drop?afterMs=100");
    // The server echoes this before it drops the connection, which shows that messages received
    // earlier are still delivered, ahead of the error.
    EXPECT_TRUE(socket->Send("before the drop"));
    ASSERT_TRUE(events.WaitFor("close"));
    EXPECT_EQ(events.Kinds(), (std::vector<std::string>{"open", "message", "error", "close"}));
    EXPECT_EQ(events.First("close").code, 1006);
    EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
    EXPECT_FALSE(socket->Send("after the drop"));
    // Unlike a repeated close after an orderly end, this returns false, because the closing
    // handshake never took place.
    EXPECT_FALSE(socket->Close(1000, "", 200ms));  // nothing left to close cleanly
}

TEST_F(BeastWebSocketTest, APeerThatStopsReadingIsClosedOnceTheWriteQueueIsFull) {
    BeastWebSocketFactory::Options options;
    // The limit of 1 MiB equals 16 of the frames sent below. The loop could send up to 2048 of
    // them, 128 MiB in total, so it should reach the limit long before it runs out.
    options.maxQueuedBytes = 1u << 20;
    BeastWebSocketFactory bounded(options);
    auto socket = bounded.Create(server.WsUrl("/stall"));
    events.Attach(*socket);
    ASSERT_TRUE(socket->Connect());
    // Far more than the loopback buffers of both ends hold.
    const std::string frame(64 * 1024, 'x');
    size_t sent = 0;
    // A false return from Send ends the loop once the socket has closed. The short pause after
    // every 64 frames gives the socket's thread time to write, notice the full queue and close.
    while (sent < 2048 && socket->Send(frame)) {
        ++sent;
        if (sent % 64 == 0) std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(events.WaitFor("close"));
    EXPECT_LT(sent, 2048u) << "sending stops once the socket has closed";
    EXPECT_EQ(events.Kinds(), (std::vector<std::string>{"open", "error", "close"}));
    EXPECT_NE(events.First("error").text.find("not reading"), std::string::npos) << events.First("error").text;
    EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
    EXPECT_FALSE(socket->Send("after"));
}

TEST_F(BeastWebSocketTest, PingReportsWhetherAPongCameBack) {
    auto answering = Open("/echo");
    EXPECT_TRUE(answering->Ping(5000ms));
    EXPECT_TRUE(answering->Ping(5000ms));

    auto silent = Open("/silent");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(silent->Ping(300ms));
    // The false result must come from waiting out the limit and not from giving up early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    // The connection itself still works.
    EXPECT_TRUE(silent->Send("still here"));
    // Both sockets share one recorder, but the silent one alone sent a text, so this message is
    // its echo. A missed pong therefore does not end the connection.
    EXPECT_TRUE(events.WaitFor("message"));

    auto unopened = factory.Create(server.WsUrl("/echo"));
    EXPECT_FALSE(unopened->Ping(100ms));
    answering->Close();
    EXPECT_FALSE(answering->Ping(100ms));
}

// Destroys the socket while a handler is likely to be running. Once reset returns, the owner may
// free what its handlers refer to, so no call may begin after that.
TEST_F(BeastWebSocketTest, NoEventAfterTheSocketIsDestroyed) {
    std::atomic<int> calls{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> lateCall{false};
    auto socket = factory.Create(server.WsUrl("/echo"));
    socket->SetOnMessage([&](IWebSocket&, const std::string&) {
        if (destroyed) lateCall = true;
        ++calls;
        std::this_thread::sleep_for(1ms);  // keep an event running while the owner goes
    });
    socket->SetOnClose([&](IWebSocket&, const WebSocketCloseInfo&) {
        if (destroyed) lateCall = true;
    });
    ASSERT_TRUE(socket->Connect());
    for (int i = 0; i < 500; ++i) socket->Send("flood " + std::to_string(i));
    while (calls < 5) std::this_thread::sleep_for(1ms);
    socket.reset();
    // Set after reset has returned, so a handler that starts later sees it and raises lateCall.
    // The pause that follows gives such a call time to happen.
    destroyed = true;
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(lateCall);
}

TEST_F(BeastWebSocketTest, DestroyingWhileConnectingReturnsPromptly) {
    MuteListener mute;
    // The handshake limit of 30 seconds is far beyond the 1.5 seconds allowed below, so a
    // destructor that waited for the handshake to time out would fail the test.
    BeastWebSocketFactory slow({.caFile = "", .handshakeTimeout = 30000ms});
    auto socket = slow.Create(mute.Url());
    WebSocketRecorder local;
    local.Attach(*socket);
    socket->ConnectAsync();
    // Gives the connection time to get past TCP and wait for the upgrade reply that never comes.
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    socket.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(local.Count("close"), 0u);
}

TEST_F(BeastWebSocketTest, SocketMayBeDroppedFromItsOwnEvent) {
    auto socket = factory.Create(server.WsUrl("/close?code=4002"));
    std::atomic<bool> dropped{false};
    // A second owner, because the test gives up its own reference right after starting. From then
    // on keep is what holds the socket until the close handler runs, so its destructor has to cope
    // with being called from the socket's own thread.
    std::shared_ptr<IWebSocket> keep = socket;
    socket->SetOnClose([&](IWebSocket&, const WebSocketCloseInfo&) {
        keep.reset();  // the last owner lets go on the socket's own thread
        dropped = true;
    });
    socket->ConnectAsync();
    socket.reset();
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!dropped && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(dropped);
}

TEST_F(BeastWebSocketTest, CloseBeforeConnectingRaisesNothing) {
    auto socket = factory.Create(server.WsUrl("/echo"));
    events.Attach(*socket);
    // Closing a socket that was never connected succeeds and leaves it Closed for good: the later
    // ConnectAsync does nothing and no event is raised, not even a close.
    EXPECT_TRUE(socket->Close());
    EXPECT_EQ(socket->state(), IWebSocket::State::Closed);
    socket->ConnectAsync();
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(events.Events().empty());
}

// Records the addresses it is asked for and hands out no socket, so a caller must not use the
// result.
class FakeFactory : public IWebSocketFactory {
public:
    std::shared_ptr<IWebSocket> Create(const std::string& url) override {
        urls.push_back(url);
        return nullptr;
    }
    std::vector<std::string> urls;
};

TEST(DefaultWebSocketFactoryTest, TestsCanPutTheirOwnFactoryInPlace) {
    EXPECT_NE(dynamic_cast<BeastWebSocketFactory*>(&IWebSocketFactory::Default()), nullptr);
    auto fake = std::make_shared<FakeFactory>();
    // The test keeps its own pointer to the fake, so it can read the recorded addresses after the
    // call.
    IWebSocketFactory::SetDefault(fake);
    IWebSocketFactory::Default().Create("ws://x/");
    EXPECT_EQ(fake->urls, std::vector<std::string>{"ws://x/"});
    // The default is shared by the whole process, so it has to go back to the real factory before
    // other tests run. The second reset further down shows that resetting twice is harmless.
    IWebSocketFactory::ResetDefault();
    EXPECT_NE(dynamic_cast<BeastWebSocketFactory*>(&IWebSocketFactory::Default()), nullptr);
    IWebSocketFactory::ResetDefault();
}

}  // namespace
