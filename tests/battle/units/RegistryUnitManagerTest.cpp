/*
 * Checks the manager that makes battle units from the static lists of player and enemy models and
 * answers questions about all of them at once. The fixture fills those lists, runs a creation
 * routine as a coroutine on a host component and steps the loop frame by frame. After that the
 * tests set states and flags on the units directly and ask the manager again. The lists outlive a
 * test, so they are cleared before and after each one, and they have to be filled before a routine
 * runs.
 */
#include "battle/units/RegistryUnitManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::Units::RegistryUnitManager;
using State = Scenes::Battle::Units::BattleUnit::State;

// Has no behaviour of its own; it is there to carry the coroutines.
class Host : public Platform::Component {};

class RegistryUnitManagerTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        // Makes 7 the client's own player, which is what puts a unit with player_id 7 into
        // myPlayerBattleUnitList as well.
        VO::PlayerState::MyPlayer()->id = 7;
        host = Platform::SceneObject::Create("Battle")->AddComponent<Host>();
    }
    void TearDown() override {
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        PlayerTest::TearDown();
    }
    static void Player(int index, int player_id) {
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->battle_index = index;
        vo->player_id = player_id;
        vo->active = true;
        vo->real_hp = vo->battle_real_hp = 100;
        // Set on purpose, so that a test can see the creation of the unit clear it.
        vo->hasStun = true;
        VO::PlayerBattleUnitVOs::List().push_back(vo);
    }
    static void Enemy(int index, bool boss, bool active) {
        auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
        vo->battle_index = index;
        vo->master = std::make_shared<VO::EnemyUnitMasterVO>();
        vo->master->boss_flg = boss;
        vo->active = active;
        vo->real_hp = vo->battle_real_hp = 100;
        VO::EnemyBattleUnitVOs::List().push_back(vo);
    }
    // Runs a routine on the host and counts the units made after each frame.
    std::vector<size_t> Run(Platform::Routine routine, int frames) {
        host->StartCoroutine(std::move(routine));
        std::vector<size_t> made;
        for (int i = 0; i < frames; ++i) {
            // The count is taken before the step. So made[0] shows what starting the coroutine did
            // by itself, and a unit made by the last step is not in the result.
            made.push_back(manager.playerBattleUnitList.size() + manager.enemyBattleUnitList.size());
            Platform::Loop::Instance().Step();
        }
        return made;
    }
    RegistryUnitManager manager;
    std::shared_ptr<Host> host;
};

TEST_F(RegistryUnitManagerTest, UnitsAreMadeOnePerFrameAndASecondRunMakesNothing) {
    Player(1, 7);
    Player(2, 8);
    Player(0, 7);  // no battle index: no unit
    Enemy(1, false, true);
    Enemy(2, true, false);
    // Four units at one per frame need several steps; ten frames leave room for all of them and
    // for a few frames in which nothing more is made.
    auto made = Run(manager.CreateUnit(), 10);
    EXPECT_EQ(made.front(), 0u);
    EXPECT_EQ(made.back(), 4u);
    // The counts are unsigned, so a drop between two frames would wrap to a huge number and fail
    // here as well.
    for (size_t i = 1; i < made.size(); ++i) EXPECT_LE(made[i] - made[i - 1], 1u) << "frame " << i;
    EXPECT_EQ(manager.myPlayerBattleUnitList.size(), 1u);
    EXPECT_FALSE(VO::PlayerBattleUnitVOs::List()[0]->hasStun) << "status flags cleared on creation";

    // Players that already have a unit are passed over, so the count stays at 2 here and grows by
    // just one after the third player joins.
    Run(manager.CreatePlayerUnits(), 4);
    EXPECT_EQ(manager.playerBattleUnitList.size(), 2u);
    Player(3, 9);  // a player who joined
    Run(manager.CreatePlayerUnits(), 5);
    EXPECT_EQ(manager.playerBattleUnitList.size(), 3u);
    EXPECT_EQ(manager.GetUnitPlayer(3), manager.playerBattleUnitList.back());
    EXPECT_EQ(manager.GetUnitPlayer(0), nullptr);
    // The first argument picks the side, here 2 for the enemies, and the second is the battle
    // index within it.
    EXPECT_EQ(manager.GetBattleUnit(2, 1), manager.enemyBattleUnitList.front());
}

