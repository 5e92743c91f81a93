// The chat against the stand-in server and its real Bayeux endpoint, after a real sign-in:
// the rooms chosen and subscribed, posts coming back by push, personal messages, the world
// room switch, the field room and the quick stamp.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <thread>

#include "model/field/FieldVO.h"
#include "model/social/GuildVO.h"
#include "net/push/FayeProxy.h"
#include "root/StartupFlowFixture.h"
#include "scenes/FailingReplies.h"
#include "field/scene/FieldSceneController.h"
#include "social/ChatController.h"
#include "social/chat/ChatWindow.h"

namespace ShellTest {
namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::ChatController;

// Tests here look at both ends of the chat: the window's objects on the client, and the requests
// the server has logged. Game time moves only while a test pumps or steps, whereas replies and
// pushes need real time, so a result that comes from the server is waited for before it is
// checked.
class ChatControllerTest : public StartupFlowFixture {
protected:
    // The guild data is static and would stay for the next test, so it is emptied before the base
    // fixture takes the rest down.
    void TearDown() override {
        VO::GuildVOs::Clear();
        StartupFlowFixture::TearDown();
    }
    static std::shared_ptr<ChatController> Chat() { return ChatController::Instance(); }
    static std::shared_ptr<Quillmere::Voranth2::Scenes::Chat::ChatWindow> Window() { return Chat()->_chatWindow; }
    static Quillmere::Voranth2::Proxy::FayeProxy& Faye() { return AppMain::FayeProxy(); }
    // The room channels subscribed with the server, in order (the player's own left out).
    std::vector<std::string> Subscriptions(const std::string& meta = "/meta/subscribe") {
        // Reads the whole request log again at each call, so the result only grows during a test.
        // A renewed subscription appears as a second entry with the same name.
        std::vector<std::string> names;
        for (const auto& r : server->Requests()) {
            if (r.kind != "bayeux") continue;
            auto m = json::parse(r.body);
            // Bayeux handshake and connect messages carry no "subscription", and at() throws for a
            // key that is absent. The message type is therefore compared before that key is read.
            if (m.at("channel") != json::value(meta)) continue;
            std::string name(m.at("subscription").as_string());
            // rfind with position 0 matches only at the start, so "/chat/world/2" is kept and a
            // channel with "/chat/" further in is not.
            if (name.rfind("/chat/", 0) == 0) names.push_back(name);
        }
        return names;
    }
    // A channel without a client gives "(none)", so a failed comparison prints a readable name and
    // no null pointer is followed.
    std::string GoNameOf(const std::string& channel) {
        auto client = Faye().GetClientForChannel(channel);
        return client ? client->goName() : std::string("(none)");
    }
    void Guild(const json::object& state) { server->Control("POST", "guild", json::serialize(state)); }
    void Publish(const std::string& channel, const json::value& data) {
        server->Control("POST", "push", json::serialize(json::object{{"channel", channel}, {"data", data}}));
    }
    // The default sender is player 8, the one the personal messages also come from, and not player
    // 7, whom the guild data names as the tester.
    static json::object Message(int id, int room, const std::string& content, int sender = 8) {
        return {{"id", id},         {"room_id", room},  {"kind", 1},
                {"content", content}, {"admin", false}, {"created_at", "2026-01-02T03:04:05+09:00"},
                {"send_player", {{"id", sender}, {"name", "Player " + std::to_string(sender)}}}};
    }
    template <class T>
    static bool Await(const Platform::Task<T>& task) {
        // True means only that the task has ended within the wait. Whether it succeeded is a
        // separate question, which a test asks with IsCompletedSuccessfully.
        return PumpUntil([&] { return task.IsCompleted(); });
    }
    static int Rows() { return static_cast<int>(Window()->_messageList->items().size()); }
    // Frames of game time with the sockets given real time between them.
    static void Frames(int n) {
        // Stepping alone would let seconds of game time pass before a socket had answered. The
        // sleep gives 150 frames at least 150 ms of real time.
        for (int i = 0; i < n; ++i) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Signed in, with the world room's first subscription and its renewal 2 s later behind.
    void SignedIn() {
        // An assertion that fails in this helper ends the helper only, and the calling test goes
        // on with its next line.
        SavedAccountToHome();
        ASSERT_TRUE(PumpUntil([&] { return !Subscriptions().empty(); }));
        // Thirty frames are half a second, so 150 are 2.5 s and lie past the renewal at 2 s.
        // Subscriptions that a test sees after this are of its own making.
        Frames(150);
    }
};

TEST_F(ChatControllerTest, TheSignInPicksTheOnlyOpenWorldRoomAndSubscribesItThenTheGuildsRoom) {
    // Has to reach the server before the sign-in, which is when the guild's room is chosen. Guild
    // 3 with player 7 as a member is what leads to "/chat/guild/3" below.
    Guild({{"guild", {{"id", 3}, {"name", "Northwind"}, {"level", 1}, {"exp", 0},
                      {"guild_members", json::array{{{"id", 1}, {"role", 1}, {"player_id", 7}, {"name", "Tester"}}}}}}});
    SavedAccountToHome();
    ASSERT_TRUE(PumpUntil([&] { return Subscriptions().size() >= 2; })) << ::testing::PrintToString(Subscriptions());
    EXPECT_EQ(Count("/api/chats.json"), 1);
    // A, B, C with A and C full: always B, then the guild's room.
    auto first = Subscriptions();
    // The renewal of the world room may already be in the log as a third entry. Cutting to two
    // keeps the comparison to the first subscriptions; the wait above has made sure that there are
    // two.
    first.resize(2);
    EXPECT_EQ(first, (std::vector<std::string>{"/chat/world/2", "/chat/guild/3"}));
    EXPECT_EQ(GoNameOf("/chat/world/2"), "WorldFayeWebSocketClient");
    EXPECT_EQ(GoNameOf("/chat/guild/3"), "GuildFayeWebSocketClient");
    ASSERT_TRUE(Window()->worldRoomVO());
    EXPECT_EQ(Window()->worldRoomVO()->id, 2);
    ASSERT_TRUE(Window()->guildRoomVO());
    EXPECT_TRUE(Chat()->_chatButton->object()->activeSelf());

    // Switching: the old room goes at once, the new one comes 2 s of game time later; a
    // second switch within the wait leaves only the last room subscribed.
    auto room = [](int id) {
        // The rooms are made by hand, with the address of the room in use, so that a switch
        // reaches the same server.
        auto r = std::make_shared<VO::ChatRoomVO>();
        r->id = id;
        r->kind = VO::ChatRoomVO::Kind::World;
        r->channel = "/chat/world/" + std::to_string(id);
        r->faye_url = Window()->worldRoomVO()->faye_url;
        return r;
    };
    // The start-up's own renewal of B comes 2 s after the sign-in.
    Frames(150);
    // Taken once the renewal is in the log. Counted earlier, the renewal itself would raise the
    // number and look like a subscription made during the wait.
    const auto before = Subscriptions().size();
    Window()->worldRoomVO(room(1));
    ASSERT_TRUE(PumpUntil([&] { return !Subscriptions("/meta/unsubscribe").empty(); }));
    EXPECT_EQ(Subscriptions("/meta/unsubscribe"), std::vector<std::string>{"/chat/world/2"});
    Frames(30);  // half a second
    Window()->worldRoomVO(room(3));
    // The 30 frames before the second switch and these 100 make 130, about 2.17 s after the first
    // switch but only 1.67 s after the second. A first wait that was still running would have
    // subscribed room 1 by now, while room 3 is not yet due.
    Frames(100);
    EXPECT_EQ(Subscriptions().size(), before) << "nothing subscribed within the wait";
    ASSERT_TRUE(PumpUntil([&] { return Subscriptions().back() == "/chat/world/3"; }));
    // Room 3 has arrived, but a late subscription to room 1 could still follow. The extra time
    // gives it the chance to show before its absence is checked.
    PumpFor(std::chrono::milliseconds(300));
    const auto all = Subscriptions();
    EXPECT_EQ(std::count(all.begin(), all.end(), "/chat/world/1"), 0) << "the first target never comes";
    EXPECT_EQ(Faye().GetClientForChannel("/chat/world/1"), nullptr);
}

TEST_F(ChatControllerTest, ARefusedRoomChannelEndsTheSignInInAWindow) {
    Guild({{"fayePath", "/bayeux"}});
    // The rule names both the message type and the room's channel, so other messages, such as the
    // handshake, do not match it. What fails is the subscription alone.
    server->Control("POST", "bayeux",
                    json::serialize(json::object{{"rules", json::array{{{"channel", "/meta/subscribe"},
                                                                        {"subscription", "/chat/world/2"},
                                                                        {"action", "refuse"}}}}}));
    Game({{"scenario", {{"playerCreated", true}}}});
    Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
    AppMain::TutorialVO().UpdateTutorial(-1);
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    // Looks for the connection error's text in any open window. The refusal is met only after the
    // title's button has been tapped and the sign-in has got as far as the chat, hence the long
    // limit.
    ASSERT_TRUE(PumpUntil([&] {
        auto texts = WindowTexts();
        return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("通信エラー") != std::string::npos; });
    }, std::chrono::seconds(20)));
    // The error window alone does not prove that the sign-in stopped. Half a second more would let
    // a scene change that was already under way reach Home.
    PumpFor(std::chrono::milliseconds(500));
    EXPECT_NE(Scene(), "Home");
    EXPECT_FALSE(Chat()->_chatButton->object()->activeSelf());
}

