// The board mission window in the HUD's built layout, against the stand-in's board
// missions: mission 1 (three 苔玉, no required item, board 2001) and mission 2 (three 苔玉 and
// two 提灯お化け, one 団子 to accept, thirty minutes, board 2104).
#include "field/ui/MissionWindowManager.h"

#include "../FieldFixture.h"

#include "field/FieldUIManager.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/QuestBoardList.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "game/GameEnvironment.h"
#include "model/field/PlayerMissionVO.h"
#include "model/player/ItemResourceResultVO.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/MissionProxy.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"

namespace {

using namespace FieldTest;
namespace F = Quillmere::Voranth2::Scenes::Field;
namespace M = Quillmere::Voranth2::Scenes::Field::Mission;
using Platform::SceneObject;
using VO::CurrentPlayerMissionVO;

// The home as the window reaches it: whether the main-menu button is shown.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    // Starts as true, so a false seen later can only come from a call to SetMainMenuButtonShown.
    // It keeps the last value alone, not the number of calls.
    bool menuButtonShown = true;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool shown) override { menuButtonShown = shown; }
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
    void ShowStaminaRootObject() override {}
    void HideStaminaRootObject() override {}
    void ShowChatButtons() override {}
    void HideChatButtons() override {}
};

// A null, destroyed or inactive object counts as not shown, and so does an active one under an
// inactive parent. EXPECT_FALSE(Shown(x)) therefore also holds for an object that is not there.
bool Shown(const std::shared_ptr<SceneObject>& o) { return o && !o->destroyed() && o->activeInHierarchy(); }
// Checks the button itself first, as object() cannot be asked of a null pointer.
bool Shown(const std::shared_ptr<Platform::Button>& b) { return b && Shown(b->object()); }

class MissionWindowTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        home = std::make_shared<RecordingHome>();
        // Installed before the HUD is built, so the windows opened from it find this home and its
        // menu flag can be read.
        GameEnvironment::Instance().home = home;
        // The accepted mission is static state that outlives a test. It is reset here and again in
        // TearDown so that no test starts with another's mission.
        CurrentPlayerMissionVO::Reset();
        hud = F::FieldUIManager::Build(nullptr);
        // The modal, if there is one, must stop catching raycasts, or it could take the taps meant
        // for the window.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
        Platform::Loop::Instance().Step();
    }
    void TearDown() override {
        // The HUD goes at once and before the fixture's own teardown, so its components do not run
        // on into it. The check covers a SetUp that stopped early and a HUD already destroyed.
        if (hud && !hud->destroyed()) Platform::DestroyImmediate(hud->object());
        CurrentPlayerMissionVO::Reset();
        FieldFixture::TearDown();
    }
    // The stand-in's accepted mission as control sets it, loaded by the client.
    void ServerMission(const std::string& json) {
        // Control changes the server alone; the load after it brings the client into line. Without
        // the load the window would still show the mission from before. A failed ASSERT here ends
        // this helper, not the calling test.
        server->Control("POST", "mission", json);
        bool loaded = false;
        Proxy::MissionProxy().Load([&] { loaded = true; });
        ASSERT_TRUE(PumpUntil([&] { return loaded; }));
    }
    // The board's mission as its field action loads it, in the window.
    std::shared_ptr<M::MissionWindowManager> OpenBoard(int code) {
        // Takes the board's code, not the mission's: 2104 leads to mission 2. The function returns
        // a value, so it reports with EXPECT, and a window that did not open comes back as null
        // for the caller to meet.
        std::shared_ptr<VO::MissionVO> mission;
        Proxy::FieldActionProxy().LoadMission(code).Done([&](std::shared_ptr<VO::MissionVO> m) { mission = m; });
        EXPECT_TRUE(PumpUntil([&] { return mission != nullptr; }));
        auto copy = hud->OpenMissionWindow(mission);
        auto window = copy ? copy->GetComponent<M::MissionWindowManager>() : nullptr;
        EXPECT_TRUE(window);
        return window;
    }
    // Waits until the window is shown and nothing holds the taps.
    bool Ready(const std::shared_ptr<M::MissionWindowManager>& window) {
        // A window may exist and still be hidden, as it is during the cancel of an expired
        // mission, so being shown is waited for first. The half second then lets the opening run
        // out before Settled is asked.
        if (!PumpUntil([&] { return Shown(window->object()); })) return false;
        Platform::Loop::Instance().Advance(0.5);
        return Settled();
    }
    // If things do not settle, no tap is sent and the result is false. A tap that something else
    // covers is false as well; a test that wants to see Blocked calls Platform::Tap itself.
    bool TapOn(const std::shared_ptr<Platform::Button>& button) {
        return Settled() && Platform::Tap(button->object()) == Platform::PointerResult::Delivered;
    }
    // Joins name and count with a space, for example "苔玉 1/3", so one comparison checks the texts,
    // the number of rows and their order.
    static std::vector<std::string> Rows(const std::shared_ptr<M::DetailUI>& detail) {
        std::vector<std::string> rows;
        for (const auto& row : detail->targetEnemies()) rows.push_back(row->_name->text + " " + row->_progress->text);
        return rows;
    }
    // The detail's shown buttons, in the order accept, report, retire.
    static std::string Buttons(const std::shared_ptr<M::DetailUI>& detail) {
        // Each shown button adds its tag, so comparing with "[accept]" also proves that the other
        // two are hidden; two at once would read "[accept][retire]".
        std::string shown;
        if (Shown(detail->_acceptButton)) shown += "[accept]";
        if (Shown(detail->_reportButton)) shown += "[report]";
        if (Shown(detail->_retireButton)) shown += "[retire]";
        return shown;
    }
    // Counts each request made to the path so far in the test, refused ones included, so the
    // expected numbers add up over the steps.
    int Posts(const std::string& path) { return static_cast<int>(RequestsTo(path).size()); }
    bool TapOnToggle(const std::shared_ptr<Platform::Toggle>& toggle) {
        return Settled() && Platform::Tap(toggle->object()) == Platform::PointerResult::Delivered;
    }

    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<F::FieldUIManager> hud;
};

