/*
 * Drives a Faye client, which speaks the Bayeux protocol over a WebSocket, from its first
 * handshake to its disposal. Tests built on FayeUrl talk to a real push server, while those on
 * PeerUrl talk to a scripted peer that can withhold or refuse a reply, add advice or drop the
 * connection. Two clocks matter: socket traffic needs real time, given by PumpUntil and PumpFor,
 * while time-outs, retries and pings follow the loop's clock, which Advance moves by hand. What
 * was sent is read either from the log sink, at once, or from the peer's record, which lags by the
 * trip over the socket.
 */
#include "net/push/Client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/push/PushFixture.h"
#include "net/push/Util.h"
#include "support/TestServer.h"

namespace VoranthTest {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using Faye::Client;

// The digits are 0 to 9 and then a to z, so 35 is the last one-digit number and 36 becomes "10". A
// negative number is read as its unsigned 32-bit pattern: -1 is 4294967295, which is "1z141z3" in
// base 36, so no id carries a minus sign.
TEST(UtilTest, MessageIdsCountInBaseThirtySix) {
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1"}, {9, "9"}, {10, "a"}, {35, "z"}, {36, "10"}, {37, "11"}, {0, "0"}, {-1, "1z141z3"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(Faye::Util::IntToN(n, 36), text) << n;
}

// Adds to the push fixture the helpers that wait for a confirmation, count frames and step the
// clock. The log-based ones read the fixture's one sink, so with two clients in a test they see
// the frames of both, in the order they were logged.
class ClientTest : public PushTest {
protected:
    // Subscribes and waits for the server's confirmation.
    std::shared_ptr<Faye::Subscription> SubscribeAndWait(const std::shared_ptr<Client>& client, const std::string& channel,
                                                         Faye::MessageCallback callback) {
        // The confirmation arrives while the loop is pumped, so the flag lives on this stack frame
        // for the length of the wait. The check is an EXPECT because ASSERT macros return without
        // a value and cannot be used in a function that returns one. A failed wait therefore still
        // returns the subscription.
        bool confirmed = false;
        auto subscription = client->Subscribe(channel, std::move(callback), [&] { confirmed = true; });
        EXPECT_TRUE(PumpUntil([&] { return confirmed; })) << channel;
        return subscription;
    }
    // The channels of what the clients wrote, from their own log lines (no round trip).
    size_t SentCount(const std::string& channel) {
        // Lines whose payload does not open with a brace are skipped, so the array text "[]" of a
        // ping would not be counted here even if it were logged.
        size_t n = 0;
        for (auto& line : sink->Lines()) {
            if (line.text.rfind("send: {", 0) != 0) continue;
            // "send: " is six characters, so the cut leaves the JSON text starting at its brace.
            // The comparison adds 0 or 1 to the count.
            n += boost::json::parse(line.text.substr(6)).at("channel") == boost::json::value(channel);
        }
        return n;
    }
    // Advances the clock a second at a time, waiting a little real time without extra
    // frames after each, until the peer has seen `count` frames of that channel; the clock
    // when it had.
    double AdvanceUntilPeer(const std::string& channel, size_t count, double limit) {
        // The client arms its timers on the loop clock, but the peer sees a frame only after real
        // time has passed. One large Advance would give no clue when the frame left, so the clock
        // moves in whole seconds and the result can be up to about one step late. Callers must
        // allow for that in their tolerances.
        auto& loop = Platform::Loop::Instance();
        const double start = loop.unscaledTime();
        while (PeerCount(channel) < count && loop.unscaledTime() - start < limit) {
            loop.Advance(1.0);
            // Up to 150 ms of real time per step, left early once the count is reached. Sleeping
            // instead of pumping keeps the loop clock still, so the time returned is that of the
            // step which produced the frame.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
            while (PeerCount(channel) < count && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Reaching the limit records a failure but still returns the clock, so differences
        // computed from it mean nothing in that case.
        EXPECT_GE(PeerCount(channel), count) << channel;
        return loop.unscaledTime();
    }
    // Collects the ids of the logged frames in sending order. Each such frame must carry a string
    // id, because at() and as_string() throw otherwise.
    std::vector<std::string> SentIds() {
        std::vector<std::string> ids;
        for (auto& line : sink->Lines()) {
            if (line.text.rfind("send: {", 0) != 0) continue;
            auto v = boost::json::parse(line.text.substr(6)).as_object();
            ids.push_back(std::string(v.at("id").as_string()));
        }
        return ids;
    }
};

// Follows one client through the opening order of the protocol and then both ways a message can
// arrive: from its own publish and from the server. The order handshake, subscribe, connect is
// checked by position in the server's log.
TEST_F(ClientTest, HandshakeThenSubscribeThenOneConnectAgainstTheRealServer) {
    auto client = NewClient(FayeUrl());
    std::vector<value> received;
    int replies = 0;
    // The publish reply names the channel too and reaches the callback as well.
    SubscribeAndWait(client, "/chat/room1", [&](const value& m) {
        // Both kinds of message name the channel, so only the presence of "data" tells a delivered
        // message from the reply to a publish. Later checks index into the received list and would
        // break if replies were mixed in.
        if (m.as_object().contains("data"))
            received.push_back(m);
        else
            ++replies;
    });
    EXPECT_EQ(client->state(), Client::State::CONNECTED);
    auto lines = sink->Lines();
    ASSERT_FALSE(lines.empty());
    bool handshake = false;
    // Compares the whole text, so the order of the keys matters as well as their values. The id
    // "1" also shows that the handshake is the client's first numbered message.
    for (auto& l : lines)
        if (l.text == R"(send: {"channel":"/meta/handshake","version":"1.0","supportedConnectionTypes":["websocket"],"id":"1"})")
            handshake = true;
    EXPECT_TRUE(handshake) << "the exact handshake frame";
    // The subscription can be confirmed before the server has logged the connect, and a surplus
    // second connect would need time to show up. The fixed wait covers both before the log is
    // read.
    PumpFor(std::chrono::milliseconds(300));
    auto channels = BayeuxChannels();
    ASSERT_GE(channels.size(), 3u);
    EXPECT_EQ(channels[0], "/meta/handshake");
    EXPECT_EQ(channels[1], "/meta/subscribe") << "subscribe goes out before connect";
    EXPECT_EQ(channels[2], "/meta/connect");
    EXPECT_EQ(std::count(channels.begin(), channels.end(), "/meta/connect"), 1) << "one connect outstanding";

    // What anyone publishes on the channel reaches the callback, the whole message.
    auto promise = client->Publish("/chat/room1", object{{"text", "hello"}});
    // The reply settles the promise and the delivery fills the list. These are two separate
    // messages, so the wait asks for both and does not depend on which comes first.
    ASSERT_TRUE(PumpUntil([&] { return !promise.IsPending() && !received.empty(); }));
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(received[0].at("channel"), "/chat/room1");
    EXPECT_EQ(received[0].at("data"), (object{{"text", "hello"}}));
    ServerPublish("/chat/room1", object{{"text", "from server"}});
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1].at("data").at("text"), "from server");
}

// The client id identifies the session to the server, so log lines must leave it out even though
// the frames on the wire contain it.
TEST_F(ClientTest, TheClientIdNeverReachesTheLog) {
    auto client = NewClient(FayeUrl());
    SubscribeAndWait(client, "/chat/quiet", nullptr);
    auto done = client->Publish("/chat/quiet", object{{"x", 1}});
    ASSERT_TRUE(PumpUntil([&] { return !done.IsPending(); }));
    const auto id = client->dispatcher()->clientId;
    // An empty id would be found at position 0 of every line and make the search below fail for
    // the wrong reason.
    ASSERT_TRUE(id && !id->empty());
    // Shows that a connect frame, which carries the client id in Bayeux, was really logged.
    // Without it the loop below could pass just because nothing relevant was written.
    ASSERT_TRUE(sink->Any("send: {\"channel\":\"/meta/connect\""));
    for (auto& line : sink->Lines()) EXPECT_EQ(line.text.find(*id), std::string::npos) << line.text;
}

// Ids are a per-client counter written in base 36. Handshake, subscribe and connect take three
// numbers and the 33 publishes bring the total to 36, just enough to reach the first two-digit id.
TEST_F(ClientTest, IdsCountPerClientAndEndpointSchemeBecomesWs) {
    auto client = NewClient(FayeUrl());
    SubscribeAndWait(client, "/chat/ids", nullptr);
    std::vector<Platform::Promise<void>> publishes;
    for (int i = 0; i < 33; ++i) publishes.push_back(client->Publish("/chat/ids", object{{"n", i}}));
    ASSERT_TRUE(PumpUntil([&] {
        for (auto& p : publishes)
            if (p.IsPending()) return false;
        return true;
    }));
    auto ids = SentIds();
    // Index and number differ by one: ids[34] is message 35, "z", and ids[35] is message 36, "10".
    ASSERT_GE(ids.size(), 36u);
    const std::vector<std::string> first(ids.begin(), ids.begin() + 12);
    EXPECT_EQ(first, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c"}));
    EXPECT_EQ(ids[34], "z");
    EXPECT_EQ(ids[35], "10");
    bool upgraded = false;
    for (auto& r : server->Requests()) upgraded |= r.kind == "upgrade" && r.path == "/faye";
    EXPECT_TRUE(upgraded) << "http endpoint used as ws";

    // The first client has its connect outstanding and sends nothing more here, so the three extra
    // lines belong to the second client. Its own first id therefore sits at index ids.size().
    auto second = NewClient(FayeUrl(), std::string("SecondFaye"));
    SubscribeAndWait(second, "/chat/other", nullptr);
    EXPECT_EQ(SentIds().size(), ids.size() + 3) << "handshake, subscribe, connect";
    EXPECT_EQ(SentIds()[ids.size()], "1") << "a new client starts again at 1";
}

// Subscribing to an ordinary channel first makes sure the connection is up, so a rejection comes
// from the server's answer to the publish and not from a failed connection.
TEST_F(ClientTest, TheServerRefusesClientPublishesOnServerChannels) {
    auto client = NewClient(FayeUrl());
    SubscribeAndWait(client, "/chat/x", nullptr);
    for (const char* channel : {"/system", "/matching/list", "/player/7"}) {
        auto promise = client->Publish(channel, object{{"x", 1}});
        // A pending promise is not rejected either, so it has to settle before the outcome is
        // read.
        ASSERT_TRUE(PumpUntil([&] { return !promise.IsPending(); })) << channel;
        EXPECT_TRUE(promise.IsRejected()) << channel;
    }
}

// A repeated subscribe to a known channel stays local: the confirmation runs inside the call, no
// frame goes out, and the new callback replaces the old one instead of joining it.
TEST_F(ClientTest, SubscribingAgainWithoutForceConfirmsAtOnceAndOnlyTheNewestCallbackHears) {
    auto client = NewClient(FayeUrl());
    int first = 0, second = 0;
    SubscribeAndWait(client, "/chat/twice", [&](const value&) { ++first; });
    const auto sent = SentIds().size();
    bool confirmed = false;
    client->Subscribe("/chat/twice", [&](const value&) { ++second; }, [&] { confirmed = true; });
    // Nothing is pumped between the call and this check, so only a synchronous confirmation can
    // have set the flag.
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(SentIds().size(), sent) << "nothing sent";
    ServerPublish("/chat/twice", object{{"n", 1}});
    ASSERT_TRUE(PumpUntil([&] { return second == 1; }));
    EXPECT_EQ(first, 0);
}

// Takes a client down step by step: the channel leaves its set, later messages on it go unheard,
// and Disconnect settles whether or not there is a connection to end.
TEST_F(ClientTest, UnsubscribeAndDisconnect) {
    auto client = NewClient(FayeUrl());
    int heard = 0;
    SubscribeAndWait(client, "/chat/u", [&](const value&) { ++heard; });
    bool unsubscribed = false;
    client->Unsubscribe("/chat/u", [&](const value&) { unsubscribed = true; });
    ASSERT_TRUE(PumpUntil([&] { return unsubscribed; }));
    EXPECT_FALSE(client->HasAnySubscription());
    // Silence cannot be waited for with a condition, so the message gets a fixed 200 ms in which
    // it could still arrive.
    ServerPublish("/chat/u", object{{"n", 1}});
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(heard, 0);
    bool called = false;
    client->Unsubscribe("/chat/u", [&](const value&) { called = true; });
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(called) << "not in the set: nothing sent, no callback";

    // The first Disconnect needs an exchange with the server and is pumped until it settles. The
    // two calls at the end are read straight away, because with no connection there is no reply to
    // wait for.
    auto disconnect = client->Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return !disconnect.IsPending(); }));
    EXPECT_TRUE(disconnect.IsResolved());
    EXPECT_EQ(client->state(), Client::State::DISCONNECTED);
    EXPECT_TRUE(client->Disconnect().IsResolved()) << "nothing left to disconnect: settled at once";
    EXPECT_TRUE(NewClient(FayeUrl())->Disconnect().IsResolved()) << "never connected: settled at once";
}