TEST_F(RegistryUnitManagerTest, TheBossComesWithItsLargeGaugeAndCountsOnlyWhenActive) {
    Enemy(1, false, true);
    Enemy(2, true, false);
    Run(manager.CreateEnemyUnit(), 3);
    ASSERT_EQ(manager.enemyBattleUnitList.size(), 2u);
    EXPECT_FALSE(manager.enemyBattleUnitList[1]->hideInRaidActive);
    EXPECT_TRUE(manager.enemyBattleUnitList[0]->hideInRaidActive);
    EXPECT_EQ(manager.GetBossEnemy(), nullptr) << "the second wave's boss has not appeared";
    // Setting the flag on the unit's model is enough, since GetBossEnemy looks at it on each call.
    manager.enemyBattleUnitList[1]->BattleUnitVO->active = true;
    EXPECT_EQ(manager.GetBossEnemy(), manager.enemyBattleUnitList[1]);
}

TEST_F(RegistryUnitManagerTest, CollectiveQuestionsCountHiddenUnitsAsAtRest) {
    // With no units at all both answers are true, as a condition on every member of an empty list
    // holds.
    EXPECT_TRUE(manager.IsWaveEnd());
    EXPECT_TRUE(manager.IsCreatedUnit());
    Player(1, 7);
    Enemy(1, false, true);
    Run(manager.CreateUnit(), 5);
    auto& player = *manager.playerBattleUnitList.front();
    auto& enemy = *manager.enemyBattleUnitList.front();
    // The units exist, but IsCreatedUnit also wants their models loaded.
    EXPECT_FALSE(manager.IsCreatedUnit());
    player.modelLoaded = enemy.modelLoaded = true;
    EXPECT_TRUE(manager.IsCreatedUnit());
    EXPECT_FALSE(manager.IsInitedAll());
    // The enemy's state is left alone: moving the player on is enough for IsInitedAll.
    player.ChangeState(State::Action);
    EXPECT_TRUE(manager.IsInitedAll());
    EXPECT_FALSE(manager.IsBattleEnd());
    player.objectActive = false;  // hidden: at rest whatever its state
    EXPECT_TRUE(manager.IsBattleEnd());
    EXPECT_TRUE(manager.IsWinDirectionEnd());
    // Hiding the player does not end the wave. That takes the enemy, which is still standing, to
    // reach BattleDeadEnd.
    EXPECT_FALSE(manager.IsWaveEnd());
    enemy.ChangeState(State::BattleDeadEnd);
    EXPECT_TRUE(manager.IsWaveEnd());
}

TEST_F(RegistryUnitManagerTest, TheStartEndsOnceEveryUnitIsPastItAndASideCentreIsNeverNaN) {
    Player(1, 7);
    Player(2, 8);
    Run(manager.CreateUnit(), 4);
    auto& first = *manager.playerBattleUnitList[0];
    auto& second = *manager.playerBattleUnitList[1];
    first.ChangeState(State::StartDirectionEnd);
    second.ChangeState(State::StartDirection);
    EXPECT_FALSE(manager.IsStartDirectionEnd());
    // The first moved on before the second got there.
    first.ChangeState(State::Ready);
    // Ready counts as past the start, so the units need not be in StartDirectionEnd at the same
    // moment.
    second.ChangeState(State::StartDirectionEnd);
    EXPECT_TRUE(manager.IsStartDirectionEnd());

    first.BasePosition = {2.0f, 0.0f, 0.0f};
    second.BasePosition = {4.0f, 0.0f, 2.0f};
    // The centre is the mean of the base positions: x is (2 + 4) / 2 = 3 and z is (0 + 2) / 2 = 1.
    EXPECT_EQ(manager.GetPlayersCenterPosition(), glm::vec3(3.0f, 0.0f, 1.0f));
    second.BattleUnitVO->battle_real_hp = 0;
    EXPECT_EQ(manager.GetPlayersCenterPosition(), glm::vec3(2.0f, 0.0f, 0.0f)) << "the living only";
    // With nobody alive a mean over the living would divide by 0, so it is taken over the whole
    // side; a side without units gives the origin.
    first.BattleUnitVO->battle_real_hp = 0;
    EXPECT_EQ(manager.GetPlayersCenterPosition(), glm::vec3(3.0f, 0.0f, 1.0f)) << "nobody alive: all of them";
    EXPECT_EQ(manager.GetEnemiesCenterPosition(), glm::vec3(0.0f)) << "no enemy: the origin";
}

}  // namespace
