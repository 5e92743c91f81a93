/*
 * Drives the limit-break controller through whole shows and checks the order of its states, what
 * stands still meanwhile and when the hits land. SetUp loads the real content, builds units
 * through a RegistryUnitManager and hands the loaded template to the controller. Each test then
 * passes an ActionInfo from LimitBreak to a unit's Action and advances the loop, reading the
 * controller's state and showName and the enemy's popped list. Asset system, unit lists, camera
 * manager and controller are reached through statics, so SetUp clears or resets several of them
 * before filling them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/direction/ActionDirection.h"
#include "battle/direction/CutIn.h"
#include "battle/direction/Presentation.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/CameraManager.h"
#include "battle/units/RegistryUnitManager.h"
#include "battle/units/SideUnits.h"
#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/units/UnitVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/director/PlayableDirector.h"
#include "platform/loop/Loop.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneLoader.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::ActionDetail;
using Scenes::Battle::ActionInfo;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattleUnitManager;
using Scenes::Battle::CameraManager;
using Scenes::Battle::Effect;
using Scenes::Battle::Unit;
using Scenes::Battle::Units::BattleUnit;
using Scenes::Battle::Units::LimitBreakController;
using Scenes::Battle::Units::RegistryUnitManager;
using LB = LimitBreakController;
using State = BattleUnit::State;

// The battle's units (without models) and its limit-break controller with the content's
// show template: a cut-in, and a show set for each of the eight weapon roles.
class LimitBreakControllerTest : public VoranthTest::PlayerTest {
protected:
    // The order counts: the importer is registered on the asset system once that is initialized,
    // the unit lists are filled before CreateUnit turns them into battle units, and the template
    // is loaded last, through that same importer. A fatal assertion here ends SetUp, and gtest
    // then skips the test body.
    void SetUp() override {
        PlayerTest::SetUp();
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = VoranthTest::SourceDir() / "content/settings";
        s.assetRoot = VoranthTest::SourceDir() / "content/assets";
        s.cacheFolder = cache.path();
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
        LB::RegisterReaders();
        auto sample = VoranthTest::SampleMasters();
        const auto units = boost::json::serialize(sample["unit_masters"]);
        // Four limit abilities that differ mainly in motion_type (13, 12, 11 and 1), the value the
        // tests expect to pick the show.
        LoadMasters({{"unit_masters", units},
                     {"active_ability_masters", R"([
            {"code": 4, "name": "奥義", "mp": 0, "motion_type": 13, "action_type": 1, "limit_flg": true},
            {"code": 5, "name": "奥義弐", "mp": 0, "motion_type": 12, "action_type": 1, "limit_flg": true, "magic_flg": true},
            {"code": 6, "name": "奥義壱", "mp": 0, "motion_type": 11, "action_type": 1, "limit_flg": true},
            {"code": 7, "name": "奥義零", "mp": 0, "motion_type": 1, "action_type": 1, "limit_flg": true}])"}});
        // Makes units 1 and 3 the player's own and unit 2, with player id 8, somebody else's. The
        // finishUnitPauses checks rest on this difference.
        VO::PlayerState::MyPlayer()->id = 7;
        // Both lists are static, so entries left by an earlier test would break the count of three
        // units below.
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        CameraManager::Reset();
        battleObject = Platform::SceneObject::Create("Battle");
        manager = RegistryUnitManager::CreateInScene(battleObject);
        BattleUnitManager::SetInstance(manager);
        Player(1, 7, 1010);   // the own sword
        Player(2, 8, 3010);   // another player's ring
        Player(3, 7, 2010);   // a spear
        auto enemy = std::make_shared<VO::EnemyBattleUnitVO>();
        enemy->battle_index = 1;
        enemy->master = std::make_shared<VO::EnemyUnitMasterVO>();
        enemy->active = true;
        // Far more than a test deals: 11 + 21 = 32 in the first, 1 + 2 + ... + 7 = 28 in the
        // second.
        enemy->real_hp = enemy->battle_real_hp = enemy->max_hp = 900;
        VO::EnemyBattleUnitVOs::List().push_back(enemy);
        auto host = battleObject->AddComponent<Host>();
        // CreateUnit is a coroutine and needs a component to run on, which is all Host is for. The
        // size check below shows whether ten steps were enough.
        host->StartCoroutine(manager->CreateUnit());
        Platform::Loop::Instance().Step(10);
        ASSERT_EQ(manager->playerBattleUnitList.size(), 3u);
        // The units have no models here, so nothing else would mark them as loaded. Ready sets the
        // flag and the state by hand so that they can act.
        for (auto& u : manager->playerBattleUnitList) Ready(*u);
        for (auto& u : manager->enemyBattleUnitList) Ready(*u);
        controller = LB::Instance();
        ASSERT_TRUE(controller);
        // The load finishes over several loop steps, at most ten here. Asserting the result first
        // keeps a failed or slow load from passing a null template to the controller.
        auto load = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TemplateAsset>(LB::TemplateAddress);
        for (int i = 0; i < 10 && !load.IsDone(); ++i) Platform::Loop::Instance().Step();
        ASSERT_TRUE(load.Result());
        controller->OnTemplateLoaded(load.Result());
        ASSERT_TRUE(controller->cutInTemplate);
        ASSERT_TRUE(controller->director.get());
        std::vector<int> roles;
        for (const auto& set : controller->sequenceAssetSets) roles.push_back(static_cast<int>(set.role));
        // Comparing whole vectors catches a missing, doubled or reordered role alike.
        ASSERT_EQ(roles, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "a show for every weapon role";
    }
    // The scene end is announced while the manager still exists; after that the fixture drops its
    // own references and resets the shared state for the next test.
    void TearDown() override {
        manager->OnSceneEnd();
        manager.reset();
        controller.reset();
        BattleAlias::Reset();
        Platform::AssetSystem::Reset();
        PlayerTest::TearDown();
    }
    class Host : public Platform::Component {};
    static void Ready(BattleUnit& u) {
        u.modelLoaded = true;
        u.ChangeState(State::Ready);
    }
    // Adds one active unit with 500 hp to the static list. The index counts from 1 and also serves
    // as the unit's id, while formationIndex counts from 0, so index 3 gets formation place 2.
    static void Player(int index, int player_id, int unit_code) {
        auto unit = std::make_shared<VO::UnitVO>();
        unit->id = index;
        unit->unit_code = unit_code;
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->battle_index = index;
        vo->player_id = player_id;
        vo->unitVO = unit;
        vo->active = true;
        vo->real_hp = vo->battle_real_hp = vo->max_hp = 500;
        vo->formationIndex = index - 1;
        VO::PlayerBattleUnitVOs::List().push_back(vo);
    }
    // A limit break on the enemy, dealing `value`.
    static std::shared_ptr<ActionInfo> LimitBreak(int code, int value) {
        auto info = std::make_shared<ActionInfo>();
        info->action = std::make_shared<ActionDetail>();
        info->action->action = "ability";
        info->action->name = "奥義";
        info->action->code = code;
        auto t = std::make_shared<Unit>();
        // Together with battle_index 1 this addresses the single enemy made in SetUp, whose popped
        // list the tests read.
        t->unit_type = 2;
        t->battle_index = 1;
        t->unixTime = 1;
        auto e = std::make_shared<Effect>();
        e->hp_type = BattleUnit::TYPE_MINUS;
        // A list of hits; the single entry gives a single popped text, so 11 shows up as "damage
        // 11".
        e->hp_value = {value};
        e->unixTime = 1;
        t->effect_infos.push_back(e);
        info->targets.push_back(t);
        return info;
    }
    // Takes the battle index, which starts at 1, and relies on the manager keeping the units in
    // the order SetUp added them. P(0) would be out of range.
    BattleUnit& P(int i) { return *manager->playerBattleUnitList[static_cast<size_t>(i - 1)]; }
    // Returns a reference to the live list, so each call sees the hits landed so far.
    const std::vector<std::string>& Popped() { return manager->enemyBattleUnitList[0]->popped; }
    static void Seconds(double s) { Platform::Loop::Instance().Advance(s); }
    // Steps until the controller is in `state` (at most `seconds`).
    bool Until(LB::State state, double seconds = 5.0) {
        // The state is tested before time moves, so a state already reached returns at once and
        // costs no time. A state that begins and ends within one 0.02 s advance would be missed.
        for (double t = 0; t < seconds; t += 0.02) {
            if (controller->CurrentState() == state) return true;
            Seconds(0.02);
        }
        return controller->CurrentState() == state;
    }

    // Backs the asset system's cache folder. As a member it is destroyed after TearDown, so the
    // folder outlasts the asset system's reset.
    VoranthTest::TempDir cache;
    std::shared_ptr<Platform::SceneObject> battleObject;
    std::shared_ptr<RegistryUnitManager> manager;
    std::shared_ptr<LB> controller;
};

TEST_F(LimitBreakControllerTest, TwoShowsPlayInTurnEachACutInThenTheRolesShowAndTheBattleStandsStillMeanwhile) {
    // The background's real camera, which the show narrows to its own layer.
    auto background = Scenes::SceneLoader::LoadScene("Assets/Quillmere/Lumivane3D/Bundles/Scenes/Battle/bg_01103_n",
                                                     Platform::LoadSceneMode::Additive);
    // The additive load completes over loop steps; Setup is called only after it has resolved, so
    // that the scene's camera is there to be found.
    for (int i = 0; i < 20 && background.IsPending(); ++i) Platform::Loop::Instance().Step();
    ASSERT_TRUE(background.IsResolved());
    CameraManager::Instance().Setup();
    auto fieldCamera = CameraManager::Instance().FieldCamera();
    ASSERT_TRUE(fieldCamera);
    // -1 has all bits set, so the camera draws every layer. The value is kept to prove at the end
    // that the show put it back.
    const int maskBefore = CameraManager::Instance().FieldCameraCullingMask();
    EXPECT_EQ(maskBefore, -1);
    // Both actions are accepted before the loop moves, which forces the second to queue. The
    // different amounts, 11 and 21, tell later whose hit landed.
    ASSERT_TRUE(P(1).Action(LimitBreak(4, 11)));
    ASSERT_TRUE(P(2).Action(LimitBreak(6, 21)));
    Platform::Loop::Instance().Step();
    EXPECT_EQ(controller->CurrentState(), LB::State::Init);
    // Counts only what waits: two were asked for, one is already being played.
    EXPECT_EQ(controller->queued(), 1u) << "the second waits";
    EXPECT_TRUE(controller->paused);
    EXPECT_EQ(fieldCamera->cullingMask, LB::LimitBreakDirectionMask);

    // The cut-in: made from the template, hidden until the unit's picture arrives.
    Platform::Loop::Instance().Step();
    ASSERT_EQ(controller->CurrentState(), LB::State::CutIn);
    EXPECT_EQ(controller->object()->name(), "LimitBreakController(CutIn)");
    auto cutIn = controller->cutIn.get();
    ASSERT_TRUE(cutIn);
    // With one of the unit's limit-break voices.
    const auto voice = dynamic_cast<Scenes::Battle::Units::PlayerBattleUnit&>(P(1)).lastVoice;
    // Any of the three variants will do; the 1010 in the name is the unit code of P(1).
    EXPECT_TRUE(voice == "vo_pc_1010_ogi_01" || voice == "vo_pc_1010_ogi_02" || voice == "vo_pc_1010_ogi_03") << voice;
    ASSERT_TRUE(Until(LB::State::Sequence));
    EXPECT_FALSE(controller->cutIn.get()) << "the cut-in goes when its animation ends";
    EXPECT_EQ(controller->object()->name(), "LimitBreakController(Sequence)");
    // The sword's show by the ability's motion 13, the rig active while it plays.
    EXPECT_EQ(controller->showName, "lb_sword_3");
    EXPECT_TRUE(controller->soroCameraDirection->activeSelf());
    EXPECT_TRUE(controller->director.get()->isPlaying());
    EXPECT_TRUE(Popped().empty()) << "no hit before the show is over";
    EXPECT_TRUE(controller->paused);

    // The director's end finishes the show: resumed, the hit landed, finish_unit_pause sent.
    ASSERT_TRUE(Until(LB::State::Finish, 2.0));
    EXPECT_FALSE(controller->soroCameraDirection->activeSelf());
    EXPECT_FALSE(controller->paused);
    EXPECT_EQ(Popped(), std::vector<std::string>{"damage 11"});
    // The entry is 1, which is both the battle index and the id of the first unit.
    EXPECT_EQ(controller->finishUnitPauses, std::vector<int>{1});
    // Then the second: another player's ring.
    ASSERT_TRUE(Until(LB::State::CutIn, 1.0));
    // The pause was lifted when the first show finished and is taken again for the second, so it
    // does not simply span the whole queue.
    EXPECT_TRUE(controller->paused);
    ASSERT_TRUE(Until(LB::State::Sequence));
    EXPECT_EQ(controller->showName, "lb_ring_1") << "motion 11";
    ASSERT_TRUE(Until(LB::State::None));
    EXPECT_EQ(Popped(), (std::vector<std::string>{"damage 11", "damage 21"}));
    EXPECT_EQ(controller->finishUnitPauses, std::vector<int>{1}) << "none for another player's unit";
    // Each unit's own picture.
    EXPECT_EQ(controller->cutInPictures, (std::vector<std::string>{"Assets/Quillmere/Lumivane3D/ui/Character/Talk/pc_1010",
                                                                     "Assets/Quillmere/Lumivane3D/ui/Character/Talk/pc_3010"}));
    EXPECT_FALSE(controller->paused);
    EXPECT_EQ(fieldCamera->cullingMask, maskBefore);
    EXPECT_EQ(P(1).CurrentState(), State::Ready);
    EXPECT_EQ(P(2).CurrentState(), State::Ready);
}

// Runs one limit break per case, from Action to None, and compares the show that was picked. For
// example, unit 3 with code 5 has a spear and motion 12, which gives lb_spear_2.
TEST_F(LimitBreakControllerTest, TheMotionPicksTheShowAndARoleWithoutASetSkipsIt) {
    struct Case {
        int unit;
        int code;
        std::string show;
    };
    // Code 7 has motion 1 and ends up with the same show as motion 11, lb_sword_1. The case with
    // an empty show must stay last, because it removes a set from the controller for good and unit
    // 3 needs that set in an earlier case.
    const Case cases[] = {{1, 4, "lb_sword_3"}, {1, 5, "lb_sword_2"}, {1, 6, "lb_sword_1"}, {1, 7, "lb_sword_1"},
                          {3, 5, "lb_spear_2"}, {2, 4, "lb_ring_3"}, {3, 4, ""}};
    // Grows with each case, so the last popped text cannot be mistaken for the hit of an earlier
    // one.
    int value = 0;
    for (const auto& c : cases) {
        // The last case: a role whose set the template lacks.
        if (c.show.empty())
            std::erase_if(controller->sequenceAssetSets, [](const auto& set) { return static_cast<int>(set.role) == 4; });
        SCOPED_TRACE(std::to_string(c.code) + " of unit " + std::to_string(c.unit));
        ASSERT_TRUE(P(c.unit).Action(LimitBreak(c.code, ++value)));
        // Finish is reached even when there is no show to play, which is how the skipped case gets
        // through.
        ASSERT_TRUE(Until(LB::State::Finish, 5.0));
        EXPECT_EQ(controller->showName, c.show);
        // Waiting for None keeps the next case from queueing, and from taking this case's Finish
        // for its own.
        ASSERT_TRUE(Until(LB::State::None, 1.0));
        EXPECT_EQ(Popped().back(), "damage " + std::to_string(value)) << "its hits land all the same";
        EXPECT_EQ(P(c.unit).CurrentState(), State::Ready);
    }
}

}  // namespace
