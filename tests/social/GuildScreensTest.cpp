// The main menu's guild screen against the stand-in's guild state after a real sign-in:
// founding, invitations, the main window, leaving, and the member list with its roles.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "home/MainMenuScreenController.h"
#include "model/social/GuildVO.h"
#include "root/StartupFlowFixture.h"
#include "scenes/FailingReplies.h"
#include "social/ChatController.h"
#include "social/chat/ChatWindow.h"
#include "social/guild/GuildMainController.h"
#include "social/guild/GuildMemberListController.h"
#include "social/guild/GuildSceneController.h"
#include "windows/core/WindowManager.h"

namespace ShellTest {
namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
namespace G = Quillmere::Voranth2::Scenes::Guild;
using Quillmere::Voranth2::Scenes::ChatController;
using Quillmere::Voranth2::Scenes::MainMenuScreenController;

// Builds one guild_members row. The id is the membership's own and not the player's: kicking
// Player 9 below sends guild_member_id 3. In these tests role 1 is shown as leader and 99 as an
// ordinary member, and player_id 7 is the signed-in Tester. Every row gets rank 5 and the same
// last access time.
json::object Member(int id, int role, int playerId, const std::string& name) {
    return {{"id", id}, {"role", role}, {"player_id", playerId}, {"name", name}, {"rank", 5},
            {"last_accessed_at", "2026-01-01T00:00:00+09:00"}};
}

class GuildScreensTest : public StartupFlowFixture {
protected:
    // The guild and invitation lists are static and outlive a test. They are emptied here so that
    // the counts checked by a later test, such as GuildVOs::Count() being 0, start from nothing.
    void TearDown() override {
        VO::GuildVOs::Clear();
        VO::GuildInviteVOs::Clear();
        StartupFlowFixture::TearDown();
    }
    void Guild(const json::object& state) { server->Control("POST", "guild", json::serialize(state)); }
    // Needs the main menu to be up, because the controller's instance is dereferenced; the tests
    // call it after SavedAccountToHome().
    static std::shared_ptr<G::GuildSceneController> Screen() { return MainMenuScreenController::Instance()->guild(); }
    // Looks at the whole chain of parents: a window that is active itself but sits under a hidden
    // screen counts as not shown.
    static bool Shown(const Platform::Component& c) { return c.object() && c.object()->activeInHierarchy(); }
    // A null button counts as not shown, so an EXPECT_FALSE on it also passes for a button that is
    // not there.
    static bool Shown(const std::shared_ptr<Platform::Button>& b) { return b && b->object()->activeInHierarchy(); }
    // Opens the guild screen from the main menu's button and waits for its load.
    void OpenGuild() {
        // Read before the tap, since earlier openings in the same test have already raised the
        // count. Only a load made by this tap can then end the wait.
        const int loads = Count("/api/guilds.json");
        TapWhenReady("GuildButton");
        ASSERT_TRUE(PumpUntil([&] { return Count("/api/guilds.json") > loads && Shown(*Screen()); }));
        PumpFor(std::chrono::milliseconds(100));
    }
    // Runs through all the requests without stopping, so the last POST to the path wins. With no
    // such POST the result is a null value, on which at() throws; callers therefore wait for the
    // request or for its effect first.
    json::value LastBody(const std::string& path) {
        json::value body;
        for (const auto& r : server->Requests())
            if (r.path == path && r.method == "POST") body = json::parse(r.body);
        return body;
    }
    // Names what a tap on the object would really hit, for the message of a failed Tap. Each
    // parent is put in front, so the path reads from the root down and ends in a slash; it is
    // empty when nothing is hit.
    static std::string Top(const std::shared_ptr<Platform::SceneObject>& object) {
        auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
        std::string path;
        for (auto o = top; o; o = o->parent()) path = o->name() + "/" + path;
        return path;
    }
    // Taps by name once the object can be reached, waiting up to five seconds. The lambda stores
    // what it found in `object`, so the tap goes to the very object that passed the check. FAIL
    // leaves only this helper, and the calling test runs on.
    void Tap(const std::string& name) {
        std::shared_ptr<Platform::SceneObject> object;
        if (!PumpUntil([&] { return static_cast<bool>(object = Reachable(name)); }, std::chrono::seconds(5))) {
            auto o = Platform::SceneManager::Instance().Find(name);
            FAIL() << name << " not reachable; top there: " << (o ? Top(o) : std::string("(no object)"));
        }
        Platform::Tap(object);
    }
    // Counts POSTs alone, because loading the guild and founding one share /api/guilds.json; a
    // plain count by path would mix the two.
    int Posts(const std::string& path) {
        int n = 0;
        for (const auto& r : server->Requests()) n += r.path == path && r.method == "POST";
        return n;
    }
    // Here n is the total for the path since the start of the test, not an increase: a second tap
    // on the same button waits for 2. The short pump afterwards gives the screen time to work
    // through the reply.
    void WaitCount(const std::string& path, int n) {
        ASSERT_TRUE(PumpUntil([&] { return Count(path) >= n; })) << path;
        PumpFor(std::chrono::milliseconds(100));
    }
};

// Walks through three foundings in one session: a refused name, an empty one and a good one. Each
// leaves the screen in a state the next step has to tidy up first, so the steps cannot be
// reordered freely.
TEST_F(GuildScreensTest, WithoutAGuildTheScreenOffersFoundingAndTheFoundedGuildGetsItsChatRoom) {
    Guild({{"refuseNames", json::array{"Bad"}}});
    SavedAccountToHome();
    OpenGuild();
    auto screen = Screen();
    EXPECT_TRUE(Shown(*screen->_guildCreateWindow));
    EXPECT_FALSE(Shown(*screen->_guildMainWindow));

    // A refused name founds nothing and shows no founded message.
    Tap("GuildCreateButton");
    ASSERT_TRUE(PumpUntil([&] { return Shown(*screen->_guildInputNameWindow); }));
    screen->_guildInputNameWindow->_input->EnterText("Bad");
    Tap("GuildNameDecideButton");
    ASSERT_TRUE(PumpUntil([&] { return Posts("/api/guilds.json") == 1; }));
    // The request has arrived, but its reply may not have been handled. The pause gives a wrongly
    // shown founded message time to appear before its absence is checked.
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(Shown(*screen->_guildCreateDoneWindow));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return Shown(*screen->_guildInputNameWindow); })) << "the name input again, for another name";
    screen->_guildInputNameWindow->onDisable();

    // An empty name is sent as it is and shows nothing either.
    screen->_guildCreateWindow->onEnable();
    Tap("GuildCreateButton");
    // No text is entered this time, so the empty name checked below also shows that "Bad" did not
    // stay behind in the input.
    Tap("GuildNameDecideButton");
    ASSERT_TRUE(PumpUntil([&] { return Posts("/api/guilds.json") == 2; }));
    EXPECT_EQ(LastBody("/api/guilds.json").at("name"), "");
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(Shown(*screen->_guildCreateDoneWindow));
    // Closes the windows still open after the empty name instead of answering them, so that
    // nothing lies over the buttons tapped next.
    Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();

    // Line breaks and tabs go; the message waits for the server's yes.
    screen->_guildCreateWindow->onEnable();
    Tap("GuildCreateButton");
    screen->_guildInputNameWindow->_input->EnterText("暁の\n同盟\t");
    Envelope({{"path", "/api/guilds.json"}, {"delayMs", 300}, {"times", 1}});
    Tap("GuildNameDecideButton");
    // Half of the 300 ms delay: the request is under way and its reply is still held back, so a
    // message shown now could only have come from the tap itself.
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_FALSE(Shown(*screen->_guildCreateDoneWindow)) << "not before the reply";
    ASSERT_TRUE(PumpUntil([&] { return Shown(*screen->_guildCreateDoneWindow); }));
    auto body = LastBody("/api/guilds.json");
    EXPECT_EQ(body.at("name"), "暁の同盟");
    EXPECT_EQ(body.at("comment"), "");
    EXPECT_EQ(body.at("description"), "");
    EXPECT_EQ(screen->_guildCreateDoneWindow->guildCreateDoneMsg->text, "暁の同盟\nを設立しました。");
    // The new guild's room is the chat's guild room, subscribed.
    auto chat = ChatController::Instance();
    // The subscription runs on its own after the founding, so the channel is waited for rather
    // than checked once.
    ASSERT_TRUE(PumpUntil([&] {
        auto channels = AppMain::FayeProxy().registeredChannels();
        return std::find(channels.begin(), channels.end(), "/chat/guild/50") != channels.end();
    }));
    ASSERT_TRUE(chat->_chatWindow->guildRoomVO());
    EXPECT_EQ(chat->_chatWindow->guildRoomVO()->channel, "/chat/guild/50");

    // The next opening: the main window of a guild of one, led by the player.
    Tap("GuildCreateDoneWindowBackground");
    // The founded message must be closed first, as it would cover the main menu's button.
    // OpenGuild then insists on a new load, so what follows is checked against the server's state
    // and not against what founding left in memory.
    OpenGuild();
    auto main = screen->_guildMainWindow;
    ASSERT_TRUE(Shown(*main));
    EXPECT_TRUE(Shown(main->disbandGuildButton));
    EXPECT_FALSE(Shown(main->leaveGuildButton));
    EXPECT_TRUE(Shown(main->guildDetail->_editButton));
    EXPECT_EQ(main->guildDetail->_guildLevel->text, "1/1");
    EXPECT_EQ(main->guildDetail->_guildMemberNum->text, "1/15");
    EXPECT_FALSE(chat->_chatButton->object()->activeSelf()) << "the main window hides the chat buttons";
}

