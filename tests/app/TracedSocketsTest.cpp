// The trace's view of the sockets, against the stand-in's echo socket: a real connection
// whose lines show its address, the type of each message both ways, and its close.
#include <gtest/gtest.h>

#include <sstream>

#include "Trace.h"
#include "TracedSockets.h"
#include "net/sockets/SocketFixture.h"
#include "platform/net/IWebSocketFactory.h"

namespace {

class TracedSocketsTest : public VoranthTest::SocketTest {
protected:
    void TearDown() override {
        // The default factory is shared by the whole process, while the trace and its stream are
        // locals of the test and already gone here, so the next test must not be handed a factory
        // that still writes to them.
        Platform::IWebSocketFactory::ResetDefault();
        SocketTest::TearDown();
    }
};

TEST_F(TracedSocketsTest, ASocketShowsItsAddressItsMessageTypesAndItsClose) {
    std::ostringstream out;
    Voranth2App::Trace trace(out);
    trace.Attach();
    // Must run before Create, since the socket below comes from the default factory and is traced
    // only through it.
    Voranth2App::TraceSockets(trace);

    auto socket = Platform::IWebSocketFactory::Default().Create(server->WsUrl("/echo?player_id=7&client_id=c9"));
    std::atomic<int> messages{0};
    Platform::IWebSocket* heardFrom = nullptr;
    socket->SetOnMessage([&](Platform::IWebSocket& sender, const std::string&) {
        heardFrom = &sender;
        ++messages;
    });
    socket->SetOnClose([](Platform::IWebSocket&, const Platform::WebSocketCloseInfo&) {});
    ASSERT_TRUE(socket->Connect());
    // One frame for each way a type is found: command_type at the top, info_type inside data, a
    // channel list, cdata, an empty list and text that does not parse.
    const char* frames[] = {
        R"({"command_type":"sync_all","player_id":7})",
        R"({"data":{"info_type":"battle_result","info":{}},"time":5})",
        R"([{"channel":"/meta/connect"},{"channel":"/system","data":{"command_type":"update_home_banner"}}])",
        R"({"cdata":"AAAA","length":4})",
        "[]",
        "not json",
    };
    for (const char* frame : frames) ASSERT_TRUE(socket->Send(frame));
    // Six frames come back as six echoes; waiting for them all before Close lets the received
    // lines be written.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return messages == 6; }));
    EXPECT_EQ(heardFrom, socket.get()) << "listeners hear the socket they were given";
    ASSERT_TRUE(socket->Close());
    // A timeout is not asserted here: the missing closed line then fails below, with the whole
    // trace printed.
    VoranthTest::PumpUntil([&] { return out.str().find("closed 1000") != std::string::npos; });

    const std::string text = out.str();
    for (const char* line : {
             "socket   connect /echo?player_id=7&client_id=***",
             "socket   sent sync_all (/echo?",
             "socket   received sync_all (/echo?",
             "socket   sent battle_result (",
             "socket   sent /meta/connect, /system update_home_banner (",
             "socket   sent (enciphered) (",
             "socket   sent (keep-alive) (",
             "socket   received (not JSON) (",
             "socket   close 1000 /echo?",
             "socket   closed 1000 /echo?",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("c9"), std::string::npos) << "the client id stays masked";
}

}  // namespace
