#include "net/sockets/FieldWSProxy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "model/field/FieldPlayerVO.h"
#include "model/master/MasterTestData.h"
#include "net/sockets/HomeWSProxy.h"
#include "net/sockets/SocketFixture.h"

namespace VoranthTest {
namespace {

using Quillmere::Voranth2::Proxy::WebSocket::FieldWSProxy;
using Quillmere::Voranth2::Proxy::WebSocket::HomeWSProxy;
using Quillmere::Voranth2::Proxy::WebSocket::WebSocketProxy;

class FieldWSProxyTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        // Every frame pumps the socket the way the application root does; a test that
        // pumps by hand resets this.
        pumpHook = Platform::Loop::Instance().AddHook(Platform::Phase::Update, [this] { socket->HandleMessage(); });
    }
    void TearDown() override {
        pumpHook.Reset();
        socket.reset();
        SocketTest::TearDown();
    }
    std::string FieldUrl() { return server->WsUrl("/field") + "?player_id=7&field_id=3"; }

    // Opens the socket and sends "join" from the open callback, as the field proxies do.
    void OpenAndJoin() {
        socket->Initialize(FieldUrl(), [](WebSocketProxy& s) { static_cast<FieldWSProxy&>(s).SendJoinCommand(); });
        ASSERT_TRUE(socket->IsOpen()) << "open from Initialize on, while still connecting";
        ASSERT_TRUE(PumpUntil([&] { return sink->Any("Send:{\"command_type\":\"join\""); }));
    }
    void Pump() { Platform::Loop::Instance().Step(1); }

    std::unique_ptr<FieldWSProxy> socket = std::make_unique<FieldWSProxy>();
    Platform::HookHandle pumpHook;
};

TEST_F(FieldWSProxyTest, JoinGoesOutOnOpenWithTheIdsInOrderAndJoinedEndsTheWait) {
    EXPECT_FALSE(socket->IsOpen());
    OpenAndJoin();
    ASSERT_TRUE(PumpUntilReceived("/field", 1));
    EXPECT_EQ(Received("/field")[0], R"({"command_type":"join","player_id":7,"client_id":"c1","field_id":3})");
    bool upgraded = false;
    for (auto& r : server->Requests())
        if (r.kind == "upgrade" && r.path == "/field") upgraded = r.query == "player_id=7&field_id=3";
    EXPECT_TRUE(upgraded);
    ASSERT_TRUE(PumpUntil([&] { return socket->resendCommands().empty(); })) << "the server's joined ends the wait";
    Platform::Loop::Instance().Advance(10.0);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Received("/field").size(), 1u);
}

TEST_F(FieldWSProxyTest, UnansweredJoinIsResentAtFourEightSixteenAndThirtyTwoSeconds) {
    Sockets({{"path", "/field"}, {"answer", false}});
    OpenAndJoin();
    const double first = sink->TimesOf("Send:{\"command_type\":\"join\"").front();
    Platform::Loop::Instance().Advance(33.0);
    auto resends = sink->TimesOf("ResendCommand:join");
    ASSERT_EQ(resends.size(), 4u);
    const double expected[] = {4.0, 8.0, 16.0, 32.0};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(resends[i] - first, expected[i], 0.02) << i;
    ASSERT_TRUE(PumpUntilReceived("/field", 5));
    for (auto& text : Received("/field")) EXPECT_EQ(text, Received("/field")[0]) << "resent unchanged";
}

TEST_F(FieldWSProxyTest, OverdueResendsGoOutOnePerFrameAfterAStall) {
    Sockets({{"path", "/field"}, {"answer", false}});
    OpenAndJoin();
    auto& loop = Platform::Loop::Instance();
    const double first = sink->TimesOf("Send:{\"command_type\":\"join\"").front();
    loop.RunFrame(20.0 - (loop.unscaledTime() - first));  // one long frame passes the 4, 8 and 16 s moments
    EXPECT_EQ(sink->TimesOf("ResendCommand:join").size(), 1u);
    loop.Step(1);
    EXPECT_EQ(sink->TimesOf("ResendCommand:join").size(), 2u);
    loop.Step(1);
    EXPECT_EQ(sink->TimesOf("ResendCommand:join").size(), 3u);
    loop.Step(3);
    EXPECT_EQ(sink->TimesOf("ResendCommand:join").size(), 3u) << "the next moment is 32 s";
}

TEST_F(FieldWSProxyTest, SyncStopReplacesAWaitingSyncStart) {
    Sockets({{"path", "/field"}, {"answer", false}});
    OpenAndJoin();
    socket->SendSyncStartCommand();
    socket->SendSyncStopCommand();
    ASSERT_EQ(socket->resendCommands().size(), 2u);
    EXPECT_EQ(socket->resendCommands()[1].infoType, "sync_info");
    Platform::Loop::Instance().Advance(5.0);
    EXPECT_FALSE(sink->Any("ResendCommand:sync_start"));
    EXPECT_TRUE(sink->Any("ResendCommand:sync_stop"));
    // A sync_info from the server ends it.
    SendFromServer({{"path", "/field"}, {"messages", boost::json::array{{{"data", {{"info_type", "sync_info"}}}}}}});
    ASSERT_TRUE(PumpUntil([&] { return socket->resendCommands().size() == 1; }));
    EXPECT_EQ(socket->resendCommands()[0].infoType, "joined");
}

