/*
 * Exercises the HTTP client against a local server that gives canned replies and logs what it
 * received, so both directions can be compared byte for byte. A request is started with Send and
 * finishes later, when the client is polled, usually from a loop frame; the tests therefore pump
 * the loop until the operation is done. The operation object is also the handle on the request:
 * aborting it or letting go of it cancels the callback. The last tests cover replacing the shared
 * default client and the operation's own rule of finishing once.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>
#include <thread>

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/loop/RecordedErrors.h"
#include "support/PumpUntil.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"

namespace {

using namespace Platform;
using VoranthTest::CannedReply;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;
using VoranthTest::TestServer;

// A loopback port that nothing listens on.
int ClosedPort() {
    // Binding to port 0 lets the system choose a number, which getsockname writes back into addr.
    // The socket never listens and is closed at once, so a connection to that port is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

HttpRequest Get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

// Leaves the reply's method and status at their defaults; tests that need others set them on the
// result before giving it to the server.
CannedReply Reply(const std::string& path, const std::string& body, int delayMs = 0) {
    CannedReply r;
    r.path = path;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

class CurlHttpClientTest : public VoranthTest::LoopTest {
protected:
    TestServer server;
    CurlHttpClient client;

    // Runs one request to its end. The operation stays in a local because dropping it would cancel
    // the request, and the loop is pumped because that is where replies are delivered. On a
    // timeout the failure is noted and the unfinished response is returned, so the caller's checks
    // fail as well.
    HttpResponse Fetch(HttpRequest request) {
        auto op = client.Send(std::move(request));
        EXPECT_TRUE(PumpUntil([&] { return op->isDone(); }));
        return op->response();
    }
};

TEST_F(CurlHttpClientTest, SendsMethodHeadersAndRawBodyAsGiven) {
    // The length is given because a plain literal would end at the zero byte. The seven bytes are
    // a, 0, b, two that are not valid UTF-8, and the braces.
    const std::string binary("a\0b\xff\xfe{}", 7);
    struct Case {
        std::string method;
        std::string body;
    };
    // The empty POST matters as well: it must go out as a POST with no body and not turn into
    // another method.
    const Case cases[] = {{"GET", ""}, {"POST", R"({"k":"値"})"}, {"POST", ""}, {"PUT", binary}, {"DELETE", ""},
                          {"PATCH", "x=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " with " + std::to_string(c.body.size()) + " bytes");
        // Empties the server's log, so that exactly one request is expected per case.
        server.Reset();
        auto reply = Reply("/api/thing", "ok");
        reply.method = c.method;
        server.SetReply(reply);
        // The square brackets must arrive as written, neither escaped nor expanded.
        HttpRequest request = Get(server.HttpUrl("/api/thing?version=1.2&ids[]=3"));
        request.method = c.method;
        request.headers = {{"Tessel-App", "voranth-mirrask"},
                           {"Content-Type", "application/json; charaset=UTF-8"},
                           {"Cookie", "a=1; b=2"}};
        request.body = c.body;
        auto response = Fetch(request);
        EXPECT_EQ(response.result, HttpResult::Success) << response.error;
        auto log = server.Requests();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].path, "/api/thing");
        EXPECT_EQ(log[0].query, "version=1.2&ids[]=3");
        EXPECT_EQ(log[0].body, c.body);
        EXPECT_EQ(log[0].Header("Tessel-App"), "voranth-mirrask");
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json; charaset=UTF-8");
        EXPECT_EQ(log[0].Header("Cookie"), "a=1; b=2");
        // libcurl can add an Expect: 100-continue header to uploads on its own; the request must
        // not carry one that the caller did not give.
        EXPECT_EQ(log[0].Header("Expect"), "");
    }
}

// For a POST body libcurl fills in application/x-www-form-urlencoded when no type is set. The
// client has to suppress that, so the server sees no Content-Type at all.
TEST_F(CurlHttpClientTest, BodyWithoutContentTypeIsNotSentAsAForm) {
    auto reply = Reply("/raw", "");
    reply.method = "POST";
    server.SetReply(reply);
    HttpRequest request = Get(server.HttpUrl("/raw"));
    request.method = "POST";
    request.body = "a=b";
    Fetch(request);
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Header("Content-Type"), "");
    EXPECT_EQ(log[0].body, "a=b");
}

TEST_F(CurlHttpClientTest, ReportsStatusBodyAndEveryHeaderInOrder) {
    struct Case {
        int status;
        HttpResult result;
        std::string statusLine;
    };
    // The line between success and protocol error lies between 302 and 401. The redirect counts as
    // a success and comes back as it is, with its Location header, for the caller to act on.
    const Case cases[] = {
        {200, HttpResult::Success, "HTTP/1.1 200 OK"},
        {204, HttpResult::Success, "HTTP/1.1 204 No Content"},
        {302, HttpResult::Success, "HTTP/1.1 302 Found"},  // not followed
        {401, HttpResult::ProtocolError, "HTTP/1.1 401 Unauthorized"},
        {404, HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {503, HttpResult::ProtocolError, "HTTP/1.1 503 Service Unavailable"},
    };
    // Eleven characters of JSON, a zero byte and one more control byte make 13, which shows that
    // the body is not handled as a C string.
    const std::string body("{\"ok\":true}\0\x01", 13);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // HTTP allows no body with a 204, so that case expects an empty one.
        const bool hasBody = c.status != 204;
        auto reply = Reply("/r", hasBody ? body : "");
        reply.status = c.status;
        reply.headers = {{"Set-Cookie", "sid=abc; path=/; HttpOnly"},
                         {"X-One", "1"},
                         {"set-cookie", "lang=ja"},
                         {"Location", "/elsewhere"}};
        server.SetReply(reply);
        auto r = Fetch(Get(server.HttpUrl("/r")));
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, hasBody ? body : "");
        ASSERT_FALSE(r.headers.empty());
        // The status line is stored as the first header under the name STATUS, ahead of those the
        // server sent.
        EXPECT_EQ(r.headers[0], (HttpHeader{"STATUS", c.statusLine}));
        // Names are matched without regard to case and repeated headers stay separate, so the two
        // differently spelled cookies come back as two values in order.
        EXPECT_EQ(r.Headers("Set-Cookie"), (std::vector<std::string>{"sid=abc; path=/; HttpOnly", "lang=ja"}));
        EXPECT_EQ(r.Header("x-one"), "1");
        // Order as sent: the first cookie comes before X-One, which comes before the second.
        auto at = [&](const std::string& value) {
            return std::find_if(r.headers.begin(), r.headers.end(), [&](auto& h) { return h.value == value; }) -
                   r.headers.begin();
        };
        EXPECT_LT(at("sid=abc; path=/; HttpOnly"), at("1"));
        EXPECT_LT(at("1"), at("lang=ja"));
        // For a protocol error the status line doubles as the error text; otherwise the text stays
        // empty.
        if (c.result == HttpResult::ProtocolError)
            EXPECT_EQ(r.error, c.statusLine);
        else
            EXPECT_EQ(r.error, "");
    }
}

// Send must not call back before it returns, however fast the reply. The callback comes from
// inside a loop frame on the thread that sent the request, so callers need no locking for it.
TEST_F(CurlHttpClientTest, CompletesOnTheMainThreadInsideAFrame) {
    server.SetReply(Reply("/x", "done"));
    const auto mainThread = std::this_thread::get_id();
    bool called = false;
    auto op = client.Send(Get(server.HttpUrl("/x")), [&](const HttpResponse& r) {
        called = true;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_TRUE(Loop::Instance().inFrame());
        EXPECT_EQ(r.body, "done");
    });
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(called);
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(CurlHttpClientTest, SlowReplyNeverBlocksAFrame) {
    server.SetReply(Reply("/slow", "late", 400));
    auto op = client.Send(Get(server.HttpUrl("/slow")));
    const auto start = std::chrono::steady_clock::now();
    auto longest = std::chrono::steady_clock::duration::zero();
    while (!op->isDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        auto before = std::chrono::steady_clock::now();
        Loop::Instance().Step(1);
        // Times the frame alone and leaves out the pause below, so the result shows whether
        // polling ever waits for the network.
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->response().body, "late");
    // The reply is held back for 400 ms; asking for 350 allows for timer differences. It proves
    // that the frames really ran while the request was pending, without which the check on the
    // longest frame would mean little.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(350));
    EXPECT_LT(longest, std::chrono::milliseconds(100));
}

TEST_F(CurlHttpClientTest, RepliesArriveIndependentlyOfSendingOrder) {
    // The first reply is held for 300 ms and the second is not, so a client that handled requests
    // one after another would deliver 1 before 2.
    server.SetReply(Reply("/first", "1", 300));
    server.SetReply(Reply("/second", "2"));
    std::vector<std::string> order;
    auto a = client.Send(Get(server.HttpUrl("/first")), [&](const HttpResponse& r) { order.push_back(r.body); });
    auto b = client.Send(Get(server.HttpUrl("/second")), [&](const HttpResponse& r) { order.push_back(r.body); });
    EXPECT_EQ(client.inFlight(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"2", "1"}));
}

TEST_F(CurlHttpClientTest, TransportFailuresCarryAnErrorText) {
    auto drop = Reply("/drop", "");
    drop.drop = true;
    server.SetReply(drop);
    struct Case {
        std::string name;
        std::string url;
    };
    // An address the client will not handle takes the same way as a network failure: the operation
    // is created, finishes in a later frame and calls back. Status 0 tells these apart from an
    // answer by a server.
    const Case cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x"},
        {"dropped connection", server.HttpUrl("/drop")},
        {"unsupported scheme", "ftp://127.0.0.1/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool called = false;
        auto op = client.Send(Get(c.url), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(PumpUntil([&] { return op->isDone(); }));
        EXPECT_TRUE(called);
        EXPECT_EQ(op->response().result, HttpResult::ConnectionError);
        EXPECT_EQ(op->response().statusCode, 0);
        EXPECT_FALSE(op->response().error.empty());
    }
}

// There are two ways to cancel, aborting the operation and releasing the last reference to it.
// Both take effect at once, and neither runs the callback.
TEST_F(CurlHttpClientTest, CancelledRequestsNeverCallBack) {
    server.SetReply(Reply("/slow", "late", 200));
    int calls = 0;
    auto aborted = client.Send(Get(server.HttpUrl("/slow")), [&](const HttpResponse&) { ++calls; });
    auto dropped = client.Send(Get(server.HttpUrl("/slow")), [&](const HttpResponse&) { ++calls; });
    // The replies are held for 200 ms, so after 50 ms both requests have started and neither is
    // finished.
    PumpFor(std::chrono::milliseconds(50));  // both are on the wire
    aborted->Abort();
    dropped.reset();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->response().result, HttpResult::Aborted);
    EXPECT_EQ(client.inFlight(), 0u);
    // Pumps well past the moment when the replies would have arrived, so that a late callback
    // would be counted.
    PumpFor(std::chrono::milliseconds(400));
    EXPECT_EQ(calls, 0);
    aborted->Abort();  // a second time is harmless
    // The client is still usable afterwards.
    server.SetReply(Reply("/ok", "fine"));
    EXPECT_EQ(Fetch(Get(server.HttpUrl("/ok"))).body, "fine");
}

// An operation may outlive its client. The client's destructor marks it as aborted without a
// callback, and the operation must not turn to the client after that.
TEST_F(CurlHttpClientTest, DestroyingTheClientMidFlightAbortsWhatItHeld) {
    server.SetReply(Reply("/slow", "late", 300));
    int calls = 0;
    std::shared_ptr<HttpOperation> op;
    {
        CurlHttpClient local;
        op = local.Send(Get(server.HttpUrl("/slow")), [&](const HttpResponse&) { ++calls; });
        PumpFor(std::chrono::milliseconds(30));
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->response().result, HttpResult::Aborted);
    op->Abort();
    op.reset();  // the client is gone: dropping the operation must not reach it
    PumpFor(std::chrono::milliseconds(400));
    EXPECT_EQ(calls, 0);
}

// The client must cope with changes to its set of requests while it is delivering a reply: this
// callback cancels one request and starts another.
TEST_F(CurlHttpClientTest, CallbacksMayStartAndDropRequests) {
    server.SetReply(Reply("/a", "a"));
    server.SetReply(Reply("/b", "b"));
    server.SetReply(Reply("/never", "n", 5000));
    // Declared outside the callback, because an operation held in a local there would be dropped
    // on return and its request cancelled with it.
    std::shared_ptr<HttpOperation> follow;
    auto never = client.Send(Get(server.HttpUrl("/never")));
    std::string got;
    auto first = client.Send(Get(server.HttpUrl("/a")), [&](const HttpResponse& r) {
        got += r.body;
        never.reset();
        follow = client.Send(Get(server.HttpUrl("/b")), [&](const HttpResponse& r2) { got += r2.body; });
    });
    ASSERT_TRUE(PumpUntil([&] { return got == "ab"; }));
    // Zero also shows that the request cancelled from the callback no longer counts, although its
    // reply is held back for five seconds.
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(CurlHttpClientTest, AThrowingCallbackIsReportedAndTheOtherRepliesStillComplete) {
    // Polling from the loop is switched off, so the test calls Poll itself and can check that a
    // callback's exception does not come out of it.
    CurlHttpClient manual(CurlHttpClient::Options{.caFile = {}, .pollFromLoop = false});
    server.SetReply(Reply("/a", "a"));
    server.SetReply(Reply("/b", "b"));
    // Collects what goes to the unhandled-error handler, which is where the exceptions should end
    // up.
    VoranthTest::RecordedErrors reported(&UnhandledError::SetHandler);
    auto a = manual.Send(Get(server.HttpUrl("/a")), [](const HttpResponse&) { throw std::runtime_error("caller failed"); });
    auto b = manual.Send(Get(server.HttpUrl("/b")), [](const HttpResponse&) { throw std::runtime_error("caller failed"); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(a->isDone() && b->isDone()) && std::chrono::steady_clock::now() < deadline) {
        EXPECT_NO_THROW(manual.Poll());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(a->isDone());
    EXPECT_TRUE(b->isDone());
    EXPECT_EQ(b->response().body, "b");
    // Both messages are expected, so the first exception neither stops delivery of the second
    // reply nor hides its error.
    EXPECT_EQ(reported.messages, (std::vector<std::string>{"caller failed", "caller failed"}));
    EXPECT_EQ(manual.inFlight(), 0u);
}

TEST_F(CurlHttpClientTest, KeepsPollingAfterTheLoopIsReplaced) {
    server.SetReply(Reply("/x", "again"));
    EXPECT_EQ(Fetch(Get(server.HttpUrl("/x"))).body, "again");
    // Discards the loop that drove the first request. The client has to attach itself to the new
    // one, or the second fetch would never finish.
    Loop::Reset();
    EXPECT_EQ(Fetch(Get(server.HttpUrl("/x"))).body, "again");
}

TEST_F(CurlHttpClientTest, DownloadsBinaryBytesWhole) {
    std::string image;
    // As 7 is odd, i * 7 taken modulo 256 passes through all 256 byte values before repeating,
    // zero included. A lost, repeated or misplaced block would show up in the comparison, unless
    // its length happened to be a multiple of 256.
    for (int i = 0; i < 300000; ++i) image.push_back(static_cast<char>((i * 7) & 0xFF));
    auto reply = Reply("/banner.png", image);
    reply.headers = {{"Content-Type", "image/png"}};
    server.SetReply(reply);
    auto r = Fetch(Get(server.HttpUrl("/banner.png")));
    EXPECT_EQ(r.result, HttpResult::Success);
    EXPECT_EQ(r.Header("content-type"), "image/png");
    EXPECT_EQ(r.body, image);
}

TEST_F(CurlHttpClientTest, AChangingRequestReachesTheServerOnceWhenAReusedConnectionDies) {
    // The server closes, unanswered, any such request that arrives on a connection that
    // already carried one; libcurl must not quietly send it again on a new connection.
    for (const std::string method : {"POST", "PUT", "PATCH", "DELETE"}) {
        SCOPED_TRACE(method);
        server.Reset();
        server.SetReply(Reply("/warm", "warm"));
        auto buy = Reply("/api/buy", "bought");
        buy.method = method;
        // The server drops the request if it comes over a connection that has already served
        // another one. That imitates a kept-alive connection dying at the moment it is used again.
        buy.dropReused = true;
        server.SetReply(buy);

        ASSERT_EQ(Fetch(Get(server.HttpUrl("/warm"))).body, "warm");  // leaves a kept-alive connection
        HttpRequest request;
        request.method = method;
        // Sending this over the warm connection would fail both ways: either it is repeated and
        // the server counts two, or it ends in an error. One arrival together with a success means
        // that it went out on a connection of its own.
        request.url = server.HttpUrl("/api/buy");
        request.body = R"({"item":1})";
        auto r = Fetch(request);

        int received = 0;
        for (const auto& q : server.Requests())
            if (q.path == "/api/buy") ++received;
        EXPECT_EQ(received, 1);
        EXPECT_EQ(r.result, HttpResult::Success);
        EXPECT_EQ(r.body, "bought");
    }
}

// The cap is inclusive: with pieces of 1000 bytes and a limit of 10000, ten pieces pass and eleven
// do not. A declared length can be judged from the headers, while a chunked reply reveals its size
// only as it comes in.
TEST_F(CurlHttpClientTest, ABodyBeyondTheCapStopsTheTransfer) {
    struct Case {
        const char* name;
        int repeat;
        bool chunked;
        HttpResult result;
    } cases[] = {
        {"declared length at the cap", 10, false, HttpResult::Success},
        {"chunked at the cap", 10, true, HttpResult::Success},
        {"declared length one piece over", 11, false, HttpResult::TooLarge},
        {"chunked one piece over", 11, true, HttpResult::TooLarge},
        {"chunked far over", 5000, true, HttpResult::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = Reply("/big", std::string(1000, 'x'));
        reply.repeat = c.repeat;
        reply.chunked = c.chunked;
        server.SetReply(reply);
        auto request = Get(server.HttpUrl("/big"));
        request.maxBodyBytes = 10000;
        auto r = Fetch(request);
        EXPECT_EQ(r.result, c.result) << r.error;
        // A reply that is too large leaves no partial body, so a caller cannot take a cut-off text
        // for the whole one.
        EXPECT_EQ(r.body.size(), c.result == HttpResult::Success ? 10000u : 0u);
        EXPECT_EQ(r.ok(), c.result == HttpResult::Success);
        EXPECT_EQ(r.error.empty(), c.result == HttpResult::Success);
    }
}

class DefaultHttpClientTest : public VoranthTest::LoopTest {
protected:
    void TearDown() override {
        // Puts the real client back even when a test ends early on a failed assertion, and does so
        // before the loop it may be polled from is torn down.
        IHttpClient::ResetDefault();
        LoopTest::TearDown();
    }
};

// Keeps the addresses and returns operations that nobody completes, so a callback given to it does
// not run unless the test completes the operation itself. The ids count from 1.
class FakeHttpClient : public IHttpClient {
public:
    std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpOperation::Callback onDone) override {
        sent.push_back(request.url);
        return std::make_shared<HttpOperation>(sent.size(), std::move(onDone));
    }
    std::size_t inFlight() const override { return 0; }
    std::vector<std::string> sent;
};

TEST_F(DefaultHttpClientTest, TestsCanPutTheirOwnClientInPlace) {
    IHttpClient& real = IHttpClient::Default();
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&real), nullptr);
    // Repeated calls must return the same client, or requests would be spread over several
    // instances.
    EXPECT_EQ(&IHttpClient::Default(), &real);

    auto fake = std::make_shared<FakeHttpClient>();
    IHttpClient::SetDefault(fake);
    IHttpClient::Default().Send(Get("http://example.invalid/"));
    EXPECT_EQ(fake->sent, std::vector<std::string>{"http://example.invalid/"});

    IHttpClient::ResetDefault();
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&IHttpClient::Default()), nullptr);
}

// The first ending counts. The second Complete, with its default response, and the Abort after it
// neither replace the stored response nor run the callback again.
TEST(HttpOperationTest, CompletesOnceAndAbortAfterwardsChangesNothing) {
    int calls = 0;
    HttpOperation op(1, [&](const HttpResponse&) { ++calls; });
    HttpResponse r;
    r.result = HttpResult::Success;
    r.body = "x";
    op.Complete(r);
    op.Complete(HttpResponse{});
    op.Abort();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(op.response().body, "x");
    EXPECT_EQ(op.response().result, HttpResult::Success);
}

}  // namespace
