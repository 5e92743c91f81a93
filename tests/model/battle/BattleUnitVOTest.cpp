/*
 * Covers single battle units, their abilities and the registries of player units and enemies. Most
 * tests create a unit from a start object, then pass a partial object with the same id and check
 * which values change and which stay. A recurring rule is that a message is read completely before
 * it is applied, so a faulty one leaves units and abilities as they were. Owned units, master
 * tables and the tutorial mode decide where names and maxima come from.
 */
#include "model/battle/PlayerBattleUnitVO.h"

#include <gtest/gtest.h>

#include "model/battle/BattleTestData.h"
#include "model/player/PlayerState.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;

// The id is a hundred times the code, so confusing the two would show. The embedded master carries
// code 999, which matches no ability; figures must come from the loaded table instead.
json::object Ability(int code, json::object extra = {}) {
    json::object o{{"id", code * 100}, {"active_ability_code", code}, {"master", {{"code", 999}}}};
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}

class BattleUnitVOTest : public VoranthTest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Load();
        // Matches the player_id of StartUnit, which IsSelf depends on.
        PlayerState::MyPlayer()->id = 15;
    }
};

// The second argument orders the updates: 4000 arrives after 5000 and is dropped, whereas a second
// update at 5000 is accepted.
TEST_F(BattleUnitVOTest, ShownHpTakesOnlyUpdatesThatAreNotOlder) {
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(StartUnit(1, 14), nullptr);
    unit->UpdateBattleRealHp(100, 5000);
    unit->UpdateBattleRealHp(80, 4000);
    EXPECT_EQ(unit->battle_real_hp, 100);
    unit->UpdateBattleRealHp(60, 5000);
    EXPECT_EQ(unit->battle_real_hp, 60);

    PlayerBattleUnitVO::CreateAndUpdate(json::object{{"id", 1}, {"real_hp", 0}}, unit);
    EXPECT_EQ(unit->battle_real_hp, 0) << "a synchronisation sets both values";
    EXPECT_TRUE(unit->IsDeadOnTheServer());
    EXPECT_TRUE(unit->IsDead());
}

TEST_F(BattleUnitVOTest, StartUnitLinksItsOwnedUnitAndTakesItsNames) {
    Own(1, 2);
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(StartUnit(1, 31153), nullptr);
    EXPECT_EQ(unit->code, 31153);
    EXPECT_EQ(unit->battle_index, 1);
    EXPECT_EQ(unit->unitVO, UnitVOs::FindById(1));
    EXPECT_EQ(unit->name(), "unit2") << "the name key changes nothing";
    EXPECT_TRUE(unit->IsSelf());
    EXPECT_TRUE(unit->IsMainParty());

    // Id 1 now belongs to a different owned object. Looking the link up again on update would
    // switch to it, and the unchanged name shows that this does not happen.
    UnitVOs::Clear();
    Own(1, 1);
    PlayerBattleUnitVO::CreateAndUpdate(json::object{{"id", 1}, {"real_hp", 5}}, unit);
    EXPECT_EQ(unit->name(), "unit2") << "the link stays";

    // Unit 7 belongs to player 3 and has no owned counterpart, so its unitVO is made from the
    // message and its name comes from the master row of code 14.
    auto other = PlayerBattleUnitVO::CreateAndUpdate(StartUnit(7, 14, 1, {{"player_id", 3}}), nullptr);
    ASSERT_TRUE(other->unitVO);
    EXPECT_EQ(other->unitVO->unit_code, 14) << "built from the message";
    EXPECT_EQ(other->name(), "role4");
    EXPECT_FALSE(other->IsSelf());
}

// While the replay is loading, unit 1 is not linked to the owned unit with the same id but gets
// its own from the grade and enhancement codes. The mode is consulted on every call for the
// maximum: the same unit answers 321 from the message while load is set, and its unitVO's max_hp
// afterwards.
TEST_F(BattleUnitVOTest, TheTutorialReplayBuildsItsOwnUnitsAndMaxima) {
    auto mode = InstallTutorialServer();
    mode->off = false;
    mode->load = true;
    auto owned = Own(1, 2);
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(
        StartUnit(1, 14, 0, {{"max_hp", 321}, {"grade", 1}, {"unit_grade_code", 1}, {"unit_enhancement_code", 1}}), nullptr);
    EXPECT_NE(unit->unitVO, owned);
    EXPECT_EQ(unit->unitVOmaxHp(), 321);
    mode->load = false;
    EXPECT_EQ(unit->unitVOmaxHp(), unit->unitVO->max_hp());
}

