/*
 * Checks goals from two sides: the master rows that describe them, and the player's progress rows
 * that point at a master row by achievement_code. Progress lives in a shared registry that
 * AchievementVOs::Update merges replies into, and a receive result feeds the same registry. The
 * fixture loads five master goals first, because names, rewards, groups and the tutorial filter
 * are looked up through them.
 */
#include "model/player/AchievementVOs.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"
#include "platform/device/WallClock.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using namespace std::chrono;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

// 1 daily goal, 2 unit goal after 1, 3 and 4 tutorial goals, 5 an event goal with a period.
class AchievementVOsTest : public VoranthTest::PlayerTest {
protected:
    // The base set-up runs before the masters are loaded. Goals 1 to 4 carry no period and goal 5
    // has one, which gives the date tests both cases.
    void SetUp() override {
        PlayerTest::SetUp();
        LoadMasters({{"item_masters", R"([{"code": 20, "kind": 12, "name": "Potion"}])"},
                     {"achievement_masters", R"([
                        {"code": 1, "name": "Log in", "category": 0, "group_code": 1, "reward_item_code": 20,
                         "reward_item_count": 2},
                        {"code": 2, "name": "Grow", "category": 1, "group_code": 2, "precondition_code": 1},
                        {"code": 3, "name": "First steps", "group_code": 4, "tutorial": true},
                        {"code": 4, "name": "Second steps", "group_code": 3, "tutorial": true},
                        {"code": 5, "name": "Festival", "category": 2, "group_code": 4,
                         "beginning_at": "2024-05-01 10:00:00", "end_at": "2024-05-31 23:59:59"}])"}});
    }
    static void Update(const char* json) { AchievementVOs::Update(JsonRead::Parse(json)); }
};

TEST_F(AchievementVOsTest, MasterRowsReadTheirPeriodAndNeighbours) {
    // The date texts carry no zone, so the zone is fixed to make the expected times hold on any
    // machine.
    Platform::WallClock::SetTimeZone("UTC");
    const auto& daily = *MasterVO::GetAchievementMasterVO(1);
    EXPECT_TRUE(daily.isDailyGroup());
    EXPECT_EQ(daily.reward_item_master()->name, "Potion");
    EXPECT_EQ(daily.precondition_master(), nullptr);
    // A goal without a period reads as open from the earliest to the latest date, so callers can
    // compare dates without testing for a missing one.
    EXPECT_EQ(daily.beginning_at_dateTime(), ServerDate::Earliest());
    EXPECT_EQ(daily.end_at_dateTime(), ServerDate::Latest());
    EXPECT_EQ(MasterVO::GetAchievementMasterVO(2)->precondition_master()->code, 1);

    const auto& event = *MasterVO::GetAchievementMasterVO(5);
    EXPECT_EQ(event.beginning_at_dateTime(), local_days{2024y / May / 1} + 10h);
    EXPECT_EQ(event.end_at_dateTime(), local_days{2024y / May / 31} + 23h + 59min + 59s);
    EXPECT_TRUE(event.isOtherGroup());

    AchievementMasterVO odd;
    odd.beginning_at = "first of May";
    // The text is parsed when the date is asked for, not when it is set, so a bad date throws here
    // and the stored text stays as it was.
    EXPECT_THROW(odd.beginning_at_dateTime(), DateFormatException);
    EXPECT_EQ(odd.beginning_at, "first of May");
}

// Goals are matched by achievement_code. The second reply lists 1 and 5: goal 1 gets a new object
// in its old place, goals 2 and 3 stay, and 5 goes to the end, which makes 3 + 1 = 4.
TEST_F(AchievementVOsTest, AnUpdateReplacesListedGoalsAndKeepsTheOthers) {
    Update(R"([{"id": 10, "achievement_code": 1, "status": 1, "kind_count": 0},
               {"id": 11, "achievement_code": 2, "status": 1}, {"id": 12, "achievement_code": 3, "status": 1}])");
    auto untouched = AchievementVOs::FindByAchievementCode(3);
    auto old = AchievementVOs::FindByAchievementCode(1);
    Update(R"([{"id": 10, "achievement_code": 1, "status": 2, "kind_count": 1},
               {"id": 13, "achievement_code": 5, "status": 1}])");
    ASSERT_EQ(AchievementVOs::Count(), 4);
    EXPECT_EQ(AchievementVOs::List()[0]->kind_count, 1);
    EXPECT_NE(AchievementVOs::List()[0], old);
    EXPECT_EQ(AchievementVOs::List()[2], untouched);
    EXPECT_EQ(AchievementVOs::List()[3]->achievement_code, 5);

    // The first element is valid and would complete goal 2, but the second one fails to convert.
    // Goal 2 is still unachieved afterwards, so a reply counts as a whole or not at all.
    EXPECT_THROW(Update(R"([{"achievement_code": 2, "status": 3}, {"achievement_code": "x"}])"),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_TRUE(AchievementVOs::FindByAchievementCode(2)->isUnachieved());
}

