/*
 * Drives a FayeProxy through sign-in, pushed events, room streams, unsubscription and failed
 * connections, and checks the requests, subscriptions, log lines and screen calls that follow. A
 * hook pumps the proxy on each Update frame, so a test starts a task and then pumps the loop until
 * it completes. The first fixture talks to the real Bayeux server; the second, built on it,
 * answers the endpoint request with the scripted peer's address, so that single replies can be
 * refused or withheld. Player state, notice flags and the reply wait are global, which is why the
 * fixtures set or reset them.
 */
#include "net/push/FayeProxy.h"

#include <gtest/gtest.h>

#include "model/player/NoticeIconVO.h"
#include "net/push/PushFixture.h"

namespace VoranthTest {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using Quillmere::Voranth2::Proxy::FayeEndpointProxy;
using Quillmere::Voranth2::Proxy::FayeProxy;

// Turns each screen call into one line of text in call order, so a single vector comparison checks
// which calls came, their payload and their sequence.
class RecordingScreens : public Quillmere::Voranth2::NetPushScreens {
public:
    std::vector<std::string> calls;
    void UpdateHomeBanner(const value& info) override { calls.push_back("banner " + boost::json::serialize(info)); }
    void UpdateFieldNotifications(const value& info) override {
        calls.push_back("notifications " + boost::json::serialize(info));
    }
    void UpdateDailyMissionList() override { calls.push_back("daily"); }
};

class FayeProxyTest : public PushTest {
protected:
    void SetUp() override {
        PushTest::SetUp();
        // Initialize takes the player channel from this global state, so it has to be set before a
        // test signs in.
        Quillmere::Voranth2::VO::PlayerState::MyPlayer()->player_ch = "/player/7";
        screens = std::make_shared<RecordingScreens>();
        Quillmere::Voranth2::NetEnvironment::Instance().pushScreens = screens;
        proxy = std::make_unique<FayeProxy>(endpoints);
        // The lambda reads the proxy member on each frame, so a test that puts another FayeProxy
        // there has the new one pumped without a new hook.
        fayePump = Platform::Loop::Instance().AddHook(Platform::Phase::Update, [this] { proxy->HandleMessage(); });
    }
    void TearDown() override {
        // The hook goes before the proxy: a frame run in between would otherwise call
        // HandleMessage through an empty pointer.
        fayePump.Reset();
        proxy.reset();
        // The notice flags are static, so a flag set by one test would still be true at the start
        // of the next.
        Quillmere::Voranth2::VO::NoticeIconVO::Reset();
        PushTest::TearDown();
    }
    template <class T>
    bool Await(const Platform::Task<T>& task) {
        // A faulted task counts as completed too, so true says only that the task has ended;
        // callers check success or fault separately.
        return PumpUntil([&] { return task.IsCompleted(); });
    }
    size_t EndpointRequests() { return RequestsTo("/api/faye_endpoint.json").size(); }
    std::vector<std::string> Subscribed() {
        std::vector<std::string> names;
        for (auto& m : BayeuxLog())
            if (m.at("channel") == "/meta/subscribe") names.push_back(std::string(m.at("subscription").as_string()));
        return names;
    }

