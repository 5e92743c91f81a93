/*
 * Checks the figures and behaviour of the battle report and of the win and loss screens, against
 * sample master data and a fake field. A test fills the battle or achievement data, adds parties
 * to a shared list where it needs them, builds a screen under one canvas, then moves loop time
 * forward and reads the screen's public state. Parties, player and field reach the screens through
 * shared objects and not as arguments, so they have to be set before Initialize; the fixture
 * resets the field and the party list afterwards. The win and loss screens tell that they are done
 * through the callback given to Initialize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleAlias.h"
#include "battle/ui/BattleReportRoot.h"
#include "battle/ui/ResultLoseRoot.h"
#include "battle/ui/ResultWinRoot.h"
#include "game/GameEnvironment.h"
#include "model/battle/BattlePartyVO.h"
#include "model/battle/BattleVO.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/units/UnitVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "windows/icons/ItemIconPictures.h"

namespace {

using namespace Quillmere::Voranth2;
using namespace Scenes::Battle;

// What the result screens ask of the field: whether the avatar walks by itself or chases,
// and auto battle ended.
class FakeField : public GameField {
public:
    // Set by a test and handed back by IsAutoMove and IsChaise; StopAutoBattle only counts, so a
    // test can see how often it was called.
    bool autoMove = false, chaise = false;
    int autoBattleStops = 0;
    void StopAutoBattle() override { ++autoBattleStops; }
    void GoTownField() override {}
    void FieldReload() override {}
    void LoadTutorialField() override {}
    void LockInput() override {}
    void UnlockInput() override {}
    void MoveOwnAvatarToward(float, float, float) override {}
    void SetChaise(int) override {}
    void SetUpChaiseButton() override {}
    bool IsAutoMove() override { return autoMove; }
    bool IsChaise() override { return chaise; }
};

class ResultScreensTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The experience steps and item data that the tests rely on come from these sample
        // masters, so they are loaded before a screen is built.
        Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        // Id 7 matches the player_id that Party gives to index 0, which makes that party the
        // player's own.
        VO::PlayerState::MyPlayer()->id = 7;
        VO::BattlePartyVOs::Clear();
        field = std::make_shared<FakeField>();
        GameEnvironment::Instance().field = field;
        root = Platform::SceneObject::Create("Result");
        root->AddComponent<Platform::Canvas>();
        battle = std::make_shared<VO::BattleVO>();
    }
    void TearDown() override {
        Platform::DestroyImmediate(root);
        GameEnvironment::Instance().field.reset();
        VO::BattlePartyVOs::Clear();
        BattleAlias::Reset();
        PlayerTest::TearDown();
    }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }

    // A unit of the sample's unit 2010 at `level` (its owned record at the same level).
    static std::shared_ptr<VO::PlayerBattleUnitVO> Unit(int id, int level) {
        auto owned = std::make_shared<VO::UnitVO>();
        owned->id = id;
        owned->unit_code = 2010;
        owned->level = level;
        owned->exp = 0;
        owned->unit_grade_code = 1;
        owned->grade = 1;
        auto unit = std::make_shared<VO::PlayerBattleUnitVO>();
        // Both numbers are the same, so a test can key the achievement maps by the id it passes
        // in, whichever of the two is used for the lookup.
        unit->id = unit->battle_index = id;
        unit->level = level;
        unit->unitVO = owned;
        return unit;
    }
    // The party at `index` (and display position) with units in the given slots.
    static std::shared_ptr<VO::BattlePartyVO> Party(int index, std::vector<std::pair<int, std::shared_ptr<VO::PlayerBattleUnitVO>>> slots) {
        // The party is also added to the shared list, where the screens look for it, so a caller
        // may ignore the return value. Slots not named stay as Create left them, which is how a
        // test makes an empty slot.
        auto party = VO::BattlePartyVO::Create();
        party->party_index = index;
        party->partyPosition = index;
        party->player_id = index == 0 ? 7 : 8 + index;
        for (auto& [slot, unit] : slots) party->formationUnits[static_cast<size_t>(slot)] = unit;
        VO::BattlePartyVOs::List().push_back(party);
        return party;
    }
    static std::shared_ptr<VO::ItemResourceResultVO> Row(int code, int num) {
        auto row = std::make_shared<VO::ItemResourceResultVO>();
        row->item_code = code;
        row->num = num;
        return row;
    }

    std::shared_ptr<FakeField> field;
    std::shared_ptr<Platform::SceneObject> root;
    std::shared_ptr<VO::BattleVO> battle;
};

TEST_F(ResultScreensTest, TheReportsFiguresAreTotalsAndWholeAveragesWithoutDividingByZero) {
    auto achievement = std::make_shared<VO::BattleAchievementVO>();
    using Dict = VO::BattleAchievementVO::Dictionary;
    // The units cover different divisions: 1000 / 3 is cut to 333, 50 has a count of 0, and 40 has
    // no count entry. Healing gives 90 / 2 = 45 for unit 2.
    achievement->giveDamages = std::make_shared<Dict>(Dict{{1, 1000}, {2, 50}, {3, 40}});
    achievement->giveDamagesCount = std::make_shared<Dict>(Dict{{1, 3}, {2, 0}});
    achievement->takeDamages = std::make_shared<Dict>(Dict{{1, 0}});
    achievement->takeDamagesCount = std::make_shared<Dict>(Dict{{1, 2}});
    achievement->heal = std::make_shared<Dict>(Dict{{2, 90}});
    achievement->healCount = std::make_shared<Dict>(Dict{{2, 2}});
    struct Case {
        int id;
        int give, averageGive, take, averageTake, heal, averageHeal;
    };
    for (const Case& c : {Case{1, 1000, 333, 0, 0, 0, 0},   // no heal entry: 0 in both views
                          Case{2, 50, 0, 0, 0, 90, 45},     // a count of 0 gives no average
                          Case{3, 40, 0, 0, 0, 0, 0},       // no count at all
                          Case{4, 0, 0, 0, 0, 0, 0}}) {     // in no map
        auto r = BattleReportRoot::BuildReportUnitListItemVO(achievement, Unit(c.id, 1));
        EXPECT_EQ(r->giveDamage, c.give) << c.id;
        EXPECT_EQ(r->averageGiveDamage, c.averageGive) << c.id;
        EXPECT_EQ(r->takeDamage, c.take) << c.id;
        EXPECT_EQ(r->averageTakeDamage, c.averageTake) << c.id;
        EXPECT_EQ(r->heal, c.heal) << c.id;
        EXPECT_EQ(r->averageHeal, c.averageHeal) << c.id;
    }
    // Without an achievement every figure is 0.
    EXPECT_EQ(BattleReportRoot::BuildReportUnitListItemVO(nullptr, Unit(1, 1))->giveDamage, 0);
}

TEST_F(ResultScreensTest, TheReportHidesMissingPartiesAndSlotsAndCountsUpFromWhatItShows) {
    auto a = Unit(1, 1);
    // Positions 0 and 2 are filled and 1 is left out, and the main party has a gap at slot 1, so a
    // missing party and a missing unit are both covered.
    Party(0, {{0, a}, {2, Unit(2, 1)}});
    Party(2, {{1, Unit(3, 1)}});
    auto achievement = std::make_shared<VO::BattleAchievementVO>();
    using Dict = VO::BattleAchievementVO::Dictionary;
    achievement->giveDamages = std::make_shared<Dict>(Dict{{1, 1000}});
    achievement->giveDamagesCount = std::make_shared<Dict>(Dict{{1, 3}});
    auto report = BattleReportRoot::Build(root);
    report->Initialize(achievement);
    EXPECT_TRUE(report->mainUnitIcons[0]->object()->activeSelf());
    EXPECT_FALSE(report->mainUnitIcons[1]->object()->activeSelf()) << "an empty slot hides only its icon";
    EXPECT_TRUE(report->mainUnitIcons[2]->object()->activeSelf());
    for (const auto& icon : report->sub1UnitIcons) EXPECT_FALSE(icon->object()->activeSelf()) << "no party at position 1";
    EXPECT_TRUE(report->sub2UnitIcons[1]->object()->activeSelf());
    auto& icon = *report->mainUnitIcons[0];
    // The number climbs to its target over time, and 0.6 seconds are enough for it to arrive. The
    // total here is 1000 and the average is 1000 / 3, cut to 333.
    Advance(0.6);
    EXPECT_EQ(icon.giveDamageValue(), 1000);
    EXPECT_EQ(icon.giveDamageText->text, "1000");
    // Averages, switched back to totals halfway: the count-up starts from what is shown.
    report->ShowAverage();
    Advance(0.6);
    EXPECT_EQ(icon.giveDamageValue(), 333);
    report->ShowTotal();
    Platform::Loop::Instance().Step();
    Advance(0.1);
    const int halfway = icon.giveDamageValue();
    EXPECT_GT(halfway, 333);
    EXPECT_LT(halfway, 1000);
    report->ShowAverage();
    Platform::Loop::Instance().Step();
    // Had the new count begun at the full total of 1000, the value after one step could stand
    // above halfway; it has to go down from halfway instead.
    EXPECT_LE(icon.giveDamageValue(), halfway);
    Advance(0.6);
    EXPECT_EQ(icon.giveDamageValue(), 333);
    // The window's click mask, from its first frame: laid over the window less its margin, a
    // tap inside the window closes nothing, a tap on the mask around it closes the report.
    Platform::Loop::Instance().Step();
    ASSERT_TRUE(report->windowModal && report->windowModal->buttonMask && report->windowModal->windowBase);
    EXPECT_EQ(report->windowModal->buttonMask->sizeDelta,
              report->windowModal->windowBase->rect().size() - Common::WindowModal::sizeOffset);
    // The two taps differ in their target: the mask's own object lies over the window and leaves
    // the report open, while the modal's object around it hides the report.
    Platform::Tap(report->windowModal->buttonMask->object());
    EXPECT_TRUE(report->object()->activeSelf());
    EXPECT_EQ(Platform::Tap(report->windowModal->object()), Platform::PointerResult::Delivered);
    EXPECT_FALSE(report->object()->activeSelf());
}

TEST_F(ResultScreensTest, TheWinScreenSumsItemsByCodeAndCountsExperienceUpWithABurstPerLevel) {
    auto rising = Unit(1, 2);    // 80 to level 3, then 150 to level 4: two levels from 250
    auto top = Unit(2, 5);       // already at the maximum level
    Party(0, {{0, rising}, {1, top}});
    auto result = battle->battleResultVO;
    result->unit_exp = 250;
    // Given in milliseconds: 75500 becomes 75 whole seconds, shown as 01:15 with the half second
    // dropped.
    result->total_time = 75500;
    result->item_resource = std::make_shared<VO::ItemResourceVO>();
    // Rows of one code are added up: 10001 gives 2 + 3 = 5, 10002 gives 1 - 1 = 0 and drops out,
    // 10003 stays at 4.
    result->item_resource->results = {Row(10001, 2), Row(10002, 1), Row(10001, 3), Row(10002, -1), Row(10003, 4)};
    auto win = ResultWinRoot::Build(root);
    win->object()->SetActive(true);
    int finished = 0;
    win->Initialize(battle, [&] { ++finished; });
    EXPECT_EQ(win->shownItems(), (std::vector<std::pair<int, int>>{{10001, 5}, {10003, 4}}))
        << "a group summing to 0 is not shown";
    // Each icon in its own place in the row.
    Platform::Loop::Instance().Step();
    ASSERT_EQ(win->resultItemContent->children().size(), 2u);
    EXPECT_NE(win->resultItemContent->children()[0]->GetComponent<Platform::RectTransform>()->anchoredPosition,
              win->resultItemContent->children()[1]->GetComponent<Platform::RectTransform>()->anchoredPosition);
    EXPECT_EQ(win->timeText->text, "01:15");
    EXPECT_FALSE(win->sub1UnitIcons[0]->object()->activeSelf()) << "no party at index 1";
    auto& riser = *win->mainUnitIcons[0];
    auto& maxed = *win->mainUnitIcons[1];
    EXPECT_EQ(riser.expText->text, "+250");
    // A unit at the maximum level has a full bar before any time passes and keeps it, gaining no
    // level from the same 250.
    EXPECT_EQ(maxed.expImage->fillAmount(), 1.0f);
    Advance(0.5);
    Advance(0.6);
    EXPECT_EQ(riser.rankUps, 2);
    // The count-up raises the level on the unit object passed in, from 2 to 4, and not just the
    // text on its icon.
    EXPECT_EQ(rising->level, 4);
    EXPECT_EQ(riser.levelText->text, "Lv.4");
    // After the steps of 80 and 150, 20 of the 250 remain at level 4, where the next step takes
    // 240, so the bar ends near 20 / 240, about 0.083.
    EXPECT_NEAR(riser.expImage->fillAmount(), 20.0f / 240.0f, 0.02f);
    EXPECT_EQ(maxed.rankUps, 0);
    EXPECT_EQ(top->level, 5);
    EXPECT_EQ(maxed.expImage->fillAmount(), 1.0f);
    // Neither auto battle, nor auto move, nor a chase: it waits for the tap.
    Advance(3.0);
    EXPECT_EQ(finished, 0);
    win->tapArea->onClick.Invoke();
    EXPECT_EQ(finished, 1);
}

TEST_F(ResultScreensTest, TheWinLeavesByItselfWithAutoBattleOrAChaseAndALossOnlyWhileTheAvatarWalksByItself) {
    struct Case {
        bool win, autoBattle, autoMove, chaise;
        int finishes;
    };
    // Each case sets one flag alone, so the results show which flag matters: any of the three lets
    // a win leave, while only auto move lets a loss leave.
    for (const Case& c : {Case{true, true, false, false, 1}, Case{true, false, false, true, 1},
                          Case{true, false, true, false, 1}, Case{false, true, false, false, 0},
                          Case{false, false, false, true, 0}, Case{false, false, true, false, 1}}) {
        SCOPED_TRACE(testing::Message() << "win " << c.win << " auto battle " << c.autoBattle << " auto move " << c.autoMove
                                        << " chase " << c.chaise);
        // Written anew in each round, because a loss clears the player's flag and the cases share
        // one player and one field.
        VO::PlayerState::MyPlayer()->auto_battle_flg = c.autoBattle;
        field->autoMove = c.autoMove;
        field->chaise = c.chaise;
        int finished = 0;
        std::shared_ptr<ResultRootBase> screen;
        if (c.win) {
            auto win = ResultWinRoot::Build(root);
            win->object()->SetActive(true);
            win->Initialize(battle, [&] { ++finished; });
            screen = win;
        } else {
            auto lose = ResultLoseRoot::Build("ResultLoseRoot", root);
            lose->object()->SetActive(true);
            // The counter runs on through the cases, so only the difference across Initialize is
            // compared.
            const int stops = field->autoBattleStops;
            lose->Initialize(battle, [&] { ++finished; });
            EXPECT_FALSE(VO::PlayerState::MyPlayer()->auto_battle_flg) << "a loss clears auto battle";
            EXPECT_EQ(field->autoBattleStops, stops + 1) << "and ends the field's auto battle";
            screen = lose;
        }
        // Brackets the delay: the callback has not run after 2.5 seconds, and has run by 3.5 where
        // the case expects it.
        Advance(2.5);
        EXPECT_EQ(finished, 0);
        Advance(1.0);
        EXPECT_EQ(finished, c.finishes);
        // The callback refers to `finished`, which goes out of scope with this round, so the
        // screen is destroyed before that.
        Platform::DestroyImmediate(screen->object());
    }
}

TEST_F(ResultScreensTest, TheWinScreensItemIconsHaveTheBaseOfTheirRarityAndTheFrame) {
    Party(0, {{0, Unit(1, 2)}});
    auto result = battle->battleResultVO;
    result->item_resource = std::make_shared<VO::ItemResourceVO>();
    result->item_resource->results = {Row(10001, 2), Row(10004, 1)};
    auto win = ResultWinRoot::Build(root);
    win->object()->SetActive(true);
    win->Initialize(battle, [] {});
    // Stops the test if the icons are missing, since the loop below would pass on an empty row
    // without checking anything. They have to exist straight after Initialize, with no loop step
    // between.
    ASSERT_EQ(win->resultItemContent->children().size(), 2u);
    for (const auto& icon : win->resultItemContent->children()) EXPECT_TRUE(VoranthTest::HasItemIconPictures(icon));
}

}  // namespace