// FindAllCompleteTutorials answers the tutorial goals that are still open: statuses 1 and 2 stay
// in, 3 and 4 drop out. Goal 1 is open too but is no tutorial goal, so two are found and not
// three.
TEST_F(AchievementVOsTest, TutorialGoalsStayUntilCompletedOrExpired) {
    Update(R"([{"achievement_code": 3, "status": 2}, {"achievement_code": 4, "status": 1},
               {"achievement_code": 1, "status": 1}])");
    auto open = AchievementVOs::FindAllCompleteTutorials();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->achievement_code, 3);
    Update(R"([{"achievement_code": 3, "status": 3}, {"achievement_code": 4, "status": 4}])");
    EXPECT_TRUE(AchievementVOs::FindAllCompleteTutorials().empty());
}

// Status 2 is the one that waits. Status 1 is not reached yet and status 3 is already completed,
// so neither counts.
TEST_F(AchievementVOsTest, OnlyAnAchievedGoalWaitsToBeReceived) {
    Update(R"([{"achievement_code": 1, "status": 3}, {"achievement_code": 2, "status": 1}])");
    EXPECT_FALSE(AchievementVOs::isExistAchieved());
    Update(R"([{"achievement_code": 2, "status": 2}])");
    EXPECT_TRUE(AchievementVOs::isExistAchieved());
}

TEST_F(AchievementVOsTest, ProgressRowsReadTheirCompletionAndMaster) {
    Platform::WallClock::SetTimeZone("UTC");
    Update(R"([{"id": 1, "achievement_code": 1, "status": 3, "completed_at": "2024-03-10 08:00:00"},
               {"id": 2, "achievement_code": 2, "status": 1, "completed_at": null}, {"id": 3, "achievement_code": 77}])");
    const auto& done = *AchievementVOs::FindByID(1);
    EXPECT_EQ(done.completed_at(), local_days{2024y / March / 10} + 8h);
    EXPECT_EQ(done.name(), "Log in");
    EXPECT_EQ(done.reward_item_count(), 2);
    EXPECT_EQ(done.reward_item_master()->code, 20);
    EXPECT_TRUE(done.isDailyGroup());
    EXPECT_TRUE(done.isCompleted());
    // A null completion time reads as the earliest date instead of failing.
    EXPECT_EQ(AchievementVOs::FindByID(2)->completed_at(), ServerDate::Earliest());
    EXPECT_TRUE(AchievementVOs::FindByID(2)->isUnitGroup());
    // Code 77 has no master row. The group test then answers false, but asking for the name
    // throws, so code that may meet such a goal has to expect the exception.
    const auto& orphan = *AchievementVOs::FindByID(3);
    EXPECT_FALSE(orphan.isOtherGroup());
    EXPECT_THROW(orphan.name(), MasterDataException);
}

// Creating the result also writes its achievements into the registry, which is empty before this
// call. A reply that lacks the other rank fields is refused with an exception rather than filled
// with zeros.
TEST_F(AchievementVOsTest, AReceiveResultUpdatesTheGoals) {
    auto result = AchievementResultVO::Create(JsonRead::Parse(R"({"rank": 5, "rank_was": 4, "rank_exp": 10,
        "rank_exp_was": 90, "achievements": [{"achievement_code": 1, "status": 3}]})"));
    EXPECT_EQ(result->rank, 5);
    EXPECT_EQ(result->rank_exp_was, 90);
    EXPECT_TRUE(AchievementVOs::FindByAchievementCode(1)->isCompleted());
    EXPECT_THROW(AchievementResultVO::Create(JsonRead::Parse(R"({"rank": 5})")), KeyNotFoundException);
}

}  // namespace