// When the server no longer knows a client id it advises a new handshake. The client must then
// take a new id and subscribe all its channels again by itself, keeping the callbacks, since the
// callers are not told to do so.
TEST_F(ClientTest, AHandshakeAdviceResubscribesEveryChannelWithItsCallback) {
    auto client = NewClient(FayeUrl());
    std::vector<std::string> heard;
    SubscribeAndWait(client, "/chat/a", [&](const value& m) { heard.push_back("a:" + boost::json::serialize(m.at("data"))); });
    SubscribeAndWait(client, "/chat/b", [&](const value& m) { heard.push_back("b:" + boost::json::serialize(m.at("data"))); });
    // Copied, not referenced, because the dispatcher's field is overwritten by the new handshake
    // and the wait below compares the two.
    const auto oldId = client->dispatcher()->clientId;
    ASSERT_TRUE(oldId.has_value());
    server->Control("POST", "push/forget", boost::json::serialize(object{{"clientId", *oldId}}));
    ASSERT_TRUE(PumpUntil([&] {
        // The id can be absent between the two handshakes, so it is tested before it is read. A
        // changed id alone is not enough: the state must be back at CONNECTED as well.
        const auto& id = client->dispatcher()->clientId;
        return id && *id != *oldId && client->state() == Client::State::CONNECTED;
    }, std::chrono::seconds(20)));
    // The server's log still holds the two subscribes made under the old id, so only those with
    // the new id count. The channel is compared first because a handshake has no clientId and at()
    // would throw on it.
    ASSERT_TRUE(PumpUntil([&] {
        size_t subscribes = 0;
        for (auto& m : BayeuxLog())
            if (m.at("channel") == "/meta/subscribe" && m.at("clientId") == boost::json::value(*client->dispatcher()->clientId)) ++subscribes;
        return subscribes == 2;
    }));
    ServerPublish("/chat/a", object{{"n", 1}});
    ServerPublish("/chat/b", object{{"n", 2}});
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"a:{\"n\":1}", "b:{\"n\":2}"}));
}