TEST_F(BattleUnitVOTest, GaugeSeconds) {
    // A wait of -1 stands for a full gauge and is replaced by atb_total_msec, here 6200, or 6.2
    // seconds.
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(
        json::object{{"id", 2}, {"code", 14}, {"until_next_turn", -1}, {"atb_total_msec", 6200}}, nullptr);
    EXPECT_EQ(unit->until_next_turn, 6200);
    EXPECT_FLOAT_EQ(unit->nextTurnSec, 6.2f);
    EXPECT_FLOAT_EQ(unit->maxTurnSec, 6.2f);
    PlayerBattleUnitVO::CreateAndUpdate(json::object{{"id", 2}, {"until_next_turn", 1400}}, unit);
    EXPECT_FLOAT_EQ(unit->nextTurnSec, 1.4f);
}

TEST_F(BattleUnitVOTest, StunFreezesTheGaugeWhileRecastsRun) {
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(
        StartUnit(1, 14, 0, {{"until_next_turn", 2000}, {"atb_total_msec", 3000},
                             {"active_abilities", json::array{Ability(1, {{"left_msec", 1500}})}}}),
        nullptr);
    auto ability = unit->battle_active_abilities.at(0);
    // Copies left_msec into the running seconds, 1500 becoming 1.5; the countdown below starts
    // from that value.
    ability->ResetLeftSec();
    unit->hasStun = true;
    // One second passes: the recast drops from 1.5 to 0.5, but the stunned unit's gauge stays at
    // 2.0.
    unit->UpdateDeltaTime(1.0f);
    EXPECT_FLOAT_EQ(unit->nextTurnSec, 2.0f);
    EXPECT_FLOAT_EQ(ability->leftSec, 0.5f);
    // Removes the stun, so the gauge runs again. The 5 second step exceeds both remaining times,
    // and each stops at 0 rather than going negative.
    unit->ClearBuff();
    unit->UpdateDeltaTime(5.0f);
    EXPECT_FLOAT_EQ(unit->nextTurnSec, 0.0f);
    EXPECT_FLOAT_EQ(ability->leftSec, 0.0f);
}

TEST_F(BattleUnitVOTest, AbilitiesAreUpdatedInPlaceByCode) {
    // Code 1 appears twice and its later entry wins, leaving left_msec at 2. Code 2 appears in
    // both lists, and the possession entry updates the same ability to 9, so two abilities remain.
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(
        StartUnit(1, 14, 0, {{"active_abilities", json::array{Ability(1, {{"left_msec", 1}}), Ability(1, {{"left_msec", 2}}), Ability(2)}},
                             {"possession_active_abilities", json::array{Ability(2, {{"left_msec", 9}})}}}),
        nullptr);
    ASSERT_EQ(unit->battle_active_abilities.size(), 2u);
    auto skill = unit->GetBattleActiveAbilityVO(1);
    EXPECT_EQ(skill->left_msec, 2);
    EXPECT_EQ(unit->GetBattleActiveAbilityVO(2)->left_msec, 9);
    // The abilities are split by their master rows: code 2 is a limit break and is left out of
    // active_abilities.
    EXPECT_EQ(unit->active_abilities().size(), 1u);
    EXPECT_EQ(unit->limit_break_abilities().at(0)->active_ability_code, 2);

    // The second ability has no active_ability_code. Although the first one and real_hp are valid,
    // neither is applied.
    EXPECT_THROW(PlayerBattleUnitVO::CreateAndUpdate(
                     json::object{{"id", 1}, {"real_hp", 1}, {"active_abilities", json::array{Ability(1, {{"left_msec", 5}}), json::object{{"id", 1}}}}},
                     unit),
                 KeyNotFoundException);
    EXPECT_EQ(skill->left_msec, 2) << "a bad message changes no ability";
    EXPECT_EQ(unit->real_hp, 100);
    PlayerBattleUnitVO::CreateAndUpdate(json::object{{"id", 1}, {"active_abilities", json::array{Ability(1, {{"left_msec", 5}})}}}, unit);
    EXPECT_EQ(skill->left_msec, 5) << "the same object, updated";
    EXPECT_EQ(unit->GetBattleActiveAbilityVO(1), skill);
}

TEST_F(BattleUnitVOTest, AbilityFiguresWithRatios) {
    // The mp ratio is a percentage taken off: 25 less 10% is 22.5, rounded to 23. A ratio of 0
    // leaves the recast at 25, and the gain ratio adds 5% to 80, giving 84.
    auto ability = BattleActiveAbilityVO::CreateAndUpdate(
        Ability(1, {{"max_ep_use_mp_ratio", 10}, {"max_ep_rt_ratio", 0}, {"max_ep_gain_lp_ratio", 5}}), nullptr);
    EXPECT_EQ(ability->mp(), 23);
    EXPECT_EQ(ability->recast_sec(), 25);
    EXPECT_EQ(ability->charge_limit_point(), 84);
    EXPECT_EQ(ability->ability_target_label(), "自パーティ");
    EXPECT_TRUE(ability->IsAllyTargetKind());
    EXPECT_EQ(BattleActiveAbilityVO::CreateAndUpdate(Ability(1, {{"max_ep_use_mp_ratio", 150}}), nullptr)->mp(), -12)
        << "-12.5 rounded up";
    auto finale = BattleActiveAbilityVO::CreateAndUpdate(Ability(2), nullptr);
    EXPECT_FALSE(finale->IsAllyTargetKind());
    // An ability without a master row can be created; the exception comes only when something from
    // that row is asked for.
    auto unknown = BattleActiveAbilityVO::CreateAndUpdate(Ability(404), nullptr);
    EXPECT_THROW(unknown->ability_target_label(), MasterDataException);
}