// Two invitations are queued and a single window serves both: refusing the first refills it with
// the second, accepting the second ends in the done window.
TEST_F(GuildScreensTest, InvitationsShowOneAtATimeRefusingShowsTheNextAndAcceptingJoinsSilently) {
    Guild({{"guild_invites", json::array{{{"id", 11}, {"guild_id", 3}, {"guild_name", "North"}, {"guild_current_member_num", 5},
                                          {"guild_description", "北の同盟"}},
                                         {{"id", 12}, {"guild_id", 4}, {"guild_name", "South"}, {"guild_current_member_num", 2},
                                          {"guild_description", "南"}}}}});
    SavedAccountToHome();
    OpenGuild();
    auto invited = Screen()->_guildInvitedWindow;
    ASSERT_TRUE(Shown(*invited));
    EXPECT_EQ(invited->_guildName->text, "North");
    EXPECT_EQ(invited->_guildMemberNum->text, "5人");
    EXPECT_EQ(invited->_guildIntroduction->text, "北の同盟");

    Tap("GuildRefuseButton");
    WaitCount("/api/guilds/3/deny_guild_invite.json", 1);
    // The guild's id, 3, goes into the path and the invitation's own id, 11, into the body.
    EXPECT_EQ(LastBody("/api/guilds/3/deny_guild_invite.json").at("guild_invite_id"), 11);
    // Being shown is not enough here, since the same window object is used again; the name tells
    // the second invitation from the first.
    ASSERT_TRUE(PumpUntil([&] { return Shown(*invited) && invited->_guildName->text == "South"; }));

    // Counted before the tap and compared afterwards, so that sounds played by earlier taps do not
    // matter.
    const int decides = Plays("se_decide"), cancels = Plays("se_cancel");
    Tap("GuildAcceptButton");
    // Nothing is pumped between the tap and this check, so the window has to hide within the tap's
    // own handling, before any reply.
    EXPECT_FALSE(Shown(*invited)) << "hidden at once";
    WaitCount("/api/guilds/4/accept_guild_invite.json", 1);
    auto done = invited->_guildInvitedDoneWindow;
    ASSERT_TRUE(PumpUntil([&] { return Shown(*done); }));
    EXPECT_EQ(done->guildInvitedDoneMsg->text, "South\nに入会しました。");
    EXPECT_EQ(Plays("se_decide"), decides);
    EXPECT_EQ(Plays("se_cancel"), cancels);
    EXPECT_EQ(VO::GuildVOs::Count(), 1);
}

