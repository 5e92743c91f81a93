// The achievements and the present box against the stand-in: the lists they show, their
// receives with the badge, the header and the item dialog, and their way back to the hub.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>

#include "game/GameEnvironment.h"
#include "model/master/MasterTestData.h"
#include "model/player/AchievementVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/player/PlayerState.h"
#include "model/player/PresentVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/device/WallClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "rewards/achievement/AchievementSceneController.h"
#include "rewards/presentbox/PresentBoxSceneController.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/WindowManager.h"
#include "windows/icons/ItemIconManager.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using namespace Quillmere::Voranth2::Scenes::Rewards;
using Platform::SceneObject;

// Takes the place of the hub behind the screens. Calls the tests ask about are counted or kept,
// the others do nothing, so a screen can report back without a real home scene being loaded.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    int achievementCloses = 0, presentCloses = 0, headers = 0;
    // One entry for each badge call, in call order: back() is the badge's latest state, and an
    // empty vector means that no receive has reported yet.
    std::vector<bool> achievementBadges, presentBadges;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
    void UpdatePlayerHeader() override { ++headers; }
    void CloseAchievement() override { ++achievementCloses; }
    void ClosePresentBoxList() override { ++presentCloses; }
    void SetAchievementNoticeIcon(bool f) override { achievementBadges.push_back(f); }
    void SetPresentBoxNoticeIcon(bool f) override { presentBadges.push_back(f); }
};

// One row of the server's achievement list. As the tests below read the status, 2 is achieved and
// can be received, 1 is still in progress, 3 is completed and shown only under the completed
// toggle, and 4 is expired and not listed.
json::object Achievement(int id, int code, int status, int count) {
    return {{"id", id}, {"achievement_code", code}, {"status", status}, {"kind_count", count}};
}

// Achievement masters 801 to 807 of the daily group (positions 5, 1, 3, 4, 2, 6, 7; 806 with
// a target of 0), 808 of the unit group and 809 of a group 7.
class RewardsTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        server = std::make_unique<VoranthTest::TestServer>();
        // Has to be set before a screen is set up, because SetUp sends the first request to this
        // address.
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        auto masters = VoranthTest::SampleMasters();
        auto& rows = masters["achievement_masters"].as_array();
        // A copy, not a reference: push_back below may move the array's elements, which would
        // leave a reference to row 0 dangling.
        json::object model = rows.at(0).as_object();
        const int positions[] = {5, 1, 3, 4, 2, 6, 7, 1, 1};
        const int groups[] = {1, 1, 1, 1, 1, 1, 1, 2, 7};
        for (int i = 0; i < 9; ++i) {
            json::object row = model;
            row["code"] = 801 + i;
            row["name"] = "実績" + std::to_string(801 + i);
            row["group_code"] = groups[i];
            row["position"] = positions[i];
            // Index 5 is code 806, the one row with a target of 0; the others need 3.
            row["kind_count"] = i == 5 ? 0 : 3;
            rows.push_back(row);
        }
        VO::MasterVO::Instance()->BuildMasters(masters);
        home = std::make_shared<RecordingHome>();
        // The environment and the fixture share this object, so what the screens report through
        // the environment can be read from home.
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    void TearDown() override {
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    // Sets the body of the next reply for one path. With times at 1 it serves a single request;
    // later requests to the path get the server's own data again, which matters wherever a screen
    // reloads its list.
    void Reply(const std::string& path, json::value body) {
        server->Control("POST", "envelope", json::serialize(json::object{{"path", path}, {"body", body}, {"times", 1}}));
    }
    template <class Screen>
    std::shared_ptr<Screen> Open() {
        // Build only creates the screen. It is activated and given a step before SetUp starts the
        // load, and its cells appear once the reply has been handled. Since the wait is for at
        // least one cell, this helper suits only lists that are not empty.
        auto screen = Screen::Build(canvas);
        screen->object()->SetActive(true);
        Step();
        screen->SetUp();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On a timeout the screen is still returned, so callers that index cells
        // should check the size first.
        EXPECT_TRUE(VoranthTest::PumpUntil([&] { return !screen->cells().empty(); }));
        Settle(screen->backButton);
        return screen;
    }
    // Pumps until the connection overlay has gone from over the button.
    static void Settle(const std::shared_ptr<Platform::Button>& button) {
        // Asks what a tap at the button's position would hit. The button itself or a child of it,
        // such as its label, counts as uncovered; anything else there would swallow the tap, so
        // the pumping goes on.
        EXPECT_TRUE(VoranthTest::PumpUntil([&] {
            auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*button->object()));
            return top && (top == button->object() || top->IsChildOf(*button->object()));
        }));
    }
    // Names in the order of the cells, so that one comparison covers the filter and the sorting
    // together.
    static std::vector<std::string> Names(const std::shared_ptr<AchievementSceneController>& s) {
        std::vector<std::string> names;
        for (const auto& c : s->cells()) names.push_back(c->achievementName->text);
        return names;
    }
    // One text per cell, in display order. An open present ends with its remaining time and a
    // received one, whose limit label is hidden, with its message, as in "花簪 ×3 20分".
    static std::vector<std::string> Rows(const std::shared_ptr<PresentBoxSceneController>& s) {
        std::vector<std::string> rows;
        for (const auto& c : s->cells())
            rows.push_back(c->ItemName->text + " " + c->ItemCount->text + " " +
                           (c->receivedLimit->object()->activeSelf() ? c->receivedLimit->text : c->Messages->text));
        return rows;
    }
    // Path and body of each POST the server has recorded, joined by a space. Loads of the lists do
    // not show up here unless they are sent as POST.
    std::vector<std::string> Posts() {
        std::vector<std::string> posts;
        for (const auto& r : server->Requests())
            if (r.kind == "http" && r.method == "POST") posts.push_back(r.path + " " + r.body);
        return posts;
    }

    std::unique_ptr<VoranthTest::TestServer> server;
    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<SceneObject> canvas;
};

