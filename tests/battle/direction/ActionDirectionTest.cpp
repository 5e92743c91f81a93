/*
 * Hands hand-made actions to battle units in a scene's manager, moves the loop's clock on, and
 * checks which hits have landed, where the units stand and which state they are in. Calling Setup
 * on actionDirection only stages an action, while BattleUnit::Action also puts the unit in the
 * Action state and needs a loop step to start. Each hit's value names its target and its place, so
 * the lists the enemies keep show exactly what landed. Waits are chosen to fall just before or
 * just after an expected event. SetUp clears the unit lists and camera that tests share.
 */
#include "battle/direction/ActionDirection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/CameraManager.h"
#include "battle/units/RegistryUnitManager.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "platform/loop/Loop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace {

using namespace Quillmere::Voranth2;
using AnimState = Common::UnitConstants::AnimState;
using Kind = Scenes::Battle::Units::ActionDirection::Kind;
using Scenes::Battle::ActionDetail;
using Scenes::Battle::ActionInfo;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattleUnitManager;
using Scenes::Battle::CameraManager;
using Scenes::Battle::Effect;
using Scenes::Battle::Unit;
using Scenes::Battle::Units::BattleUnit;
using Scenes::Battle::Units::RegistryUnitManager;
using Scenes::Battle::Units::Shaker;
using State = BattleUnit::State;