// Tester has role 99 here and Player 8 leads, the reverse of the founding test: the leave button
// takes the place of the disband button and the edit button is gone.
TEST_F(GuildScreensTest, AMemberSeesOnlyLeaveAndNoEditAndLeavingClosesTheScreenAtOnce) {
    Guild({{"guild", {{"id", 3}, {"name", "Northwind"}, {"level", 3}, {"exp", 50},
                      {"guild_members", json::array{Member(1, 1, 8, "Player 8"), Member(2, 99, 7, "Tester")}}}}});
    SavedAccountToHome();
    OpenGuild();
    auto main = Screen()->_guildMainWindow;
    ASSERT_TRUE(Shown(*main));
    EXPECT_TRUE(Shown(main->leaveGuildButton));
    EXPECT_FALSE(Shown(main->disbandGuildButton));
    EXPECT_FALSE(Shown(main->guildDetail->_editButton));
    EXPECT_EQ(main->guildDetail->_guildLevel->text, "3/3");
    EXPECT_EQ(main->guildDetail->_guildExp->text, "50/0");
    // The text reads "50/0", so filling the gauge by plain division would divide by zero; the
    // expected result is 0 and not a full bar.
    EXPECT_FLOAT_EQ(main->guildDetail->_guildExpGauge->fillAmount(), 0.0f) << "a next_exp of 0 leaves it empty";

    Tap("GuildLeaveButton");
    Tap("GuildLeaveWindowDecideButton");
    // Checked straight after the tap with no pumping, and before the wait for the leave request,
    // so the order of these lines is part of the test.
    EXPECT_FALSE(Shown(*Screen())) << "closed before the reply";
    EXPECT_TRUE(ChatController::Instance()->_chatButton->object()->activeSelf());
    WaitCount("/api/guilds/3/leave.json", 1);
    // Opens the screen once more to show that leaving also took effect on the server: the new load
    // leads to the founding window.
    OpenGuild();
    EXPECT_TRUE(Shown(*Screen()->_guildCreateWindow));
}