TEST_F(ChatControllerTest, ATextPostComesBackByPushOnceAndTheInputEmptiesOnlyAfterTheReply) {
    SignedIn();
    TapWhenReady("ChatButton");
    ASSERT_TRUE(PumpUntil([&] { return Window()->opened() && Window()->currentRoomVO(); }));
    // Holds back one reply by 400 ms. The check 200 ms after the tap falls before the reply, when
    // the text must still be in the input; an input emptied on sending would fail there.
    Envelope({{"path", "/api/chats/2/create_text_message.json"}, {"delayMs", 400}, {"times", 1}});
    Window()->_input->EnterText("こんにちは");
    TapWhenReady("ChatSendButton");
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Window()->_input->text(), "こんにちは") << "kept until the server took it";
    ASSERT_TRUE(PumpUntil([&] { return Window()->_input->text().empty(); }));
    // The reply and the push reach the client separately. Waiting on after the reply gives a
    // second copy time to appear, so the single row shows that the two are not both listed.
    PumpFor(std::chrono::milliseconds(300));
    ASSERT_EQ(Rows(), 1) << "listed once";
    EXPECT_EQ(Window()->_messageList->items()[0]->messageVO()->content, "こんにちは");
    // Kept in a local because the iterator found below points into it. Searching the returned list
    // directly would leave the iterator without its container.
    auto posts = server->Requests();
    auto post = std::find_if(posts.begin(), posts.end(), [](auto& r) { return r.path == "/api/chats/2/create_text_message.json"; });
    ASSERT_NE(post, posts.end());
    EXPECT_EQ(json::parse(post->body).at("content"), "こんにちは");

    // A character outside the basic plane is not typed; the rest is.
    Window()->_input->EnterText("a\xF0\x9F\x98\x80" "b");
    // The literal above is split before its last letter because b is a hex digit and would
    // otherwise be read as part of the escape \x80.
    EXPECT_EQ(Window()->_input->text(), "ab");

    // A message without "data" and one that does not read are dropped; the next still comes.
    Publish("/chat/world/2", json::value(nullptr));
    server->Control("POST", "push", R"({"channel": "/chat/world/2", "data": {"id": 1}})");
    Publish("/chat/world/2", Message(99, 2, "やあ"));
    // One row was there already, so exactly two rows mean that neither of the dropped messages
    // left one. The second row's text confirms that it is the valid message.
    ASSERT_TRUE(PumpUntil([&] { return Rows() == 2; }));
    EXPECT_EQ(Window()->_messageList->items()[1]->messageVO()->content, "やあ");
}