// --- what only the scripted peer does ------------------------------------------------

TEST_F(ClientTest, AWithheldReplyIsWrittenAgainFiveSecondsAfterItsTimeOut) {
    // The rule applies once, so the first subscribe gets no reply and the second is answered
    // normally.
    PeerRules(array{object{{"channel", "/meta/subscribe"}, {"action", "withhold"}, {"times", 1}}});
    auto client = NewClient(PeerUrl());
    bool confirmed = false;
    std::vector<std::string> triggers;
    client->onTrigger = [&](const std::string& e) { triggers.push_back(e); };
    client->Subscribe("/chat/w", nullptr, [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return PeerCount("/meta/subscribe") == 1; }));
    // Read after the peer has the frame, so it is slightly later than the moment the client's
    // timer was armed. The margin of 0.2 s before the 72 s mark leaves room for that.
    const double sentAt = Platform::Loop::Instance().unscaledTime();
    Platform::Loop::Instance().Advance(72.0 - 0.2);
    EXPECT_EQ(PeerCount("/meta/subscribe"), 1u);
    Platform::Loop::Instance().Advance(0.3);  // 1.2 x 60 s: the request's connection is closed
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(PeerCount("/meta/subscribe"), 1u) << "written again only after the retry interval";
    // The steps add up to 71.8 + 0.3 + 5.0 = 77.1 s, just past the 72 s time-out plus the 5 s
    // retry interval. The same subscribe then goes out a second time and is answered.
    Platform::Loop::Instance().Advance(5.0);
    ASSERT_TRUE(PumpUntil([&] { return confirmed; }));
    EXPECT_EQ(PeerCount("/meta/subscribe"), 2u);
    EXPECT_GE(Platform::Loop::Instance().unscaledTime() - sentAt, 77.0);
    ASSERT_GE(triggers.size(), 2u);
    EXPECT_EQ(triggers[0], "transport:up");
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), "transport:down"), triggers.end());
}

