/*
 * Drives the enemy spawner's timer by hand and checks when it asks for a spawn. The fixture
 * supplies a field with one encounter row and a frame of 0.5 s, and the tests then call
 * UpdateTimer directly, once per simulated frame, with a random draw that is fixed beforehand.
 * Current field, random generator and auto battle mode are shared by the whole process, so they
 * are set before a test and put back after it. The remaining tests cover what stops the count,
 * what restarts it, and which spawner the field alias returns.
 */
#include "field/ui/EnemySymbolManager.h"

#include <gtest/gtest.h>

#include "core/util/RandomGenerator.h"
#include "field/scene/FieldAlias.h"
#include "field/ui/AutoBattleController.h"
#include "model/field/FieldVO.h"
#include "platform/loop/Loop.h"
#include "root/AppMain.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Voranth2;
using Quillmere::Core::Util::RandomGenerator;
using Quillmere::Voranth2::Scenes::Field::AutoBattleController;
using Quillmere::Voranth2::Scenes::Field::EnemySymbolManager;
using Quillmere::Voranth2::Scenes::Field::FieldAlias;
using Kind = VO::FieldMasterVO::KIND;

// Every roll draws the same fraction.
class FixedDraw : public RandomGenerator {
public:
    explicit FixedDraw(float value) : value(value) {}
    // Picks the lowest value and ignores the upper bound, so integer draws are as repeatable as
    // the fraction.
    int64_t Range(int64_t min, int64_t) override { return min; }
    float Value() override { return value; }
    float value;
};

class EnemySymbolManagerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Auto mode is static state: left on by an earlier test, it would override pauses and
        // change where Setup starts the timer.
        AutoBattleController::ResetStatics();
        SetField(Kind::normal_field, 1);
        // Half a second per frame, so each call advances the timer by 0.5 s.
        Platform::Loop::Instance().setFrameSeconds(0.5);
        Platform::Loop::Instance().Step();
    }
    void TearDown() override {
        RandomGenerator::Reset();
        AutoBattleController::ResetStatics();
        AppMain::CurrentFieldVO() = nullptr;
        LoopTest::TearDown();
    }
    // Replaces the current field. The encounter rows are left at their defaults, because these
    // tests depend only on how many there are.
    static void SetField(Kind kind, int encounters) {
        auto field = std::make_shared<VO::FieldVO>();
        field->masterVO = std::make_shared<VO::FieldMasterVO>();
        field->masterVO->kind = kind;
        for (int i = 0; i < encounters; ++i)
            field->masterVO->field_encounts.push_back(std::make_shared<VO::FieldEncountMasterVO>());
        AppMain::CurrentFieldVO() = field;
    }
    // Installs the draw for the whole process; it stays in force until the next Draw or the reset
    // in TearDown.
    static void Draw(float r) { RandomGenerator::Install(std::make_shared<FixedDraw>(r)); }
};

TEST_F(EnemySymbolManagerTest, TheSpawnChanceGrowsFromNothingAtFourSecondsToCertaintyAtTen) {
    struct Case {
        float before;  // counted time before the frame; the frame adds 0.5 s
        float draw;
        bool spawns;
    };
    const Case cases[] = {
        {3.0f, 0.0f, false},  // 3.5 s: before the first roll
        {3.5f, 0.0f, false},  // exactly 4 s: the chance is 0, even for the lowest draw
        {6.5f, 0.49f, true},  // 7 s: chance 0.5
        {6.5f, 0.51f, false},
        {9.5f, 1.0f, false},  // 10 s: chance exactly 1 is not above the highest draw
        {10.0f, 1.0f, true},  // beyond 10 s every roll spawns
    };
    for (const auto& c : cases) {
        EnemySymbolManager symbols;
        symbols.passageTimer = c.before;
        // Puts the next roll at or before the coming frame, but not below the 4 s start. From 6.5
        // s the roll is due at 6.5, so the frame to 7 s rolls with chance (7 - 4) / 6 = 0.5; from
        // 3.0 s it is due at 4, and 3.5 s does not reach it.
        symbols.JudgeTime = std::max(EnemySymbolManager::PopStartTime, c.before);
        Draw(c.draw);
        symbols.UpdateTimer();
        const float after = c.before + 0.5f;
        EXPECT_EQ(symbols.spawnRequests(), c.spawns ? 1 : 0) << after << " s, draw " << c.draw;
        if (c.spawns) {
            EXPECT_EQ(symbols.passageTimer, 0.0f) << "a spawning roll restarts the count";
            EXPECT_EQ(symbols.JudgeTime, EnemySymbolManager::PopStartTime);
        } else {
            // A lost roll, or none at all, keeps the counted time, which is how the chance can go
            // on growing.
            EXPECT_EQ(symbols.passageTimer, after);
        }
    }
}