TEST_F(ChatControllerTest, APersonalMessageWhileClosedLightsTheBadgeUntilTheChatButtonOpensTheWorldRoom) {
    SignedIn();
    std::vector<ChatController::RoomMessage> heard;
    auto listening = Chat()->OnMessageAsObservable().Subscribe([&](const ChatController::RoomMessage& m) { heard.push_back(m); });
    // The root passes the same pairs on unchanged.
    std::vector<ChatController::RoomMessage> forwarded;
    auto forwarding = AppMain::OnChatMessageAsObservable().Subscribe(
        [&](const ChatController::RoomMessage& m) { forwarded.push_back(m); });
    server->Control("POST", "chat/personal", R"({"from": {"id": 8, "name": "Player 8"}, "content": "ひさしぶり"})");
    // The notice is raised while the window is closed, on the chat button and on the personal tab
    // alike. By then the message has been handled, so the empty stream checked next is a real
    // result and not one that came too early.
    ASSERT_TRUE(PumpUntil([&] { return Chat()->noticeShown(); }));
    EXPECT_TRUE(heard.empty()) << "personal messages are not on the room stream";
    EXPECT_TRUE(Window()->_tabGroup->personalNoticeIcon()->activeSelf());

    TapWhenReady("ChatButton");
    ASSERT_TRUE(PumpUntil([&] { return !Chat()->noticeShown(); }));
    ASSERT_TRUE(Window()->currentRoomVO());
    EXPECT_EQ(Window()->currentRoomVO()->id, 2);

    // A room message is on the stream, paired with its room.
    Publish("/chat/world/2", Message(5, 2, "みんな"));
    // Only the direct stream is waited for. The forwarded list is checked straight after it, so
    // the root has to pass a message on within the same pump.
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].first->id, 2);
    EXPECT_EQ(heard[0].second->content, "みんな");
    ASSERT_EQ(forwarded.size(), 1u) << "once, and no personal message";
    EXPECT_EQ(forwarded[0], heard[0]);

    TapWhenReady("ChatButton");  // closes
    // The window must be closed before the second personal message is sent, since the notice under
    // test belongs to messages that arrive while it is closed.
    ASSERT_TRUE(PumpUntil([&] { return !Window()->opened(); }));
    server->Control("POST", "chat/personal", R"({"from": {"id": 8, "name": "Player 8"}, "content": "もう一度"})");
    ASSERT_TRUE(PumpUntil([&] { return Chat()->noticeShown(); }));
    auto player = std::make_shared<VO::PlayerVO>();
    // The id is the only field set, and it is what the request for the personal room carries as
    // other_player_id.
    player->id = 8;
    auto started = Chat()->StartChatWith(player);
    ASSERT_TRUE(Await(started));
    EXPECT_TRUE(started.IsCompletedSuccessfully());
    auto requests = server->Requests();
    auto room = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.path == "/api/chats/personal_room.json"; });
    ASSERT_NE(room, requests.end());
    EXPECT_NE(room->query.find("other_player_id=8"), std::string::npos);
    EXPECT_TRUE(Chat()->noticeShown()) << "a personal chat leaves the badge";
    ASSERT_TRUE(Window()->currentRoomVO());
    EXPECT_EQ(Window()->currentRoomVO()->kind, VO::ChatRoomVO::Kind::Personal);
    // One message came before the world room was opened and one after the window was closed. Both
    // rows show that the room lists its earlier messages and not just the latest push.
    ASSERT_TRUE(PumpUntil([&] { return Rows() == 2; })) << "both personal messages listed";
    EXPECT_TRUE(Window()->_personalRoomList->visible());
}

