/*
 * Checks what player and enemy units add to the base battle unit: the turn gauge, recasts,
 * placement and voices on one side, the barrier, motion tables and late appearance on the other,
 * and the handling of stuns on both. The tests fill a model by hand, pass it to Initialize, send
 * in snapshots, buff notices and ticks, and read the result from the unit or from the model they
 * share with it. Only the voice test needs packaged content, so its fixture brings up the asset
 * system and the sound objects and takes them down again.
 */
#include "battle/units/SideUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleAlias.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplate.h"
#include "core/sound/VoiceContainer.h"
#include "core/sound/VoicePlayer.h"
#include "core/util/RandomGenerator.h"
#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/units/UnitVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioMixer.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Voranth2;
using AnimState = Common::UnitConstants::AnimState;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::Unit;
using Scenes::Battle::Units::EnemyBattleUnit;
using Scenes::Battle::Units::PlayerBattleUnit;
using State = Scenes::Battle::Units::BattleUnit::State;

// Holds one living unit of player 7 with a single ability. The test and the unit share vo and
// ability, so what the unit writes can be read straight from them.
class PlayerUnitTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The ability carries just its code; the recast of 5 s that caps its remaining time comes
        // from this master.
        LoadMasters({{"active_ability_masters", R"([{"code": 1, "name": "Slash", "asset_name": "sk1", "mp": 1,
                        "recast_sec": 5, "motion_type": 11, "action_type": 4}])"}});
        vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->real_hp = vo->battle_real_hp = 500;
        vo->active = true;
        vo->player_id = 7;
        ability = std::make_shared<VO::BattleActiveAbilityVO>();
        ability->active_ability_code = 1;
        vo->battle_active_abilities.push_back(ability);
        unit.Initialize(vo);
        unit.modelLoaded = true;
    }
    void TearDown() override {
        // The placement test puts a battle into BattleAlias, which is static and would carry it
        // into later tests.
        BattleAlias::Reset();
        PlayerTest::TearDown();
    }
    Unit Snapshot(int until_next_turn, int left_msec) {
        Unit u;
        // Each snapshot is one newer than the last, so none is refused for its age.
        u.unixTime = ++time;
        u.real_hp = 500;
        u.max_hp = 500;
        u.active = true;
        u.until_next_turn = until_next_turn;
        // The length of a full turn in milliseconds; the model holds it in seconds, as maxTurnSec
        // 3.0.
        u.atb_total_msec = 3000;
        auto a = std::make_shared<Scenes::Battle::Ability>();
        a->code = 1;
        a->left_msec = left_msec;
        u.ability_info.push_back(a);
        return u;
    }
    std::shared_ptr<VO::PlayerBattleUnitVO> vo;
    std::shared_ptr<VO::BattleActiveAbilityVO> ability;
    PlayerBattleUnit unit;
    int64_t time = 0;
};

