/*
 * Checks the targets, rewards, deadline and notices of missions, and of the one mission the player
 * currently carries. Tests build server-shaped JSON, feed it through CreateAndUpdate or the static
 * Update, and then ask the rules for their answers. The current mission, the clock and the window
 * object are process-wide, so the fixture pins the clock and installs a recorder before each test.
 * What the rules open lands in that recorder, and what they publish is counted by a subscription.
 */
#include "model/field/PlayerMissionVO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/field/FieldTestData.h"
#include "platform/device/WallClock.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Voranth2::ModelEnvironment;
namespace json = boost::json;
using Quillmere::Core::Util::KeyNotFoundException;
using namespace std::chrono;

constexpr int FIRST = 801, REPEAT = 802;

// Records every window the mission rules open; tests press its buttons.
struct RecordingWindows : Quillmere::Voranth2::SharedWindows {
    // Keeps both callbacks beside the texts, so a test can check that nothing ran yet and then
    // press a button itself.
    struct YesNo {
        std::string title, message, yes, no;
        std::function<void()> onYes, onNo;
        bool animation, black;
    };
    std::vector<YesNo> yesNo;
    std::vector<std::pair<std::string, std::string>> annotations;

    void OpenYesNoWithModal(const std::string& title, const std::string& message, std::function<void()> onYes,
                            std::function<void()> onNo, const std::string& yes, const std::string& no, bool animation,
                            bool black) override {
        yesNo.push_back({title, message, yes, no, std::move(onYes), std::move(onNo), animation, black});
    }
    void OpenAnnotationWithAnimation(const std::string& text, const std::string& animState) override {
        annotations.emplace_back(text, animState);
    }
};

// Extra keys are written last, so a test can add counters or overwrite id and mission_code.
json::object Mission(int id, int code, json::object extra = {}) {
    json::object o{{"id", id}, {"mission_code", code}};
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}
// The mission is a json::value and not an object, so that a test can also send an explicit null.
json::object Accepted(json::value mission, int finished_sec = 600) {
    return json::object{{"finished_sec", finished_sec}, {"mission", std::move(mission)}};
}

class MissionTest : public VoranthTest::FieldTest {
protected:
    // The rows must be in the tables before Load, and the clock is set first so that deadlines
    // count from t0.
    void SetUp() override {
        FieldTest::SetUp();
        Platform::WallClock::SetNow(t0);
        Table("item_masters") = {VoranthTest::ItemMaster(FIRST, 12), VoranthTest::ItemMaster(REPEAT, 12)};
        Table("enemy_unit_masters") = {VoranthTest::EnemyUnit(1, "a"), VoranthTest::EnemyUnit(2, "b")};
        // Mission 1: two targets (3 of enemy 1, 2 of enemy 2); mission 2 has none.
        Table("mission_masters") = {
            json::object{{"code", 1}, {"title", "hunt"}, {"first_reward_item_code", FIRST}, {"first_reward_item_num", 5},
                         {"repeat_reward_item_code", REPEAT}, {"repeat_reward_item_num", 1}, {"enemy_unit1_code", 1},
                         {"enemy_unit1_num", 3}, {"enemy_unit2_code", 2}, {"enemy_unit2_num", 2}},
            json::object{{"code", 2}, {"title", "walk"}}};
        Load();
        windows = std::make_shared<RecordingWindows>();
        ModelEnvironment::Instance().windows = windows;
        subscription = CurrentPlayerMissionVO::Instance().Subscribe([this](const std::shared_ptr<PlayerMissionVO>&) { ++told; });
        // Zeroed after subscribing, so a call made by the act of subscribing itself would not be
        // counted.
        told = 0;
    }
    void TearDown() override {
        // The handler captures this fixture, so it is detached before the base class tears its
        // state down.
        subscription.Dispose();
        FieldTest::TearDown();
    }
    // Offsets count from t0 and do not add up over calls. The cast is needed because a duration in
    // double does not convert implicitly to integer ticks.
    static void At(duration<double> later) {
        Platform::WallClock::SetNow(t0 + duration_cast<microseconds>(later));
    }

    static inline const Platform::WallClock::TimePoint t0 = sys_days{2026y / 3 / 1} + 9h;
    std::shared_ptr<RecordingWindows> windows;
    Platform::Disposable subscription;
    int told = 0;
};

