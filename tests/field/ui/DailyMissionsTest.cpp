/*
 * Checks the mission panel with its tutorial, daily and quest board tabs, and the server calls
 * behind it. Data goes into the model, achievements for the lines and the player's mission for the
 * board, and the hand-built panel reads it when it starts or is told to update. A receive posts
 * one completion, and its reply rebuilds the lines; a countdown in LoginMenuTimeManager fetches
 * the server time and the daily achievements when it runs out. The chosen tab, the fold and that
 * countdown are static and outlive a panel, so the fixture resets them around each test, and a
 * test sets the tab before it builds the panel.
 */
#include "field/ui/DailyMissionListController.h"

#include "../FieldFixture.h"

#include "field/ui/DailyMissionList.h"
#include "field/ui/QuestBoardList.h"
#include "model/field/PlayerMissionVO.h"
#include "model/player/AchievementVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/device/WallClock.h"
#include "platform/ui/Toggle.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "scenes/LoginMenuTimeManager.h"
#include "windows/dialogs/GetItemDialogs.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::LoginMenuTimeManager;
using Quillmere::Voranth2::Scenes::Field::DailyMissionLine;
using Quillmere::Voranth2::Scenes::Field::DailyMissionList;
using Quillmere::Voranth2::Scenes::Field::DailyMissionListController;
using Quillmere::Voranth2::Scenes::Field::QuestBoardList;
using Quillmere::Voranth2::Scenes::Field::QuestBoardListItem;
using Platform::SceneObject;
using Tab = DailyMissionListController::TabKind;

// The annotations the data model opens.
struct RecordingModelWindows : Quillmere::Voranth2::SharedWindows {
    // Kept in the order they were opened. A repeated notice is listed twice, which is how the
    // board test sees that it comes once.
    std::vector<std::string> annotations;
    // Swallowed: neither callback runs, so a question asked here stays unanswered.
    void OpenYesNoWithModal(const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                            const std::string&, const std::string&, bool, bool) override {}
    void OpenAnnotationWithAnimation(const std::string& text, const std::string&) override {
        annotations.push_back(text);
    }
};

