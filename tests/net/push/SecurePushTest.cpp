#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "net/push/Client.h"
#include "platform/log/Log.h"
#include "platform/net/BeastWebSocketFactory.h"
#include "platform/net/IWebSocketFactory.h"
#include "platform/scene/SceneManager.h"
#include "support/PumpUntil.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"

namespace VoranthTest {
namespace {

// An https push endpoint is used as wss, and the connection checks the server's chain and
// host name: only our CA and the certificate's own name let the handshake through.
class SecurePushTest : public LoopTest {
protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        certificates = std::make_unique<TestCertificates>(dir->path(), "localhost");
        server = std::make_unique<TestServer>(TestServer::Options{certificates->certFile, certificates->keyFile});
    }
    static void TearDownTestSuite() {
        server.reset();
        certificates.reset();
        dir.reset();
    }
    void SetUp() override {
        LoopTest::SetUp();
        Platform::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Platform::Log::Reset();
        if (client) client->Dispose();
        client.reset();
        // The socket holder sits on a persistent object: ending the scene here joins its
        // sockets' threads now, not at exit after the TLS library has cleaned itself up.
        Platform::SceneManager::Reset();
        Platform::IWebSocketFactory::ResetDefault();
        LoopTest::TearDown();
    }
    void TrustOnly(const std::string& caFile) {
        Platform::BeastWebSocketFactory::Options options;
        options.caFile = caFile;
        Platform::IWebSocketFactory::SetDefault(std::make_shared<Platform::BeastWebSocketFactory>(options));
    }
    bool Subscribes(const std::string& host) {
        client = std::make_shared<Faye::Client>(server->HttpsUrl(host, "/faye"));
        bool confirmed = false;
        client->Subscribe("/chat/secure", nullptr, [&] { confirmed = true; });
        auto pump = Platform::Loop::Instance().AddHook(Platform::Phase::Update, [this] { client->HandleMessage(); });
        PumpUntil([&] { return confirmed; }, std::chrono::seconds(3));
        return confirmed;
    }

    static std::unique_ptr<TempDir> dir;
    static std::unique_ptr<TestCertificates> certificates;
    static std::unique_ptr<TestServer> server;
    std::shared_ptr<Faye::Client> client;
};

std::unique_ptr<TempDir> SecurePushTest::dir;
std::unique_ptr<TestCertificates> SecurePushTest::certificates;
std::unique_ptr<TestServer> SecurePushTest::server;

TEST_F(SecurePushTest, TrustedChainAndNameConnect) {
    TrustOnly(certificates->caFile.string());
    EXPECT_TRUE(Subscribes("localhost"));
}

TEST_F(SecurePushTest, ANameTheCertificateDoesNotCarryIsRefused) {
    TrustOnly(certificates->caFile.string());
    EXPECT_FALSE(Subscribes("127.0.0.1"));
}

TEST_F(SecurePushTest, AnUntrustedChainIsRefused) {
    TrustOnly("");
    EXPECT_FALSE(Subscribes("localhost"));
}

}  // namespace
}  // namespace VoranthTest