TEST_F(MissionTest, ProgressAndRewards) {
    auto mission = MissionVO::CreateAndUpdate(Mission(1, 1, {{"total_enemy_unit1_num", 3}, {"total_enemy_unit2_num", 1}}), nullptr);
    EXPECT_FALSE(mission->canAchieve());
    EXPECT_TRUE(mission->isFirstChallenge());
    EXPECT_EQ(mission->rewardItemNum(), 5);
    EXPECT_EQ(mission->rewardItemVO()->code, FIRST);
    EXPECT_EQ(mission->enemyUnit2VO()->asset_name, "b");
    EXPECT_EQ(mission->enemyUnit3VO(), nullptr) << "an empty target";

    // Updates the same object with enemy 2's counter alone. The mission becomes achievable because
    // the 3 kills of enemy 1 from the first reply are kept when the key is not sent. With
    // achieve_count at 1 the reward switches from 5 of FIRST to 1 of REPEAT.
    MissionVO::CreateAndUpdate(Mission(1, 1, {{"total_enemy_unit2_num", 2}, {"achieve_count", 1}}), mission);
    EXPECT_TRUE(mission->canAchieve()) << "the empty targets 3 and 4 are always met";
    EXPECT_EQ(mission->rewardItemNum(), 1);
    EXPECT_EQ(mission->rewardItemVO()->code, REPEAT);

    // Mission 2 names no enemy, so it can be reported from the start.
    EXPECT_TRUE(MissionVO::CreateAndUpdate(Mission(2, 2), nullptr)->canAchieve());
    auto orphan = MissionVO::CreateAndUpdate(Mission(3, 404), nullptr);
    EXPECT_FALSE(orphan->canAchieve()) << "nothing to report without a master row";
    EXPECT_EQ(orphan->rewardItemVO(), nullptr);
}

TEST_F(MissionTest, NoMissionAnswersAsNone) {
    // Round 0 runs with no current value at all, round 1 with a value that holds a null mission.
    // Both must answer alike, except that finished_sec already comes from the value in round 1.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(CurrentPlayerMissionVO::isExist());
        EXPECT_EQ(CurrentPlayerMissionVO::enemy_unit1_num(), 0);
        EXPECT_EQ(CurrentPlayerMissionVO::finished_sec(), round == 0 ? 0 : 600);
        EXPECT_FALSE(CurrentPlayerMissionVO::needsNotifyOfReset());
        EXPECT_FALSE(CurrentPlayerMissionVO::hasNotifiedOfAchieving());
        bool left = false;
        // Passing no second callback is fine here, because the leave callback is run at once and
        // no question is opened.
        CurrentPlayerMissionVO::NotifyOfResetIfNeeded([&] { left = true; }, nullptr);
        EXPECT_TRUE(left) << "nothing to lose";
        EXPECT_TRUE(windows->yesNo.empty());
        // The second round: a value whose mission is null.
        CurrentPlayerMissionVO::Update(Accepted(nullptr));
    }
    // The value left by the loop has a null mission but 600 seconds to run, so its time is not up.
    EXPECT_FALSE(CurrentPlayerMissionVO::isTimeUp());
    CurrentPlayerMissionVO::Reset();
    EXPECT_FALSE(CurrentPlayerMissionVO::isTimeUp()) << "no value";
    EXPECT_FALSE(CurrentPlayerMissionVO::isTimeFew());
    CurrentPlayerMissionVO::NotifyOfAchieving();
    EXPECT_TRUE(windows->annotations.empty());
    // A null mission is accepted, but leaving out the key is an error.
    EXPECT_THROW(CurrentPlayerMissionVO::Update(json::object{{"finished_sec", 1}}), KeyNotFoundException);
}

TEST_F(MissionTest, DeadlineFollowsTheDeviceClock) {
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1), 100));
    // The deadline is 100 seconds after the update. At 40.0 exactly 60 seconds remain, which is
    // not yet few; at 40.5 there are 59.5, which is. Past the deadline both answers are true.
    const std::pair<double, std::pair<bool, bool>> times[] = {
        {0.0, {false, false}}, {40.0, {false, false}}, {40.5, {false, true}}, {99.9, {false, true}}, {100.1, {true, true}}};
    for (const auto& [at, expected] : times) {
        At(duration<double>(at));
        EXPECT_EQ(CurrentPlayerMissionVO::isTimeUp(), expected.first) << at;
        EXPECT_EQ(CurrentPlayerMissionVO::isTimeFew(), expected.second) << at;
    }
    At(duration<double>(40.5));
    EXPECT_NEAR(CurrentPlayerMissionVO::remainSec(), 59.5f, 0.01f);
}

