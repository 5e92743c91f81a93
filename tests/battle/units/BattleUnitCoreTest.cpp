/*
 * Checks the state machine and the HP bookkeeping of the base battle unit by feeding it snapshots,
 * ticks, actions, hits and buff notices. A unit's model keeps two HP values: real_hp follows the
 * snapshots, while battle_real_hp is what the screen shows and normally moves with the blows. The
 * tests compare both values, the state and the counters the unit keeps of its shakes, damage
 * motions and pop-ups. Units come from MakeUnit, loaded and in Ready, so a test sets up just what
 * it is about.
 */
#include "battle/units/BattleUnitCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/battle/PlayerBattleUnitVO.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::Buff;
using Scenes::Battle::EffectType;
using Scenes::Battle::Unit;
using Scenes::Battle::Units::BattleUnit;
using State = BattleUnit::State;

// A unit whose stun stands it in Stone and whose stun's end makes it ready again.
class StoneUnit : public BattleUnit {
public:
    void StartStone() override { ChangeState(State::Stone); }
    void StopStone() override { ChangeStateReady(); }
};

// All three HP fields start equal, so a later gap between real_hp and the shown HP comes from what
// the test did. With hp 0 the unit is dead on both counts from the start.
std::shared_ptr<StoneUnit> MakeUnit(int hp) {
    auto unit = std::make_shared<StoneUnit>();
    auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
    vo->real_hp = vo->battle_real_hp = vo->max_hp = hp;
    vo->real_mp = vo->max_mp = 50;
    vo->active = true;
    unit->BattleUnitVO = vo;
    // Hits are shown only on a loaded model, so the flag is set by hand; the hit test clears it
    // again to see the opposite case.
    unit->modelLoaded = true;
    unit->ChangeState(State::Ready);
    return unit;
}

// The maxima match a unit from MakeUnit(500), so a snapshot changes only the values passed in.
Unit Snapshot(int64_t time, int hp, int mp, bool active, std::vector<std::shared_ptr<Buff>> buffs = {}) {
    Unit u;
    u.unixTime = time;
    u.real_hp = hp;
    u.max_hp = 500;
    u.real_mp = mp;
    u.max_mp = 50;
    u.active = active;
    u.buffs = std::move(buffs);
    return u;
}

// BuffNotify takes start true as a buff to hold and start false as the end of the held one.
std::shared_ptr<Buff> Stun(bool start) {
    auto b = std::make_shared<Buff>();
    b->effect_type = EffectType::Stun;
    b->start = start;
    return b;
}

// The second argument of ApplySnapshot is the active flag. After time 1000, a snapshot at 900
// without the flag is refused whole and returns false, while one at 900 with the flag is applied.
TEST(BattleUnitCoreTest, AnOlderSnapshotChangesNothingUnlessItCarriesTheActiveFlag) {
    auto unit = MakeUnit(500);
    auto& vo = *unit->BattleUnitVO;
    ASSERT_TRUE(unit->ApplySnapshot(Snapshot(1000, 400, 40, true), false));
    EXPECT_EQ(vo.battle_real_hp, 500) << "without the flag the shown HP waits for the blow";

    // Older, no flag: HP, MP and buffs unchanged.
    EXPECT_FALSE(unit->ApplySnapshot(Snapshot(900, 100, 10, true, {Stun(true)}), false));
    EXPECT_EQ(vo.real_hp, 400);
    EXPECT_EQ(vo.real_mp, 40);
    EXPECT_TRUE(unit->buffList.empty());
    EXPECT_EQ(unit->CurrentState(), State::Ready);

    // Older, with the flag: HP, MP and active; the shown HP only when updateTime is not newer.
    vo.UpdateBattleRealHp(vo.battle_real_hp, 950);  // a blow at 950 already showed
    EXPECT_TRUE(unit->ApplySnapshot(Snapshot(900, 300, 30, false), true));
    EXPECT_EQ(vo.real_hp, 300);
    EXPECT_EQ(vo.real_mp, 30);
    EXPECT_FALSE(vo.active);
    EXPECT_EQ(vo.battle_real_hp, 500);
    EXPECT_EQ(unit->latestSyncUnixTime, 1000) << "the newest time stays";
    EXPECT_TRUE(unit->ApplySnapshot(Snapshot(960, 250, 30, true), true));
    EXPECT_EQ(vo.battle_real_hp, 250);
    EXPECT_TRUE(vo.active);
}