TEST_F(RewardsTest, AchievementsListTheirGroupAchievedFirstByPosition) {
    Reply("/api/achievements.json",
          json::array{Achievement(1, 801, 2, 3), Achievement(2, 802, 2, 3), Achievement(3, 803, 2, 3),
                      Achievement(4, 804, 1, 1), Achievement(5, 805, 1, 0), Achievement(6, 806, 4, 0),
                      Achievement(7, 807, 3, 3), Achievement(8, 808, 1, 1), Achievement(9, 809, 2, 3)});
    auto screen = Open<AchievementSceneController>();
    // The achieved rows come first by position, 802 (1), 803 (3) and 801 (5), then those in
    // progress, 805 (2) and 804 (4). The reply is ordered by code, so the order has to come from
    // the screen.
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"実績802", "実績803", "実績801", "実績805", "実績804"}))
        << "expired 806, completed 807 and other groups left out";
    EXPECT_TRUE(screen->allReceiveButton->interactable);
    EXPECT_TRUE(screen->cells()[0]->receiveButton->interactable);
    // Cell 4 is 804, in progress with 1 of 3: it is listed but cannot be received.
    EXPECT_FALSE(screen->cells()[4]->receiveButton->interactable);
    EXPECT_EQ(screen->cells()[4]->achievementCount->text, "1/3");

    // The toggle swaps the list for the completed rows of the same group. There is nothing to
    // receive among them, so both kinds of receive button are hidden rather than disabled.
    screen->completedButton->setIsOn(true);
    EXPECT_EQ(Names(screen), std::vector<std::string>{"実績807"});
    EXPECT_FALSE(screen->allReceiveButton->object()->activeSelf());
    EXPECT_FALSE(screen->cells()[0]->receiveButton->object()->activeSelf());
    screen->completedButton->setIsOn(false);
    EXPECT_TRUE(screen->allReceiveButton->object()->activeSelf());

    screen->unitTab->setIsOn(true);
    EXPECT_EQ(Names(screen), std::vector<std::string>{"実績808"});
    // 808 is still in progress, so the button stays visible but takes no tap.
    EXPECT_FALSE(screen->allReceiveButton->interactable);
    Platform::Tap(screen->backButton->object());
    Step();
    EXPECT_EQ(home->achievementCloses, 1);
    EXPECT_TRUE(screen->dailyTab->isOn()) << "the tabs reset on the way out";
}