// The signed-in player leads a guild of three with one invitation pending. The test expels Player
// 9, then appoints Player 8 and takes the role back, and at last opens its own panel. Every step
// works on the list the previous reply left behind.
TEST_F(GuildScreensTest, TheLeaderChangesRolesOfTheMemberShownEvenAfterTwoQuickTaps) {
    Guild({{"guild", {{"id", 3}, {"name", "Northwind"}, {"level", 1}, {"exp", 500},
                      {"guild_members", json::array{Member(1, 1, 7, "Tester"), Member(2, 99, 8, "Player 8"),
                                                    Member(3, 99, 9, "Player 9")}},
                      {"guild_invites", json::array{{{"id", 40}, {"player_id", 10}, {"player_name", "Player 10"},
                                                     {"player_rank", 2}}}}}}});
    SavedAccountToHome();
    OpenGuild();
    auto main = Screen()->_guildMainWindow;
    ASSERT_TRUE(Shown(*main));
    EXPECT_FLOAT_EQ(main->guildDetail->_guildExpGauge->fillAmount(), 0.5f);
    const auto& panels = main->_guildMemberList->panels();
    // Three members and one pending invitation make four panels; the invitation comes last.
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(panels[0]->_playerName->text, "Tester");
    EXPECT_TRUE(panels[0]->_leaderIcon->activeSelf());
    EXPECT_EQ(panels[0]->_panelFrame->spriteAddress(), panels[0]->_leaderFrame);
    EXPECT_EQ(panels[1]->_panelFrame->spriteAddress(), panels[1]->_memberFrame);
    EXPECT_EQ(panels[3]->_playerName->text, "Player 10");
    EXPECT_EQ(panels[3]->_playerRank->text, "(2)");
    EXPECT_EQ(panels[3]->_panelFrame->spriteAddress(), panels[3]->_waitingFrame);
    // A player who has not joined yet is dimmed to half brightness, on top of having a frame and
    // an icon of their own.
    EXPECT_EQ(panels[3]->_panelFrame->color, (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(panels[3]->_waitingIcon->activeSelf());

    auto detail = main->_guildMemberList->_detailWindow;
    auto confirm = detail->_confirmationWindow;
    // Two quick taps, the first profile held back: the detail is the second player's, and so
    // is the expel.
    Envelope({{"path", "/api/players/8.json"}, {"delayMs", 500}, {"times", 1}});
    // A connection overlay still up on a busy machine takes a tap; the next one comes through.
    ASSERT_TRUE(PumpUntil([&] { return Platform::Tap(panels[1]->object()) == Platform::PointerResult::Delivered; }));
    // The connection overlay of the first request lies over the list; the second tap is one
    // that came through beside it.
    panels[2]->_memberPanel->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return Shown(*detail); }));
    // Longer than the 500 ms for which the first profile is held back, so that late reply has
    // arrived by now and would have replaced Player 9 if it were still listened to.
    PumpFor(std::chrono::milliseconds(700));
    EXPECT_EQ(detail->_playerName->text, "Player 9");
    // Player 9 is an ordinary member and can be expelled, appointed or chatted with. There is no
    // leader role to take away and no invitation to cancel, so those two buttons stay hidden.
    EXPECT_TRUE(Shown(detail->_guildExpelButton));
    EXPECT_TRUE(Shown(detail->_leaderAssignButton));
    EXPECT_FALSE(Shown(detail->_leaderUnassignButton));
    EXPECT_FALSE(Shown(detail->_cancelInviteButton));
    EXPECT_TRUE(Shown(detail->_chatButton));
    Tap("GuildExpelButton");
    ASSERT_TRUE(Shown(*confirm));
    EXPECT_EQ(confirm->_description->text, "上記のプレイヤーを\n同盟から除名させますか？");
    Tap("GuildConfirmYesButton");
    WaitCount("/api/guilds/3/kick.json", 1);
    // This 3 is Player 9's membership id; it only happens to equal the guild id in the path.
    EXPECT_EQ(LastBody("/api/guilds/3/kick.json").at("guild_member_id"), 3);
    ASSERT_TRUE(PumpUntil([&] { return main->_guildMemberList->panels().size() == 3u; })) << "rebuilt from the reply";

    // Appointing, then removing the leader role of the other member.
    ASSERT_TRUE(PumpUntil([&] { return Platform::Tap(main->_guildMemberList->panels()[1]->object()) == Platform::PointerResult::Delivered; }));
    // The name is part of the condition because the detail window may still hold Player 9 from
    // before. Index 1 is still Player 8, since the expelled player stood behind him.
    ASSERT_TRUE(PumpUntil([&] { return Shown(*detail) && detail->_playerName->text == "Player 8"; }));
    Tap("GuildLeaderAssignButton");
    EXPECT_EQ(confirm->_description->text, "上記のプレイヤーを\n代表任命させますか？");
    // No only closes the question.
    Tap("GuildConfirmNoButton");
    EXPECT_FALSE(Shown(*confirm));
    EXPECT_TRUE(Shown(*detail));
    Tap("GuildLeaderAssignButton");
    Tap("GuildConfirmYesButton");
    WaitCount("/api/guilds/3/assign_leader.json", 1);
    EXPECT_EQ(LastBody("/api/guilds/3/assign_leader.json").at("guild_member_id"), 2);
    // The icon shows that the list has been rebuilt with the new role. Tapping earlier could open
    // the detail of a panel that still has the old one.
    ASSERT_TRUE(PumpUntil([&] { return main->_guildMemberList->panels()[1]->_leaderIcon->activeSelf(); }));
    ASSERT_TRUE(PumpUntil([&] { return Platform::Tap(main->_guildMemberList->panels()[1]->object()) == Platform::PointerResult::Delivered; }));
    ASSERT_TRUE(PumpUntil([&] { return Shown(*detail) && Shown(detail->_leaderUnassignButton); }));
    Tap("GuildLeaderUnassignButton");
    // The comparison is exact: this question ends in an ASCII question mark, the other two in a
    // full-width one.
    EXPECT_EQ(confirm->_description->text, "上記のプレイヤーを\n代表解任させますか?");
    Tap("GuildConfirmYesButton");
    WaitCount("/api/guilds/3/assign_member.json", 1);
    EXPECT_EQ(LastBody("/api/guilds/3/assign_member.json").at("guild_member_id"), 2);

    // The own panel offers nothing.
    ASSERT_TRUE(PumpUntil([&] { return Platform::Tap(main->_guildMemberList->panels()[0]->object()) == Platform::PointerResult::Delivered; }));
    ASSERT_TRUE(PumpUntil([&] { return Shown(*detail) && detail->_playerName->text == "Tester"; }));
    // The message dereferences b, which is fine for a null button: it is only built when the check
    // fails, and that takes a button that is shown.
    for (const auto& b : {detail->_leaderAssignButton, detail->_leaderUnassignButton, detail->_guildExpelButton,
                          detail->_cancelInviteButton, detail->_chatButton})
        EXPECT_FALSE(Shown(b)) << b->object()->name();
}