    FayeEndpointProxy endpoints;
    std::unique_ptr<FayeProxy> proxy;
    std::shared_ptr<RecordingScreens> screens;
    Platform::HookHandle fayePump;
};

TEST_F(FayeProxyTest, InitializeSubscribesThePlayerChannelSystemAndMatchingInOrder) {
    auto task = proxy->Initialize();
    ASSERT_TRUE(Await(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // One endpoint request serves all three channels, because they share a single client.
    ASSERT_EQ(EndpointRequests(), 1u);
    EXPECT_NE(RequestsTo("/api/faye_endpoint.json")[0].query.find("channel="), std::string::npos);
    EXPECT_EQ(Subscribed(), (std::vector<std::string>{"/player/7", "/system", "/matching/list"}));
    // Clients are registered under the channel they were made for. "/system" and "/matching/list"
    // ride on the player's client and so do not appear here.
    EXPECT_EQ(proxy->registeredChannels(), std::vector<std::string>{"/player/7"});
    bool upgraded = false;
    for (auto& r : server->Requests()) upgraded |= r.kind == "upgrade" && r.path == "/faye";
    EXPECT_TRUE(upgraded);
}

TEST_F(FayeProxyTest, PushedEventsReachTheirHandlers) {
    ASSERT_TRUE(Await(proxy->Initialize()));
    // One flag is sent as the text "true" instead of a boolean; the handler has to accept both
    // forms.
    ServerPublish("/player/7", object{{"command_type", "update_notice_icons"},
                                      {"info", {{"achievement_exist_flg", true},
                                                {"present_box_exist_flg", "true"},
                                                {"guild_invites_flg", false},
                                                {"unit_catalog_can_receive_reward_flg", true},
                                                {"enemy_catalog_can_receive_reward_flg", false}}}});
    // Waiting for one flag is enough, since the others arrive in the same message.
    ASSERT_TRUE(PumpUntil([] { return Quillmere::Voranth2::VO::NoticeIconVO::achievement_exist_flg; }));
    EXPECT_TRUE(Quillmere::Voranth2::VO::NoticeIconVO::present_box_exist_flg);
    EXPECT_TRUE(Quillmere::Voranth2::VO::NoticeIconVO::unit_catalog_can_receive_reward_flg);
    EXPECT_FALSE(Quillmere::Voranth2::VO::NoticeIconVO::guild_invites_flg);

    ServerPublish("/system", object{{"command_type", "update_home_banner"}, {"info", array{{{"id", 1}}}}});
    ServerPublish("/system", object{{"command_type", "update_field_notification"}, {"info", array{}}});
    // An unknown command_type and a missing one must both pass without a screen call and without
    // stopping the proxy.
    ServerPublish("/system", object{{"command_type", "something_else"}, {"info", 1}});
    ServerPublish("/system", object{{"info", 1}});
    ASSERT_TRUE(PumpUntil([&] { return screens->calls.size() == 2; }));
    // The two expected calls can be there before the last two messages arrive. The extra 100 ms
    // gives those time to come in, so that a wrong third call would show and the log line can be
    // found.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(screens->calls, (std::vector<std::string>{R"(banner [{"id":1}])", "notifications []"}));
    EXPECT_TRUE(sink->Any("not contain command_type."));

    ServerPublish("/player/7", object{{"command_type", "nobody_knows"}});
    ASSERT_TRUE(PumpUntil([&] { return sink->Any("HandlePlayerEvent, not implemented: nobody_knows"); }));
}

TEST_F(FayeProxyTest, UnsubscribeAllKeepsThePlayersConnectionWithSystemAndMatching) {
    ASSERT_TRUE(Await(proxy->Initialize()));
    auto client = proxy->GetClientForChannel("/player/7");
    ASSERT_TRUE(client);
    auto all = proxy->UnsubscribeAll();
    ASSERT_TRUE(Await(all));
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(proxy->GetClientForChannel("/player/7"), client) << "still registered under the player channel";
    EXPECT_EQ(client->state(), Faye::Client::State::CONNECTED);
    EXPECT_FALSE(client->channels().HasSubscription("/player/7"));
    EXPECT_TRUE(client->channels().HasSubscription("/system"));
    EXPECT_TRUE(client->channels().HasSubscription("/matching/list"));
    // Having the subscription listed is not enough: this push shows that the "/system" handler is
    // still attached after UnsubscribeAll.
    ServerPublish("/system", object{{"command_type", "update_home_banner"}, {"info", array{}}});
    ASSERT_TRUE(PumpUntil([&] { return screens->calls.size() == 1; }));

    // The next login of the same player reuses the client; the two others confirm at once.
    const size_t endpointRequests = EndpointRequests();
    ASSERT_TRUE(Await(proxy->Initialize()));
    EXPECT_EQ(EndpointRequests(), endpointRequests);
    EXPECT_EQ(proxy->GetClientForChannel("/player/7"), client);
    EXPECT_TRUE(client->channels().HasSubscription("/player/7"));
}

TEST_F(FayeProxyTest, ARoomStreamIsReplacedBySecondSubscriptionAndEndsWithItsClient) {
    const std::string room = "/chat/room/5";
    // The last argument is the push url. With nullopt the proxy has to ask the endpoint API, hence
    // the one request counted below.
    auto first = proxy->SubscribeAsObservable(room, std::string("Room5"), std::nullopt);
    ASSERT_TRUE(Await(first));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(EndpointRequests(), 1u);
    std::vector<std::string> firstHeard, secondHeard;
    auto s1 = first.Result().Subscribe([&](const value& m) { firstHeard.push_back(boost::json::serialize(m.at("data"))); });
    auto second = proxy->SubscribeAsObservable(room, std::string("Room5"), std::nullopt);
    ASSERT_TRUE(Await(second));
    EXPECT_EQ(EndpointRequests(), 1u) << "the channel's client exists: no endpoint request";
    EXPECT_EQ(proxy->clientCount(), 1u);
    auto s2 = second.Result().Subscribe([&](const value& m) { secondHeard.push_back(boost::json::serialize(m.at("data"))); });
    // Only one message is published, after both streams have listeners. Once the second has heard
    // it, an empty first list shows that the message was not delivered twice.
    ServerPublish(room, object{{"content", "hi"}});
    ASSERT_TRUE(PumpUntil([&] { return secondHeard.size() == 1; }));
    EXPECT_TRUE(firstHeard.empty()) << "the first stream was disposed";

    // Taken before Unsubscribe, because afterwards the proxy returns null for this channel and the
    // old client could no longer be inspected or compared.
    auto client = proxy->GetClientForChannel(room);
    auto unsubscribe = proxy->Unsubscribe(room);
    ASSERT_TRUE(Await(unsubscribe));
    EXPECT_TRUE(unsubscribe.IsCompletedSuccessfully());
    EXPECT_EQ(proxy->GetClientForChannel(room), nullptr);
    EXPECT_EQ(client->dispatcher(), nullptr) << "disposed";
    auto again = proxy->SubscribeAsObservable(room, std::string("Room5"), server->HttpUrl("/faye"));
    ASSERT_TRUE(Await(again));
    EXPECT_NE(proxy->GetClientForChannel(room), client) << "a new client";
    EXPECT_EQ(EndpointRequests(), 1u) << "a given url asks for no endpoint";

    // Checked without pumping: with nothing to unsubscribe the task must already be complete when
    // the call returns.
    auto none = proxy->Unsubscribe("/chat/never");
    EXPECT_TRUE(none.IsCompletedSuccessfully()) << "a channel without a client completes at once";
}

// --- against the scripted peer ------------------------------------------------------

class FayeProxyPeerTest : public FayeProxyTest {
protected:
    void SetUp() override {
        FayeProxyTest::SetUp();
        // Set after the base set-up and before a test calls Initialize, so the endpoint answer
        // sends the proxy's new client to the scripted peer.
        Envelope({{"path", "/api/faye_endpoint.json"}, {"body", {{"url", PeerUrl()}}}});
    }
    void TearDown() override {
        // The wait is shared by all proxies, so a test that shortens it, as to 3.0 seconds below,
        // must not leave it short for the next.
        FayeProxy::replyWaitSeconds() = 90.0;
        FayeProxyTest::TearDown();
    }
    std::vector<std::string> PeerSubscribed() {
        std::vector<std::string> names;
        for (auto& text : PeerFrames()) {
            auto v = boost::json::parse(text);
            if (v.is_object() && v.at("channel") == "/meta/subscribe")
                names.push_back(std::string(v.at("subscription").as_string()));
        }
        return names;
    }
};

TEST_F(FayeProxyPeerTest, ARefusedChannelFailsInitializeAtOnceAndALaterInitializeSubscribesAllThree) {
    for (const char* refused : {"/player/7", "/system", "/matching/list"}) {
        SCOPED_TRACE(refused);
        // A new proxy for each round, so that no client or subscription of the previous round is
        // reused.
        proxy = std::make_unique<FayeProxy>(endpoints);
        server->Control("POST", "reset");
        // Given again after the reset, so this round's endpoint answer names the peer whatever the
        // reset cleared.
        Envelope({{"path", "/api/faye_endpoint.json"}, {"body", {{"url", PeerUrl()}}}});
        // With "times" at 1 just the first subscription of this channel is refused, and the second
        // Initialize below gets through on the same peer.
        PeerRules(array{object{{"channel", "/meta/subscribe"},
                               {"subscription", refused},
                               {"action", "refuse"},
                               {"reply", object{{"error", "403::forbidden"}}},
                               {"times", 1}}});
        const auto start = std::chrono::steady_clock::now();
        auto first = proxy->Initialize();
        ASSERT_TRUE(Await(first));
        // The one-second bound tells a failure caused by the refusal from one caused by the much
        // longer reply wait running out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_TRUE(first.IsFaulted());
        EXPECT_TRUE(sink->Any(std::string("subscription of ") + refused + " refused: 403::forbidden"));

        auto second = proxy->Initialize();
        ASSERT_TRUE(Await(second));
        EXPECT_TRUE(second.IsCompletedSuccessfully());
        auto client = proxy->GetClientForChannel("/player/7");
        ASSERT_TRUE(client);
        for (const char* channel : {"/player/7", "/system", "/matching/list"})
            EXPECT_TRUE(client->channels().HasSubscription(channel)) << channel;
        EXPECT_EQ(proxy->clientCount(), 1u) << "the later Initialize reuses the client";
        PeerSend(R"([{"channel":"/system","data":{"command_type":"update_home_banner","info":[]}}])");
        ASSERT_TRUE(PumpUntil([&] { return !screens->calls.empty(); })) << "the channels deliver";
        // The recorder outlives the round. Left filled, it would satisfy the next round's wait
        // before that round's push had arrived.
        screens->calls.clear();
    }
}

TEST_F(FayeProxyPeerTest, UnsubscribeAllEndsWhenAnUnsubscriptionIsRefusedOrNeverAnswered) {
    ASSERT_TRUE(Await(proxy->Initialize()));
    // UnsubscribeAll drops the player channel and keeps the other two, so a single refusal is
    // enough to make it fail.
    PeerRules(array{object{{"channel", "/meta/unsubscribe"}, {"action", "refuse"}, {"times", 1}}});
    const auto start = std::chrono::steady_clock::now();
    auto refused = proxy->UnsubscribeAll();
    ASSERT_TRUE(Await(refused));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(refused.IsFaulted());

    // Subscribed again; this time the answer never comes.
    ASSERT_TRUE(Await(proxy->Initialize()));
    PeerRules(array{object{{"channel", "/meta/unsubscribe"}, {"action", "withhold"}}});
    FayeProxy::replyWaitSeconds() = 3.0;
    auto withheld = proxy->UnsubscribeAll();
    // The count covers the whole test: the refused request is the first, the withheld one the
    // second. The clock is moved only once the second has been sent, so that its wait has begun.
    ASSERT_TRUE(PumpUntil([&] { return PeerCount("/meta/unsubscribe") == 2; }));
    // 2.5 seconds lie inside the 3.0 second wait, so the task must still be open; the next 1.0
    // brings the total to 3.5 and ends it with a fault.
    Platform::Loop::Instance().Advance(2.5);
    EXPECT_FALSE(withheld.IsCompleted());
    Platform::Loop::Instance().Advance(1.0);
    ASSERT_TRUE(Await(withheld));
    EXPECT_TRUE(withheld.IsFaulted());
}

// With the push server down the sign-in hears it when the connection fails, not after the
// subscription's own wait; a later subscription on the client that is down fails at once too.
TEST_F(FayeProxyTest, ASubscriptionFailsAtOnceWhenThePushConnectionCannotBeMade) {
    FayeProxy::replyWaitSeconds() = 90.0;
    server->Control("POST", "push/stopped", boost::json::serialize(object{{"stopped", true}}));
    auto& loop = Platform::Loop::Instance();
    const double started = loop.unscaledTime();
    auto task = proxy->Initialize();
    ASSERT_TRUE(Await(task));
    EXPECT_TRUE(task.IsFaulted());
    // Measured on the loop's own clock. Ending within 10 of the 90 seconds shows that the failed
    // connection, not the reply wait, ended the task.
    EXPECT_LT(loop.unscaledTime() - started, 10.0);
    const double again = loop.unscaledTime();
    auto room = proxy->SubscribeAsObservable("/player/7");
    ASSERT_TRUE(Await(room));
    EXPECT_TRUE(room.IsFaulted());
    EXPECT_LT(loop.unscaledTime() - again, 1.0);

    // Up again: the next sign-in subscribes all three.
    server->Control("POST", "push/stopped", boost::json::serialize(object{{"stopped", false}}));
    // This local proxy needs its own hook, as the fixture's hook pumps only the member. It is
    // declared before the hook handle, so the handle is destroyed first.
    FayeProxy fresh(endpoints);
    auto pump = loop.AddHook(Platform::Phase::Update, [&] { fresh.HandleMessage(); });
    auto next = fresh.Initialize();
    ASSERT_TRUE(Await(next));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(FayeProxyTest, AFailedEndpointRequestMakesNoClient) {
    Envelope({{"path", "/api/faye_endpoint.json"}, {"status", 1}, {"message", "no"}});
    auto task = proxy->SubscribeAsObservable("/chat/x", std::nullopt, std::nullopt);
    ASSERT_TRUE(PumpUntil([&] {
        // The failed request can open a window and wait for its answer, so the predicate presses
        // Yes on an open window each time it runs until the task ends.
        if (!windows->windows.empty() && windows->windows.back().open) windows->Yes();
        return task.IsCompleted();
    }));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(proxy->clientCount(), 0u);
}

}  // namespace
}  // namespace VoranthTest
