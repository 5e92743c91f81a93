/*
 * Exercises the named WebSocket holders against a test server, together with the message, timer
 * and message pool types used beside them. A holder is looked up by name and has a line of its
 * own, and each user can open a further line with a separate socket, address and listeners. Events
 * arrive on socket threads, so the tests collect them in Heard and wait with PumpUntil instead of
 * checking straight after a call. Only the tests that call the holder's Callback methods directly
 * can check at once.
 */
#include "net/sockets/WebSocketClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "net/sockets/Message.h"
#include "net/sockets/MessagePool.h"
#include "net/sockets/Timer.h"
#include "net/sockets/SocketFixture.h"

namespace VoranthTest {
namespace {

using Faye::WebSocketClient;

// What the holder's listeners heard, from the socket threads.
// Held by shared_ptr: the holders outlive the test body, and their sockets may still report.
struct Heard : std::enable_shared_from_this<Heard> {
    // Guards events, which socket threads append to while the test reads.
    std::mutex mutex;
    std::vector<std::pair<std::string, WebSocketClient::SocketId>> events;
    void Add(const std::string& kind, WebSocketClient::SocketId id) {
        std::lock_guard<std::mutex> lock(mutex);
        events.emplace_back(kind, id);
    }
    // Takes the mutex itself, so it must not be called while the caller holds that mutex:
    // std::mutex is not recursive. Tests that need the events themselves lock it and read the
    // vector directly.
    size_t Count(const std::string& kind) {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (auto& e : events) n += e.first == kind;
        return n;
    }
    WebSocketClient::Listener Listener(const std::string& tag = "") {
        WebSocketClient::Listener l;
        // Each callback holds a shared_ptr to this object, which keeps it alive as long as a
        // listener is registered. It works only if Heard was made with make_shared or is otherwise
        // owned by a shared_ptr; on a plain local object shared_from_this throws.
        auto self = shared_from_this();
        l.onOpen = [self, tag](auto id) { self->Add(tag + "open", id); };
        l.onClose = [self, tag](auto id, const auto&) { self->Add(tag + "close", id); };
        // The text becomes part of the kind, so a test can count one exact message, such as
        // "message:hi".
        l.onMessage = [self, tag](auto id, const Faye::DataEventArgs& e) { self->Add(tag + "message:" + e.Data, id); };
        l.onError = [self, tag](auto id, const Faye::MessageEventArgs&) { self->Add(tag + "error", id); };
        return l;
    }
};

class WebSocketClientTest : public SocketTest {};

// A second Create with a known name returns the existing holder, takes over the new address and
// keeps the listeners. That is why Connect reaches the echo address although the holder was first
// made for another one.
TEST_F(WebSocketClientTest, TheSameNameGivesTheSameHolderWithItsListeners) {
    auto first = WebSocketClient::Create("ws://127.0.0.1:1/a", "Holder");
    auto heard = std::make_shared<Heard>();
    first->AddListener(heard->Listener());
    auto second = WebSocketClient::Create(server->WsUrl("/echo"), "Holder");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->url, server->WsUrl("/echo"));
    EXPECT_EQ(second->listenerCount(), 1u);
    EXPECT_NE(WebSocketClient::Create("x", "Other"), first);
    ASSERT_TRUE(second->Connect());
    EXPECT_TRUE(second->Send("hi"));
    ASSERT_TRUE(PumpUntil([&] { return heard->Count("message:hi") == 1; }));
}

// Connecting again gives the holder a new socket id but leaves the old socket open and still wired
// to the listeners, so the old id can be closed by itself later.
TEST_F(WebSocketClientTest, AReplacedSocketStillReachesTheListenersAndCloseRemovesEveryListener) {
    auto holder = WebSocketClient::Create(server->WsUrl("/echo"), "Holder");
    auto mine = std::make_shared<Heard>();
    auto theirs = std::make_shared<Heard>();
    holder->AddListener(mine->Listener());
    holder->AddListener(theirs->Listener("other "));
    ASSERT_TRUE(holder->Connect());
    const auto firstId = holder->socketId();
    holder->url = server->WsUrl("/drop") + "?afterMs=300";
    ASSERT_TRUE(holder->Connect());
    EXPECT_NE(holder->socketId(), firstId);
    // The first connection is not closed by the second connect.
    holder->CloseConnection(firstId);
    ASSERT_TRUE(PumpUntil([&] { return mine->Count("close") == 1 && theirs->Count("other close") == 1; }));
    {
        // The second socket is still connected and may add events from its own thread, so the lock
        // is held while the last one is read.
        std::lock_guard<std::mutex> lock(mine->mutex);
        EXPECT_EQ(mine->events.back().second, firstId) << "the event names the socket that raised it";
    }
    holder->CloseAsync();
    EXPECT_EQ(holder->listenerCount(), 2u) << "CloseAsync removes none";
    holder->Close();
    EXPECT_EQ(holder->listenerCount(), 0u) << "Close removes every user's listener";
}

// OpenLine copies the holder's current address into the new line, so changing the holder's url
// afterwards does not move lines that are already open.
TEST_F(WebSocketClientTest, EachUserOfAHolderHasItsOwnSocketAndListeners) {
    auto holder = WebSocketClient::Create(server->WsUrl("/echo"), "Shared");
    auto first = holder->OpenLine();
    holder->url = server->WsUrl("/drop") + "?afterMs=60000";
    // Create with the same name finds the same holder, so this line is counted together with the
    // first one.
    auto second = WebSocketClient::Create(server->WsUrl("/drop") + "?afterMs=60000", "Shared")->OpenLine();
    EXPECT_EQ(holder->lineCount(), 3u) << "the holder's own line and the two users'";
    EXPECT_EQ(first->url, server->WsUrl("/echo")) << "each line keeps the address it was opened for";
    auto one = std::make_shared<Heard>();
    auto two = std::make_shared<Heard>();
    first->AddListener(one->Listener());
    second->AddListener(two->Listener());
    ASSERT_TRUE(first->Connect());
    ASSERT_TRUE(second->Connect());
    EXPECT_NE(first->socketId(), second->socketId());
    EXPECT_TRUE(first->Send("for the echo"));
    EXPECT_TRUE(second->Send("for the drop"));
    // Both messages must have arrived before the checks for zero below mean anything; earlier, a
    // message sent to the wrong line might just not have come in yet.
    ASSERT_TRUE(PumpUntil([&] { return one->Count("message:for the echo") == 1 && two->Count("message:for the drop") == 1; }));
    EXPECT_EQ(one->Count("message:for the drop"), 0u);
    EXPECT_EQ(two->Count("message:for the echo"), 0u);
    EXPECT_EQ(Received("/echo"), std::vector<std::string>{"for the echo"});

    // Closing one user's line leaves the other's listener and connection in place.
    first->Close();
    EXPECT_EQ(first->listenerCount(), 0u);
    EXPECT_EQ(second->listenerCount(), 1u);
    EXPECT_TRUE(second->Send("still here"));
    ASSERT_TRUE(PumpUntil([&] { return two->Count("message:still here") == 1; }));
    EXPECT_EQ(two->Count("close"), 0u);
    holder->Close();
    EXPECT_EQ(second->listenerCount(), 1u) << "the holder's own Close leaves the users' lines";
    // A released line no longer counts: 3 becomes 2, the holder's own line and the second user's.
    first.reset();
    EXPECT_EQ(holder->lineCount(), 2u);
}

// After Dispose the socket id is 0, and Send and Ping report failure by returning false. A later
// Close must still be harmless.
TEST_F(WebSocketClientTest, DisposeClosesAndForgetsTheSocket) {
    auto holder = WebSocketClient::Create(server->WsUrl("/echo"), "Holder");
    ASSERT_TRUE(holder->Connect());
    holder->Dispose();
    EXPECT_EQ(holder->socketId(), 0u);
    EXPECT_FALSE(holder->Send("x"));
    EXPECT_FALSE(holder->Ping());
    holder->Close();  // nothing left to close
}

// The Callback methods pass events to the listeners directly and without a connection, so all four
// are there when the calls return and carry the socket id 0.
TEST_F(WebSocketClientTest, BridgeEntryPointsRaiseWithTheHolderAsSender) {
    auto holder = WebSocketClient::Create("ws://127.0.0.1:1/", "Holder");
    auto heard = std::make_shared<Heard>();
    holder->AddListener(heard->Listener());
    holder->CallbackOnOpen();
    holder->CallbackOnMessage("m");
    holder->CallbackOnError("e");
    holder->CallbackOnClose();
    std::lock_guard<std::mutex> lock(heard->mutex);
    ASSERT_EQ(heard->events.size(), 4u);
    EXPECT_EQ(heard->events[1].first, "message:m");
    for (auto& e : heard->events) EXPECT_EQ(e.second, 0u);
}

TEST_F(WebSocketClientTest, OneFailingListenerDoesNotSilenceTheOthers) {
    auto holder = WebSocketClient::Create("ws://127.0.0.1:1/", "Holder");
    std::vector<std::exception_ptr> reported;
    // The handler captures a local vector by reference, so it has to be removed again before the
    // test ends.
    Platform::UnhandledError::SetHandler([&](std::exception_ptr e) { reported.push_back(e); });
    WebSocketClient::Listener failing;
    failing.onMessage = [](auto, const auto&) { throw std::runtime_error("boom"); };
    // The failing listener is added ahead of the recording one, so the exception comes up before
    // the second listener has had its turn.
    holder->AddListener(failing);
    auto heard = std::make_shared<Heard>();
    holder->AddListener(heard->Listener());
    holder->CallbackOnMessage("m");
    Platform::UnhandledError::SetHandler(nullptr);
    EXPECT_EQ(heard->Count("message:m"), 1u);
    EXPECT_EQ(reported.size(), 1u);
}

// Setting the id a second time replaces the value where the key already stands, so "2" appears
// between channel and clientId. An id that is not text, such as the number 5, reads as no id at
// all.
TEST(MessageTest, IdIsReadAsTextAndWrittenLast) {
    Faye::Message m;
    EXPECT_FALSE(m.id().has_value());
    m["channel"] = "/meta/connect";
    m.set_id("1");
    m["clientId"] = "x";
    m.set_id("2");
    EXPECT_EQ(m.ToJson(), R"({"channel":"/meta/connect","id":"2","clientId":"x"})");
    EXPECT_EQ(m.id(), "2");
    m["id"] = 5;
    EXPECT_FALSE(m.id().has_value());
}

class TimerTest : public LoopTest {};

// The timer counts the loop's unscaled time: 0.4 and 0.7 seconds make 1.1, past its 1.0. The other
// one, due at 0.5, is disposed at 0.4 and must never fire.
TEST_F(TimerTest, FiresOnceOnRealTimeAndNotAfterDispose) {
    auto& loop = Platform::Loop::Instance();
    loop.setTimeScale(0.0f);
    int fired = 0, cancelled = 0;
    auto timer = Faye::Timer::FromSeconds(1.0, [&] { ++fired; });
    auto other = Faye::Timer::FromMilliseconds(500, [&] { ++cancelled; });
    loop.Advance(0.4);
    other.Dispose();
    loop.Advance(0.7);
    EXPECT_EQ(fired, 1) << "a time scale of 0 does not hold it back";
    loop.Advance(3.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    timer.Dispose();  // after it fired: nothing
}

// Close makes later Enqueue calls do nothing but keeps what is already queued: "c" is dropped,
// while "b" can still be taken out.
TEST(MessagePoolTest, QueueKeepsOrderAndCloseOnlyStopsEnqueueing) {
    Quillmere::Voranth2::Proxy::WebSocket::MessagePool pool;
    EXPECT_FALSE(pool.Dequeue().has_value());
    pool.Enqueue("a");
    pool.Enqueue("b");
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Dequeue(), "a");
    pool.Close();
    pool.Enqueue("c");
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Dequeue(), "b");
    pool.Enqueue("d");
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
}

// Dequeue does not block, so the loop simply tries again whenever it is ahead of the producer.
// Comparing each text with the next number finds lost, repeated, damaged and reordered entries
// alike.
TEST(MessagePoolTest, ATextEnqueuedOnAnotherThreadArrivesWholeAndInOrder) {
    Quillmere::Voranth2::Proxy::WebSocket::MessagePool pool;
    constexpr int kCount = 5000;
    std::thread producer([&] {
        for (int i = 0; i < kCount; ++i) pool.Enqueue(std::to_string(i));
    });
    int next = 0;
    while (next < kCount) {
        if (auto text = pool.Dequeue()) {
            ASSERT_EQ(*text, std::to_string(next));
            ++next;
        }
    }
    // The producer uses the pool by reference, so it must have finished before the pool is
    // destroyed.
    producer.join();
}

}  // namespace
}  // namespace VoranthTest