TEST_F(FieldWSProxyTest, MoveAndMotionFrames) {
    OpenAndJoin();
    socket->SendMoveCommand(90.5f, 1.25f, 0.0f, -3.5f);
    socket->SendMotionCommand(4, 0);
    socket->SendMotionCommand(4, -2);
    socket->SendMotionCommand(5, 12);
    ASSERT_TRUE(PumpUntilReceived("/field", 5));
    auto texts = Received("/field");
    EXPECT_EQ(texts[1],
              R"({"command_type":"move","direction":9.05E1,"pos_x":1.25E0,"pos_y":0E0,"pos_z":-3.5E0,"player_id":7,"client_id":"c1","field_id":3})");
    EXPECT_EQ(texts[2], R"({"command_type":"motion","motion":4,"player_id":7,"client_id":"c1","field_id":3})");
    EXPECT_EQ(texts[3], R"({"command_type":"motion","motion":4,"player_id":7,"client_id":"c1","field_id":3})");
    EXPECT_EQ(texts[4],
              R"({"command_type":"motion","motion":5,"target_player_id":12,"player_id":7,"client_id":"c1","field_id":3})");
}

TEST_F(FieldWSProxyTest, InfoTypesReachTheFieldAndClearTheirWait) {
    Sockets({{"path", "/field"}, {"answer", false}});
    OpenAndJoin();
    struct Case {
        const char* info_type;
        boost::json::value info;
        bool hasField;
        int leaved, cheers, updates;
    };
    const Case cases[] = {
        {"leaved", {}, false, 0, 0, 0},
        {"leaved", {}, true, 1, 0, 0},
        {"cheered", {{"player_id", 12}}, false, 0, 0, 0},
        {"cheered", {{"player_id", 12}}, true, 0, 1, 0},
        {"sync", {{"players", boost::json::array{}}}, false, 0, 0, 1},
        {"sync", {{"nobody", 1}}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        *field = RecordingField{};
        field->hasField = c.hasField;
        socket->AddResendCommand(Faye::Message(), c.info_type);
        socket->EnqueueMessage(boost::json::serialize(
            boost::json::object{{"data", {{"info_type", c.info_type}, {"info", c.info}}}, {"time", 1}}));
        Pump();
        EXPECT_EQ(field->leaved, c.leaved) << c.info_type;
        EXPECT_EQ(field->cheered.size(), static_cast<size_t>(c.cheers)) << c.info_type;
        EXPECT_EQ(field->playerUpdates, c.updates) << c.info_type;
        for (auto& r : socket->resendCommands()) EXPECT_NE(r.infoType, c.info_type) << "the wait is cleared";
    }
    EXPECT_EQ(field->cheered, std::vector<int>{});
}

TEST_F(FieldWSProxyTest, SyncKeepsThePlayerRegistryToTheListedPlayers) {
    namespace VO = Quillmere::Voranth2::VO;
    pumpHook.Reset();
    VO::MasterVO::Instance()->BuildMasters(SampleMasters());
    auto player = [](int id) { return boost::json::object{{"id", id}, {"name", "p"}, {"asset_name", "pc_1"}}; };
    auto sync = [](boost::json::value players) {
        return boost::json::serialize(
            boost::json::object{{"data", {{"info_type", "sync"}, {"info", {{"players", std::move(players)}}}}}});
    };
    auto ids = [] {
        std::vector<int> found;
        for (auto& p : VO::FieldPlayerVOs::List()) found.push_back(p->id);
        return found;
    };
    socket->EnqueueMessage(sync(boost::json::array{player(1), player(2)}));
    socket->HandleMessage();
    auto first = VO::FieldPlayerVOs::FindByID(1);
    socket->EnqueueMessage(sync(boost::json::array{player(1), player(3)}));
    socket->HandleMessage();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3}));
    EXPECT_EQ(VO::FieldPlayerVOs::FindByID(1), first) << "a listed player keeps its object";
    EXPECT_EQ(field->playerUpdates, 2) << "the avatars follow";

    socket->EnqueueMessage(sync(boost::json::array{player(4), nullptr}));
    socket->HandleMessage();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3})) << "a null row fails the message and changes nothing";
    EXPECT_EQ(field->playerUpdates, 2);
    VO::FieldPlayerVOs::Destroy();
    VO::MasterVO::ResetInstance();
}

TEST_F(FieldWSProxyTest, UnreadableMessagesAreDroppedAndTheNextIsHandled) {
    OpenAndJoin();
    field->hasField = true;
    for (const char* text : {"not json", "[1,2]", R"({"time":1})", R"({"data":{"info":{}}})",
                             R"({"data":{"info_type":"unknown"}})", R"({"cdata":"@@@","length":4})",
                             R"({"data":{"info_type":"leaved"}})"})
        socket->EnqueueMessage(text);
    ASSERT_TRUE(PumpUntil([&] { return field->leaved == 1; }));
    EXPECT_TRUE(sink->Any("not contain data."));
    EXPECT_TRUE(sink->Any("not contain info_type."));
    EXPECT_TRUE(sink->Any("handlerDictionary, not contain: unknown"));
    EXPECT_TRUE(windows->windows.empty()) << "a bad cipher opens no window";
}