// Units with objects (no models: their motions end at once) in a battle scene's manager.
class ActionDirectionTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Ability 4 differs from ability 3 in its limit_flg, not in its motion or action type, so
        // the flag alone must turn it into a limit break. Ability 5 has an action type of 9 and no
        // effect row, which makes it the fallback case.
        LoadMasters({{"active_ability_masters", R"([
            {"code": 1, "name": "一閃", "mp": 1, "recast_sec": 5, "motion_type": 11, "action_type": 4, "shoot_effect": ""},
            {"code": 2, "name": "火球", "mp": 1, "recast_sec": 5, "motion_type": 12, "action_type": 2, "magic_flg": true,
             "shoot_effect": "e_shot"},
            {"code": 3, "name": "癒し", "mp": 1, "recast_sec": 5, "motion_type": 13, "action_type": 1},
            {"code": 4, "name": "奥義", "mp": 1, "recast_sec": 5, "motion_type": 13, "action_type": 1, "limit_flg": true},
            {"code": 5, "name": "謎", "mp": 1, "recast_sec": 5, "motion_type": 11, "action_type": 9}])"},
                     {"active_ability_effect_masters", R"([
            {"id": 11, "active_ability_code": 1, "order": 1, "ability_kind": 1, "target_kind": 10, "hit_effect": "e_hit_1", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": null, "additional_damage_type": 0, "additional_damage_ratio": 0},
            {"id": 21, "active_ability_code": 2, "order": 1, "ability_kind": 1, "target_kind": 10, "hit_effect": "e_hit_2", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": null, "additional_damage_type": 0, "additional_damage_ratio": 0},
            {"id": 31, "active_ability_code": 3, "order": 1, "ability_kind": 10, "target_kind": 1, "hit_effect": "", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": null, "additional_damage_type": 0, "additional_damage_ratio": 0},
            {"id": 41, "active_ability_code": 4, "order": 1, "ability_kind": 1, "target_kind": 11, "hit_effect": "e_3010001", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": null, "additional_damage_type": 0, "additional_damage_ratio": 0}])"},
                     {"enemy_attack_effect_masters", R"([{"id": 7, "enemy_attack_code": 52, "order": 1, "attack_kind": 1,
                       "hit_effect": "e_enemy_hit"}])"}});
        // Matches the player_id that Player gives its units, so all three count as the player's
        // own until a test changes one.
        VO::PlayerState::MyPlayer()->id = 7;
        // These lists are static and would still hold the last test's units, giving more than the
        // three a side asserted below.
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        CameraManager::Reset();
        battleObject = Platform::SceneObject::Create("Battle");
        manager = RegistryUnitManager::CreateInScene(battleObject);
        BattleUnitManager::SetInstance(manager);
        for (int i = 1; i <= 3; ++i) Player(i);
        for (int i = 1; i <= 3; ++i) Enemy(i);
        // CreateUnit is a coroutine and needs a component to run it; the host has no other task.
        // The unit lists are filled before it starts, as they are what it builds from.
        auto host = battleObject->AddComponent<Host>();
        host->StartCoroutine(manager->CreateUnit());
        Platform::Loop::Instance().Step(12);
        // A fatal failure in SetUp keeps the test body from running, so P and E never index a list
        // that is too short.
        ASSERT_EQ(manager->playerBattleUnitList.size(), 3u);
        ASSERT_EQ(manager->enemyBattleUnitList.size(), 3u);
        for (auto& u : manager->playerBattleUnitList) Ready(*u);
        for (auto& u : manager->enemyBattleUnitList) Ready(*u);
    }
    void TearDown() override {
        // The manager hears of the scene's end while it is still held here; the pointer is dropped
        // after that, and the base class tears down last.
        manager->OnSceneEnd();
        manager.reset();
        BattleAlias::Reset();
        PlayerTest::TearDown();
    }
    class Host : public Platform::Component {};
    // No model is ever loaded in these tests, so the flag is set by hand before the unit goes to
    // Ready, the state that finished actions return to.
    static void Ready(BattleUnit& u) {
        u.modelLoaded = true;
        u.ChangeState(State::Ready);
    }
    static void Player(int index) {
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->battle_index = index;
        vo->player_id = 7;
        vo->active = true;
        vo->real_hp = vo->battle_real_hp = vo->max_hp = 500;
        // Formation places count from 0 while battle_index counts from 1: unit 1 stands in place
        // 0.
        vo->formationIndex = index - 1;
        VO::PlayerBattleUnitVOs::List().push_back(vo);
    }
    static void Enemy(int index) {
        auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
        vo->battle_index = index;
        vo->master = std::make_shared<VO::EnemyUnitMasterVO>();
        // The two attacks stage differently: 51 with motion 21 is the stance attack, 52 with
        // motion 1 a plain one. Code 99 is absent on purpose of the case that looks up an attack
        // without a row.
        for (auto [code, motion] : {std::pair{51, 21}, std::pair{52, 1}}) {
            auto attack = std::make_shared<VO::Attack>();
            attack->code = code;
            attack->motion_type = static_cast<VO::EnemyMotion>(motion);
            vo->master->attacks.push_back(attack);
        }
        vo->active = true;
        vo->pos = index;
        vo->real_hp = vo->battle_real_hp = vo->max_hp = 900;
        VO::EnemyBattleUnitVOs::List().push_back(vo);
    }
    // An action whose targets carry these numbers of effects, each dealing 1.
    static std::shared_ptr<ActionInfo> Action(const std::string& action, int code, int targetType,
                                              std::vector<int> effectCounts, int effect_master_id = 0) {
        // With no counts the action has no targets at all. Setting up such an action adds no hits
        // of its own, so whatever lands then was pending from an earlier one.
        auto info = std::make_shared<ActionInfo>();
        info->action = std::make_shared<ActionDetail>();
        info->action->action = action;
        info->action->name = "技";
        info->action->code = code;
        int index = 0;
        for (int count : effectCounts) {
            auto t = std::make_shared<Unit>();
            // 1 stands for the players' side and 2 for the enemies', as the callers pass them.
            t->unit_type = targetType;
            // A target without effects still takes up an index, so counts of {0, 1} put the only
            // hit on target 2, with the value 21.
            t->battle_index = ++index;
            t->unixTime = 1;
            t->real_hp = 400;
            // Values are pushed from the last place to the first: target 1 with a count of 3 gets
            // 13, 12, 11, and the back of the list is the hit that lands first.
            for (int i = 0; i < count; ++i) {
                auto e = std::make_shared<Effect>();
                e->hp_type = BattleUnit::TYPE_MINUS;
                // Told apart by their value: target * 10 + the effect's place.
                e->hp_value = {index * 10 + (count - i)};
                e->effect_master_id = effect_master_id;
                e->unixTime = 1;
                t->effect_infos.push_back(e);  // kept last first, as the record keeps them
            }
            info->targets.push_back(t);
        }
        return info;
    }
    // Takes 1 to 3, like battle_index, and relies on the manager keeping units in the order they
    // were listed. The index is not checked.
    BattleUnit& P(int i) { return *manager->playerBattleUnitList[static_cast<size_t>(i - 1)]; }
    BattleUnit& E(int i) { return *manager->enemyBattleUnitList[static_cast<size_t>(i - 1)]; }
    // Collects from the enemies one after another, so the result is in landing order within an
    // enemy but not between enemies: a 12 that lands after 21 and 31 is still listed before them.
    std::vector<std::string> Popped() {
        std::vector<std::string> all;
        for (int i = 1; i <= 3; ++i)
            for (const auto& n : E(i).popped) all.push_back(std::to_string(i) + ":" + n);
        return all;
    }
    // Moves the loop's own clock on, so no real time is waited.
    static void Seconds(double s) { Platform::Loop::Instance().Advance(s); }

    std::shared_ptr<Platform::SceneObject> battleObject;
    std::shared_ptr<RegistryUnitManager> manager;
};

TEST_F(ActionDirectionTest, SetupStagesEachActionByItsActorAndKind) {
    struct Case {
        const char* what;
        // Picks both sides: an enemy actor is E(1) aiming at players, any other is P(1) aiming at
        // enemies.
        bool enemyActor;
        std::string action;
        int code;
        Kind kind;
        AnimState motion;
        std::string actuate;
        std::string hit;
        float popDelay;
    };
    const Case cases[] = {
        {"enemy stance attack", true, "attack", 51, Kind::Immediate, AnimState::skill_1_actuate, "e_1010107", "", 0},
        {"other enemy attack", true, "attack", 52, Kind::Immediate, AnimState::Nattack_1, "e_1010103", "e_enemy_hit", 0},
        {"enemy attack without its row", true, "attack", 99, Kind::Immediate, AnimState::Nattack_1, "e_1010103", "", 0},
        {"player attack", false, "attack", 0, Kind::Immediate, AnimState::attack_normal, "e_1010102", "e_1050104", 0},
        {"counter", false, "counter", 0, Kind::Immediate, AnimState::attack_normal, "e_1010102", "e_1050104", 0},
        {"running ability", false, "ability", 1, Kind::Runnig, AnimState::attack_1, "e_1010103", "e_hit_1", 0},
        {"magic shot", false, "double_ability", 2, Kind::Shooting, AnimState::attack_2, "e_1010104", "e_hit_2", 0},
        {"heal", false, "ability", 3, Kind::Immediate, AnimState::attack_3, "e_1010105", "", 0},
        {"limit break", false, "ability", 4, Kind::LimitBreak, AnimState::attack_3, "e_1010103", "e_3010001", 1},
        {"unknown action type", false, "ability", 5, Kind::Immediate, AnimState::attack_normal, "e_1010103", "", 0},
        {"unknown ability", false, "ability", 77, Kind::Immediate, AnimState::attack_normal, "e_1010103", "", 0},
        {"after-battle recovery", false, "after_battle_recover", 0, Kind::Immediate, AnimState::idle, "e_1010105", "", 4},
    };
    // Runs parallel to the cases, one effect id for each by position, so a new case needs its id
    // at the same place. Attack 99 is given id 7 as well, yet must show no hit effect, because
    // that row belongs to attack 52.
    const int ids[] = {0, 7, 7, 0, 0, 11, 21, 31, 41, 0, 0, 0};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& actor = c.enemyActor ? E(1) : P(1);
        auto info = Action(c.action, c.code, c.enemyActor ? 1 : 2, {1}, ids[i++]);
        auto& d = actor.actionDirection;
        d.Setup(info);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.attackAnimation, c.motion);
        EXPECT_EQ(d.actuateEffect, c.actuate);
        EXPECT_FLOAT_EQ(d.popDelay, c.popDelay);
        // Must be fatal, as the next line indexes the first group.
        ASSERT_EQ(d.effectListList.size(), 1u);
        EXPECT_EQ(d.effectListList[0][0].hitEffect, c.hit);
        // The same unit is set up again by a later case, and a group left here would count as
        // pending and be landed or discarded by that Setup.
        d.effectListList.clear();
    }
    // Read after the last player case, so the e_shot that ability 2 brought earlier must not
    // linger.
    EXPECT_EQ(P(1).actionDirection.shootEffect(), "e_1070101");

    // A stance attack with four effects jolts the camera once for each while it is set up.
    const int before = CameraManager::Instance().impulses;
    // Compared as a difference because the stance attack in the table above has already jolted the
    // camera.
    E(1).actionDirection.Setup(Action("attack", 51, 1, {4}));
    EXPECT_EQ(CameraManager::Instance().impulses - before, 4);
    EXPECT_TRUE(E(1).actionDirection.representTarget.expired()) << "an enemy moves toward nobody";
}