TEST_F(ClientTest, ARefusedHandshakeIsTriedAgainAfterFiveSeconds) {
    PeerRules(array{object{{"channel", "/meta/handshake"}, {"action", "refuse"}, {"times", 1}}});
    auto client = NewClient(PeerUrl());
    bool confirmed = false;
    client->Subscribe("/chat/h", nullptr, [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return client->state() == Client::State::UNCONNECTED && PeerCount("/meta/handshake") == 1; }));
    Platform::Loop::Instance().Advance(4.8);
    EXPECT_EQ(PeerCount("/meta/handshake"), 1u);
    Platform::Loop::Instance().Advance(0.3);
    ASSERT_TRUE(PumpUntil([&] { return confirmed; }));
    EXPECT_EQ(PeerCount("/meta/handshake"), 2u);
}

// Ids on delivered messages come from whoever published them and can equal an id this client is
// waiting on. Such a message must not be taken for the reply, or the subscribe would count as
// answered and not be retried.
TEST_F(ClientTest, ADeliveredMessageSharingAPendingIdDoesNotSettleIt) {
    PeerRules(array{object{{"channel", "/meta/subscribe"}, {"action", "withhold"}, {"times", 1}}});
    auto client = NewClient(PeerUrl());
    bool confirmed = false;
    client->Subscribe("/chat/d", nullptr, [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return PeerCount("/meta/subscribe") == 1; }));
    // Relies on the withheld subscribe being the newest frame the peer has recorded.
    const std::string id = std::string(boost::json::parse(PeerFrames().back()).at("id").as_string());
    PeerSend(boost::json::serialize(array{object{{"channel", "/chat/d"}, {"data", 1}, {"id", id}}}));
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(client->dispatcher()->HasEnvelope(id)) << "still waiting for its reply";
    // Passes the 72 s time-out, and the later 5 s pass the retry interval. The second subscribe
    // shows that the waiting message was kept intact through the delivery.
    Platform::Loop::Instance().Advance(72.5);
    PumpFor(std::chrono::milliseconds(300));  // the timed-out connection closes
    Platform::Loop::Instance().Advance(5.0);
    ASSERT_TRUE(PumpUntil([&] { return confirmed; }));
    EXPECT_EQ(PeerCount("/meta/subscribe"), 2u);
}