TEST_F(MissionWindowTest, TheDetailOffersTheOneActionThatFitsTheAcceptedMission) {
    struct Case {
        const char* control;
        std::vector<std::string> rows;
        const char* buttons;
    };
    // The defeated counts follow the target slots: [1, 0] reads 1/3 and 0/2. Only when both slots
    // are full does the report take the place of the retire.
    const Case cases[] = {
        {R"({"mission_code": null})", {"苔玉 0/3", "提灯お化け 0/2"}, "[accept]"},
        {R"({"mission_code": 2, "defeated": [3, 2]})", {"苔玉 3/3", "提灯お化け 2/2"}, "[report]"},
        {R"({"mission_code": 2, "defeated": [1, 0]})", {"苔玉 1/3", "提灯お化け 0/2"}, "[retire]"},
        // Time is up but the mission is achieved: it is not cancelled, the report is offered.
        {R"({"mission_code": 2, "defeated": [3, 2], "remainSec": -60})", {"苔玉 3/3", "提灯お化け 2/2"}, "[report]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // The cases share one HUD and one server, so each sets its mission anew and closes its
        // window before the next begins.
        ServerMission(c.control);
        auto window = OpenBoard(2104);
        ASSERT_TRUE(Ready(window));
        EXPECT_FALSE(home->menuButtonShown) << "hidden while the window is open";
        auto detail = window->detailUI();
        EXPECT_TRUE(Shown(detail->object()));
        EXPECT_EQ(detail->_boardTitle->text, "苔玉と提灯お化けの退治");
        EXPECT_EQ(Rows(detail), c.rows) << "two targets, two rows, in slot order";
        EXPECT_EQ(detail->_timeLimit->text, "30分");
        EXPECT_EQ(Buttons(detail), c.buttons);
        // The window must open on the detail alone. For the last case this also shows that an
        // achieved mission past its time brings no forced-retire notice.
        for (const auto& panel : {window->_requiredItemRoot, window->_acceptanceRoot, window->_retireRoot, window->_forceRetireRoot})
            EXPECT_FALSE(Shown(panel)) << panel->name();
        // Held before the tap, because closing destroys the object and the test must still be able
        // to ask it. The step after the tap gives the destruction its frame.
        auto copy = window->object();
        ASSERT_TRUE(TapOn(window->closeButton));
        Platform::Loop::Instance().Step();
        EXPECT_TRUE(copy->destroyed());
        EXPECT_TRUE(home->menuButtonShown);
    }
    // Covers the four cases together; the one that could have sent a cancel is the last, whose
    // time is up.
    EXPECT_EQ(Posts("/api/missions/cancel.json"), 0);
}

// The two target enemies' rows stand one under the other, each with its own name and count.
TEST_F(MissionWindowTest, TheTargetRowsStandOneUnderTheOther) {
    ServerMission(R"({"mission_code": null})");
    auto window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    auto rows = window->detailUI()->targetEnemies();
    ASSERT_EQ(rows.size(), 2u);
    // Screen y grows upwards here, so the upper row has the larger y and the difference, first
    // minus second, is positive.
    auto at = [](const std::shared_ptr<Platform::SceneObject>& o) { return Platform::EventSystem::ScreenPositionOf(*o); };
    EXPECT_GE(at(rows[0]->object()).y - at(rows[1]->object()).y, 56.0f) << "the second row under the first";
    EXPECT_FLOAT_EQ(at(rows[0]->object()).x, at(rows[1]->object()).x);
    // Names and counts are measured on their own, since rows that stand apart do not prove that
    // the texts inside them do.
    EXPECT_GE(at(rows[0]->_name->object()).y - at(rows[1]->_name->object()).y, 56.0f);
    EXPECT_GE(at(rows[0]->_progress->object()).y - at(rows[1]->_progress->object()).y, 56.0f);
    // Both inside the list, above the reward.
    auto list = window->detailUI()->_targetEnemyContent;
    auto rewards = window->detailUI()->_rewardContent;
    // The first row may reach less than 120 above the list's position, and the second must stay
    // more than 30 above the reward's.
    EXPECT_LT(at(rows[0]->object()).y, at(list).y + 120.0f);
    EXPECT_GT(at(rows[1]->object()).y, at(rewards).y + 30.0f);
}

TEST_F(MissionWindowTest, TheRewardHeadingTellsTheFirstClearFromTheRepeatOnes) {
    ServerMission(R"({"mission_code": null})");
    auto window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    auto reward = window->detailUI()->rewardItem();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->_title->text, "初回報酬");
    // The heading's colour is compared with the class's own constant, so a change of shade there
    // needs no change here.
    EXPECT_EQ(reward->_title->color, M::RewardItemManager::FirstRewardColor());
    EXPECT_EQ(reward->_name->text, "魂の欠片");
    EXPECT_EQ(reward->_num->text, "×2");
    ASSERT_TRUE(TapOn(window->closeButton));

    // Cleared once: the repeat reward under a white heading.
    ServerMission(R"({"mission_code": 2, "achieve_count": 1})");
    // This takes the accepted mission away again but leaves its one clear counted. The board then
    // opens as for a new accept, with the repeat reward.
    ServerMission(R"({"mission_code": null})");
    window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    // Read again from the new window; the earlier pointer belongs to the one just closed.
    reward = window->detailUI()->rewardItem();
    EXPECT_EQ(reward->_title->text, "報酬");
    EXPECT_EQ(reward->_title->color, (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(reward->_name->text, "銭");
    EXPECT_EQ(reward->_num->text, "×200");
}

TEST_F(MissionWindowTest, AcceptingAsksWithTheRequiredItemThenShowsTheAcceptedNotice) {
    ServerMission(R"({"mission_code": null})");
    auto window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    auto detail = window->detailUI();
    auto required = window->requiredItemUI();
    ASSERT_TRUE(TapOn(detail->_acceptButton));
    EXPECT_TRUE(Shown(required->object()));
    EXPECT_EQ(required->_requiredItemNameAndNum->text, "団子 × 1");
    EXPECT_EQ(required->_possessionNumText->text, "(所持数：5)");
    // Sent directly and not through TapOn, which would reduce Blocked to a plain false.
    EXPECT_EQ(Platform::Tap(detail->_acceptButton->object()), Platform::PointerResult::Blocked) << "the panel covers the detail";
    // Declining returns to the detail and sends nothing, so the same window can ask again below.
    ASSERT_TRUE(TapOn(required->_NoButton));
    EXPECT_FALSE(Shown(required->object()));
    EXPECT_TRUE(Shown(detail->object()));
    EXPECT_EQ(Posts("/api/missions/2/accept.json"), 0);

    ASSERT_TRUE(TapOn(detail->_acceptButton));
    ASSERT_TRUE(TapOn(required->_YesButton));
    // Waits for the request to go out; the notice needs the reply as well and so has a wait of its
    // own.
    ASSERT_EQ(Await("/api/missions/2/accept.json").size(), 1u);
    auto acceptance = window->acceptanceUI();
    ASSERT_TRUE(PumpUntil([&] { return Shown(acceptance->object()); }));
    EXPECT_EQ(acceptance->_boardTitle->text, "苔玉と提灯お化けの退治");
    EXPECT_FALSE(Shown(detail->object()));
    EXPECT_FALSE(Shown(required->object()));
    EXPECT_EQ(CurrentPlayerMissionVO::acceptedVO()->mission_code, 2);
    // Five were held according to the panel, and the accept cost one: 5 - 1 = 4.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10001)->num, 4) << "the required item went with the accept";
    auto copy = window->object();
    // Closing the notice closes the whole window, not just the panel, and must not send a second
    // accept.
    ASSERT_TRUE(TapOn(acceptance->_closeButton));
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(copy->destroyed());
    EXPECT_TRUE(home->menuButtonShown);
    EXPECT_EQ(Posts("/api/missions/2/accept.json"), 1);
}

TEST_F(MissionWindowTest, WithoutARequiredItemThePanelReadsNoneAndAFailedAcceptClosesTheWindow) {
    ServerMission(R"({"mission_code": null})");
    // Board 2001 holds mission 1, which asks for no item. The question is still put, with "なし" and
    // a count of 0.
    auto window = OpenBoard(2001);
    ASSERT_TRUE(Ready(window));
    auto required = window->requiredItemUI();
    ASSERT_TRUE(TapOn(window->detailUI()->_acceptButton));
    EXPECT_EQ(required->_requiredItemNameAndNum->text, "なし");
    EXPECT_EQ(required->_possessionNumText->text, "(所持数：0)");

    // With times at 1, one reply to this path carries the failing status. It is set before the Yes
    // tap, which sends the request.
    server->Control("POST", "envelope", R"({"path": "/api/missions/1/accept.json", "status": 1, "message": "受注できません", "times": 1})");
    auto copy = window->object();
    ASSERT_TRUE(TapOn(required->_YesButton));
    // The failure window has to be answered first; the mission window's own destruction is waited
    // for after that.
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_TRUE(home->menuButtonShown);
    EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
    // One request in total: the failure is not followed by a silent second try.
    EXPECT_EQ(Posts("/api/missions/1/accept.json"), 1);
}

TEST_F(MissionWindowTest, RetiringCancelsAndClosesTheWindowWhetherTheServerAgreesOrNot) {
    ServerMission(R"({"mission_code": 2, "defeated": [1, 0]})");
    // The refused pass must come first. It leaves the mission accepted, so the second pass finds a
    // retire button without setting the mission again; the agreed pass removes it.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "agreed");
        auto window = OpenBoard(2104);
        ASSERT_TRUE(Ready(window));
        auto retire = window->retireUI();
        ASSERT_TRUE(TapOn(window->detailUI()->_retireButton));
        EXPECT_TRUE(Shown(retire->object()));
        // No closes the panel alone, which lets the same retire button open it again.
        ASSERT_TRUE(TapOn(retire->_NoButton));
        EXPECT_FALSE(Shown(retire->object()));
        ASSERT_TRUE(TapOn(window->detailUI()->_retireButton));
        if (refused)
            server->Control("POST", "envelope", R"({"path": "/api/missions/cancel.json", "status": 1, "message": "リタイアできません", "times": 1})");
        auto copy = window->object();
        ASSERT_TRUE(TapOn(retire->_YesButton));
        if (refused) {
            ASSERT_TRUE(ConfirmFailureWindow());
        }
        ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
        EXPECT_TRUE(home->menuButtonShown);
        // After the refused pass the mission must exist, after the agreed one it must not, so the
        // flag itself is the expected value.
        EXPECT_EQ(CurrentPlayerMissionVO::isExist(), refused) << "a refused cancel leaves the mission";
    }
    // One request for each pass; the two No taps added none.
    EXPECT_EQ(Posts("/api/missions/cancel.json"), 2);
}

TEST_F(MissionWindowTest, AReportShowsWhatItGaveAndAFailedOneLeavesTheWindowForAnotherTry) {
    ServerMission(R"({"mission_code": 2, "defeated": [3, 2]})");
    auto window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    auto detail = window->detailUI();
    // Only the first report fails. The second tap below uses the same button in the same window.
    server->Control("POST", "envelope", R"({"path": "/api/missions/achieve.json", "status": 1, "message": "報告できません", "times": 1})");
    ASSERT_TRUE(TapOn(detail->_reportButton));
    ASSERT_TRUE(ConfirmFailureWindow());
    // The failure window must be gone before the mission window is examined, and before the button
    // under it can be tapped again.
    ASSERT_TRUE(PumpUntil([] { return Windows().empty(); }));
    EXPECT_TRUE(Shown(window->object()));
    EXPECT_TRUE(Shown(detail->_reportButton));
    EXPECT_FALSE(home->menuButtonShown);

    auto copy = window->object();
    // Read before the successful report, so the check below measures the gain: the first-clear
    // reward of two, whatever number was held.
    const int souls = VO::ItemVOs::FindByItemCode(10004)->num;
    ASSERT_TRUE(TapOn(detail->_reportButton));
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_TRUE(home->menuButtonShown);
    EXPECT_TRUE(PumpUntil([] { return !Windows().empty(); })) << "the item-get dialog";
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, souls + 2);
    EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
    // The failed report and the successful one.
    EXPECT_EQ(Posts("/api/missions/achieve.json"), 2);
}