TEST_F(ChatControllerTest, AFieldRoomIsSubscribedWhileInsideItAndQuickStampsGoWhereThePlayerIs) {
    SignedIn();
    auto field = std::make_shared<VO::FieldVO>();
    field->chat_room = std::make_shared<VO::ChatRoomVO>();
    field->chat_room->id = 3001;
    field->chat_room->kind = VO::ChatRoomVO::Kind::Field;
    field->chat_room->channel = "/chat/field/1";
    // The field's room borrows the world room's address, so its socket connects to the server
    // whose log the test reads.
    field->chat_room->faye_url = Window()->worldRoomVO()->faye_url;
    auto stamp = std::make_shared<VO::StampMasterVO>();
    stamp->name = "stamp_001";

    TapWhenReady("ChatButton");
    ASSERT_TRUE(PumpUntil([&] { return Window()->opened(); }));
    EXPECT_FALSE(Window()->_tabGroup->fieldTab()->interactable);
    // Outside a field: the world room.
    ASSERT_TRUE(Await(Chat()->PostStamp(stamp)));
    EXPECT_EQ(Count("/api/chats/2/create_stamp_message.json"), 1);

    // Raises the field scene's own event without loading the scene. The chat listens to this
    // stream, so it subscribes the room just as if the player had walked in.
    Quillmere::Voranth2::Scenes::Field::FieldSceneController::OnEnterFieldAsObservable().OnNext(field);
    ASSERT_TRUE(PumpUntil([&] { return Subscriptions().back() == "/chat/field/1"; }));
    EXPECT_EQ(GoNameOf("/chat/field/1"), "FieldFayeWebSocketClient");
    EXPECT_TRUE(Window()->_tabGroup->fieldTab()->interactable);
    ASSERT_TRUE(Await(Chat()->PostStamp(stamp)));
    EXPECT_EQ(Count("/api/chats/3001/create_stamp_message.json"), 1);
    auto posts = server->Requests();
    auto post = std::find_if(posts.begin(), posts.end(), [](auto& r) { return r.path == "/api/chats/3001/create_stamp_message.json"; });
    EXPECT_EQ(json::parse(post->body).at("stamp_name"), "stamp_001");

    // In battle mode only the battle socket hears it; the chat button hides.
    Chat()->SetBattleMode(true);
    EXPECT_FALSE(Chat()->_chatButton->object()->activeSelf());
    // The task still completes in battle mode, but neither count moves: both stay at the 1 they
    // had reached from the two earlier stamps.
    ASSERT_TRUE(Await(Chat()->PostStamp(stamp)));
    EXPECT_EQ(Count("/api/chats/3001/create_stamp_message.json"), 1);
    EXPECT_EQ(Count("/api/chats/2/create_stamp_message.json"), 1);
    Chat()->SetBattleMode(false);

    Quillmere::Voranth2::Scenes::Field::FieldSceneController::OnExitFieldAsObservable().OnNext(field);
    // Leaving drops the subscription as well as the room. The wait on the unsubscribe message
    // comes first, and then the window must have forgotten the room and closed its tab to taps.
    ASSERT_TRUE(PumpUntil([&] {
        auto gone = Subscriptions("/meta/unsubscribe");
        return std::find(gone.begin(), gone.end(), "/chat/field/1") != gone.end();
    }));
    EXPECT_FALSE(Window()->fieldRoomVO());
    EXPECT_FALSE(Window()->_tabGroup->fieldTab()->interactable);
}