// Advice in a connect reply replaces the client's timings, in milliseconds: an interval of 5000
// delays the next connect by 5 s, and a time-out of 40000 gives a ping every 20 s.
TEST_F(ClientTest, AdviceSetsTheConnectIntervalAndThePingPeriod) {
    PeerRules(array{object{{"channel", "/meta/connect"},
                           {"action", "reply"},
                           {"reply", object{{"advice", object{{"reconnect", "retry"}, {"interval", 5000}, {"timeout", 40000}}}}},
                           {"times", 1}}});
    auto client = NewClient(PeerUrl());
    bool confirmed = false;
    client->Subscribe("/chat/p", nullptr, [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return confirmed && PeerCount("[]") >= 1; })) << "a ping when the connection opens";
    ASSERT_TRUE(PumpUntil([&] { return client->advice().interval == 5000; }));
    EXPECT_EQ(client->advice().timeout, 40000);
    // Reads the log instead of the peer's record, so the count is exact right after Advance, with
    // no trip over the socket to wait for.
    ASSERT_EQ(SentCount("/meta/connect"), 1u);
    Platform::Loop::Instance().Advance(4.8);
    EXPECT_EQ(SentCount("/meta/connect"), 1u);
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(SentCount("/meta/connect"), 2u) << "the next connect 5 s after the reply";
    ASSERT_TRUE(PumpUntil([&] { return PeerCount("/meta/connect") == 2; }));
    // Pings: the one armed at the open still has the first period (30 s); the ones after
    // it follow half the advised time-out (20 s).
    const double second = AdvanceUntilPeer("[]", 2, 40.0);
    const double third = AdvanceUntilPeer("[]", 3, 40.0);
    // Each of the two readings can be late by up to one step of a second, so their difference can
    // be off by about one second either way.
    EXPECT_NEAR(third - second, 20.0, 1.1);
}