// Each request of the guild screen a player waits on, failing in every way: after the sender's
// window the screen leads on. A failed load closes the screen and the next opening loads
// again; a refused founding brings the name input back, a refused answer to an invitation
// shows it again and a failed edit leaves the old text; in each case the next tap is sent
// and does what it would have done.
struct GuildStep {
    // Chooses the branch of the test and begins the name of the case. The path could not do this,
    // as "Load" and "Found" share one.
    const char* name;
    // The request that is made to fail, and whose POSTs or requests are counted afterwards.
    const char* path;
};
struct GuildCase {
    GuildStep step;
    FailingReplies::Failure failure;
};
// Found by googletest through the argument's namespace, so it has to stay in the same one as
// GuildCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GuildCase& c, std::ostream* os) { *os << c.step.name << "/" << c.failure.name; }

std::vector<GuildCase> GuildCases() {
    const GuildStep steps[] = {{"Load", "/api/guilds.json"},
                               {"Found", "/api/guilds.json"},
                               {"Accept", "/api/guilds/3/accept_guild_invite.json"},
                               {"Refuse", "/api/guilds/3/deny_guild_invite.json"},
                               {"Edit", "/api/guilds/3/edit_description.json"}};
    std::vector<GuildCase> cases;
    // Pairs each of the five steps with each failure, so a failure added to FailingReplies::All()
    // is tried on all five without a change here.
    for (const auto& step : steps)
        for (const auto& f : FailingReplies::All()) cases.push_back({step, f});
    return cases;
}

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and must not get it a second time.
class GuildFailureTest : public GuildScreensTest, public testing::WithParamInterface<GuildCase> {};