TEST_F(FieldWSProxyTest, EncipheredMessagesAreHandledLikePlainOnes) {
    Sockets({{"path", "/field"}, {"answer", true}, {"encipher", true}});
    OpenAndJoin();
    ASSERT_TRUE(PumpUntil([&] { return socket->resendCommands().empty(); }));
    EXPECT_TRUE(sink->Any("decryptCdata:{\"data\":{\"info_type\":\"joined\""));
}

TEST_F(FieldWSProxyTest, WaitsOfAnEarlierConnectionClientOrFieldAreDropped) {
    Sockets({{"path", "/field"}, {"answer", false}});
    OpenAndJoin();
    socket->SendSyncStopCommand();
    socket->Finish();
    EXPECT_EQ(socket->resendCommands().size(), 2u) << "finishing keeps the waits";
    // Another field: the old waits are not resent into it.
    field->fieldId = 4;
    Platform::Loop::Instance().Advance(5.0);
    Pump();
    EXPECT_TRUE(socket->resendCommands().empty());
    EXPECT_FALSE(sink->Any("ResendCommand:"));

    field->fieldId = 3;
    socket->SendSyncStopCommand();
    loader().client_id = "c2";
    Pump();
    EXPECT_TRUE(socket->resendCommands().empty()) << "another login";

    loader().client_id = "c1";
    socket->SendSyncStopCommand();
    socket->Initialize(FieldUrl(), nullptr);
    EXPECT_TRUE(socket->resendCommands().empty()) << "a new connection";
}

TEST_F(FieldWSProxyTest, MessagesQueuedBeforeACloseAreStillHandled) {
    field->hasField = true;
    Sockets({{"path", "/field"},
             {"answer", false},
             {"onOpen", boost::json::array{{{"data", {{"info_type", "leaved"}}}}, {{"data", {{"info_type", "leaved"}}}}}},
             {"closeAfterOpenMs", 0}});
    pumpHook.Reset();
    socket->Initialize(FieldUrl(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return socket->messageCount() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the close follows the two texts
    socket->HandleMessage();
    EXPECT_FALSE(socket->IsOpen()) << "the close finished the socket";
    EXPECT_EQ(field->leaved, 1);
    socket->HandleMessage();
    EXPECT_EQ(field->leaved, 2) << "the second text came before the close and is still handled";
    EXPECT_FALSE(socket->Send("x")) << "a finished socket sends nothing";
}

TEST_F(FieldWSProxyTest, HomeSocketSendsNothingAndWaitsForNothing) {
    auto home = std::make_unique<HomeWSProxy>();
    home->SendJoinCommand();
    home->SendSyncStartCommand();
    home->SendSyncStopCommand();
    home->SendMoveCommand(1, 2, 3, 4);
    home->SendMotionCommand(1, 2);
    EXPECT_TRUE(home->resendCommands().empty());
    EXPECT_FALSE(sink->Any("Send:"));
}

TEST_F(FieldWSProxyTest, FieldAndHomeSocketsShareTheHolderNameButNotTheConnection) {
    OpenAndJoin();
    ASSERT_TRUE(PumpUntil([&] { return socket->resendCommands().empty(); }));
    auto home = std::make_unique<HomeWSProxy>();
    home->Initialize(server->WsUrl("/echo"), nullptr);
    auto homePump = Platform::Loop::Instance().AddHook(Platform::Phase::Update, [&] { home->HandleMessage(); });
    ASSERT_TRUE(PumpUntil([&] { return sink->TimesOf("OnOpen").size() == 2; }));
    socket->SendSyncStartCommand();
    ASSERT_TRUE(PumpUntilReceived("/field", 2));
    EXPECT_TRUE(Received("/echo").empty()) << "the field's command stays on the field's connection";

    // Finishing the home socket leaves the field socket connected and hearing.
    home->Finish();
    socket->SendJoinCommand();
    ASSERT_TRUE(PumpUntilReceived("/field", 3));
    ASSERT_TRUE(PumpUntil([&] { return socket->resendCommands().empty(); })) << "the field still hears its answer";
    EXPECT_TRUE(socket->IsOpen());
    homePump.Reset();
}

TEST_F(FieldWSProxyTest, LoggerSwitchesTheLinesAndClientIdsAreMasked) {
    socket->Logger(false);
    socket->Initialize(FieldUrl(), nullptr);
    socket->SendSyncStartCommand();
    EXPECT_FALSE(sink->Any("Send:"));
    socket->Logger(true);
    socket->SendSyncStartCommand();
    ASSERT_TRUE(sink->Any("Send:"));
    for (auto& line : sink->Lines()) EXPECT_EQ(line.text.find("c1"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace VoranthTest