TEST_F(ActionDirectionTest, EffectGroupsLandAThirdOfASecondApart) {
    // Three targets with 3, 1 and 2 effects: {t1e1, t2e1, t3e1}, {t1e2, t3e2}, {t1e3}.
    auto& actor = P(1);
    // The groups are built as soon as the action is taken, which is why they can be inspected
    // before the loop steps; the first one lands only on that step.
    ASSERT_TRUE(actor.Action(Action("attack", 0, 2, {3, 1, 2})));
    const auto& groups = actor.actionDirection.effectListList;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].size(), 3u);
    EXPECT_EQ(groups[1].size(), 2u);
    EXPECT_EQ(groups[2].size(), 1u);
    Platform::Loop::Instance().Step();  // the action starts: its first group lands
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11", "2:damage 21", "3:damage 31"}));
    // 0.2 s is short of a third of a second and 0.35 s is past it, so the second group must land
    // between these two checks.
    Seconds(0.2);
    EXPECT_EQ(Popped().size(), 3u);
    Seconds(0.15);
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11", "1:damage 12", "2:damage 21", "3:damage 31",
                                                  "3:damage 32"}));
    Seconds(0.3);
    EXPECT_EQ(Popped().size(), 6u);
    // Enemy 1 is the only target with a third effect, so it alone makes up the last group.
    EXPECT_EQ(E(1).popped.back(), "damage 13");
    EXPECT_EQ(actor.CurrentState(), State::Ready);
}