// The mission panel as the HUD template has it, over the stand-in: daily achievements 10 to 14
// (two achieved) and a tutorial one, and the board mission of mission master 1 (three of
// enemy 501).
class DailyMissionsTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        DailyMissionListController::ResetStatics();
        LoginMenuTimeManager::ResetStatics();
        // The sample masters plus six achievements of this fixture's own; the tables are built
        // again from the enlarged set further down.
        auto masters = SampleMasters();
        auto& rows = masters["achievement_masters"].as_array();
        // One master row. `position` orders the lines on a tab and `count` is the target shown
        // after the slash; the other fields are the same for all rows.
        auto row = [](int code, const char* name, int group, int position, bool tutorial, int count) {
            return boost::json::object{{"code", code},         {"name", name},     {"category", 0},
                                       {"group_code", group},  {"position", position}, {"precondition_code", 0},
                                       {"tutorial", tutorial}, {"kind", 1},        {"kind_code", 0},
                                       {"kind_count", count},  {"reward_item_code", 2}, {"reward_item_count", 5},
                                       {"beginning_at", ""},   {"end_at", ""}};
        };
        // Positions run against the codes on purpose: d10 is fifth and d11 first, so a list sorted
        // by code would fail the order check.
        rows.push_back(row(10, "d10", 1, 5, false, 4));
        rows.push_back(row(11, "d11", 1, 1, false, 0));
        rows.push_back(row(12, "d12", 1, 3, false, 2));
        rows.push_back(row(13, "d13", 1, 4, false, 1));
        rows.push_back(row(14, "d14", 1, 2, false, 3));
        rows.push_back(row(20, "t20", 4, 1, true, 1));
        // The old instance is dropped first, so Instance() on the next line gives a new one to
        // build the enlarged tables into.
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(masters);
        modelWindows = std::make_shared<RecordingModelWindows>();
        // The model opens its windows through this environment, so the notices end up in the
        // recorder and not on the screen.
        ModelEnvironment::Instance().windows = modelWindows;
    }
    void TearDown() override {
        // The mission and the achievements are static in the model and would otherwise reach the
        // next test.
        VO::CurrentPlayerMissionVO::Reset();
        VO::AchievementVOs::Clear();
        DailyMissionListController::ResetStatics();
        LoginMenuTimeManager::ResetStatics();
        // Undoes the time set by Mission.
        Platform::WallClock::Reset();
        FieldFixture::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }
    // Daily 10 to 14 with 10 and 13 achieved; `tutorialWaits` adds the tutorial one.
    static void Achievements(bool tutorialWaits) {
        // Status 2 is achieved and 1 still open; 3 takes the tutorial one out of the waiting. Ids
        // are the code plus 100, and it is the id that the completion's path carries: 113 for d13.
        boost::json::array list{
            {{"id", 110}, {"achievement_code", 10}, {"status", 2}, {"kind_count", 4}},
            {{"id", 111}, {"achievement_code", 11}, {"status", 1}, {"kind_count", 0}},
            {{"id", 112}, {"achievement_code", 12}, {"status", 1}, {"kind_count", 1}},
            {{"id", 113}, {"achievement_code", 13}, {"status", 2}, {"kind_count", 1}},
            {{"id", 114}, {"achievement_code", 14}, {"status", 1}, {"kind_count", 0}},
            {{"id", 120}, {"achievement_code", 20}, {"status", tutorialWaits ? 1 : 3}, {"kind_count", 0}}};
        // Cleared before the update, so that a second call in the same test starts from nothing.
        VO::AchievementVOs::Clear();
        VO::AchievementVOs::Update(list);
    }
    // Builds the whole panel by hand under an inactive root, and switches the root on only when
    // every field is filled. One frame then lets the components start, so the panel returned
    // already shows the tab that was kept.
    std::shared_ptr<DailyMissionListController> Panel() {
        auto root = SceneObject::Create("DailyMission");
        root->SetActive(false);
        auto panel = root->AddComponent<DailyMissionListController>();
        panel->anime = root->AddComponent<Platform::Animator>();
        panel->_opencloseButton = SceneObject::Create("OpenClose", root)->AddComponent<Platform::Button>();
        panel->_tutorialToggle = SceneObject::Create("TutorialToggle", root)->AddComponent<Platform::Toggle>();
        panel->_dailyToggle = SceneObject::Create("DailyToggle", root)->AddComponent<Platform::Toggle>();
        panel->_questBoardToggle = SceneObject::Create("BoardToggle", root)->AddComponent<Platform::Toggle>();
        // Set without notifying: a notified toggle changes the kept tab, as the last daily test
        // shows, and would overwrite the one the test has chosen.
        for (const auto& t : {panel->_tutorialToggle, panel->_dailyToggle, panel->_questBoardToggle})
            t->SetIsOnWithoutNotify(false);
        panel->_tutorialTitle = SceneObject::Create("TutorialTitle", root)->AddComponent<Platform::Text>();
        panel->_dailyTitle = SceneObject::Create("DailyTitle", root)->AddComponent<Platform::Text>();
        panel->_questBoardTitle = SceneObject::Create("BoardTitle", root)->AddComponent<Platform::Text>();

        auto listObject = SceneObject::Create("DailyList", root);
        auto list = listObject->AddComponent<DailyMissionList>();
        auto line = SceneObject::Create("Line", listObject);
        // Inactive because it is only the pattern for the lines; the list shows copies of it.
        line->SetActive(false);
        auto lineC = line->AddComponent<DailyMissionLine>();
        lineC->missionName = SceneObject::Create("Name", line)->AddComponent<Platform::Text>();
        lineC->missionCount = SceneObject::Create("Count", line)->AddComponent<Platform::Text>();
        lineC->missionGauge = SceneObject::Create("Gauge", line)->AddComponent<Platform::Image>();
        lineC->receiveButtonRoot = SceneObject::Create("ReceiveRoot", line);
        lineC->receiveButton = SceneObject::Create("Receive", lineC->receiveButtonRoot)->AddComponent<Platform::Button>();
        list->dailyMissionLineTemplate = line;
        panel->_dailyList = list;

        auto boardObject = SceneObject::Create("BoardList", root);
        auto board = boardObject->AddComponent<QuestBoardList>();
        // Rows are put in here, while the template hangs beside this object and not in it.
        board->_listItemContent = SceneObject::Create("Rows", boardObject);
        auto item = SceneObject::Create("Row", boardObject);
        item->SetActive(false);
        auto itemC = item->AddComponent<QuestBoardListItem>();
        itemC->_enemyName = SceneObject::Create("Name", item)->AddComponent<Platform::Text>();
        itemC->_progressText = SceneObject::Create("Progress", item)->AddComponent<Platform::Text>();
        itemC->_progressGauge = SceneObject::Create("Gauge", item)->AddComponent<Platform::Image>();
        board->_listItemTemplate = item;
        // Pointers to the four fields, so that the loop can assign each of them; copies of the
        // pointers' values would leave the board's fields empty.
        for (auto* text : {&board->_timeLimitText, &board->_noOrderText, &board->_clearText, &board->_timeUpText})
            *text = SceneObject::Create("State", boardObject)->AddComponent<Platform::Text>();
        board->_completeOverlay = SceneObject::Create("Overlay", boardObject);
        panel->_questBoardList = board;
        // Last of all: from here on the components run and use the references set above.
        root->SetActive(true);
        Step();
        return panel;
    }
    // The names as listed from top to bottom, for comparing order and content in one check.
    static std::vector<std::string> Names(const std::shared_ptr<DailyMissionListController>& panel) {
        std::vector<std::string> names;
        for (const auto& line : panel->_dailyList->lines()) names.push_back(line->missionName->text);
        return names;
    }
    static std::shared_ptr<DailyMissionLine> Line(const std::shared_ptr<DailyMissionListController>& panel,
                                                  const std::string& name) {
        for (const auto& line : panel->_dailyList->lines())
            if (line->missionName->text == name) return line;
        // Null when no line has the name, so tests assert the result where a missing line would
        // crash them.
        return nullptr;
    }
    // The board mission with `defeated` of the three enemies and `seconds` to its deadline.
    static void Mission(int defeated, int seconds) {
        // Sets the clock to its own present reading, so real time passing between storing the
        // deadline and reading the text does not eat into `seconds`.
        Platform::WallClock::SetNow(Platform::WallClock::Now());
        // The enemy count and the time left are all that vary. Of the four counts only the first
        // is filled, which gives the board a single row.
        VO::CurrentPlayerMissionVO::Update(boost::json::object{
            {"mission",
             {{"id", 1}, {"mission_code", 1}, {"total_enemy_unit1_num", defeated}, {"total_enemy_unit2_num", 0},
              {"total_enemy_unit3_num", 0}, {"total_enemy_unit4_num", 0}, {"achieve_count", 0}}},
            {"finished_sec", seconds}});
    }
    std::shared_ptr<RecordingModelWindows> modelWindows;
};