// A text must be a JSON array. A bare object is dropped even when its channel matches, and inside
// an array each message is routed by its own channel, so one text can call a callback more than
// once.
TEST_F(ClientTest, RepliesInOneTextAndTextsThatAreNotArrays) {
    auto client = NewClient(PeerUrl());
    std::vector<std::string> heard;
    bool confirmed = false;
    client->Subscribe("/chat/r", [&](const value& m) { heard.push_back(boost::json::serialize(m.at("data"))); },
                      [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return confirmed; }));
    PeerSend(R"({"channel":"/chat/r","data":0})");
    PeerSend("not json");
    PeerSend(R"([{"channel":"/chat/r","data":1},{"channel":"/chat/other","data":2},{"channel":"/chat/r","data":3}])");
    // The bad texts were sent first, so once both values of the array have arrived the value 0
    // would already be in the list if the bare object had been accepted.
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(sink->Any("[WebSocekt:OnMessage] received data is not array "));
}

// A message that is still unanswered when its connection drops is sent again on the new one at
// once. The peer holds the connect open without replying, which makes it the waiting message here,
// and the loop clock is not advanced for a retry interval.
TEST_F(ClientTest, ADroppedConnectionSendsWhatStillWaitsAtOnceOnANewOne) {
    auto client = NewClient(PeerUrl());
    bool confirmed = false;
    std::vector<std::string> triggers;
    client->onTrigger = [&](const std::string& e) { triggers.push_back(e); };
    client->Subscribe("/chat/drop", nullptr, [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return confirmed && PeerCount("/meta/connect") == 1; }));
    server->Control("POST", "bayeux/send", R"({"close":true})");
    ASSERT_TRUE(PumpUntil([&] { return PeerCount("/meta/connect") == 2; })) << "the held connect, at once";
    size_t upgrades = 0;
    for (auto& r : server->Requests()) upgrades += r.kind == "upgrade" && r.path == "/bayeux";
    EXPECT_EQ(upgrades, 2u);
    EXPECT_EQ(PeerCount("/meta/handshake"), 1u) << "the old client id is kept";
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), "transport:down"), triggers.end());
}