// The wait adds up the ticks in which real_hp is 0 while the shown HP is not. Coming alive again
// pauses the sum and does not clear it: 3.0 s, then nothing for the 30 ticks alive, then 1.9 s
// more make 4.9.
TEST(BattleUnitCoreTest, ADeadUnitOnTheServerShowsZeroAfterFiveSecondsThatAreNeverRenewed) {
    for (State counting : {State::Ready, State::Action, State::Stance}) {
        SCOPED_TRACE(static_cast<int>(counting));
        auto unit = MakeUnit(500);
        auto& vo = *unit->BattleUnitVO;
        unit->ChangeState(counting);
        vo.real_hp = 0;
        for (int i = 0; i < 30; ++i) unit->Tick(0.1f);  // 3 s dead on the server
        vo.real_hp = 100;                               // alive again for a while
        for (int i = 0; i < 30; ++i) unit->Tick(0.1f);
        vo.real_hp = 0;
        for (int i = 0; i < 19; ++i) unit->Tick(0.1f);  // 4.9 s in all
        EXPECT_EQ(vo.battle_real_hp, 500);
        EXPECT_EQ(unit->CurrentState(), counting);
        // A step of 0.2 goes to 5.1 s, clearly past the limit, so the rounding of the summed
        // tenths cannot decide the result.
        unit->Tick(0.2f);
        EXPECT_EQ(vo.battle_real_hp, 0);
        EXPECT_EQ(unit->CurrentState(), State::BattleDead);
    }
    // The down motion lasts until it has played to its end.
    auto unit = MakeUnit(0);
    // The shown HP is already 0, so there is nothing to wait for and even a tick of no length
    // brings the unit down.
    unit->Tick(0.0f);
    ASSERT_EQ(unit->CurrentState(), State::BattleDead);
    unit->Tick(0.5f);
    EXPECT_EQ(unit->CurrentState(), State::BattleDead);
    // The down motion is still playing after 0.5 s and over after 1.0 s.
    unit->Tick(0.5f);
    EXPECT_EQ(unit->CurrentState(), State::BattleDeadEnd);
}

TEST(BattleUnitCoreTest, ActionsAreTakenOnlyInTheActingStates) {
    struct Case {
        State from;
        bool accepted;
    };
    // Stone accepts an action too, so one that arrives during a stun still moves the unit to
    // Action.
    const Case cases[] = {{State::Ready, true},          {State::Action, true},   {State::Stance, true},
                          {State::Stone, true},          {State::Leave, false},   {State::BattleDead, false},
                          {State::BattleDeadEnd, false}, {State::WinDirection, false}, {State::Finish, false},
                          {State::Init, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        auto unit = MakeUnit(500);
        unit->ChangeState(c.from);
        // Without a model a victory ends at once.
        const State before = unit->CurrentState();
        // A refusal must keep the state read just before the call, not c.from, because the unit
        // may already have moved on from the state it was put in.
        EXPECT_EQ(unit->Action(std::make_shared<Scenes::Battle::ActionInfo>()), c.accepted);
        EXPECT_EQ(unit->CurrentState(), c.accepted ? State::Action : before);
    }
}

TEST(BattleUnitCoreTest, AHitShakesAndMovesTheShownHpTheDamageMotionOnlyInReady) {
    struct Case {
        State state;
        int motions;
    };
    for (const auto& c : {Case{State::Action, 0}, Case{State::Ready, 1}}) {
        auto unit = MakeUnit(500);
        unit->ChangeState(c.state);
        Scenes::Battle::Effect hit;
        hit.hp_type = BattleUnit::TYPE_MINUS;
        // hp_value is the number that pops up, while real_hp is what the shown HP becomes: 500 -
        // 120 = 380.
        hit.hp_value = {120};
        hit.real_hp = 380;
        hit.unixTime = 10;
        unit->ToBeAttacked(hit, 0.0f);
        EXPECT_EQ(unit->shakes, 1);
        EXPECT_EQ(unit->damageMotions, c.motions);
        EXPECT_EQ(unit->popped, (std::vector<std::string>{"damage 120"}));
        EXPECT_EQ(unit->BattleUnitVO->battle_real_hp, 380);
        // An older blow does not move the shown HP back.
        hit.real_hp = 450;
        hit.unixTime = 5;
        unit->ToBeAttacked(hit, 0.0f);
        EXPECT_EQ(unit->BattleUnitVO->battle_real_hp, 380);
    }
    // Without a model nothing shows and the shown HP stays.
    auto unloaded = MakeUnit(500);
    unloaded->modelLoaded = false;
    Scenes::Battle::Effect hit;
    hit.hp_type = BattleUnit::TYPE_MINUS;
    hit.hp_value = {1};
    hit.real_hp = 1;
    unloaded->ToBeAttacked(hit, 0.0f);
    EXPECT_EQ(unloaded->shakes, 0);
    EXPECT_EQ(unloaded->BattleUnitVO->battle_real_hp, 500);
}

TEST(BattleUnitCoreTest, AHeldStunsEndMakesTheUnitReadyAgain) {
    auto unit = MakeUnit(500);
    unit->BuffNotify(Stun(true));
    EXPECT_EQ(unit->CurrentState(), State::Stone);
    EXPECT_TRUE(unit->BattleUnitVO->hasStun);
    unit->BuffNotify(Stun(true));  // held already: still one buff, still in Stone
    EXPECT_EQ(unit->buffList.size(), 1u);
    EXPECT_EQ(unit->CurrentState(), State::Stone);
    // The end takes the buff off the list, clears hasStun and brings the unit out of Stone through
    // StopStone.
    unit->BuffNotify(Stun(false));
    EXPECT_TRUE(unit->buffList.empty());
    EXPECT_FALSE(unit->BattleUnitVO->hasStun);
    EXPECT_EQ(unit->CurrentState(), State::Ready);
}

}  // namespace