TEST_P(GuildFailureTest, AFailedRequestLeadsOnAndTheNextTapIsSent) {
    const auto& c = GetParam();
    const std::string step = c.step.name;
    // Both answers to an invitation start from the same state and share the last part of the test;
    // the other three steps return from their own branch.
    const bool invited = step == "Accept" || step == "Refuse";
    if (invited)
        Guild({{"guild_invites", json::array{{{"id", 11}, {"guild_id", 3}, {"guild_name", "North"}, {"guild_current_member_num", 5},
                                              {"guild_description", "北の同盟"}}}}});
    if (step == "Edit")
        Guild({{"guild", {{"id", 3}, {"name", "Northwind"}, {"level", 1}, {"exp", 0}, {"description", "古い"},
                          {"guild_members", json::array{Member(1, 1, 7, "Tester")}}}}});
    SavedAccountToHome();
    auto screen = Screen();
    if (step == "Edit") {
        OpenGuild();
        auto detail = screen->_guildMainWindow->guildDetail;
        // Runs the whole edit once and is called twice, first into the scripted failure and then
        // into a normal reply. An ASSERT in here leaves only the lambda.
        auto edit = [&] {
            Tap("GuildEditButton");
            ASSERT_TRUE(PumpUntil([&] { return Shown(*detail->_editBoardEditWindow); }));
            detail->_editBoardEditWindow->_input->EnterText("新しい");
            Tap("GuildTextDecideButton");
        };
        FailingReplies::Script(*server, c.step.path, c.failure);
        edit();
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        EXPECT_EQ(detail->_boardText->GetComponent<Platform::Text>()->text, "古い");
        edit();
        ASSERT_TRUE(PumpUntil([&] { return detail->_boardText->GetComponent<Platform::Text>()->text == "新しい"; }));
        // One POST for the failed edit and one for the second tap: nothing was sent again behind
        // the player's back.
        EXPECT_EQ(Posts(c.step.path), 2);
        return;
    }
    if (step == "Load") {
        FailingReplies::Script(*server, c.step.path, c.failure);
        // Taps the button directly, as OpenGuild would insist on a screen that is shown, which a
        // failed load does not leave. The OpenGuild further down takes its own count first, so the
        // failed load cannot satisfy it.
        TapWhenReady("GuildButton");
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_TRUE(PumpUntil([&] { return !Shown(*screen); })) << "no empty screen over the home";
        OpenGuild();
        EXPECT_TRUE(Shown(*screen->_guildCreateWindow));
        return;
    }
    OpenGuild();
    if (step == "Found") {
        Tap("GuildCreateButton");
        ASSERT_TRUE(PumpUntil([&] { return Shown(*screen->_guildInputNameWindow); }));
        screen->_guildInputNameWindow->_input->EnterText("暁");
        // Scripted only after the screen has opened. Loading uses the same path, so an earlier
        // script would hit the load instead of the founding.
        FailingReplies::Script(*server, c.step.path, c.failure);
        Tap("GuildNameDecideButton");
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_TRUE(PumpUntil([&] { return Shown(*screen->_guildInputNameWindow); }));
        EXPECT_FALSE(Shown(*screen->_guildCreateDoneWindow));
        screen->_guildInputNameWindow->_input->EnterText("暁");
        Tap("GuildNameDecideButton");
        ASSERT_TRUE(PumpUntil([&] { return Shown(*screen->_guildCreateDoneWindow); }));
        EXPECT_EQ(Posts(c.step.path), 2);
        return;
    }
    auto window = screen->_guildInvitedWindow;
    ASSERT_TRUE(Shown(*window));
    const std::string button = step == "Accept" ? "GuildAcceptButton" : "GuildRefuseButton";
    FailingReplies::Script(*server, c.step.path, c.failure);
    Tap(button);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    ASSERT_TRUE(PumpUntil([&] { return Shown(*window); })) << "the invitation again";
    EXPECT_EQ(window->_guildName->text, "North");
    // A failed accept must not leave a guild in memory, or the player would seem to have joined.
    EXPECT_EQ(VO::GuildVOs::Count(), 0);
    Tap(button);
    // The failed request counts as well, so 2 means that the second tap was sent.
    WaitCount(c.step.path, 2);
    if (step == "Accept") {
        ASSERT_TRUE(PumpUntil([&] { return Shown(*window->_guildInvitedDoneWindow); }));
        EXPECT_EQ(VO::GuildVOs::Count(), 1);
    } else {
        // First the list has to run empty, then the pause gives the window time to come back; only
        // after that does its absence mean something.
        ASSERT_TRUE(PumpUntil([&] { return VO::GuildInviteVOs::List().empty(); }));
        PumpFor(std::chrono::milliseconds(200));
        EXPECT_FALSE(Shown(*window)) << "no invitation is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, GuildFailureTest, testing::ValuesIn(GuildCases()),
                         [](const testing::TestParamInfo<GuildCase>& info) {
                             // Googletest allows only letters, digits and underscores here and
                             // wants each name once, so step and failure names are joined without
                             // a separator and must keep to those characters.
                             return std::string(info.param.step.name) + info.param.failure.name;
                         });

}  // namespace
}  // namespace ShellTest