TEST_F(DailyMissionsTest, AWaitingTutorialAchievementReplacesTheDailyTabAndLinesComeAchievedFirstByPosition) {
    Achievements(true);
    auto panel = Panel();
    // The tab kept from before is the tutorial one.
    EXPECT_EQ(Names(panel), std::vector<std::string>{"t20"});
    panel->UpdateDailyMissionList();
    EXPECT_TRUE(panel->_tutorialToggle->object()->activeSelf());
    EXPECT_FALSE(panel->_dailyToggle->object()->activeSelf());
    EXPECT_EQ(Names(panel), std::vector<std::string>{"t20"});

    // The tutorial achievement now has status 3, so it no longer waits, and the next update gives
    // the place back to the daily tab.
    Achievements(false);
    panel->UpdateDailyMissionList();
    EXPECT_FALSE(panel->_tutorialToggle->object()->activeSelf());
    EXPECT_TRUE(panel->_dailyToggle->object()->activeSelf());
    // Achieved ones come first, d13 at position 4 before d10 at 5; then the open ones d11, d14,
    // d12 at 1, 2, 3.
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"d13", "d10", "d11", "d14", "d12"}));

    // One line of each kind: 4 of 4 achieved, 1 of 2 open, and one whose target is 0.
    auto achieved = Line(panel, "d10"), open = Line(panel, "d12"), countless = Line(panel, "d11");
    EXPECT_TRUE(achieved->receiveButtonRoot->activeSelf());
    EXPECT_TRUE(achieved->receiveButton->interactable);
    EXPECT_EQ(achieved->missionCount->text, "4/4");
    EXPECT_FALSE(open->receiveButtonRoot->activeSelf());
    EXPECT_FALSE(open->receiveButton->interactable);
    EXPECT_EQ(open->missionCount->text, "1/2");
    EXPECT_FLOAT_EQ(open->missionGauge->fillAmount(), 0.5f);
    // A master count of 0: no count text and an empty gauge.
    EXPECT_FALSE(countless->missionCount->object()->activeSelf());
    // With a target of 0 the fraction would be 0/0, so the gauge has to come out as a plain 0.
    EXPECT_FLOAT_EQ(countless->missionGauge->fillAmount(), 0.0f);
}