TEST_F(EnemySymbolManagerTest, OneRollPerCountedSecondAfterTheFirstFour) {
    EnemySymbolManager symbols;
    Draw(1.0f);  // never wins before 10 s
    for (int i = 0; i < 8; ++i) symbols.UpdateTimer();  // 4 s
    EXPECT_EQ(symbols.JudgeTime, 5.0f) << "the roll at 4 s moved the next one to 5 s";
    symbols.UpdateTimer();  // 4.5 s: no roll
    EXPECT_EQ(symbols.JudgeTime, 5.0f);
    // Frames 10 to 20. The rolls at 5, 6, 7, 8, 9 and 10 s all lose against a draw of 1, and each
    // moves the next one on by a second.
    for (int i = 0; i < 11; ++i) symbols.UpdateTimer();  // 10 s
    EXPECT_EQ(symbols.JudgeTime, 11.0f);
    EXPECT_EQ(symbols.spawnRequests(), 0);
    // This frame reaches 10.5 s, where the chance is already above 1, but the next roll is not due
    // before 11 s.
    symbols.UpdateTimer();
    symbols.UpdateTimer();  // 11 s: the roll beyond 10 s spawns
    EXPECT_EQ(symbols.spawnRequests(), 1);
}

TEST_F(EnemySymbolManagerTest, OnlyAFieldWithEncountersCounts) {
    struct Case {
        Kind kind;
        int encounters;
        bool counts;
    };
    // Each row after the first breaks one condition: no encounter rows, or a kind of field other
    // than normal_field.
    for (const auto& c : {Case{Kind::normal_field, 1, true}, Case{Kind::normal_field, 0, false},
                          Case{Kind::town, 1, false}, Case{Kind::home, 1, false}}) {
        SetField(c.kind, c.encounters);
        EnemySymbolManager symbols;
        EXPECT_EQ(symbols.IsEncoutable(), c.counts);
        symbols.UpdateTimer();
        EXPECT_EQ(symbols.passageTimer, c.counts ? 0.5f : 0.0f) << static_cast<int>(c.kind) << "/" << c.encounters;
    }
    AppMain::CurrentFieldVO() = nullptr;
    EnemySymbolManager none;
    none.UpdateTimer();
    EXPECT_EQ(none.passageTimer, 0.0f) << "no field at all";
}

TEST_F(EnemySymbolManagerTest, PausesHoldTheTimerUnlessAutoBattleIsOn) {
    EnemySymbolManager symbols;
    symbols.PauseIn();
    symbols.PauseIn();
    symbols.UpdateTimer();
    EXPECT_EQ(symbols.passageTimer, 0.0f);
    symbols.PauseOut();
    EXPECT_TRUE(symbols.IsPause()) << "two pauses need two resumes";
    AutoBattleController::AutoMode() = true;
    // One pause is still counted here; auto battle overrides it without clearing it, so it holds
    // again once the mode is off.
    EXPECT_FALSE(symbols.IsPause());
    symbols.UpdateTimer();
    EXPECT_EQ(symbols.passageTimer, 0.5f);
    AutoBattleController::AutoMode() = false;
    symbols.PauseOut();
    symbols.PauseOut();  // one too many: the count stays at 0
    EXPECT_EQ(symbols.inPauseCount, 0);
    // Had the extra PauseOut taken the count to -1, this PauseIn would only bring it back to 0 and
    // the pause would be lost.
    symbols.PauseIn();
    EXPECT_TRUE(symbols.IsPause());
}

TEST_F(EnemySymbolManagerTest, SetupAndVanishRestartTheTimer) {
    EnemySymbolManager symbols;
    symbols.passageTimer = 7.0f;
    symbols.JudgeTime = 8.0f;
    symbols.Setup();
    EXPECT_EQ(symbols.passageTimer, 0.0f);
    EXPECT_EQ(symbols.JudgeTime, 4.0f);
    EXPECT_EQ(symbols.PopAngle(), 60.0f);

    AutoBattleController::AutoMode() = true;
    symbols.Setup();
    EXPECT_EQ(symbols.passageTimer, 4.0f) << "auto battle starts at the first roll";
    // The angle reaches to either side of the avatar's heading, so 180 covers the whole circle and
    // 60 a sector of 120 degrees.
    EXPECT_EQ(symbols.PopAngle(), 180.0f);

    symbols.JudgeTime = 9.0f;
    symbols.VanishAllEnemySymbol();  // nothing listed: only the timer
    // Auto battle is still on, yet the count goes back to 0 and not to the 4 s that Setup gives in
    // this mode.
    EXPECT_EQ(symbols.passageTimer, 0.0f);
    EXPECT_EQ(symbols.JudgeTime, 4.0f);
    EXPECT_EQ(symbols.PopedEnemySymbolNum(), 0);
}

TEST_F(EnemySymbolManagerTest, TheFieldReachesTheSpawnerOfItsScene) {
    EXPECT_EQ(FieldAlias::enemySymbolManager(), nullptr);
    auto first = std::make_unique<EnemySymbolManager>();
    EXPECT_EQ(FieldAlias::enemySymbolManager(), first.get());
    // A reloaded field's controller is made before the old one goes.
    auto second = std::make_unique<EnemySymbolManager>();
    // Destroying the older spawner must leave the alias alone, since it already points to the
    // newer one; clearing it unconditionally would leave the reloaded field without a spawner.
    first.reset();
    EXPECT_EQ(FieldAlias::enemySymbolManager(), second.get());
    second.reset();
    EXPECT_EQ(FieldAlias::enemySymbolManager(), nullptr);
}

}  // namespace