TEST_F(RewardsTest, ReceivingOneAndAllSendsTheirRequestsAndClearsTheBadge) {
    // 801 is achieved and sorts first, so it is cell 0; 806, in progress with a target of 0, is
    // cell 1.
    Reply("/api/achievements.json", json::array{Achievement(1, 801, 2, 3), Achievement(6, 806, 1, 0)});
    auto screen = Open<AchievementSceneController>();
    auto target0 = screen->cells()[1];
    EXPECT_FALSE(target0->achievementCount->object()->activeSelf()) << "a target of 0 shows no count";
    // Held on its own, because the check after the tap is about this very button and the list may
    // be rebuilt with other cells later.
    auto button = screen->cells()[0]->receiveButton;
    Platform::Tap(button->object());
    // Checked before any pumping, so the button must be disabled by the tap itself and not by the
    // reply. This keeps a second tap from sending the request again.
    EXPECT_FALSE(button->interactable) << "the clicked row waits for the rebuild";
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !home->achievementBadges.empty(); }));
    // The path carries the row's id, 1, and not its achievement code, 801.
    EXPECT_EQ(server->CountHttp("/api/achievements/1/complete.json"), 1);
    EXPECT_FALSE(home->achievementBadges.back()) << "the last achieved one received";
    EXPECT_GE(home->headers, 1);

    // The connection overlay may still lie over the screen after the reply, and it would take the
    // next tap.
    Settle(screen->backButton);
    Platform::Tap(screen->allReceiveButton->object());
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    const auto posts = Posts();
    ASSERT_FALSE(posts.empty());
    // The first receive has already left a POST, so a list with entries proves little; the last
    // entry must be the one for all.
    EXPECT_NE(posts.back().find("/api/achievements/complete_all.json"), std::string::npos);
    // The request names the group of the open tab, here the daily group 1.
    EXPECT_NE(posts.back().find("\"group_code\":1"), std::string::npos) << posts.back();
}