TEST_F(DailyMissionsTest, ReceivingPostsTheCompletionOnceShowsTheItemsAndRebuildsTheList) {
    Achievements(false);
    // Set before the panel is built, because the panel lists the kept tab as it starts; after a
    // reset that is the tutorial one.
    DailyMissionListController::_CurrentTabKind() = Tab::Daily;
    auto panel = Panel();
    auto line = Line(panel, "d13");
    ASSERT_TRUE(line);
    // A copy of the line pointers. A rebuilt list holds new lines, so the comparison below turns
    // unequal even if the names are the same.
    auto before = panel->_dailyList->lines();
    line->receiveButton->onClick.Invoke();
    // No frame runs between the two taps, so the second comes before any reply; the button itself
    // must refuse it.
    line->receiveButton->onClick.Invoke();  // once only
    auto posts = Await("/api/achievements/113/complete.json");
    EXPECT_EQ(posts.size(), 1u);
    // The list is rebuilt after the reply has come in, so the loop is pumped until the lines
    // differ.
    ASSERT_TRUE(PumpUntil([&] { return panel->_dailyList->lines() != before; }));
    EXPECT_FALSE(Platform::SceneManager::Instance()
                     .FindObjectsOfType<Quillmere::Voranth2::Scenes::Shared::Window::GetItemDialogManager>()
                     .empty());
}

TEST_F(DailyMissionsTest, TheBoardShowsTheTimeLeftRedInTheLastMinuteAndTheRewardOnceAchievable) {
    // 2 h 5 min, 7500 s. With hours left the text gives hours and minutes; the short cases below
    // give minutes and seconds.
    Mission(1, 3600 * 2 + 60 * 5);
    DailyMissionListController::_CurrentTabKind() = Tab::QuestBoard;
    auto panel = Panel();
    auto board = panel->_questBoardList;
    // The deadline moves with the frames: the texts are read at the time they were set.
    Mission(1, 3600 * 2 + 60 * 5);
    // Called directly and not by a frame, which would take time off the deadline and change the
    // text.
    board->UpdateStateText();
    ASSERT_TRUE(board->object()->activeSelf());
    ASSERT_TRUE(board->listItem(0));
    // One kind of enemy, so the second index has to give null and not an empty row.
    EXPECT_FALSE(board->listItem(1));
    EXPECT_EQ(board->listItem(0)->_enemyName->text, "苔玉");
    EXPECT_EQ(board->listItem(0)->_progressText->text, "1/3");
    EXPECT_EQ(board->_timeLimitText->text, "残り  02時間05分");
    EXPECT_FALSE(board->_completeOverlay->activeSelf());
    // Both sides of the limit: 60 s left is still in the normal colour, 59 s is red.
    struct Case {
        int seconds;
        std::string text;
        bool red;
    } cases[] = {{60, "残り  01分00秒", false}, {59, "残り  00分59秒", true}};
    for (const auto& c : cases) {
        Mission(1, c.seconds);
        board->UpdateStateText();
        EXPECT_TRUE(board->_timeLimitText->object()->activeSelf());
        EXPECT_EQ(board->_timeLimitText->text, c.text);
        EXPECT_EQ(board->_timeLimitText->color == QuestBoardList::Red(), c.red) << c.seconds;
    }
    // Defeating the last one shows the clear text, the overlay and the notice, once.
    EXPECT_TRUE(modelWindows->annotations.empty());
    Mission(3, 600);
    // The frame alone has to notice the change; no update is called by the test here.
    Step();
    EXPECT_EQ(board->listItem(0)->_progressText->text, "3/3");
    EXPECT_TRUE(board->_clearText->object()->activeSelf());
    EXPECT_FALSE(board->_timeLimitText->object()->activeSelf());
    EXPECT_TRUE(board->_completeOverlay->activeSelf());
    EXPECT_EQ(modelWindows->annotations, std::vector<std::string>{"瓦版依頼が達成されました"});
    // The mission stays complete during these frames, so a notice opened from the state and not
    // from the change would be counted again.
    Step(3);
    EXPECT_EQ(modelWindows->annotations.size(), 1u);
    // No mission: the no-order text alone.
    VO::CurrentPlayerMissionVO::Update(boost::json::value(nullptr));
    // The panel's update, not the board's own, since a missing mission also has to clear the row
    // made for the old one.
    panel->UpdateQuestBoardList();
    EXPECT_TRUE(board->_noOrderText->object()->activeSelf());
    EXPECT_FALSE(board->listItem(0));
}