TEST_F(MissionTest, LeavingWithARunningOrAchievableMissionAsksFirst) {
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1), 100));
    int yes = 0, no = 0;
    CurrentPlayerMissionVO::NotifyOfResetIfNeeded([&] { ++yes; }, [&] { ++no; });
    ASSERT_EQ(windows->yesNo.size(), 1u);
    // A reference into the recorder's vector, so it must not be used once another window has been
    // recorded and the elements may have moved.
    const auto& asked = windows->yesNo[0];
    EXPECT_EQ(asked.title, "確認");
    EXPECT_EQ(asked.message, "受注中の瓦版依頼がリセットされてしまいます。\nよろしいですか？");
    EXPECT_EQ(asked.yes, "はい");
    EXPECT_EQ(asked.no, "いいえ");
    EXPECT_TRUE(asked.animation);
    EXPECT_FALSE(asked.black);
    EXPECT_EQ(yes, 0) << "waits for the answer";
    asked.onNo();
    EXPECT_EQ(no, 1);

    // One second past the deadline with no kills: the leave callback runs directly and the window
    // count stays at 1.
    At(seconds(101));
    CurrentPlayerMissionVO::NotifyOfResetIfNeeded([&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(yes, 1) << "time up and not achievable: nothing to lose";
    EXPECT_EQ(windows->yesNo.size(), 1u);

    // The negative time puts the deadline in the past on arrival, while 3 and 2 kills meet both
    // targets. That isolates the second reason to ask: an achievable mission counts even when its
    // time is up.
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1, {{"total_enemy_unit1_num", 3}, {"total_enemy_unit2_num", 2}}), -5));
    CurrentPlayerMissionVO::NotifyOfResetIfNeeded([&] { ++yes; }, nullptr);
    EXPECT_EQ(windows->yesNo.size(), 2u) << "an achieved mission is worth reporting";

    // With no window object to ask through, neither leaving nor staying is chosen, so yes keeps
    // its 1.
    ModelEnvironment::Instance().windows.reset();
    CurrentPlayerMissionVO::NotifyOfResetIfNeeded([&] { ++yes; }, nullptr);
    EXPECT_EQ(yes, 1) << "without a window nobody leaves unasked";
}

TEST_F(MissionTest, AchievementNoticeIsShownOncePerMission) {
    // No kills are sent, so the notice follows from the call alone and not from a check of the
    // targets.
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1)));
    CurrentPlayerMissionVO::NotifyOfAchieving();
    ASSERT_EQ(windows->annotations.size(), 1u);
    EXPECT_EQ(windows->annotations[0], (std::pair<std::string, std::string>{"瓦版依頼が達成されました", "AnnotationBase"}));
    // The same id arrives with new progress: the counter is replaced but the notified mark
    // survives.
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1, {{"total_enemy_unit1_num", 1}})));
    EXPECT_TRUE(CurrentPlayerMissionVO::hasNotifiedOfAchieving());
    EXPECT_EQ(CurrentPlayerMissionVO::enemy_unit1_num(), 1);
    // The id changes while mission_code stays 1, so the mark belongs to the id and not to the
    // master row.
    CurrentPlayerMissionVO::Update(Accepted(Mission(2, 1)));
    EXPECT_FALSE(CurrentPlayerMissionVO::hasNotifiedOfAchieving()) << "another mission";
}

TEST_F(MissionTest, EveryUpdateTellsSubscribers) {
    // Two replies with equal content still count as two calls; they are not compared. Going from a
    // value to null tells once more, and null after null tells nobody, which gives 2, 3, 3.
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1)));
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1)));
    EXPECT_EQ(told, 2);
    CurrentPlayerMissionVO::Update(nullptr);
    EXPECT_EQ(told, 3);
    CurrentPlayerMissionVO::Update(nullptr);
    EXPECT_EQ(told, 3) << "still no value";
    CurrentPlayerMissionVO::Update(Accepted(Mission(1, 1)));
    // The current mission is part of the player state, so resetting that state must drop it too.
    ResetPlayerState();
    EXPECT_EQ(CurrentPlayerMissionVO::Instance().Value(), nullptr);
}

}  // namespace