// Runs the inherited fixture once for each kind of failure. WithParamInterface adds the parameter
// to a fixture that is already a test class.
class MissionWindowFailureTest : public MissionWindowTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    static const FailingReplies::Failure& Failure() { return GetParam(); }
};

// Each request of the board fails once: the load ends its wait, a failed accept or retire
// closes the window (the menu button back), a failed report keeps it; each next try goes
// through.
TEST_P(MissionWindowFailureTest, EachFailedBoardRequestEndsItsWaitAndTheNextTryGoesThrough) {
    ServerMission(R"({"mission_code": null})");
    FailingReplies::Script(*server, "/api/field_actions/load_mission.json", GetParam());
    bool failed = false;
    // The success handler is empty, since this load is meant to fail; the second handler is the
    // one the test waits for.
    Proxy::FieldActionProxy().LoadMission(2104).Done([](std::shared_ptr<VO::MissionVO>) {},
                                                      [&](std::exception_ptr) { failed = true; });
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(PumpUntil([&] { return failed; })) << "the board's action hears the failure";
    // Asked after each scripted failure, so that nothing from one stage can disturb the next.
    EXPECT_TRUE(FailingReplies::NothingLeftOver());

    // The accept.
    auto window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    ASSERT_TRUE(TapOn(window->detailUI()->_acceptButton));
    // Scripted just before the Yes tap, so the failure meets the accept and not the load that
    // opened the board.
    FailingReplies::Script(*server, "/api/missions/2/accept.json", GetParam());
    auto copy = window->object();
    ASSERT_TRUE(TapOn(window->requiredItemUI()->_YesButton));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(home->menuButtonShown);
    EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
    // The failed accept closed its window, so the next try begins again from the board.
    window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    ASSERT_TRUE(TapOn(window->detailUI()->_acceptButton));
    ASSERT_TRUE(TapOn(window->requiredItemUI()->_YesButton));
    ASSERT_TRUE(PumpUntil([&] { return Shown(window->acceptanceUI()->object()); }));
    ASSERT_TRUE(TapOn(window->acceptanceUI()->_closeButton));
    // The stages build on each other: the report below needs the mission accepted here.
    ASSERT_TRUE(CurrentPlayerMissionVO::isExist());

    // The report, once every enemy is down.
    ServerMission(R"({"achieved": true})");
    // Opened after the mission was marked achieved, because that is what makes the detail offer
    // the report button.
    window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    FailingReplies::Script(*server, "/api/missions/achieve.json", GetParam());
    ASSERT_TRUE(TapOn(window->detailUI()->_reportButton));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(Shown(window->object()));
    // No new board is opened here: the failed report kept this window, and its button is tapped
    // again.
    copy = window->object();
    ASSERT_TRUE(TapOn(window->detailUI()->_reportButton));
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
    // A successful report opens the item-get dialog, which would otherwise stand over the next
    // board and take its taps.
    Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();

    // The retire of a mission taken again.
    ServerMission(R"({"mission_code": 2, "defeated": [1, 0]})");
    window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    ASSERT_TRUE(TapOn(window->detailUI()->_retireButton));
    FailingReplies::Script(*server, "/api/missions/cancel.json", GetParam());
    // Taken before Yes, since a failed retire closes the window just as a successful one does.
    copy = window->object();
    ASSERT_TRUE(TapOn(window->retireUI()->_YesButton));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(home->menuButtonShown);
    EXPECT_TRUE(CurrentPlayerMissionVO::isExist()) << "a failed cancel leaves the mission";
    // Needs a fresh window, unlike the report. The mission survived the failed cancel, so the
    // retire button is offered again.
    window = OpenBoard(2104);
    ASSERT_TRUE(Ready(window));
    ASSERT_TRUE(TapOn(window->detailUI()->_retireButton));
    copy = window->object();
    ASSERT_TRUE(TapOn(window->retireUI()->_YesButton));
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
}