TEST_F(ActionDirectionTest, ANewSetupAppliesPendingGroupsFirstALimitBreakDiscardsThem) {
    auto& actor = P(1);
    auto& d = actor.actionDirection;
    // One target with two effects makes two groups, {11} and {12}, both still pending when the
    // next Setup comes.
    d.Setup(Action("attack", 0, 2, {2}));
    // Any other action: the first pending group at once, the rest a third of a second later.
    d.Setup(Action("attack", 0, 2, {}));
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11"}));
    Seconds(0.35);
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11", "1:damage 12"}));

    auto& other = P(2);
    // Two targets with one effect each share a single group, {11, 21}, unlike the two groups
    // above.
    other.actionDirection.Setup(Action("attack", 0, 2, {1, 1}));
    other.actionDirection.Setup(Action("ability", 4, 2, {1}));
    // The two are those already landed by the first unit; applying the discarded group would have
    // made four.
    EXPECT_EQ(Popped().size(), 2u) << "discarded, never applied";
    ASSERT_EQ(other.actionDirection.effectListList.size(), 1u) << "only the limit break's own";
}

TEST_F(ActionDirectionTest, AnActionWithNothingToLandOrAParalysisHandsTheUnitBack) {
    auto& actor = P(1);
    // Two targets without effects: there is no group to wait for, yet the unit must still be
    // released, or it would stay in Action for good.
    ASSERT_TRUE(actor.Action(Action("attack", 0, 2, {0, 0})));
    EXPECT_EQ(actor.CurrentState(), State::Action);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(actor.CurrentState(), State::Ready);
    EXPECT_EQ(actor.damageMotions, 0);

    // A paralysis keeps what it carried for the next action.
    ASSERT_TRUE(actor.Action(Action("paralyze", 0, 2, {1})));
    Platform::Loop::Instance().Step();
    EXPECT_EQ(actor.CurrentState(), State::Ready);
    EXPECT_TRUE(Popped().empty());
    // Unlike an ordinary action, the paralysis ended without landing its hit, so the group is
    // still held.
    EXPECT_FALSE(actor.actionDirection.IsEffectListListEmpty());
    // Brings no targets of its own, so the 11 that pops can only be the hit kept from the
    // paralysis.
    actor.actionDirection.Setup(Action("attack", 0, 2, {}));
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11"}));
}

TEST_F(ActionDirectionTest, TwoHitsATenthApartShakeForThreeTenthsInAll) {
    auto model = Platform::SceneObject::Create("Model");
    auto shaker = model->AddComponent<Shaker>();
    bool firstDone = false, secondDone = false;
    // Each shake lasts 0.2 s. The first runs from 0 to 0.1, where the second cuts it off; the
    // second runs to 0.3. It is therefore still going at 0.25 and over at 0.35, and shakenSec adds
    // up 0.1 + 0.2 = 0.3.
    shaker->StartShake().Then([&] { firstDone = true; });
    Seconds(0.1);
    shaker->StartShake().Then([&] { secondDone = true; });
    EXPECT_TRUE(firstDone) << "the first is ended when the second starts";
    Seconds(0.15);
    EXPECT_FALSE(secondDone);
    Seconds(0.1);
    EXPECT_TRUE(secondDone);
    EXPECT_NEAR(shaker->shakenSec, 0.3f, 0.02f);
    // The first shake was cut off part way; had the second taken a displaced position as its rest,
    // the model would end up off the origin.
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.0f)) << "back where it was";
}