TEST_F(PlayerUnitTest, TheTurnGaugeAndRecastsFollowTheSnapshotThenCountDown) {
    unit.ChangeState(State::Ready);
    // A negative until_next_turn is taken as a whole turn still to go, so the gauge shows the
    // total of 3000 ms as 3.0 s.
    ASSERT_TRUE(unit.ApplySnapshot(Snapshot(-1, 4950), true));
    EXPECT_NEAR(vo->nextTurnSec, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(vo->maxTurnSec, 3.0f);
    EXPECT_FLOAT_EQ(ability->leftSec, 5.0f) << "4950 ms and 100 more, capped at the 5 s recast";
    // A recast with nothing left stays at 0. The extra 100 ms go only onto one that is still
    // running, as in the next snapshot, where 1000 + 100 ms give 1.1 s.
    ASSERT_TRUE(unit.ApplySnapshot(Snapshot(2000, 0), true));
    EXPECT_NEAR(ability->leftSec, 0.0f, 1e-4f);
    ASSERT_TRUE(unit.ApplySnapshot(Snapshot(2000, 1000), true));
    EXPECT_FLOAT_EQ(ability->leftSec, 1.1f);

    // The gauge goes from 2.0 to 1.5 and the recast from 1.1 to 0.6.
    unit.Tick(0.5f);
    EXPECT_NEAR(vo->nextTurnSec, 1.5f, 1e-4f);
    EXPECT_NEAR(ability->leftSec, 0.6f, 1e-4f);
    unit.Tick(0.5f, false);  // the scene holds battle time
    EXPECT_NEAR(vo->nextTurnSec, 1.5f, 1e-4f);

    // Stunned: the gauge stands; the unit is in Stone, so the recasts stand too.
    auto stun = std::make_shared<Scenes::Battle::Buff>();
    stun->effect_type = Scenes::Battle::EffectType::Stun;
    stun->start = true;
    unit.BuffNotify(stun);
    EXPECT_EQ(unit.CurrentState(), State::Stone);
    unit.Tick(0.3f);
    EXPECT_NEAR(vo->nextTurnSec, 1.5f, 1e-4f);
    EXPECT_NEAR(ability->leftSec, 0.6f, 1e-4f);
    // In Ready with the flag still set, only the gauge stands.
    unit.ChangeState(State::Ready);
    unit.Tick(0.3f);
    EXPECT_NEAR(vo->nextTurnSec, 1.5f, 1e-4f);
    EXPECT_NEAR(ability->leftSec, 0.3f, 1e-4f);
    // The stun's end: ready again, and both count.
    unit.ChangeState(State::Stone);
    // A copy, because the unit may still hold the first object, and clearing start on that one
    // would change the held buff too.
    auto end = std::make_shared<Scenes::Battle::Buff>(*stun);
    end->start = false;
    unit.BuffNotify(end);
    EXPECT_EQ(unit.CurrentState(), State::Ready);
    unit.Tick(0.5f);
    EXPECT_NEAR(vo->nextTurnSec, 1.0f, 1e-4f);
}

// Holding the buff and moving the state are separate steps. The notice sets or clears hasStun in
// each of these states, but the state itself changes only for a living unit that can be stunned.
TEST_F(PlayerUnitTest, AStunNoticeForAUnitThatCannotBeStunnedOrIsNotStunnedLeavesItsState) {
    auto stun = [](bool start) {
        auto b = std::make_shared<Scenes::Battle::Buff>();
        b->effect_type = Scenes::Battle::EffectType::Stun;
        b->start = start;
        return b;
    };
    // Entering, leaving, dead or done: neither a stun nor its end moves the unit (a dead one
    // does not die again).
    for (State from : {State::StartDirection, State::Leave, State::BattleDead, State::BattleDeadEnd, State::Finish}) {
        SCOPED_TRACE(Scenes::Battle::Units::BattleUnit::StateName(from));
        unit.ChangeState(from);
        // The two down states go with a shown HP of 0. The others keep 500, so there the state
        // alone has to bar the stun.
        vo->battle_real_hp = from == State::BattleDead || from == State::BattleDeadEnd ? 0 : 500;
        // First an end with no stun held, then a start and its end. The last notice also leaves
        // the unit without a stun for the next state in the loop.
        unit.BuffNotify(stun(false));
        EXPECT_EQ(unit.CurrentState(), from);
        unit.BuffNotify(stun(true));
        EXPECT_EQ(unit.CurrentState(), from);
        EXPECT_TRUE(vo->hasStun) << "the buff is held all the same";
        unit.BuffNotify(stun(false));
        EXPECT_EQ(unit.CurrentState(), from);
        EXPECT_FALSE(vo->hasStun);
    }
    // A living unit in Ready whose stun never began: its end changes nothing.
    vo->battle_real_hp = 500;
    // Starting from Action makes an unwanted return to Ready visible; from Ready it would go
    // unseen.
    unit.ChangeState(State::Action);
    unit.BuffNotify(stun(false));
    EXPECT_EQ(unit.CurrentState(), State::Action);
    // One that is dead on the screen takes no stun either.
    unit.ChangeState(State::Ready);
    // Only the shown HP is 0, while real_hp is still 500, so it is battle_real_hp that decides
    // whether a stun may begin.
    vo->battle_real_hp = 0;
    unit.BuffNotify(stun(true));
    EXPECT_EQ(unit.CurrentState(), State::Ready);
}

// The enemy side keeps the same rule as the player side. The shown HP is 0 in all three states, so
// Leave and Finish are tried here with a dead enemy.
TEST(EnemyUnitTest, AStunForAnEnemyThatIsDeadOrGoneLeavesItsState) {
    auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
    vo->master = std::make_shared<VO::EnemyUnitMasterVO>();
    vo->active = true;
    vo->real_hp = vo->battle_real_hp = 0;
    EnemyBattleUnit enemy;
    enemy.Initialize(vo, false);
    enemy.modelLoaded = true;
    for (State from : {State::BattleDeadEnd, State::Leave, State::Finish}) {
        enemy.ChangeState(from);
        auto stun = std::make_shared<Scenes::Battle::Buff>();
        stun->effect_type = Scenes::Battle::EffectType::Stun;
        stun->start = true;
        enemy.BuffNotify(stun);
        EXPECT_EQ(enemy.CurrentState(), from) << Scenes::Battle::Units::BattleUnit::StateName(from);
    }
}

// SetupPosition returns false both for a unit that has no place yet, -1, and for a place outside
// the layouts, 3. The result alone does not tell the two apart.
TEST_F(PlayerUnitTest, AUnitWithoutAPlaceWaitsAndTheOwnersUnitsWaitInTheOwnersClient) {
    vo->partyPosition = -1;
    EXPECT_FALSE(unit.SetupPosition());
    vo->partyPosition = 3;  // beyond the layouts: never placed
    EXPECT_FALSE(unit.SetupPosition());
    vo->partyPosition = 1;
    EXPECT_TRUE(unit.SetupPosition());

    struct Case {
        int me, owner, unitPlayer;
        State after;
    };
    // The columns are the client's player, the owner of the battle and the player of the unit. The
    // unit stays in Inited only where all three are the same. An owner who looks at another
    // player's unit, or another client that looks at the owner's, sees it go straight to
    // StartDirection.
    const Case cases[] = {{7, 7, 7, State::Inited}, {7, 7, 8, State::StartDirection},
                          {8, 7, 7, State::StartDirection}, {8, 7, 8, State::StartDirection}};
    for (const auto& c : cases) {
        auto battle = std::make_shared<VO::BattleVO>();
        // EnterInited compares ids from the current battle, the player state and the unit's model,
        // so all three are set before the call.
        battle->owner_id = c.owner;
        BattleAlias::currentBattleVO() = battle;
        VO::PlayerState::MyPlayer()->id = c.me;
        vo->player_id = c.unitPlayer;
        unit.EnterInited();
        EXPECT_EQ(unit.CurrentState(), c.after) << c.me << " " << c.owner << " " << c.unitPlayer;
    }
}

// Makes a living enemy with 300 HP. The barrier values are filled in either way, but hasBarrier
// decides whether they count. The asset name matters beyond the looks, since the motion table
// follows from it.
std::shared_ptr<VO::EnemyBattleUnitVO> EnemyVO(const char* asset, bool boss, bool barrier) {
    auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
    vo->master = std::make_shared<VO::EnemyUnitMasterVO>();
    vo->master->asset_name = asset;
    vo->master->boss_flg = boss;
    vo->active = true;
    vo->real_hp = vo->battle_real_hp = 300;
    vo->hasBarrier = barrier;
    vo->max_barrier_hp = 100;
    vo->real_barrier_hp = 100;
    return vo;
}

// A barrier at 0 is empty but not broken; a negative value breaks it. Breaking is final: the
// second -1 does not count as another break, and 80 of 100 afterwards does not fill the gauge
// again.
TEST(EnemyUnitTest, TheBarrierEmptiesBreaksOnceAndThenStays) {
    EnemyBattleUnit enemy;
    enemy.Initialize(EnemyVO("en_01_0001", false, true), false);
    EXPECT_TRUE(enemy.barrierShown);
    EXPECT_EQ(enemy.barrierText, "属性障壁");
    EXPECT_FLOAT_EQ(enemy.barrierFill, 1.0f);
    // The static counter runs on from call to call, so each snapshot is newer than the one before.
    // A failed ASSERT_TRUE leaves just this lambda and not the whole test.
    auto snap = [&](int barrier, int max) {
        static int64_t time = 0;
        Unit u;
        u.unixTime = ++time;
        u.real_hp = 300;
        u.active = true;
        u.pos = 1;
        u.real_barrier_hp = barrier;
        u.max_barrier_hp = max;
        ASSERT_TRUE(enemy.ApplySnapshot(u, false));
    };
    snap(0, 100);
    EXPECT_FLOAT_EQ(enemy.barrierFill, 0.0f);
    EXPECT_FALSE(enemy.barrierBreaked);
    // A maximum of 0 cannot serve as a divisor, so the fill is 0 whatever the current value, here
    // 50.
    snap(50, 0);
    EXPECT_FLOAT_EQ(enemy.barrierFill, 0.0f) << "no maximum: empty, never not-a-number";
    snap(-1, 100);
    EXPECT_TRUE(enemy.barrierBreaked);
    snap(-1, 100);
    snap(80, 100);
    EXPECT_EQ(enemy.barrierBreaks, 1);
    EXPECT_FLOAT_EQ(enemy.barrierFill, 0.0f);
}

// The asset name picks the table: en_01_0001 gets the monster motions and en_pc_1010 those of a
// unit. A motion type missing from the table, such as 99, falls back to that table's own attack
// motion, so the two fallbacks differ.
TEST(EnemyUnitTest, MotionsComeFromTheModelsTableWithItsOwnFallback) {
    EnemyBattleUnit monster, asUnit;
    monster.Initialize(EnemyVO("en_01_0001", false, false), false);
    asUnit.Initialize(EnemyVO("en_pc_1010", false, false), false);
    EXPECT_EQ(monster.GetAttackMotion(1), AnimState::Nattack_1);
    EXPECT_EQ(monster.GetAttackMotion(21), AnimState::skill_1_actuate);
    EXPECT_EQ(monster.GetAttackMotion(99), AnimState::Nattack_1);
    EXPECT_EQ(asUnit.GetAttackMotion(2), AnimState::cure);
    EXPECT_EQ(asUnit.GetAttackMotion(99), AnimState::attack_normal);
}

TEST(EnemyUnitTest, ABossHidesItsRaidPartsAndAnInactiveEnemyWaitsHidden) {
    EnemyBattleUnit boss;
    boss.Initialize(EnemyVO("en_01_0005", true, false), true);
    EXPECT_TRUE(boss.IsBoss());
    EXPECT_FALSE(boss.hideInRaidActive);
    EXPECT_EQ(boss.asset_name(), "en_01_0005");

    auto later = EnemyVO("en_01_0005", true, false);
    later->active = false;
    EnemyBattleUnit waiting;
    waiting.Initialize(later, true);
    EXPECT_FALSE(waiting.objectActive);
    // A hidden enemy counts as at rest, so one that still waits to appear does not hold up the end
    // of the battle.
    EXPECT_TRUE(waiting.IsBattleEnd());
    Unit appear;
    appear.unixTime = 1;
    appear.real_hp = 900;
    appear.active = true;
    appear.pos = 2;
    // The snapshot turns active on, which shows the object; the place in pos reaches the model in
    // the same call.
    ASSERT_TRUE(waiting.ApplySnapshot(appear, true));
    EXPECT_TRUE(waiting.objectActive);
    EXPECT_EQ(waiting.enemyVO()->pos, 2);
}

// The own units' battle voice set from the packaged content, played on the voice channel.
class PlayerUnitVoiceTest : public VoranthTest::PlayerTest {
protected:
    // The order counts here. The asset system has to be up before the sound importer registers
    // with it, and the start listener goes in last, so that it hears just what the test plays.
    void SetUp() override {
        PlayerTest::SetUp();
        Platform::AssetSystemSettings s;
        s.settingsRoot = VoranthTest::SourceDir() / "content/settings";
        s.assetRoot = VoranthTest::SourceDir() / "content/assets";
        s.cacheFolder = cache.path();
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Quillmere::Core::Sound::SoundTemplate::RegisterImporter(Platform::AssetSystem::Instance());
        auto sample = VoranthTest::SampleMasters();
        LoadMasters({{"unit_masters", boost::json::serialize(sample["unit_masters"])}});
        VO::PlayerState::MyPlayer()->id = 7;
        soundObject = Platform::SceneObject::Create("SoundManager");
        soundObject->AddComponent<Quillmere::Core::Sound::SoundManager>()->audioMixer = Platform::AudioMixer::CreateDefault();
        Platform::SceneObject::Create("Voice", soundObject)->AddComponent<Quillmere::Core::Sound::VoicePlayer>();
        Quillmere::Core::Sound::Sound::SetStartListener(
            [this](const std::string& kind, const std::string& name) { started.push_back(kind + ": " + name); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before anything else; a sound
        // started later would write into a destroyed object.
        Quillmere::Core::Sound::Sound::SetStartListener(nullptr);
        // The test installs seeded generators in a global place, and the last one would otherwise
        // go on serving later tests.
        Quillmere::Core::Util::RandomGenerator::Reset();
        Platform::DestroyImmediate(soundObject);
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Platform::AssetSystem::Reset();
        PlayerTest::TearDown();
    }
    // Inside this class the name Unit means this function and hides the snapshot type of the same
    // name. The unit code goes into the voice names, as 1010 does in vo_pc_1010_battle_01, and
    // player_id decides whether the unit has a voice at all.
    static std::shared_ptr<PlayerBattleUnit> Unit(int player_id, int unit_code) {
        auto owned = std::make_shared<VO::UnitVO>();
        owned->unit_code = unit_code;
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->player_id = player_id;
        vo->unitVO = owned;
        vo->active = true;
        auto unit = std::make_shared<PlayerBattleUnit>();
        unit->Initialize(vo);
        return unit;
    }
    VoranthTest::TempDir cache;
    std::shared_ptr<Platform::SceneObject> soundObject;
    std::vector<std::string> started;
};

TEST_F(PlayerUnitVoiceTest, TheStartAndWinLinesAreDrawnFromTheirThreeAsTheSeedDecides) {
    auto own = Unit(7, 1010);
    auto others = Unit(8, 1010);
    Platform::Loop::Instance().Step(3);
    ASSERT_TRUE(own->voiceContainer);
    EXPECT_FALSE(others->voiceContainer) << "another player's unit stays silent";
    struct Case {
        void (PlayerBattleUnit::*play)();
        std::set<std::string> lines;
    };
    const Case cases[] = {
        {&PlayerBattleUnit::PlayStartVoice,
         {"voice: vo_pc_1010_battle_01", "voice: vo_pc_1010_battle_02", "voice: vo_pc_1010_battle_03"}},
        {&PlayerBattleUnit::PlayWinVoice,
         {"voice: vo_pc_1010_battle_04", "voice: vo_pc_1010_battle_05", "voice: vo_pc_1010_battle_06"}},
    };
    // Thirty seeds are tried for each kind of line, so a line that could never be drawn would be
    // missing from heard.
    for (const auto& c : cases) {
        std::set<std::string> heard;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            std::vector<std::string> lines;
            for (int again = 0; again < 2; ++again) {
                // A new generator with the same seed starts its sequence over, so both passes draw
                // the same number. Keeping the first one would go on to its next number instead.
                Quillmere::Core::Util::RandomGenerator::Install(
                    std::make_shared<Quillmere::Core::Util::DefaultRandomGenerator>(seed));
                started.clear();
                ((*own).*c.play)();
                ((*others).*c.play)();
                // Two units were told to speak and one line started, so the other player's unit
                // added nothing.
                ASSERT_EQ(started.size(), 1u) << "seed " << seed;
                EXPECT_TRUE(c.lines.count(started[0])) << started[0];
                lines.push_back(started[0]);
            }
            EXPECT_EQ(lines[0], lines[1]) << "the same seed, the same line";
            heard.insert(lines[0]);
        }
        EXPECT_EQ(heard, c.lines) << "every one of the three comes up";
    }
}

}  // namespace