// The chat window's requests failing in every way: the world room's messages as it opens, and
// a text post. After the sender's window nothing is left over the screen; the window stays
// open with its input, and the next try goes through.
struct ChatCase {
    // True for the text post, false for loading the room's messages. It decides the path, the
    // point at which the failure is set up and the name of the case.
    bool post;
    FailingReplies::Failure failure;
};
// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as ChatCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ChatCase& c, std::ostream* os) { *os << (c.post ? "Post/" : "Messages/") << c.failure.name; }

// Pairs each failure with both requests, apart from posts with an unusable reply. Five failures
// with one unusable among them would give five message cases and four post cases, nine in all.
std::vector<ChatCase> ChatCases() {
    std::vector<ChatCase> cases;
    // A post reads nothing of its reply: one short of keys is no failure there.
    for (bool post : {false, true})
        for (const auto& f : FailingReplies::All())
            if (!(post && f.unusable)) cases.push_back({post, f});
    return cases;
}

// Adds the parameter to the chat fixture. The tests written for ChatControllerTest are registered
// under that name and do not run again for each case.
class ChatFailureTest : public ChatControllerTest, public testing::WithParamInterface<ChatCase> {};

TEST_P(ChatFailureTest, AFailedRequestKeepsTheWindowAndTheNextTryGoesThrough) {
    const auto& c = GetParam();
    SignedIn();
    const std::string path = c.post ? "/api/chats/2/create_text_message.json" : "/api/chats/2/messages.json";
    if (!c.post) {
        // Set up before the tap, because the messages are requested as the window opens. For a
        // post the failure can wait until the window is open.
        FailingReplies::Script(*server, path, c.failure);
        TapWhenReady("ChatButton");
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_TRUE(PumpUntil([&] { return Window()->opened() && Window()->currentRoomVO(); })) << "open on its room";
        // Showing the room again loads its messages.
        Publish("/chat/world/2", Message(99, 2, "やあ"));
        // The pushed message is listed even though the load before it failed, so a failed load
        // does not stop the room from receiving.
        ASSERT_TRUE(PumpUntil([&] { return Rows() == 1; }));
        // Closed and opened again, the room's messages are asked for again.
        ASSERT_TRUE(Await(Chat()->OpenOrCloseWindow()));
        ASSERT_FALSE(Window()->opened());
        ASSERT_TRUE(Await(Chat()->OpenOrCloseWindow()));
        EXPECT_TRUE(Window()->opened());
        // One request is the failed load and one comes from opening the window again. The push in
        // between was listed without a request of its own.
        EXPECT_EQ(Count(path), 2);
        return;
    }
    TapWhenReady("ChatButton");
    ASSERT_TRUE(PumpUntil([&] { return Window()->opened() && Window()->currentRoomVO(); }));
    FailingReplies::Script(*server, path, c.failure);
    Window()->_input->EnterText("こんにちは");
    TapWhenReady("ChatSendButton");
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(Window()->opened());
    EXPECT_EQ(Window()->_input->text(), "こんにちは") << "the text is kept for another try";
    TapWhenReady("ChatSendButton");
    ASSERT_TRUE(PumpUntil([&] { return Window()->_input->text().empty(); }));
    // The failed post and the second tap make two. A higher count would mean that the text had
    // also been sent again without the player.
    EXPECT_EQ(Count(path), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, ChatFailureTest, testing::ValuesIn(ChatCases()),
                         [](const testing::TestParamInfo<ChatCase>& info) {
                             // GoogleTest needs a unique name for each case, made of letters,
                             // digits and underscores. The prefix keeps the same failure apart in
                             // the two groups, and the failure's own name has to keep to those
                             // characters.
                             return std::string(info.param.post ? "Post" : "Messages") + info.param.failure.name;
                         });

}  // namespace
}  // namespace ShellTest