// Makes one run of the test for each entry of All(), with Name supplying the suffix that tells the
// runs apart.
INSTANTIATE_TEST_SUITE_P(Failures, MissionWindowFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(MissionWindowTest, AnExpiredMissionIsCancelledFirstAndItsNoticeShownOverTheDetail) {
    ServerMission(R"({"mission_code": 1, "defeated": [1], "remainSec": -10})");
    // The board opened is mission 2's while the expired mission is mission 1. The cancel depends
    // on the accepted mission, not on the board being looked at.
    auto window = OpenBoard(2104);
    EXPECT_FALSE(Shown(window->object())) << "hidden while the cancel is on its way";
    ASSERT_EQ(Await("/api/missions/cancel.json").size(), 1u);
    // The window appears only when the cancel has been answered, so this wait also covers the
    // reply.
    ASSERT_TRUE(Ready(window));
    auto notice = window->forceRetireUI();
    EXPECT_TRUE(Shown(notice->object()));
    EXPECT_EQ(notice->_boardTitle->text, "苔玉を3体倒せ") << "the cancelled mission's title";
    EXPECT_TRUE(Shown(window->_detailRoot));
    // With the old mission cancelled none is accepted, so the detail of mission 2 offers the
    // accept.
    EXPECT_EQ(Buttons(window->detailUI()), "[accept]");
    ASSERT_TRUE(TapOn(notice->_closeButton));
    EXPECT_FALSE(Shown(notice->object()));
    EXPECT_TRUE(Shown(window->_detailRoot)) << "the notice closes alone";
    ASSERT_TRUE(TapOn(window->closeButton));

    // A failed cancel closes the window as the close button does.
    ServerMission(R"({"mission_code": 1, "remainSec": -10})");
    // Has to be in place before the board opens, because opening it sends the cancel without a
    // tap.
    server->Control("POST", "envelope", R"({"path": "/api/missions/cancel.json", "status": 1, "message": "エラー", "times": 1})");
    // Ready is not called here: the failed cancel closes this window, so the test waits for its
    // destruction instead.
    window = OpenBoard(2104);
    auto copy = window->object();
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] { return copy->destroyed(); }));
    EXPECT_TRUE(home->menuButtonShown);
    // The agreed cancel of the first half and the refused one of the second.
    EXPECT_EQ(Posts("/api/missions/cancel.json"), 2);
}

}  // namespace