TEST_F(DailyMissionsTest, TheDailyResetCountsToTheNextResetHourOfTheServerTime) {
    using namespace std::chrono;
    // Midnight of the local day, so that adding `at` gives an exact time of day whenever the test
    // runs.
    const auto day = time_point_cast<microseconds>(floor<days>(Platform::WallClock::NowLocal()));
    struct Case {
        minutes at;
        // The reset hour is 4:00. At 3:59 one minute is left, 60 s; at 4:00 itself the next reset
        // is a whole day off, 24 × 3600 = 86400 s.
        float seconds;
    } cases[] = {{hours(3) + minutes(59), 60.0f}, {hours(4), 24.0f * 3600.0f}};
    for (const auto& c : cases) {
        // The countdown is static, so the second case would otherwise start from what the first
        // has left.
        LoginMenuTimeManager::ResetStatics();
        // Has to be set before the panel is built, because the panel works out the countdown as it
        // starts.
        ServerConfig::Instance().serverTime = day + c.at;
        auto panel = Panel();
        // Counted down by the panel's first frame.
        EXPECT_NEAR(LoginMenuTimeManager::DailydiffSeconds(), c.seconds, 0.02f);
        ASSERT_TRUE(panel->offsetTime());
        // 28 hours after midnight is 4:00 on the following day.
        EXPECT_EQ(*panel->offsetTime(), day + hours(c.at >= hours(4) ? 28 : 4));
        // Destroyed at once, so the next case builds its panel with no other one alive.
        Platform::DestroyImmediate(panel->object());
    }
}

TEST_F(DailyMissionsTest, TheResetFetchesTheDailyAchievementsAndTheFoldAndTabStayForTheNextPanel) {
    Achievements(false);
    DailyMissionListController::_CurrentTabKind() = Tab::Daily;
    auto panel = Panel();
    // Less than the 0.1 s advanced next, so the countdown runs out within it.
    LoginMenuTimeManager::DailydiffSeconds() = 0.05f;
    Platform::Loop::Instance().Advance(0.1);
    Await("/api/games/sync_server_time.json");
    Await("/api/achievements/update_daily_achievements.json");
    // The panel starts unfolded after a reset, so the first tap folds it.
    panel->_opencloseButton->onClick.Invoke();
    EXPECT_FALSE(DailyMissionListController::_IsOpen());
    // This one does notify, so the tab follows: the kept kind and the visible list change
    // together.
    panel->_questBoardToggle->setIsOn(true);
    EXPECT_EQ(DailyMissionListController::_CurrentTabKind(), Tab::QuestBoard);
    EXPECT_FALSE(panel->_dailyList->object()->activeSelf());
    EXPECT_TRUE(panel->_questBoardList->object()->activeSelf());
    Platform::DestroyImmediate(panel->object());
    // Destroying the panel clears the instance, but the statics stay for the one built next.
    EXPECT_FALSE(DailyMissionListController::Instance());
    auto next = Panel();
    EXPECT_EQ(DailyMissionListController::Instance(), next);
    EXPECT_TRUE(next->_questBoardList->object()->activeSelf());
    // Panel() builds the toggles switched off, so one that is on can come only from the kept tab.
    EXPECT_TRUE(next->_questBoardToggle->isOn());
    EXPECT_FALSE(next->_dailyToggle->isOn());
}

// A receive of the panel failing in every way: the tap made the line's button unusable, and
// once the sender's window is answered it takes a tap again, nothing over the screen; the
// next tap receives and rebuilds the list.
class DailyMissionsFailureTest : public DailyMissionsTest, public testing::WithParamInterface<FailingReplies::Failure> {};

TEST_P(DailyMissionsFailureTest, AFailedReceiveGivesTheButtonBackAndTheNextTapReceives) {
    // A blocker left on would keep the failure window from being answered.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    Achievements(false);
    DailyMissionListController::_CurrentTabKind() = Tab::Daily;
    auto panel = Panel();
    auto line = Line(panel, "d13");
    ASSERT_TRUE(line && line->receiveButton->interactable);
    const auto before = panel->_dailyList->lines();
    // Scripted before the tap, so the first request to this path meets the failure; the later tap
    // gets an ordinary reply.
    FailingReplies::Script(*server, "/api/achievements/113/complete.json", GetParam());
    line->receiveButton->onClick.Invoke();
    // Read before any frame, so the button is locked by the tap itself and not by the reply.
    EXPECT_FALSE(line->receiveButton->interactable) << "one receive at a time";
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // A failed receive must leave the same line objects in place, or the button tapped again below
    // would belong to a line no longer shown.
    EXPECT_EQ(panel->_dailyList->lines(), before);
    ASSERT_TRUE(PumpUntil([&] { return line->receiveButton->interactable; })) << "the button is left dead";
    line->receiveButton->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return panel->_dailyList->lines() != before; }));
    // Two posts, the failed one and the one that went through: nothing was sent again without a
    // tap.
    EXPECT_EQ(Await("/api/achievements/113/complete.json").size(), 2u);
}

// The test runs once for each failure in All(), with Name giving each run its own name.
INSTANTIATE_TEST_SUITE_P(Failures, DailyMissionsFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

}  // namespace