TEST_F(RewardsTest, ThePresentBoxListsByTimeLeftAndItsHistoryByReceipt) {
    // Fixes the clock before the limits are built from it, so the remaining times do not depend on
    // the day the test runs.
    Platform::WallClock::SetNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(12));
    // Limits as local texts, so many seconds from now.
    auto later = [](long seconds) {
        // Whole seconds first, then split into a date and a time of day. Adding before the split
        // carries over midnight and the end of a month by itself.
        const auto at = std::chrono::floor<std::chrono::seconds>(Platform::WallClock::NowLocal()) + std::chrono::seconds(seconds);
        const auto day = std::chrono::floor<std::chrono::days>(at);
        const std::chrono::year_month_day ymd{day};
        const std::chrono::hh_mm_ss hms{at - day};
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                      static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                      static_cast<int>(hms.seconds().count()));
        return std::string(text);
    };
    // The subject is derived from the id, and the item code is the same for all of them; only the
    // values that decide order, filter and text vary.
    auto present = [](int id, const char* name, int num, const std::string& limit, bool received, const char* sent,
                      const char* updated) {
        return json::object{{"id", id}, {"subject", "件名" + std::to_string(id)}, {"item_code", 2}, {"item_num", num},
                            {"item_name", name}, {"time_limit_words", limit}, {"received", received},
                            {"deleted", false}, {"sent_at", sent}, {"updated_at", updated}};
    };
    Reply("/api/present_boxes.json",
          json::array{present(11, "霊玉", 1, later(3 * 86400 + 60), false, "2026-02-01 00:00:00", "2026-02-01 00:00:00"),
                      present(12, "団子", 2, later(5 * 3600 + 60), false, "2026-02-02 00:00:00", "2026-02-02 00:00:00"),
                      present(13, "花簪", 3, later(20 * 60 + 30), false, "2026-02-03 00:00:00", "2026-02-03 00:00:00"),
                      present(14, "お守り", 1, "", true, "2026-01-01 00:00:00", "2026-02-10 09:00:00"),
                      present(15, "鬼の角", 1, "", true, "2026-01-01 00:00:00", "2026-02-20 09:00:00")});
    auto screen = Open<PresentBoxSceneController>();
    // The reply lists the longest limit first and the screen turns that round. Each limit shows
    // its largest whole unit: 3 days and 60 seconds read 3日, 5 hours and 60 seconds 5時間, 20
    // minutes and 30 seconds 20分. The extra seconds keep a small advance of the clock from
    // dropping a unit.
    EXPECT_EQ(Rows(screen), (std::vector<std::string>{"花簪 ×3 20分", "団子 ×2 5時間", "霊玉 ×1 3日"}));
    EXPECT_EQ(screen->warning_note->text, "期限切れの贈物は自動で削除されます");
    EXPECT_FALSE(screen->cells()[2]->ItemIcon->itemNum->object()->activeSelf()) << "one shows no count on the icon";
    EXPECT_TRUE(screen->allReceiveButton->interactable);
    // Time that is used up, exactly or by 30 seconds, reads as zero minutes and never as a
    // negative number.
    EXPECT_EQ(PresentBoxCell::LimitText(0.0), "0分");
    EXPECT_EQ(PresentBoxCell::LimitText(-30.0), "0分");

    screen->ReceiveHistoryButton->setIsOn(true);
    // The latest receipt comes first. Both presents were sent at the same moment, so the order and
    // the dates shown can only come from updated_at.
    EXPECT_EQ(Rows(screen), (std::vector<std::string>{"鬼の角 ×1 受取日時：2026年2月20日", "お守り ×1 受取日時：2026年2月10日"}));
    EXPECT_EQ(screen->warning_note->text, "過去14日分の受取履歴が表示されます");
    EXPECT_FALSE(screen->allReceiveButton->object()->activeSelf());
    EXPECT_FALSE(screen->cells()[0]->receiveButton->object()->activeSelf());
    screen->ReceiveHistoryButton->setIsOn(false);
}

TEST_F(RewardsTest, ReceivingOneLeavesTheRestAndReceivingAllEmptiesTheBox) {
    // The stand-in's box: two presents, the badge on.
    VO::NoticeIconVO::present_box_exist_flg = true;
    auto screen = Open<PresentBoxSceneController>();
    ASSERT_EQ(screen->cells().size(), 2u);
    Platform::Tap(screen->cells()[0]->receiveButton->object());
    // The cell goes only after the server has answered and the list was rebuilt, so the checks
    // below see the finished receive.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->cells().size() == 1u; }));
    EXPECT_EQ(server->CountHttp("/api/present_boxes/11/receive.json"), 1);
    // Fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(home->presentBadges.empty());
    EXPECT_TRUE(home->presentBadges.back()) << "one is left";
    Settle(screen->backButton);

    Settle(screen->backButton);

    Platform::Tap(screen->allReceiveButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->cells().empty(); }));
    EXPECT_EQ(server->CountHttp("/api/present_boxes/receive_all.json"), 1);
    // With nothing left the badge goes out, and the button for all is disabled as well.
    EXPECT_FALSE(home->presentBadges.back());
    EXPECT_FALSE(screen->allReceiveButton->interactable);
    Settle(screen->backButton);
    Platform::Tap(screen->backButton->object());
    Step();
    EXPECT_EQ(home->presentCloses, 1);
}

TEST_F(RewardsTest, AFailedReceiveReloadsTheBox) {
    auto screen = Open<PresentBoxSceneController>();
    ASSERT_EQ(screen->cells().size(), 2u);
    // A reply the client cannot use fails the receive: the list reloads from the server.
    Reply("/api/present_boxes/12/receive.json", json::object{});
    // Taken after the opening load, so that the wait below sees exactly one more request for the
    // list.
    const int loads = server->CountHttp("/api/present_boxes.json");
    // Cell 1 holds present 12, the one whose reply was set above.
    Platform::Tap(screen->cells()[1]->receiveButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return server->CountHttp("/api/present_boxes.json") == loads + 1; }))
        << "a failed receive reloads the list";
    // The message opened by the failed request is closed by hand before the reloaded list is
    // checked.
    Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();  // the sender's message
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->cells().size() == 1u; }));
    // The stand-in took the present although its reply was unusable: the reload shows so.
    EXPECT_TRUE(VoranthTest::PumpUntil([&] { return screen->cells().size() == 1u; }));
}