namespace {

TEST_F(MissionWindowTest, AReceivedRewardRowReadsTheItemAndItsCountAfterASpacedSign) {
    // The row is put together by hand, outside the HUD. Its three parts are assigned before
    // Initialize, which fills them in.
    auto row = SceneObject::Create("ReceivedReward");
    auto received = row->AddComponent<M::RecievedRewardItemManager>();
    received->_itemName = SceneObject::Create("Name", row)->AddComponent<Platform::Text>();
    received->_rewardNum = SceneObject::Create("Num", row)->AddComponent<Platform::Text>();
    received->_itemIcon = SceneObject::Create("Icon", row)->AddComponent<Platform::RawImage>();
    // The two numbers differ on purpose: 3 is what was received and 6 the item's num in the
    // result. The row must read 3.
    received->Initialize(VO::ItemResourceResultVO::Create(
        boost::json::parse(R"({"item_code": 10004, "num": 3, "result": {"id": 2, "item_code": 10004, "num": 6}})")));
    EXPECT_EQ(received->_itemName->text, "魂の欠片");
    // A space follows the sign here, while the reward in the detail reads "×2" without one.
    EXPECT_EQ(received->_rewardNum->text, "× 3");
    EXPECT_FALSE(received->_itemIcon->object()->activeSelf()) << "hidden until its picture arrives";
    // TearDown destroys only the HUD, and this row does not hang under it, so the test removes it
    // itself.
    Platform::DestroyImmediate(row);
}

TEST_F(MissionWindowTest, TheBoardTabsRewardOverlayReportsTheAchievedMissionOnItsReceiveTap) {
    auto panel = F::DailyMissionListController::Instance();
    ASSERT_TRUE(panel);
    // The board's list is shown only on its own tab, so the toggle comes before anything is asked
    // of it.
    ASSERT_TRUE(TapOnToggle(panel->_questBoardToggle));
    auto board = panel->_questBoardList;
    ASSERT_TRUE(Shown(board->object()));
    // Set while the board is already open, so the overlay has to react to the change and not just
    // to the opening.
    ServerMission(R"({"mission_code": 2, "defeated": [3, 2]})");
    auto overlay = board->_completeOverlay;
    ASSERT_TRUE(PumpUntil([&] { return Shown(overlay); })) << "shown once the mission can be reported";
    auto complete = overlay->GetComponent<F::CompleteOverlay>();
    ASSERT_TRUE(complete);
    // The button may appear later than the overlay that holds it, so it gets a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return Shown(complete->_receiveButton); }));
    ASSERT_TRUE(TapOn(complete->_receiveButton));
    // The overlay disappears once the report has gone through, so the checks after this see the
    // finished state.
    ASSERT_TRUE(PumpUntil([&] { return !Shown(overlay); }));
    EXPECT_EQ(Posts("/api/missions/achieve.json"), 1);
    EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
    EXPECT_TRUE(Shown(board->_noOrderText->object())) << "the board rebuilt from the new mission";
    // Looks for the item-get dialog by its type, so another window that happens to be open does
    // not count.
    EXPECT_TRUE(PumpUntil([] {
        return !Platform::SceneManager::Instance()
                    .FindObjectsOfType<Quillmere::Voranth2::Scenes::Shared::Window::GetItemDialogWindow>()
                    .empty();
    })) << "what it gave";
    // The chosen tab is static and would carry over into the next test's panel, so it is set back
    // to Tutorial.
    F::DailyMissionListController::_CurrentTabKind() = F::DailyMissionListController::TabKind::Tutorial;
}

}  // namespace
