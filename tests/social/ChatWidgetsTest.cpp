// The chat window's pieces on the canvas the start-up builds, without a server: the message
// list, the world-room picker and the stamp balloon.
#include <gtest/gtest.h>

#include "model/master/MasterVO.h"
#include "model/master/StampMasterVO.h"
#include "model/player/PlayerState.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"
#include "social/ChatController.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/SmallMessageBalloon.h"

namespace ShellTest {
namespace {

namespace VO = Quillmere::Voranth2::VO;
namespace Chat = Quillmere::Voranth2::Scenes::Chat;
using Quillmere::Voranth2::Scenes::ChatController;

// Works on the window and balloons that the start-up has built, calling them directly with
// hand-made rooms and messages. Rows and labels are checked right after the call; only the fades
// need frames.
class ChatWidgetsTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Messages from sender 7 count as the player's own from here on, and the tests choose
        // their senders by that.
        VO::PlayerState::MyPlayer()->id = 7;
        chat = ChatController::Instance();
        ASSERT_TRUE(chat);
        window = chat->_chatWindow;
        // Switches the object on directly and does not go through the controller's opening, which
        // would ask a server for the room's messages.
        window->object()->SetActive(true);
        // Faces look their units up in the master data.
        VO::MasterVO::SetInstance(std::make_shared<VO::MasterVO>());
    }
    static std::shared_ptr<VO::ChatMessageVO> Message(int id, int sender, bool admin = false) {
        auto m = std::make_shared<VO::ChatMessageVO>();
        m->id = id;
        m->kind = VO::ChatMessageVO::Kind::Text;
        m->content = "m" + std::to_string(id);
        m->admin = admin;
        m->send_player = std::make_shared<VO::PlayerVO>();
        m->send_player->id = sender;
        m->send_player->name = "P" + std::to_string(sender);
        return m;
    }
    static std::shared_ptr<VO::ChatRoomVO> Room(int id, const std::string& name, bool full = false) {
        auto r = std::make_shared<VO::ChatRoomVO>();
        r->id = id;
        r->kind = VO::ChatRoomVO::Kind::World;
        r->name = name;
        r->is_full = full;
        return r;
    }
    // Ids in the order of the rows, from the top of the list down.
    std::vector<int> RowIds() {
        std::vector<int> ids;
        for (const auto& row : window->_messageList->items()) ids.push_back(row->messageVO()->id);
        return ids;
    }

    std::shared_ptr<ChatController> chat;
    std::shared_ptr<Chat::ChatWindow> window;
};

TEST_F(ChatWidgetsTest, TheListKeepsTheFiftyNewestOldestAtTheTopAndDropsTheOldestOnAdd) {
    auto& list = *window->_messageList;
    std::vector<std::shared_ptr<VO::ChatMessageVO>> newestFirst;
    // Ids run from 80 down to 1, since Initialize takes the newest first. Even ids are sent by
    // player 7 and odd ones by player 8. The newest fifty are 80 to 31, and shown oldest first
    // they put 31 at the top.
    for (int id = 80; id >= 1; --id) newestFirst.push_back(Message(id, id % 2 ? 8 : 7));
    list.Initialize(newestFirst);
    auto ids = RowIds();
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.front(), 31);
    EXPECT_EQ(ids.back(), 80);
    // Position 0 is the bottom of the scroll view, where the newest message stands.
    EXPECT_FLOAT_EQ(list._scrollRect->verticalNormalizedPosition(), 0.0f);
    // Own messages take the own look; everybody else's the other.
    EXPECT_TRUE(list.items().back()->own) << "even ids are the player's";
    EXPECT_FALSE(list.items()[list.items().size() - 2]->own);

    list.Add(Message(81, 8));
    // Message 81 goes in at the bottom and 31 leaves at the top, so the size stays at fifty and
    // the ids now run from 32 to 81.
    ids = RowIds();
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.front(), 32);
    EXPECT_EQ(ids.back(), 81);

    list.Initialize({});
    EXPECT_TRUE(RowIds().empty());
}