TEST_F(BattleUnitVOTest, RegistryUpsertsSortsAndReadsArraysWhole) {
    // An array returns null because there is no single unit to hand back; a lone object returns
    // the unit it created or updated.
    EXPECT_EQ(PlayerBattleUnitVOs::CreateAndUpdate(json::array{StartUnit(1, 14, 0), StartUnit(2, 14, 2), StartUnit(3, 14, 1)}), nullptr);
    auto first = PlayerBattleUnitVOs::FindByID(1);
    EXPECT_EQ(PlayerBattleUnitVOs::CreateAndUpdate(json::object{{"id", 1}, {"real_hp", 0}}), first);
    EXPECT_TRUE(PlayerBattleUnitVOs::IsDeadAnyone());
    EXPECT_EQ(PlayerBattleUnitVOs::GetListIsDeadOnTheServer().size(), 1u);
    EXPECT_EQ(PlayerBattleUnitVOs::GetListIsAliveOnTheServer().size(), 2u);
    // Sorts by party_index in descending order.
    PlayerBattleUnitVOs::SortPartyIndex();
    std::vector<int> order;
    for (const auto& unit : PlayerBattleUnitVOs::List()) order.push_back(unit->party_index);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));

    // The second element has no id, so the valid first one is not applied either and unit 1 keeps
    // real_hp 0. The null element in the next call likewise keeps unit 9 out, and the count stays
    // 3.
    EXPECT_THROW(PlayerBattleUnitVOs::CreateAndUpdate(json::array{json::object{{"id", 1}, {"real_hp", 50}}, json::object{{"real_hp", 1}}}),
                 KeyNotFoundException);
    EXPECT_EQ(first->real_hp, 0);
    EXPECT_THROW(PlayerBattleUnitVOs::CreateAndUpdate(json::array{StartUnit(9, 14), nullptr}), InvalidCastException);
    EXPECT_EQ(PlayerBattleUnitVOs::Count(), 3);
}

TEST_F(BattleUnitVOTest, Enemies) {
    // Repeating a code makes separate enemies, numbered from 1 in the order given.
    EnemyBattleUnitVOs::Create({11, 11, 12, 404});
    ASSERT_EQ(EnemyBattleUnitVOs::Count(), 4);
    const auto& enemies = EnemyBattleUnitVOs::List();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(enemies[i]->battle_index, i + 1);
        EXPECT_EQ(enemies[i]->positionInTheParty(), 1);
    }
    EXPECT_FALSE(enemies[0]->hasBarrier);
    EXPECT_EQ(enemies[0]->real_barrier_hp, 500);
    EXPECT_EQ(enemies[0]->max_hp, 900);
    EXPECT_TRUE(enemies[2]->hasBarrier);
    EXPECT_TRUE(enemies[2]->IsDarkLumivane());
    EXPECT_EQ(enemies[2]->GetAttack(7)->name, "bite");
    EXPECT_EQ(enemies[2]->GetAttack(8), nullptr);
    EXPECT_EQ(enemies[3]->master, nullptr) << "a code without a row";
    EXPECT_EQ(enemies[3]->code, 404);
    EXPECT_EQ(enemies[3]->GetAttack(7), nullptr);
    EXPECT_EQ(EnemyBattleUnitVOs::Last(), enemies[3]);

    // HP above zero is not enough: an enemy must also be active to count as alive on the server.
    enemies[0]->real_hp = 5;
    EXPECT_FALSE(enemies[0]->IsAliveOnTheServer()) << "not active";
    enemies[0]->active = true;
    EXPECT_EQ(EnemyBattleUnitVOs::GetListIsAliveOnTheServer().size(), 1u);

    EXPECT_EQ(enemies[1]->name(), "");
    // The name is matched to the second slime, whose battle_index is 2. The empty answer before
    // this was not kept, so the name is still found now; once found, it stays with the enemy even
    // after the names are cleared.
    EnemyNameVOs::Create(json::array{json::object{{"code", 11}, {"name", "Slime B"}, {"battle_index", 2}}});
    EXPECT_EQ(enemies[1]->name(), "Slime B");
    EnemyNameVOs::Clear();
    EXPECT_EQ(enemies[1]->name(), "Slime B") << "kept once found";

    EnemyBattleUnitVOs::Clear();
    EXPECT_EQ(EnemyBattleUnitVOs::Last(), nullptr);
}

}  // namespace