TEST_F(ActionDirectionTest, LimitBreaksPlayInTurnPausedAndLandTheirHitsAfterwards) {
    auto controller = Scenes::Battle::Units::LimitBreakController::Instance();
    ASSERT_TRUE(controller);
    using LB = Scenes::Battle::Units::LimitBreakController;
    // Kept to check at the end that the camera gets back the mask it had before the show replaced
    // it.
    const int maskBefore = CameraManager::Instance().FieldCameraCullingMask();
    auto& own = P(1);
    // Another player's unit.
    auto& other = P(2);
    // MyPlayer has id 7, so this unit's limit break plays as somebody else's and must add nothing
    // to finishUnitPauses.
    manager->playerBattleUnitList[1]->playerVO()->player_id = 8;
    ASSERT_TRUE(own.Action(Action("ability", 4, 2, {1})));
    // The empty first target moves this unit's hit to enemy 2 as 21, so it cannot be mistaken for
    // the other unit's 11.
    ASSERT_TRUE(other.Action(Action("ability", 4, 2, {0, 1})));
    Platform::Loop::Instance().Step();  // both start; the second waits in the queue
    EXPECT_EQ(controller->CurrentState(), LB::State::Init);
    EXPECT_EQ(controller->queued(), 1u);
    EXPECT_TRUE(controller->paused);
    EXPECT_EQ(CameraManager::Instance().FieldCameraCullingMask(), LB::LimitBreakDirectionMask);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(controller->CurrentState(), LB::State::CutIn);
    EXPECT_EQ(controller->object()->name(), "LimitBreakController(CutIn)");
    EXPECT_TRUE(Popped().empty()) << "no hit before the show is over";
    Seconds(0.05);
    // Without the show template the cut-in and the show are skipped: resumed, its hit landed.
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11"}));
    // Its main hit effect ("e_3010001") is an easy one: shown once at the enemies' centre,
    // with a jolt of the camera, and no impact of its own at the target.
    ASSERT_TRUE(own.actionDirection.lastImpact);
    EXPECT_EQ(own.actionDirection.lastImpact->name, "技");
    const auto centre = manager->GetEnemiesCenterPosition();
    EXPECT_NEAR(glm::distance(own.actionDirection.lastImpact->at, centre), 0.0f, 1e-4f);
    EXPECT_EQ(own.actionDirection.impulses, 1);
    EXPECT_EQ(controller->finishUnitPauses, std::vector<int>{1});
    EXPECT_EQ(controller->skillShow, 3) << "motion 13";
    // The first unit is back in Ready before the second's hit is checked, which shows the two
    // shows taking turns rather than overlapping.
    Seconds(0.4);
    EXPECT_EQ(own.CurrentState(), State::Ready);
    Seconds(0.4);
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11", "2:damage 21"}));
    EXPECT_EQ(controller->finishUnitPauses, std::vector<int>{1}) << "none for another player's unit";
    // The pause and the mask are checked only once the queue has run dry, since the second show
    // needs them as well.
    EXPECT_EQ(controller->CurrentState(), LB::State::None);
    EXPECT_FALSE(controller->paused);
    EXPECT_EQ(CameraManager::Instance().FieldCameraCullingMask(), maskBefore);
    EXPECT_EQ(other.CurrentState(), State::Ready);
}