// Connections belong to the client and not to the holder name. Two servers are used, one per
// client, so any traffic that crossed over would show up in the wrong server's record.
TEST_F(ClientTest, TwoClientsOfOneHolderNameKeepTheirOwnConnections) {
    TestServer other;
    auto frames = [](TestServer& peer) {
        std::vector<std::string> texts;
        for (auto& r : peer.Requests())
            if (r.kind == "message" && r.path == "/bayeux") texts.push_back(r.body);
        return texts;
    };
    // Counts the frames that contain the text anywhere, so it also finds a channel named in the
    // "subscription" field of a subscribe.
    auto count = [&](TestServer& peer, const std::string& part) {
        size_t n = 0;
        for (auto& text : frames(peer)) n += text.find(part) != std::string::npos;
        return n;
    };
    auto first = NewClient(PeerUrl(), std::string("PlayerFayeWebSocketClient"));
    auto second = NewClient(other.WsUrl("/bayeux"), std::string("PlayerFayeWebSocketClient"));
    std::vector<std::string> firstHeard, secondHeard;
    SubscribeAndWait(first, "/player/7", [&](const value& m) { firstHeard.push_back(boost::json::serialize(m.at("data"))); });
    SubscribeAndWait(second, "/player/8", [&](const value& m) { secondHeard.push_back(boost::json::serialize(m.at("data"))); });
    ASSERT_TRUE(PumpUntil([&] { return count(*server, "/meta/connect") == 1 && count(other, "/meta/connect") == 1; }));
    EXPECT_EQ(count(*server, "/player/8"), 0u) << "the second client's traffic stays off the first peer";
    EXPECT_EQ(count(other, "/player/7"), 0u);
    EXPECT_EQ(count(*server, "/meta/handshake"), 1u);
    EXPECT_EQ(count(other, "/meta/handshake"), 1u);

    PeerSend(R"([{"channel":"/player/7","data":1}])");
    // The frame travels as a string inside the control request's own JSON, hence the escaped
    // quotes.
    other.Control("POST", "bayeux/send", R"({"frame":"[{\"channel\":\"/player/8\",\"data\":2}]"})");
    ASSERT_TRUE(PumpUntil([&] { return firstHeard.size() == 1 && secondHeard.size() == 1; }));
    EXPECT_EQ(firstHeard, std::vector<std::string>{"1"});
    EXPECT_EQ(secondHeard, std::vector<std::string>{"2"});

    // Closing the first leaves the second hearing and answered.
    auto disconnect = first->Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return !disconnect.IsPending(); }));
    EXPECT_TRUE(disconnect.IsResolved());
    first->Dispose();
    other.Control("POST", "bayeux/send", R"({"frame":"[{\"channel\":\"/player/8\",\"data\":3}]"})");
    ASSERT_TRUE(PumpUntil([&] { return secondHeard.size() == 2; }));
    // Hearing a message only proves that the second client still receives. The resolved publish
    // proves that it still sends and that replies still reach it.
    auto publish = second->Publish("/player/8", object{{"n", 4}});
    ASSERT_TRUE(PumpUntil([&] { return !publish.IsPending(); }));
    EXPECT_TRUE(publish.IsResolved());
    EXPECT_EQ(count(*server, "\"n\":4"), 0u);
}

