/*
 * Builds the real battle HUD on a canvas and runs it on the loop against hand-made player, party
 * and unit records. A test changes a record, steps a frame and then reads what the widgets show,
 * because the gauges and the skill panel take their values from the records while frames run. Taps
 * go through the event system, so they also prove that a button can be reached. The records and
 * the alias are global, which is why the fixture clears them on both sides of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/AnimEventTransfer.h"
#include "battle/flow/BattleAlias.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/SkillPropertyRoot.h"
#include "model/battle/BattlePartyVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/player/PlayerTest.h"
#include "model/story/TutorialVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattleUIManager;

// The test framework makes a new fixture object for each test, so the HUD and the party never
// carry over from one to the next.
class BattleHudTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Later checks rest on these numbers: skill 101 costs 10 MP and recasts in 8 s, skill 102
        // has no recast, and 301 is marked as a limit break that needs 100 points.
        LoadMasters({
            {"active_ability_masters", R"([
                {"code": 101, "name": "一閃", "description": "敵単体に物理ダメージ。", "asset_name": "sk1", "mp": 10,
                 "recast_sec": 8, "limit_point": 0, "limit_flg": false, "motion_type": 11, "action_type": 4},
                {"code": 102, "name": "旋風突き", "description": "敵全体。", "asset_name": "sk2", "mp": 20,
                 "recast_sec": 0, "limit_point": 0, "limit_flg": false, "motion_type": 12, "action_type": 3},
                {"code": 301, "name": "灯火繚乱", "description": "限界突破。", "asset_name": "sk3", "mp": 0,
                 "recast_sec": 0, "limit_point": 100, "limit_flg": true, "motion_type": 1, "action_type": 2}])"},
        });
        // Units with player_id 7 are the player's own; a test that needs another player's unit
        // changes the id.
        VO::PlayerState::MyPlayer()->id = 7;
        VO::TutorialVO().UpdateTutorial(VO::TutorialCode::Finish);
        VO::PlayerBattleUnitVOs::Clear();
        VO::BattlePartyVOs::Clear();
        root = Platform::SceneObject::Create("BattleUI");
        root->AddComponent<Platform::Canvas>();
        hud = BattleUIManager::Build(root);
        // Its first frame hides it, as the battle scene's start finds it.
        Step();
        // Has to follow the frame above, which would hide the HUD again.
        hud->SetVisible(true);
    }
    void TearDown() override {
        // The HUD goes first, while the records it shows are still listed.
        Platform::DestroyImmediate(root);
        BattleAlias::Reset();
        VO::PlayerBattleUnitVOs::Clear();
        VO::BattlePartyVOs::Clear();
        PlayerTest::TearDown();
    }
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }

    // An own unit at formation slot `slot` with the abilities of these codes, in the own party.
    std::shared_ptr<VO::PlayerBattleUnitVO> OwnUnit(int slot, std::vector<int> abilities, int hp = 500) {
        // Only the party is put in a global list; the unit is not, so a test hands it to the HUD
        // itself. Slots outside the formation are allowed on purpose: -1 gives battle_index 4.
        auto unit = std::make_shared<VO::PlayerBattleUnitVO>();
        unit->id = unit->battle_index = 5 + slot;
        unit->player_id = 7;
        unit->formationIndex = slot;
        unit->real_hp = unit->battle_real_hp = unit->max_hp = hp;
        unit->real_mp = 50;
        unit->max_mp = 50;
        for (int code : abilities) {
            auto a = std::make_shared<VO::BattleActiveAbilityVO>();
            a->active_ability_code = code;
            unit->battle_active_abilities.push_back(a);
        }
        // Made on the first call and shared by later ones, so several units of one test belong to
        // a single party.
        if (!party) {
            party = VO::BattlePartyVO::Create();
            party->player_id = 7;
            VO::BattlePartyVOs::List().push_back(party);
        }
        return unit;
    }

    std::shared_ptr<Platform::SceneObject> root;
    std::shared_ptr<BattleUIManager> hud;
    // Null until the first OwnUnit call. Tests change its points through this pointer, and the HUD
    // sees them because the same object is in the global list.
    std::shared_ptr<VO::BattlePartyVO> party;
};

TEST_F(BattleHudTest, TheLimitGaugeShowsThousandsHundredsAndTens) {
    // The unit is not used; the call is needed for the party it creates, whose points the gauge
    // shows.
    auto me = OwnUnit(0, {});
    hud->InitLimitGauge();
    struct Case {
        int points;
        const char* shown;
    };
    // The number is the points divided by 10 with the rest dropped and no leading zeros: 2450
    // shows 245, 999 shows 99 and 50 shows 5. The fill is the share of 3000 points, so 2450 fills
    // about 0.82 and 3000 fills it all.
    for (const Case& c : {Case{2450, "245"}, Case{50, "5"}, Case{0, "0"}, Case{3000, "300"}, Case{999, "99"}}) {
        party->limit_point = c.points;
        Step();
        EXPECT_EQ(hud->limitGauge->shownNumber(), c.shown) << c.points;
        EXPECT_FLOAT_EQ(hud->limitGauge->gaugeImage->fillAmount(), std::min(1.0f, c.points / 3000.0f)) << c.points;
    }
}

TEST_F(BattleHudTest, GaugesComeOnlyFromSlotsThatExistAndNoFillDividesByZero) {
    // Beyond the main slots, or with a party position without a sub group: no gauge.
    EXPECT_FALSE(hud->CreateMainPlayerUnitGauge(OwnUnit(4, {})));
    EXPECT_FALSE(hud->CreateMainPlayerUnitGauge(OwnUnit(-1, {})));
    // No gauge is an ordinary result here, returned as null, so callers must check for it.
    for (int position : {0, 3, -1}) {
        auto other = OwnUnit(0, {});
        other->player_id = 8;
        other->partyPosition = position;
        EXPECT_FALSE(hud->CreateSubPlayerUnitGauge(other)) << position;
    }
    auto unit = OwnUnit(2, {});
    // The unit still has 500 HP and 50 MP, so a plain division by the maximum would give infinity.
    // The fill must be 0 instead.
    unit->max_hp = unit->max_mp = 0;
    auto gauge = hud->CreateMainPlayerUnitGauge(unit);
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->GaugeIndex(), 2);
    gauge->SetShown(true);
    Step();
    EXPECT_EQ(gauge->hpImage->fillAmount(), 0.0f);
    EXPECT_EQ(gauge->mpImage->fillAmount(), 0.0f);
    // Slot 2 takes the red it shares with slot 1.
    EXPECT_EQ(gauge->positionBrush->color, (Platform::Color{0xA2 / 255.0f, 0x2E / 255.0f, 0x2E / 255.0f, 1.0f}));
}

TEST_F(BattleHudTest, ADeadUnitsGaugeGreysOnceOverASecondAndHidesItsTurnGauge) {
    auto unit = OwnUnit(0, {});
    auto gauge = hud->CreateMainPlayerUnitGauge(unit);
    ASSERT_TRUE(gauge);
    gauge->SetShown(true);
    Step();
    unit->battle_real_hp = 0;
    // Half of the one-second fade. The bounds are loose because the exact factor depends on how
    // the time is split into frames.
    Platform::Loop::Instance().Advance(0.5);
    EXPECT_FALSE(gauge->faceGauge->object()->activeSelf());
    EXPECT_GT(gauge->effectFactor, 0.3f);
    EXPECT_LT(gauge->effectFactor, 0.7f);
    // 0.5 + 0.6 = 1.1 s is past the end, so the factor must have stopped at exactly 1.
    Platform::Loop::Instance().Advance(0.6);
    EXPECT_EQ(gauge->effectFactor, 1.0f);
    // Back to life on the record: the greying stays and does not run again.
    unit->battle_real_hp = 100;
    // A second call must not start the fade again from 0, even though the record shows HP once
    // more.
    gauge->SetDead();
    Step();
    EXPECT_EQ(gauge->effectFactor, 1.0f);
}

TEST_F(BattleHudTest, AFaceWithoutAReadyLimitBreakOpensTheSkillPanelAgainWithoutReplayingItsOpening) {
    auto unit = OwnUnit(0, {101, 102, 301});
    auto gauge = hud->CreateMainPlayerUnitGauge(unit);
    ASSERT_TRUE(gauge);
    gauge->SetShown(true);
    Step();
    // With a limit break ready the face would not open the panel, so this has to hold before the
    // tap.
    ASSERT_FALSE(gauge->CanLimitBreak) << "no battle scene in its loop";
    EXPECT_EQ(Platform::Tap(gauge->button->object()), Platform::PointerResult::Delivered);
    auto panel = hud->skillPropertyRoot;
    ASSERT_TRUE(panel->IsVisible);
    EXPECT_EQ(panel->opens, 1);
    EXPECT_EQ(panel->playerGauge->playerBattleUnitVO, unit);
    // Two skills, the other buttons hidden; the limit break listed, enabled by the points.
    ASSERT_EQ(panel->skillButtons.size(), 4u);
    EXPECT_TRUE(panel->skillButtons[0]->object()->activeSelf());
    EXPECT_TRUE(panel->skillButtons[1]->object()->activeSelf());
    EXPECT_FALSE(panel->skillButtons[2]->object()->activeSelf());
    EXPECT_EQ(panel->skillButtons[0]->recastTime->text, "8sec");
    EXPECT_EQ(panel->skillButtons[0]->useMp->text, "10");
    EXPECT_TRUE(panel->limitBreakButtons[0]->object()->activeSelf());
    EXPECT_FALSE(panel->limitBreakButtons[0]->button->enabled()) << "no points yet";
    // The skill's recast: halfway shows half the fill at half strength; 0 s of recast is ready.
    unit->battle_active_abilities[0]->leftSec = 4.0f;
    unit->real_mp = 5;
    Step();
    EXPECT_FLOAT_EQ(panel->skillButtons[0]->skillIcon->_recastFill->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(panel->skillButtons[0]->skillIcon->_normalAbilityImage->color.a, 0.5f);
    EXPECT_EQ(panel->skillButtons[0]->useMp->color, (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "5 MP of 10";
    EXPECT_FLOAT_EQ(panel->skillButtons[1]->skillIcon->_recastFill->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(panel->skillButtons[1]->skillIcon->_normalAbilityImage->color.a, 1.0f);
    // A second face opens it again for that unit without the open animation.
    auto other = OwnUnit(1, {101});
    auto second = hud->CreateMainPlayerUnitGauge(other);
    second->SetShown(true);
    Step();
    Platform::Tap(second->button->object());
    // Still 1: the panel was never closed, so it only changes its unit.
    EXPECT_EQ(panel->opens, 1);
    EXPECT_EQ(panel->playerGauge->playerBattleUnitVO, other);
    EXPECT_FALSE(panel->skillButtons[1]->object()->activeSelf());
    // The screen behind closes it; closing it again does nothing.
    hud->OnClickScreenButton();
    // IsVisible turns false at once, without waiting for the close animation to end.
    EXPECT_FALSE(panel->IsVisible);
    EXPECT_EQ(panel->animation, "SkillProperty_close");
    panel->SetVisible(false);
    EXPECT_FALSE(panel->IsVisible);
}

TEST_F(BattleHudTest, LogLinesReachBothPanelsReplacingThePlaceholdersAndTheSizeButtonAlternatesThem) {
    // A second HUD is needed because the fixture's own has already run its first frame in SetUp.
    auto fresh = Platform::SceneObject::Create("Other");
    fresh->AddComponent<Platform::Canvas>();
    auto other = BattleUIManager::Build(fresh);
    // Before the panels' first frame: the line replaces the template's sample lines.
    other->AddLog("灯火の攻撃");
    EXPECT_EQ(other->battleLog->lines(), std::vector<std::string>{"灯火の攻撃"});
    EXPECT_EQ(other->battleLog8->lines(), std::vector<std::string>{"灯火の攻撃"});
    // Removed before the next step, so this HUD never runs a frame.
    Platform::DestroyImmediate(fresh);

    Step();
    hud->AddLog("一");
    hud->AddLog("二");
    EXPECT_EQ(hud->battleLog->lines(), (std::vector<std::string>{"一", "二"}));
    EXPECT_EQ(hud->battleLog8->lines(), (std::vector<std::string>{"一", "二"})) << "the hidden panel keeps receiving";
    EXPECT_EQ(hud->logSize, 4);
    // Each panel has its own size button. The tap has to go to the panel now on screen, which is
    // why the way back below uses the other one.
    EXPECT_EQ(Platform::Tap(hud->battleLog->sizeButton->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(hud->logSize, 8);
    EXPECT_FALSE(hud->battleLog->object()->activeSelf());
    EXPECT_TRUE(hud->battleLog8->object()->activeSelf());
    Platform::Tap(hud->battleLog8->sizeButton->object());
    EXPECT_EQ(hud->logSize, 4);
    EXPECT_TRUE(hud->battleLog->object()->activeSelf());
    EXPECT_FALSE(hud->battleLog8->object()->activeSelf());
}

TEST_F(BattleHudTest, TheEnemyCountNeverGoesBelowZero) {
    hud->InitRestEnemyNum(2);
    // One more call than there are enemies: 2, 1, 0 and again 0. The label must agree with the
    // count.
    for (int i = 0; i < 3; ++i) hud->DecrimentEnemyNum();
    EXPECT_EQ(hud->restEnemyNum(), 0);
    EXPECT_EQ(hud->resetEnemyNum->restEnemyText->text, "0");
}

// The caption the server sends: a copy of the HUD's template, shown with its text and its
// animation, which ends it (in real time, so a paused battle still sees it go).
TEST_F(BattleHudTest, TheBattleCaptionPlaysItsAnimationAndGoesAtItsEndEvenWhileTimeStands) {
    // Finds the captions now on screen. The template is a sibling of its copies and shares the
    // start of their name, so it is left out by identity, and rfind at position 0 tests for that
    // start. Destroyed or inactive children can still be in the list and do not count.
    auto captions = [this] {
        std::vector<std::shared_ptr<Platform::SceneObject>> shown;
        for (const auto& child : hud->smokeText->canvas.get()->children())
            if (child != hud->smokeText->templateSmokeText && !child->destroyed() && child->activeSelf() &&
                child->name().rfind("SmokeTextTemplate", 0) == 0)
                shown.push_back(child);
        return shown;
    };
    // Scaled time now stands still, so whatever moves the caption on from here runs in real time.
    Platform::Loop::Instance().setTimeScale(0.0f);
    hud->ShowSmokeText("ボスの気配がする…");
    auto shown = captions();
    ASSERT_EQ(shown.size(), 1u);
    auto caption = shown[0];
    auto animator = caption->GetComponent<Platform::Animator>();
    ASSERT_TRUE(animator) << "the caption has its animation";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, Quillmere::Core::SmokeText::kAnimationState);
    // The animation reports its end to this component; without it nothing would take the caption
    // away.
    ASSERT_TRUE(caption->GetComponent<Torv::EventRegister>()) << "and the receiver of its end";
    EXPECT_EQ(caption->GetComponentInChildren<Platform::Text>(true)->text, "ボスの気配がする…");
    Platform::Loop::Instance().Advance(BattleUIManager::SmokeTextSeconds * 0.9);
    EXPECT_EQ(captions().size(), 1u) << "still playing";
    // 0.9 + 0.2 = 1.1 of the animation's length, just past its end. The extra frame lets the
    // removal take effect.
    Platform::Loop::Instance().Advance(BattleUIManager::SmokeTextSeconds * 0.2);
    Step();
    EXPECT_TRUE(captions().empty()) << "gone at its animation's end";
    // The loop is shared, so the scale must go back to 1 before anything else relies on scaled
    // time.
    Platform::Loop::Instance().setTimeScale(1.0f);
    // A caption whose animation is held goes with it, not after a fixed time.
    hud->ShowSmokeText("二度目");
    // at() throws if no caption came up, which fails the test instead of reading past the end of
    // an empty list.
    auto second = captions().at(0);
    second->GetComponent<Platform::Animator>()->speed = 0.0f;
    // Twice the normal length goes by with the animator held at speed 0, so a plain timer would
    // have removed the caption by now.
    Platform::Loop::Instance().Advance(BattleUIManager::SmokeTextSeconds * 2);
    EXPECT_EQ(captions().size(), 1u);
    second->GetComponent<Platform::Animator>()->speed = 1.0f;
    // The animation starts moving only now, so it needs its whole length again; 1.1 of it reaches
    // the end.
    Platform::Loop::Instance().Advance(BattleUIManager::SmokeTextSeconds * 1.1);
    Step();
    EXPECT_TRUE(captions().empty());
}

}  // namespace
