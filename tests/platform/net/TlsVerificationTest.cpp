/*
 * Runs one TLS server for the whole suite and connects to it over HTTPS and WSS with differing
 * trusted CAs and host names. Both clients go through the same table of cases, so they have to
 * agree on which peer is acceptable. Certificates and server are static and shared, which means
 * that scripted replies and log entries carry over from one test to the next unless a test resets
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WebSocketRecorder.h"
#include "platform/net/BeastWebSocketFactory.h"
#include "platform/net/CurlHttpClient.h"
#include "support/PumpUntil.h"
#include "support/TestEnvironment.h"
#include "support/TestCertificates.h"
#include "support/TestServer.h"

namespace {

using namespace Platform;
using VoranthTest::TestCertificates;
using VoranthTest::TestServer;

// Certificates are made once per test process: a CA with a server certificate for
// "localhost", and an unrelated CA that signed nothing the server shows.
class TlsVerificationTest : public VoranthTest::LoopTest {
protected:
    // The order matters: the directories must exist before certificates are written into them, and
    // the server is started with the paths of the finished certificate and key files.
    static void SetUpTestSuite() {
        dir = new VoranthTest::TempDir();
        std::filesystem::create_directories(dir->path() / "good");
        std::filesystem::create_directories(dir->path() / "other");
        good = new TestCertificates(dir->path() / "good", "localhost");
        other = new TestCertificates(dir->path() / "other", "localhost");
        server = new TestServer({good->certFile, good->keyFile});
    }
    // Deletes in the reverse order of creation, so the server is gone before the files it was
    // started with and their directory.
    static void TearDownTestSuite() {
        delete server;
        delete other;
        delete good;
        delete dir;
    }

    struct Case {
        std::string name;
        std::string caFile;  // empty: the system's trusted CAs
        std::string host;
        // Whether the connection must succeed; the HTTP and the WebSocket test both read it.
        bool trusted;
    };
    static std::vector<Case> Cases() {
        return {
            {"our CA and the certificate's name", good->caFile.string(), "localhost", true},
            {"the system's CAs only", "", "localhost", false},
            {"another CA", other->caFile.string(), "localhost", false},
            {"a name the certificate does not carry", good->caFile.string(), "127.0.0.1", false},
        };
    }

    static VoranthTest::TempDir* dir;
    static TestCertificates* good;
    static TestCertificates* other;
    static TestServer* server;
};

VoranthTest::TempDir* TlsVerificationTest::dir = nullptr;
TestCertificates* TlsVerificationTest::good = nullptr;
TestCertificates* TlsVerificationTest::other = nullptr;
TestServer* TlsVerificationTest::server = nullptr;

TEST_F(TlsVerificationTest, HttpsTrustsOnlyAVerifiedPeerUnderItsName) {
    VoranthTest::CannedReply reply;
    reply.path = "/secure";
    reply.body = "secret";
    // Set once for all cases. A refused client must therefore fail on its own, with the body ready
    // to be served.
    server->SetReply(reply);
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        CurlHttpClient::Options options;
        options.caFile = c.caFile;
        CurlHttpClient client(options);
        HttpRequest request;
        request.url = server->HttpsUrl(c.host, "/secure");
        auto op = client.Send(request);
        // The loop has to be pumped for the operation to finish; waiting without it would make no
        // progress.
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return op->isDone(); }));
        if (c.trusted) {
            EXPECT_EQ(op->response().result, HttpResult::Success) << op->response().error;
            EXPECT_EQ(op->response().body, "secret");
        } else {
            // A refused peer counts as a failed connection, not as an HTTP answer. The body must
            // stay empty, so nothing the unverified server might send reaches the caller.
            EXPECT_EQ(op->response().result, HttpResult::ConnectionError);
            EXPECT_EQ(op->response().body, "");
            EXPECT_FALSE(op->response().error.empty());
        }
    }
}

TEST_F(TlsVerificationTest, WssTrustsOnlyAVerifiedPeerUnderItsName) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        BeastWebSocketFactory::Options options;
        options.caFile = c.caFile;
        BeastWebSocketFactory factory(options);
        VoranthTest::WebSocketRecorder events;
        auto socket = factory.Create(server->WssUrl(c.host, "/echo"));
        // Attached before Connect, since the events of a failed connection are raised while
        // connecting and would otherwise be missed.
        events.Attach(*socket);
        const bool opened = socket->Connect();
        EXPECT_EQ(opened, c.trusted);
        if (c.trusted) {
            EXPECT_TRUE(socket->Send("over tls"));
            ASSERT_TRUE(events.WaitFor("message"));
            EXPECT_EQ(events.Messages(), std::vector<std::string>{"over tls"});
            EXPECT_TRUE(socket->Close());
        } else {
            // "close" is the last of the two events, so waiting for it makes the list complete
            // before it is compared.
            ASSERT_TRUE(events.WaitFor("close"));
            EXPECT_EQ(events.Kinds(), (std::vector<std::string>{"error", "close"}));
        }
    }
}

TEST_F(TlsVerificationTest, SendsTheHostNameForSniButNoAddress) {
    BeastWebSocketFactory::Options options;
    options.caFile = good->caFile.string();
    BeastWebSocketFactory factory(options);
    // The server is shared by the suite; without this the entries of earlier tests would spoil the
    // exact count below.
    server->Reset();
    auto named = factory.Create(server->WssUrl("localhost", "/echo"));
    ASSERT_TRUE(named->Connect());
    auto byAddress = factory.Create(server->WssUrl("127.0.0.1", "/echo"));
    EXPECT_FALSE(byAddress->Connect());  // refused by us: the name does not match

    CurlHttpClient::Options httpOptions;
    httpOptions.caFile = good->caFile.string();
    CurlHttpClient client(httpOptions);
    HttpRequest request;
    // No reply is scripted for this path. Only the log entry matters here, so the response is not
    // looked at.
    request.url = server->HttpsUrl("localhost", "/sni");
    auto op = client.Send(request);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return op->isDone(); }));

    auto log = server->Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "upgrade");
    EXPECT_EQ(log[0].tlsServerName, "localhost");
    // The Host header carries the port because it is not the scheme's default, while the TLS
    // server name is the bare host.
    EXPECT_EQ(log[0].Header("Host"), "localhost:" + std::to_string(server->tlsPort()));
    EXPECT_EQ(log[1].path, "/sni");
    EXPECT_EQ(log[1].tlsServerName, "localhost");
}

}  // namespace