TEST_F(ActionDirectionTest, ARunStopsShortOfTheTargetsColliderAndAJumpArcsAboveTheGround) {
    auto& actor = P(1);
    auto& target = E(1);
    actor.unitObject->transform().setPosition({0.0f, 0.0f, 0.0f});
    // The jump back at the end of the test returns here, so it is set together with the position.
    actor.BasePosition = {0.0f, 0.0f, 0.0f};
    target.unitObject->transform().setPosition({0.0f, 0.0f, 10.0f});
    // Its collider's surface faces the actor 9 away.
    auto body = Platform::SceneObject::Create("Body", target.unitObject);
    // A box 2 deep centred at z = 10 has its near face at z = 9. The run is expected to end at
    // 7.2, which is 1.8 short of that face.
    body->AddComponent<Platform::BoxCollider>()->size = {2.0f, 2.0f, 2.0f};
    // The loop is stepped after each change to the collider, before the distance to it is
    // measured.
    Platform::Loop::Instance().Step();
    auto& d = actor.actionDirection;
    d.Setup(Action("ability", 1, 2, {1}, 11));
    ASSERT_EQ(d.kind, Kind::Runnig);
    // The direction holds its target weakly; the manager's list is what keeps the enemy alive
    // during the run.
    d.representTarget = manager->enemyBattleUnitList[0];
    bool arrived = false;
    d.StartRunning().Then([&] { arrived = true; });
    // A run takes 0.5 s, so it is still under way at 0.45 and over at 0.55.
    Seconds(0.45);
    EXPECT_FALSE(arrived);
    Seconds(0.1);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(actor.unitObject->transform().position().z, 7.2f, 1e-3f);
    // Without a collider in the way the move ends all the same, toward the target's centre.
    body->SetActive(false);
    Platform::Loop::Instance().Step();
    EXPECT_NEAR(d.TargetRayHit({0.0f, 0.0f, 0.0f}, target).z, 10.0f, 1e-3f);

    // A jump back at 30 frames a second: 9 steps, up and down, never below the ground.
    Platform::Loop::Instance().setFrameSeconds(1.0 / 30.0);
    std::vector<float> heights;
    bool landed = false;
    d.StartBackJump().Then([&] { landed = true; });
    // Stops at the landing, so the number of heights is the number of steps the jump took, the
    // landing step included. The limit of 12 ends the loop even if the jump never lands.
    for (int i = 0; i < 12 && !landed; ++i) {
        Platform::Loop::Instance().Step();
        heights.push_back(actor.unitObject->transform().position().y);
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(heights.size(), 9u);
    for (float h : heights) EXPECT_GE(h, 0.0f);
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 0.2f);
    // The jump started from where the run stopped, at 7.2, and must end on BasePosition.
    EXPECT_NEAR(actor.unitObject->transform().position().z, 0.0f, 1e-3f);
}

TEST_F(ActionDirectionTest, AnActionThatComesWhileTheLastIsStillPlayedIsPlayedWhole) {
    // Two runs there and back (0.5 s each way), the second coming in mid-way through the first:
    // what is left of the first chain neither lands the second's hit nor ends it.
    auto& actor = P(1);
    ASSERT_TRUE(actor.Action(Action("ability", 1, 2, {1}, 11)));
    Platform::Loop::Instance().Step();
    Seconds(0.3);
    // Timed from the first start, the first run arrives at 0.5 s and is back at 1.0; the second
    // starts at 0.3, arrives at 0.8 and is back at 1.3. Its hit is on enemy 2, so 21 marks its
    // arrival and 11 the first action's.
    ASSERT_TRUE(actor.Action(Action("ability", 1, 2, {0, 1}, 11)));
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11"})) << "the first's hit lands at once";
    Seconds(0.3);  // the first run would have arrived
    EXPECT_EQ(Popped().size(), 1u) << "the second's hit waits for its own arrival";
    Seconds(0.3);
    EXPECT_EQ(Popped(), (std::vector<std::string>{"1:damage 11", "2:damage 21"}));
    // Now at 1.15 s, between the first chain's end at 1.0 and the second's at 1.3: a leftover end
    // of the first would show as Ready here.
    Seconds(0.25);  // the first would be back and done
    EXPECT_EQ(actor.CurrentState(), State::Action);
    // At 1.45 s the second chain is over too, and it alone hands the unit back.
    Seconds(0.3);
    EXPECT_EQ(actor.CurrentState(), State::Ready);
}

TEST_F(ActionDirectionTest, AChainThatEndsAfterTheVictoryLeavesTheUnitThere) {
    auto& actor = P(1);
    ASSERT_TRUE(actor.Action(Action("ability", 1, 2, {1}, 11)));  // a run there and back
    Platform::Loop::Instance().Step();
    ASSERT_EQ(actor.actionDirection.kind, Kind::Runnig);
    EXPECT_EQ(actor.CurrentState(), State::Action);
    // Comes while the run is still on its way, so the chain's remaining steps go on after the unit
    // has reached Finish.
    actor.WinDirection();
    EXPECT_EQ(actor.CurrentState(), State::Finish) << "without a model the victory ends at once";
    // Longer than the whole 1.0 s there and back, so the chain has certainly ended; its usual
    // return to Ready must not replace Finish.
    Seconds(1.5);
    EXPECT_EQ(actor.CurrentState(), State::Finish);
    EXPECT_EQ(E(1).popped.size(), 1u) << "its blow still landed";
}

}  // namespace