// Each receive of the two screens failing in every way, against the stand-in's own lists (its
// achievement 1 achieved, its presents 11 and 12): after the window the screen shows what the
// server holds with its buttons taking a tap, and the next tap receives.
struct Receive {
    // Becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Used twice: to make the request fail and to count how often it arrived.
    const char* path;
    // Chooses the screen: true for the achievements, false for the present box.
    bool achievements;
    // Chooses the button: the one for the whole list, or the one in the first cell.
    bool all;
};
struct ReceiveCase {
    Receive receive;
    FailingReplies::Failure failure;
};
// GoogleTest finds this by the argument's type and prints the case by name when it fails; without
// it the parameter would appear as raw bytes.
void PrintTo(const ReceiveCase& c, std::ostream* os) { *os << c.receive.name << "/" << c.failure.name; }

// Pairs each of the four receives with each failure. The entries are copied, and their texts are
// string literals, so nothing refers to the local array after the return.
std::vector<ReceiveCase> ReceiveCases() {
    const Receive receives[] = {{"AchievementOne", "/api/achievements/1/complete.json", true, false},
                                {"AchievementAll", "/api/achievements/complete_all.json", true, true},
                                {"PresentOne", "/api/present_boxes/11/receive.json", false, false},
                                {"PresentAll", "/api/present_boxes/receive_all.json", false, true}};
    std::vector<ReceiveCase> cases;
    for (const auto& r : receives)
        for (const auto& f : FailingReplies::All()) cases.push_back({r, f});
    return cases;
}

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class RewardsFailureTest : public RewardsTest, public testing::WithParamInterface<ReceiveCase> {
protected:
    // Looks the button up afresh at each call, because a reload may replace the cells. It returns
    // null when a single receive is asked for and the list is empty.
    template <class Screen>
    std::shared_ptr<Platform::Button> Target(const std::shared_ptr<Screen>& screen) {
        if (GetParam().receive.all) return screen->allReceiveButton;
        return screen->cells().empty() ? nullptr : screen->cells()[0]->receiveButton;
    }
    // Taps once into a scripted failure and once more into the server's normal answer. Here rows
    // is the list's size both before the first tap and after the failure, and received tells
    // whether a receive has gone through; it is called repeatedly while pumping, so it must only
    // look and not change anything.
    template <class Screen>
    void FailThenReceive(const std::shared_ptr<Screen>& screen, size_t rows, std::function<bool()> received) {
        const auto& c = GetParam();
        ASSERT_EQ(screen->cells().size(), rows);
        // Set before the tap, since the request may leave as soon as the button is hit.
        FailingReplies::Script(*server, c.receive.path, c.failure);
        auto button = Target(screen);
        ASSERT_TRUE(button && button->interactable);
        // Delivered confirms that the tap reached the button and was not caught by something lying
        // over it.
        ASSERT_EQ(Platform::Tap(button->object()), Platform::PointerResult::Delivered);
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        // The list has to return to its full size, as the failure took nothing from the server.
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->cells().size() == rows; }));
        EXPECT_FALSE(received()) << "nothing was received";
        // The button from before the failure may belong to a cell that is gone, so it is looked up
        // again.
        button = Target(screen);
        ASSERT_TRUE(button);
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return button->interactable; })) << "the button is left dead";

        Settle(screen->backButton);
        ASSERT_EQ(Platform::Tap(button->object()), Platform::PointerResult::Delivered);
        EXPECT_TRUE(VoranthTest::PumpUntil(received));
        // Two requests in all, one for each tap: the client must not repeat the failed one by
        // itself.
        EXPECT_EQ(server->CountHttp(c.receive.path), 2);
        EXPECT_TRUE(FailingReplies::OpenWindows().size() <= 1u) << "only the item dialog";
    }
};