TEST_F(ChatWidgetsTest, AnOperatorMessageReadsUneiInYellowAndItsFaceReportsNoTap) {
    auto& list = *window->_messageList;
    std::vector<std::shared_ptr<VO::PlayerVO>> tapped;
    auto watch = list.OnClickMessageFaceIconAsObservable().Subscribe(
        [&](const std::shared_ptr<VO::PlayerVO>& p) { tapped.push_back(p); });
    // Newest first again, so the operator's message with id 1 becomes the top row. Its sender is
    // 7, the player, which makes it the case where the operator's look has to win over the
    // player's own.
    list.Initialize({Message(2, 8), Message(1, 7, true)});
    auto rows = list.items();
    ASSERT_EQ(rows.size(), 2u);
    auto& admin = *rows[0];
    EXPECT_FALSE(admin.own) << "operators take the other look even as the player";
    ASSERT_TRUE(admin._playerName);
    EXPECT_EQ(admin._playerName->text, "運営");
    EXPECT_EQ(admin._playerName->color, (Platform::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
    EXPECT_EQ(admin._contentText->color, (Platform::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
    ASSERT_EQ(Platform::Tap(admin._faceIcon->object()), Platform::PointerResult::Delivered);
    EXPECT_TRUE(tapped.empty());
    // The tap on an ordinary face is reported through the same subscription. It shows that the
    // empty list above came from the operator's row and not from a watch that hears nothing.
    ASSERT_EQ(Platform::Tap(rows[1]->_faceIcon->object()), Platform::PointerResult::Delivered);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0]->id, 8);
}

TEST_F(ChatWidgetsTest, ThePickerGreysTheCurrentRoomAndChoosingAnotherMakesItCurrentAndCloses) {
    // A switch of its own, so no room of the window loads.
    auto& switcher = *Chat::ChatRoomSwicher::Build(chat->object());
    auto a = Room(1, "A"), b = Room(2, "B");
    switcher.currentRoomVO(a);
    EXPECT_EQ(switcher._switchButtonText->text, "A");
    switcher._selector->Open({a, b}, a);
    // A copy of the list, so the items can still be reached after the selector has emptied its
    // own.
    auto items = switcher._selector->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]->interactable());
    EXPECT_FALSE(items[0]->_button->interactable);
    EXPECT_EQ(items[0]->_nameText->color, (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(items[1]->interactable());
    EXPECT_EQ(Platform::Tap(items[0]->object()), Platform::PointerResult::NotInteractable);
    // Taken just before the tap, so that only the sound of this choice is counted.
    const int cancels = Plays("se_cancel");
    ASSERT_EQ(Platform::Tap(items[1]->object()), Platform::PointerResult::Delivered);
    // No frame is stepped after the tap: the new room, its label, the closing and the emptied list
    // all have to be in place when the tap returns.
    EXPECT_EQ(switcher.currentRoomVO(), b);
    EXPECT_EQ(switcher._switchButtonText->text, "B");
    EXPECT_FALSE(switcher._selector->object()->activeSelf());
    EXPECT_TRUE(switcher._selector->items().empty());
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    switcher.currentRoomVO(nullptr);
    EXPECT_EQ(switcher._switchButtonText->text, "");
}

TEST_F(ChatWidgetsTest, ATabWithoutItsRoomTakesNoTapAndATapReportsOnlyItsOwnTab) {
    auto& tabs = *window->_tabGroup;
    int world = 0, field = 0;
    auto w = tabs.OnWorldTabClickAsObservable().Subscribe([&](const Platform::Unit&) { ++world; });
    auto f = tabs.OnFieldTabClickAsObservable().Subscribe([&](const Platform::Unit&) { ++field; });
    EXPECT_FALSE(tabs.fieldTab()->interactable) << "no field room";
    Platform::Tap(tabs.fieldTab()->object());
    EXPECT_EQ(field, 0);
    auto room = Room(3001, "F");
    room->kind = VO::ChatRoomVO::Kind::Field;
    // Giving the window a field room is what opens the tab to taps; the tab itself is not touched.
    window->fieldRoomVO(room);
    EXPECT_TRUE(tabs.fieldTab()->interactable);
    // The world tab has to be on first, so that the tap on the field tab turns it off. The world
    // count must stay at 0 through both changes, as neither is a tap on that tab.
    Chat::ChatTabGroup::TurnOn(tabs.worldTab());
    ASSERT_EQ(Platform::Tap(tabs.fieldTab()->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(field, 1);
    EXPECT_EQ(world, 0) << "the world tab turning off is no tap of its own";
    EXPECT_TRUE(tabs.fieldTab()->isOn());
    EXPECT_FALSE(tabs.worldTab()->isOn());
}

TEST_F(ChatWidgetsTest, ThirteenStampsMakeTwoPagesOnTheFirstOpeningAndADoublePressEndsTheFadeIn) {
    auto master = std::make_shared<VO::MasterVO>();
    std::vector<std::shared_ptr<VO::StampMasterVO>> stamps;
    for (int i = 1; i <= 13; ++i) {
        auto s = std::make_shared<VO::StampMasterVO>();
        s->id = i;
        s->name = "stamp_" + std::to_string(i);
        stamps.push_back(s);
    }
    // The stamps are in place before the balloon first opens, because that is when its pages are
    // made. They replace the empty master data from SetUp.
    master->StampMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::StampMasterVO>>>(stamps);
    VO::MasterVO::SetInstance(master);
    auto balloon = chat->_stampListBalloon;
    auto group = balloon->_canvasGroup;

    auto opening = balloon->OpenOrClose();
    // Three frames are about 0.05 s, which leaves the fade-in part of the way. The sound belongs
    // to its end and has not played yet.
    Step(3);
    EXPECT_TRUE(balloon->object()->activeSelf());
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_EQ(Plays("se_decide"), 0);
    // The second press: the fade-in ends at once with its sound, then the fade-out runs.
    auto closing = balloon->OpenOrClose();
    // Full alpha is reached inside the second call itself. The first task, the sound and the start
    // of the fade-out follow on the next frame.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Step(1);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_EQ(Plays("se_decide"), 1);
    EXPECT_LT(group->alpha, 1.0f);
    // Together with the frame above this makes 7 of the roughly 12 frames that 0.2 s takes, so the
    // balloon is still there. Twelve more bring it to 19, well past the end.
    Step(6);
    EXPECT_TRUE(balloon->object()->activeSelf()) << "fading out over 0.2 s";
    Step(12);
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_FALSE(balloon->object()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(Plays("se_decide"), 1);
    EXPECT_EQ(Plays("se_cancel"), 0);

    const auto& pages = balloon->_listScrollSnap->pages();
    ASSERT_EQ(pages.size(), 2u);
    // A page holds twelve stamps, so thirteen fill one page and leave the last stamp alone on a
    // second.
    EXPECT_EQ(pages[0]->items().size(), 12u);
    EXPECT_EQ(pages[1]->items().size(), 1u);
    EXPECT_EQ(pages[1]->items()[0]->stampMasterVO()->name, "stamp_13");
    auto first = pages[0];

    // The second opening keeps the pages it has.
    auto again = balloon->OpenOrClose();
    Step(20);
    ASSERT_EQ(balloon->_listScrollSnap->pages().size(), 2u);
    // The same page object as before, so the pages were kept and not made again with equal
    // contents.
    EXPECT_EQ(balloon->_listScrollSnap->pages()[0], first);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(ChatWidgetsTest, TheSmallBalloonShowsEachNewTextForTwoSecondsAndANewTextRestartsItsRun) {
    // A balloon of the test's own, so no other part of the chat sets its text during the run.
    auto balloon = Chat::SmallMessageBalloon::Build(chat->object(), "SmallMessageBalloon");
    auto group = balloon->_canvasGroup;
    auto shown = [&] { return balloon->object()->activeSelf(); };
    balloon->text("ようこそ");
    balloon->Initialize();
    EXPECT_EQ(balloon->_text->text, "ようこそ");
    EXPECT_TRUE(shown());
    Advance(0.25);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "fading in over 0.5 s";
    // Now 0.55 s in, just past the fade-in of 0.5 s.
    Advance(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // A new text 1 s into the wait: the label changes, the balloon stays, and it goes 2 s
    // after the new fade-in ends.
    Advance(1.0);
    balloon->text("またね");
    EXPECT_EQ(balloon->_text->text, "またね");
    // The new text came at 1.55 s and this is 3.95 s. The first run would have begun to fade at
    // 2.5 s; the new one fades in for 0.5 s, waits 2 s and starts to go at 4.05 s.
    Advance(2.4);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "the first run's wait would have ended by now";
    Advance(0.3);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_TRUE(shown()) << "fading out";
    // The same text again changes nothing; a new one during the fade-out starts from there.
    balloon->text("またね");
    // A repeated text that restarted the run would have begun a new fade-in and a new wait. The
    // alpha still below 1 fits the fade-out simply going on.
    Advance(0.05);
    EXPECT_LT(group->alpha, 1.0f);
    balloon->text("もう一度");
    EXPECT_TRUE(shown());
    // A tenth of a second into a fade-in of 0.5 s is an alpha of about 0.2. Had the new run begun
    // from the alpha left by the fade-out, it could be higher.
    Advance(0.1);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 0.5f) << "the fade-out ended at 0 and the new fade-in began there";
    // Together 3.1 s after the last text, which covers the fade-in, the 2 s wait and the fade-out
    // after them.
    Advance(3.0);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    // Gone with its object: a later text runs nothing.
    Platform::DestroyImmediate(balloon->object());
    Advance(0.1);
}

}  // namespace
}  // namespace ShellTest