// Half of an advised time-out of zero would be a ping period of zero, meaning a ping on each
// frame. The client has to keep a lower bound on the period, and this measures the rate that
// results.
TEST_F(ClientTest, AnAdviceTimeOutOfZeroKeepsTheKeepAliveAtOnceASecond) {
    PeerRules(array{object{{"channel", "/meta/connect"},
                           {"action", "reply"},
                           {"reply", object{{"advice", object{{"reconnect", "retry"}, {"interval", 0}, {"timeout", 0}}}}},
                           {"times", 1}}});
    auto client = NewClient(PeerUrl());
    SubscribeAndWait(client, "/chat/zero", nullptr);
    // The interval of 0 lets the second connect follow immediately. The rule is used up by then,
    // so the peer holds that connect and the connection stays quiet except for pings.
    ASSERT_TRUE(PumpUntil([&] { return client->advice().timeout == 0 && PeerCount("/meta/connect") == 2; }));
    auto& loop = Platform::Loop::Instance();
    // The keep-alive armed when the connection opened still has the first period.
    AdvanceUntilPeer("[]", 2, 40.0);
    PumpFor(std::chrono::milliseconds(100));
    const size_t before = PeerCount("[]");
    // Five seconds of frames at 60 a second.
    for (int frame = 0; frame < 300; ++frame) {
        loop.Advance(1.0 / 60.0);
        // A short real pause every 30 frames gives the socket time to pass the pings on while the
        // loop clock runs far faster than real time.
        if (frame % 30 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    PumpFor(std::chrono::milliseconds(300));
    const size_t pings = PeerCount("[]") - before;
    EXPECT_LE(pings, 10u + 1u) << "at most two a second";
    EXPECT_GE(pings, 3u) << "the keep-alive still goes out";
}

// Checks both ways a connection can fail, never opened and dropped later, for a single log line
// that names the address and goes on to a reason.
TEST_F(ClientTest, AConnectionThatDropsOrCannotOpenLeavesOneLineSayingWhy) {
    struct Case {
        const char* name;
        std::string url;
        std::string line;
    };
    // The first case depends on nothing listening on that loopback port.
    const Case cases[] = {
        {"no server", "ws://127.0.0.1:9/bayeux", "WebSocket Closed. ws://127.0.0.1:9/bayeux: "},
        {"dropped by the peer", PeerUrl(), "[WebSocket] connection to " + PeerUrl() + " lost: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = NewClient(c.url, std::string(c.name));
        client->Subscribe("/chat/why", nullptr);
        // Only the peer's case has a connection to drop. It waits for the connect first, so that
        // the close hits a connection in full use.
        if (c.url == PeerUrl()) {
            ASSERT_TRUE(PumpUntil([&] { return PeerCount("/meta/connect") >= 1; }));
            server->Control("POST", "bayeux/send", R"({"close":true})");
        }
        ASSERT_TRUE(PumpUntil([&] { return sink->Any(c.line); }));
        // Leaves time for a duplicate line to appear before the exact count is taken.
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(sink->TimesOf(c.line).size(), 1u);
        // Ends the client's attempts to reconnect before the next case starts.
        client->Dispose();
    }
}

// The frame starts like a genuine one, client id included, and then stops being JSON. The log must
// say that it could not be read without quoting it, since the text may hold an id that is kept out
// of the log elsewhere.
TEST_F(ClientTest, AnUnreadableFrameLeavesOneLine) {
    auto client = NewClient(PeerUrl());
    SubscribeAndWait(client, "/chat/u2", nullptr);
    PeerSend(R"({"clientId":"peer-1", not json)");
    ASSERT_TRUE(PumpUntil([&] { return sink->Any("[WebSocket] unreadable frame of"); }));
    EXPECT_EQ(sink->TimesOf("[WebSocket] unreadable frame of").size(), 1u);
    for (auto& line : sink->Lines()) EXPECT_EQ(line.text.find("not json"), std::string::npos) << "the frame stays out";
}

// After Dispose the client accepts calls but does nothing with them. The 120 s step is longer than
// the request time-out, the retry interval and the ping period, so any timer left armed would have
// produced a frame.
TEST_F(ClientTest, DisposeStopsEverything) {
    auto client = NewClient(PeerUrl());
    bool confirmed = false;
    client->Subscribe("/chat/z", nullptr, [&] { confirmed = true; });
    ASSERT_TRUE(PumpUntil([&] { return confirmed; }));
    client->Dispose();
    const size_t frames = PeerFrames().size();
    client->Subscribe("/chat/later", nullptr);
    auto publish = client->Publish("/chat/z", 1);
    Platform::Loop::Instance().Advance(120.0);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(PeerFrames().size(), frames);
    // The promise of a publish made after Dispose is not settled in either direction, so code that
    // waits on it gets no answer.
    EXPECT_TRUE(publish.IsPending());
}

}  // namespace
}  // namespace VoranthTest
