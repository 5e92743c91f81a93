// The stand-in server itself: what later tests lean on.
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WebSocketRecorder.h"
#include "platform/net/BeastWebSocketFactory.h"

namespace {

using VoranthTest::RawHttp;
using VoranthTest::TestServer;

// A Bayeux reply comes as a JSON array even when it holds a single message, so the first element
// is unwrapped before its fields are read. The id must come back unchanged because that is how a
// client matches a reply to its request.
TEST(TestServerTest, AnswersBayeuxOverWebSocketAtFaye) {
    TestServer server;
    Platform::BeastWebSocketFactory factory;
    VoranthTest::WebSocketRecorder events;
    auto socket = factory.Create(server.WsUrl("/faye"));
    events.Attach(*socket);
    ASSERT_TRUE(socket->Connect());
    socket->Send(R"({"channel":"/meta/handshake","version":"1.0","supportedConnectionTypes":["websocket"],"id":"1"})");
    ASSERT_TRUE(events.WaitFor("message"));
    auto reply = boost::json::parse(events.Messages().at(0)).as_array().at(0).as_object();
    EXPECT_EQ(reply.at("channel"), "/meta/handshake");
    EXPECT_EQ(reply.at("successful"), true);
    EXPECT_EQ(reply.at("id"), "1");
    EXPECT_FALSE(reply.at("clientId").as_string().empty());
}

TEST(TestServerTest, UnscriptedPathsAnswer404AndControlRefusesBadScripts) {
    TestServer server;
    EXPECT_EQ(RawHttp(server.port(), "GET", "/nothing/here").status, 404);
    EXPECT_EQ(RawHttp(server.port(), "POST", "/__control/reply", "{}").status, 400);
    EXPECT_EQ(RawHttp(server.port(), "POST", "/__control/reply", "not json").status, 400);
    EXPECT_EQ(RawHttp(server.port(), "GET", "/__control/unknown").status, 404);
    // The header entry has a name and no value. Control reports a refused script by throwing,
    // where RawHttp hands back the status, so a test with a malformed script stops at the faulty
    // call.
    EXPECT_THROW(server.Control("POST", "reply", R"({"method":"GET","path":"/x","headers":[["only-name"]]})"),
                 std::runtime_error);
}

TEST(TestServerTest, ResetForgetsRepliesAndTheLog) {
    TestServer server;
    VoranthTest::CannedReply reply;
    // The "*" stands for any method: the PUT below is answered although no reply names PUT.
    reply.method = "*";
    reply.path = "/any";
    reply.body = "yes";
    server.SetReply(reply);
    EXPECT_EQ(RawHttp(server.port(), "PUT", "/any").body, "yes");
    // Exactly one entry: scripting the reply and reading the log leave no entries of their own.
    EXPECT_EQ(server.Requests().size(), 1u);
    server.Reset();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(RawHttp(server.port(), "PUT", "/any").status, 404);
}

TEST(TestServerTest, AGameSocketsCloseIsLoggedUnlessTheResetEndedIt) {
    TestServer server;
    Platform::BeastWebSocketFactory factory;
    // Flattens each entry to "kind path body". An upgrade has an empty body, so its line ends in a
    // blank: "upgrade /battle ".
    auto kinds = [&] {
        std::vector<std::string> found;
        for (const auto& r : server.Requests()) found.push_back(r.kind + " " + r.path + " " + r.body);
        return found;
    };
    // Polls the log for about two seconds (100 tries, 20 ms apart) because the server may log a
    // close after the client's call has returned. On timeout it returns what is there, so the
    // caller's comparison shows the difference.
    auto waitFor = [&](size_t count) {
        for (int i = 0; i < 100 && kinds().size() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return kinds();
    };
    auto socket = factory.Create(server.WsUrl("/battle"));
    ASSERT_TRUE(socket->Connect());
    ASSERT_TRUE(socket->Close(1000));
    EXPECT_EQ(waitFor(2), (std::vector<std::string>{"upgrade /battle ", "close /battle 1000"}));

    // A connection the reset ends leaves nothing in the next test's log.
    auto other = factory.Create(server.WsUrl("/battle"));
    ASSERT_TRUE(other->Connect());
    // The third entry is the second socket's upgrade. It has to be in the log before the reset, or
    // it could arrive afterwards and be mistaken for a leftover close.
    ASSERT_EQ(waitFor(3).size(), 3u);
    server.Reset();
    // An entry that must not come cannot be polled for, so a late close gets a fixed time to show
    // itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(kinds().empty()) << kinds().at(0);
}

TEST(TestServerTest, EachServerHasItsOwnPortAndStopsWithItsOwner) {
    int port = 0;
    {
        TestServer a;
        TestServer b;
        EXPECT_NE(a.port(), b.port());
        // Copied out because the port is needed after the inner scope has destroyed its server.
        port = a.port();
        EXPECT_EQ(RawHttp(port, "GET", "/x").status, 404);
    }
    EXPECT_THROW(RawHttp(port, "GET", "/x"), std::runtime_error);
}

TEST(TestServerTest, EndsWhenTheProcessThatStartedItDies) {
    int fds[2];
    // The pipe carries the port from the child, which owns the server, to the parent, which
    // watches it end.
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        auto* server = new TestServer();  // never destroyed: the process just ends
        int port = server->port();
        (void)!write(fds[1], &port, sizeof port);
        // _exit runs no destructors, so nothing in the child tells the server to stop.
        _exit(0);
    }
    // If the parent kept its write end open, the read below would block for good when the child
    // died before writing.
    close(fds[1]);
    int port = 0;
    ASSERT_EQ(read(fds[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    close(fds[0]);
    // Once the child is reaped the owner is certainly gone. The server then has about five seconds
    // (100 tries, 50 ms apart) to stop answering.
    waitpid(child, nullptr, 0);
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        try {
            RawHttp(port, "GET", "/x");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } catch (const std::runtime_error&) {
            gone = true;
        }
    }
    EXPECT_TRUE(gone);
}

}  // namespace