TEST_P(RewardsFailureTest, AFailedReceiveLeavesTheScreenUsableAndTheNextTapReceives) {
    // Settle and the delivered taps depend on the button being the topmost raycast hit, so a
    // CanvasModal that exists is taken out of the raycasts first.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    if (GetParam().receive.achievements) {
        auto screen = Open<AchievementSceneController>();
        // The server's own list has one achievement. A badge call is enough as the sign of
        // success, because the failed attempt must not make one.
        FailThenReceive(screen, 1u, [&] { return !home->achievementBadges.empty(); });
    } else {
        auto screen = Open<PresentBoxSceneController>();
        // Of two presents, receiving all leaves 0 and receiving one leaves 1. The condition also
        // asks for the badge, so a list that is merely short for a moment during a reload does not
        // pass.
        const size_t left = GetParam().receive.all ? 0u : 1u;
        FailThenReceive(screen, 2u, [&] { return !home->presentBadges.empty() && screen->cells().size() == left; });
    }
}

// The two lists' loads failing in every way: after the sender's window nothing is left over
// the screen, its back button leaves, and the next opening shows the server's list.
class RewardsLoadFailureTest : public RewardsTest, public testing::WithParamInterface<ReceiveCase> {
protected:
    // Goes through the opening steps itself, because Open expects cells and a failed load leaves
    // none. The counter comes in by reference: it is read again after the tap, and a copy would
    // still hold its old value.
    template <class Screen>
    void FailThenOpen(const char* path, const int& closes) {
        FailingReplies::Script(*server, path, GetParam().failure);
        auto screen = Screen::Build(canvas);
        screen->object()->SetActive(true);
        Step();
        screen->SetUp();
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        EXPECT_TRUE(screen->cells().empty());
        Settle(screen->backButton);
        ASSERT_EQ(Platform::Tap(screen->backButton->object()), Platform::PointerResult::Delivered);
        Step();
        EXPECT_EQ(closes, 1) << "the back button leaves";
        // The same screen object is set up a second time without being built anew, so state left
        // over from the failed load would show here.
        screen->SetUp();
        EXPECT_TRUE(VoranthTest::PumpUntil([&] { return !screen->cells().empty(); }));
        // One failed load and one good one; a higher count would mean that the client had retried
        // unasked.
        EXPECT_EQ(server->CountHttp(path), 2);
    }
};

TEST_P(RewardsLoadFailureTest, AFailedLoadLeavesAScreenWhoseBackLeavesAndTheNextOpeningLoads) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    if (GetParam().receive.achievements)
        FailThenOpen<AchievementSceneController>("/api/achievements.json", home->achievementCloses);
    else
        FailThenOpen<PresentBoxSceneController>("/api/present_boxes.json", home->presentCloses);
}

// Only the choice of screen and the failure matter for loads. The path stays empty, as the test
// passes its own, and the flag for all is unused. Both suites can share the prefix Failures
// because their fixtures differ.
INSTANTIATE_TEST_SUITE_P(Failures, RewardsLoadFailureTest, testing::ValuesIn([] {
                             std::vector<ReceiveCase> cases;
                             for (bool achievements : {true, false})
                                 for (const auto& f : FailingReplies::All())
                                     cases.push_back({{achievements ? "Achievements" : "Presents", "", achievements, false}, f});
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<ReceiveCase>& info) {
                             // Screen and failure together keep the names unique, which GoogleTest
                             // requires within a suite.
                             return std::string(info.param.receive.name) + info.param.failure.name;
                         });

INSTANTIATE_TEST_SUITE_P(Failures, RewardsFailureTest, testing::ValuesIn(ReceiveCases()),
                         [](const testing::TestParamInfo<ReceiveCase>& info) {
                             // The names read like AchievementOne followed by the failure's name,
                             // so a single case can be picked with a filter.
                             return std::string(info.param.receive.name) + info.param.failure.name;
                         });

}  // namespace
