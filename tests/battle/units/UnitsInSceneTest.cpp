/*
 * Runs the battle's unit manager on a scene tree with the content's templates and a HUD, and
 * checks units from creation to death with their plates, numbers, impacts and projectiles. A test
 * first queues unit data in the static VO lists, then Create() runs the manager's coroutine until
 * there is one unit per entry. Enemies further need a snapshot through SyncUnit and a call to
 * InitPositionUnitEnemy before they are waited for as Ready. Waiting is done by polling a
 * condition with a step limit. The VO lists, CameraManager and BattleAssets outlive a single test,
 * so SetUp empties them first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actors/ActorFixture.h"
#include "actors/UnitInfo.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleAssets.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/direction/ActionDirection.h"
#include "battle/direction/Presentation.h"
#include "battle/units/RegistryUnitManager.h"
#include "model/battle/BattleVO.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "platform/content/TemplateAsset.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneLoader.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattleAssets;
using Scenes::Battle::BattleUIManager;
using Scenes::Battle::CameraManager;
using Scenes::Battle::Effect;
using Scenes::Battle::Unit;
using Scenes::Battle::Units::BattleUnit;
using Scenes::Battle::Units::EnemyBattleUnit;
using Scenes::Battle::Units::PlayerBattleUnit;
using Scenes::Battle::Units::RegistryUnitManager;
using State = BattleUnit::State;

// Searches depth first and never tests the root itself. A child is compared before its own
// subtree, but that subtree is searched before the next sibling: with children A (holding X) and
// X, the X under A is returned. A null root or no match gives null.
std::shared_ptr<Platform::SceneObject> FindDeep(const std::shared_ptr<Platform::SceneObject>& root, const std::string& name) {
    if (!root) return nullptr;
    for (const auto& c : root->children()) {
        if (c->name() == name) return c;
        if (auto found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

// Adds no behaviour of its own; the tests need a component on the battle object to start the
// manager's coroutines on.
class Host : public Platform::Component {};

// The battle scene's manager with the content's unit templates and models.
class UnitsInSceneTest : public ActorTest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        VO::ResetPlayerState();
        VO::MasterVO::ResetInstance();
        // Id 7 is both the local player and the battle's owner, so units made with player_id 7 are
        // the own ones and 8 stands for somebody else's.
        VO::PlayerState::MyPlayer()->id = 7;
        auto battle = std::make_shared<VO::BattleVO>();
        battle->owner_id = 7;
        BattleAlias::currentBattleVO() = battle;
        // Create() compares the manager's unit count with the sizes of these lists, so entries
        // left by an earlier test would bring in extra units.
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        CameraManager::Reset();
        // Emptied so that entries found later can only have come with the templates of this test.
        BattleAssets::Instance().buffDebuffAssets.clear();
        battleObject = Platform::SceneObject::Create("Battle");
        host = battleObject->AddComponent<Host>();
        hud = BattleUIManager::Build(battleObject);
        // Without a scene loader the manager waits for no templates; they are handed over here.
        manager = RegistryUnitManager::CreateInScene(battleObject);
        Scenes::Battle::BattleUnitManager::SetInstance(manager);
        auto load = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TemplateAsset>(
            RegistryUnitManager::TemplatesAddress);
        // At most ten steps are spent on the load. If no template results, the fatal assertion
        // ends SetUp and the test body is skipped, but TearDown still runs; it can use manager
        // because that is set before this point.
        for (int i = 0; i < 10 && !load.IsDone(); ++i) Step();
        ASSERT_TRUE(load.Result());
        manager->OnTemplatesLoaded(load.Result());
    }
    void TearDown() override {
        // The scene is ended while the battle data and assets are still in place, and the base
        // fixture goes last. The plate test has already called OnSceneEnd by now, so that call has
        // to bear being repeated.
        manager->OnSceneEnd();
        manager.reset();
        BattleAlias::Reset();
        BattleAssets::Instance().buffDebuffAssets.clear();
        VO::ResetPlayerState();
        ActorFixture::TearDown();
    }
    // Only queues data: the unit itself comes when CreateUnit or CreatePlayerUnits runs. The list
    // and the caller share the same object, so a test can change it afterwards and the unit sees
    // the change. A partyPosition of -1 means no place has been given yet. Tests index the
    // manager's list in the order of these calls.
    static std::shared_ptr<VO::PlayerBattleUnitVO> Player(int index, int player_id, int partyPosition, int formationIndex) {
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->battle_index = index;
        vo->player_id = player_id;
        vo->active = true;
        vo->real_hp = vo->battle_real_hp = vo->max_hp = 500;
        vo->partyPosition = partyPosition;
        vo->formationIndex = formationIndex;
        VO::PlayerBattleUnitVOs::List().push_back(vo);
        return vo;
    }
    // Sets neither active nor the current hp; those arrive with the snapshot from Appear(), and
    // until then the enemy stays off the field.
    static std::shared_ptr<VO::EnemyBattleUnitVO> Enemy(int index, bool boss) {
        auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
        vo->battle_index = index;
        vo->master = std::make_shared<VO::EnemyUnitMasterVO>();
        vo->master->asset_name = "en_01_0001";
        vo->master->boss_flg = boss;
        vo->master->scale = 1;
        vo->max_hp = 800;
        VO::EnemyBattleUnitVOs::List().push_back(vo);
        return vo;
    }
    // Builds the snapshot that SyncUnit takes, and also the target entry of an action. Its stamp 1
    // is lower than the 2 and 3 given to the effects below, so these count as later than the
    // appearance.
    static std::shared_ptr<Unit> Appear(int index, int pos, int hp) {
        auto u = std::make_shared<Unit>();
        u->unit_type = 2;
        u->battle_index = index;
        u->active = true;
        u->real_hp = hp;
        u->max_hp = 800;
        u->pos = pos;
        u->unixTime = 1;
        return u;
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last step: a limit of 10 means up to 10 steps and 11 checks. The condition
    // may have side effects; it is not called again after it returns true.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Create() {
        // The VO lists must be filled before this call. Besides the unit count the wait also asks
        // for IsCreatedUnit(), as the lists alone do not tell that creation has finished.
        host->StartCoroutine(manager->CreateUnit());
        ASSERT_TRUE(StepUntil([&] {
            return manager->playerBattleUnitList.size() + manager->enemyBattleUnitList.size() ==
                       VO::PlayerBattleUnitVOs::List().size() + VO::EnemyBattleUnitVOs::List().size() &&
                   manager->IsCreatedUnit();
        }));
    }
    // The position is local to the unit layer, which lets tests compare it directly with formation
    // coordinates.
    static glm::vec3 Where(const BattleUnit& unit) { return unit.unitObject->transform().localPosition(); }

    std::shared_ptr<Platform::SceneObject> battleObject;
    std::shared_ptr<RegistryUnitManager> manager;
    std::shared_ptr<Host> host;
    std::shared_ptr<BattleUIManager> hud;
};

TEST_F(UnitsInSceneTest, EachUnitGetsItsObjectModelAndFormationPlace) {
    auto mine = Player(1, 7, 0, 1);
    auto late = Player(2, 8, -1, 0);  // another player's unit whose place comes later
    Enemy(1, false);
    Enemy(2, true);
    Create();
    const auto& scene = *manager->scene;
    EXPECT_EQ(scene.playerUnitLayer->childCount(), 2);
    EXPECT_EQ(scene.enemyUnitLayer->childCount(), 2);
    // These refer to the units, not to the list's slots, so they remain valid when a third player
    // unit is added further down.
    auto& own = *manager->playerBattleUnitList[0];
    auto& other = *manager->playerBattleUnitList[1];
    auto& enemy = *manager->enemyBattleUnitList[0];
    auto& boss = *manager->enemyBattleUnitList[1];
    for (const BattleUnit* u : std::initializer_list<const BattleUnit*>{&own, &other, &enemy, &boss}) {
        ASSERT_TRUE(u->BattleActor);
        EXPECT_EQ(u->BattleActor->object()->parent(), u->unitObject) << "the model sits under its unit";
        EXPECT_EQ(u->BattleActor->object()->layer(), 11);
        ASSERT_TRUE(u->GroupTarget);
        EXPECT_EQ(u->GroupTarget->parent(), scene.effectLayer);
        ASSERT_TRUE(u->shadowObject);
        EXPECT_TRUE(u->shadowObject->GetComponent<Common::UnitShadow>());
    }
    // Two player units exist, but only the one with player_id 7 belongs to the local player.
    EXPECT_EQ(manager->myPlayerBattleUnitList.size(), 1u);
    // The boss comes from the large template, its raid parts hidden; the ordinary enemy has none.
    auto hide = FindDeep(boss.unitObject, "HideInRaid");
    ASSERT_TRUE(hide);
    EXPECT_FALSE(hide->activeSelf());
    EXPECT_FALSE(FindDeep(enemy.unitObject, "HideInRaid"));
    EXPECT_EQ(manager->GetBossEnemy(), nullptr) << "not yet on the field";
    // Both enemies count as remaining from creation on, although neither has been activated by a
    // snapshot.
    EXPECT_EQ(hud->restEnemyNum(), 2);

    ASSERT_TRUE(StepUntil([&] { return own.CurrentState() == State::Inited; }, 10));
    // The owner's unit waits for the start at its place; the other waits unseen for a place.
    // Raised by the model's base offset.
    EXPECT_EQ(Where(own), glm::vec3(-0.5f, own.BattleActor->baseOffset, -3.0f));
    // Further frames prove that both units really hold their states and were not just caught while
    // passing through.
    Step(5);
    EXPECT_EQ(own.CurrentState(), State::Inited);
    EXPECT_EQ(other.CurrentState(), State::Init);
    EXPECT_FALSE(other.BattleActor->object()->activeSelf());
    // Only the shared data changes here and the manager is not called: the unit notices its place
    // while stepping. It then goes on to Ready although StartDirection has not been called yet,
    // unlike the owner's unit.
    late->partyPosition = 1;
    ASSERT_TRUE(StepUntil([&] { return other.CurrentState() == State::Ready; }));
    EXPECT_EQ(Where(other), glm::vec3(-1.5f, other.BattleActor->baseOffset, -4.5f));
    EXPECT_TRUE(other.BattleActor->object()->activeSelf());
    // Of the four units this is the only one brought to Ready so far, and it alone is in the
    // camera's group.
    EXPECT_EQ(CameraManager::Instance().GroupCount(CameraManager::Group::AllUnits), 1u);

    // An enemy shows with the snapshot that activates it, at the place of its position.
    EXPECT_FALSE(enemy.objectActive);
    // The snapshot has to come first, since InitPositionUnitEnemy places the enemy by the position
    // it brings. Position 2 is the spot at x 0, z 3.
    enemy.SyncUnit(Appear(1, 2, 800), true);
    manager->InitPositionUnitEnemy();
    EXPECT_EQ(Where(enemy), glm::vec3(0.0f, 0.0f, 3.0f));
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == State::Ready; }));
    // A place beyond the layout is never taken: the enemy stays where it was.
    enemy.SyncUnit(Appear(1, 9, 800), true);
    manager->InitPositionUnitEnemy();
    EXPECT_EQ(Where(enemy), glm::vec3(0.0f, 0.0f, 3.0f));

    // The start presentation: the owner's unit goes on; one made after it does not wait for it.
    manager->StartDirection();
    // Queued after the start presentation has begun, and created by CreatePlayerUnits alone, so
    // the existing enemies are left as they are.
    Player(3, 7, 0, 2);
    host->StartCoroutine(manager->CreatePlayerUnits());
    ASSERT_TRUE(StepUntil([&] { return manager->playerBattleUnitList.size() == 3 && manager->IsStartDirectionEnd(); }));
    // Relies on the order of the State values: the new unit may already have moved past
    // StartDirectionEnd when it is looked at.
    EXPECT_GE(manager->playerBattleUnitList[2]->CurrentState(), State::StartDirectionEnd);
}

TEST_F(UnitsInSceneTest, ADeadEnemyCountsOffAndLeavesNothingOnScreen) {
    Enemy(1, false);
    Create();
    auto& enemy = *manager->enemyBattleUnitList[0];
    enemy.SyncUnit(Appear(1, 1, 800), true);
    manager->InitPositionUnitEnemy();
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == State::Ready; }));
    // A Ready enemy is a camera target; the count must fall back to 0 once it is dead, or the
    // camera would keep framing an empty spot.
    EXPECT_EQ(CameraManager::Instance().GroupCount(CameraManager::Group::Enemy), 1u);
    EXPECT_FALSE(manager->IsWaveEnd());

    Effect blow;
    blow.hp_type = BattleUnit::TYPE_MINUS;
    // The blow names both the loss, the full 800, and the hp left, 0. Its stamp 2 follows the
    // snapshot's 1.
    blow.hp_value = {800};
    blow.real_hp = 0;
    blow.unixTime = 2;
    enemy.ToBeAttacked(blow, 0.0f);
    // One step is enough to enter BattleDead, but the model stays until BattleDeadEnd, which the
    // wait below lets it reach.
    Step();
    EXPECT_EQ(enemy.CurrentState(), State::BattleDead);
    EXPECT_TRUE(enemy.BattleActor) << "the down motion plays first";
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == State::BattleDeadEnd; }));
    EXPECT_EQ(hud->restEnemyNum(), 0);
    EXPECT_FALSE(enemy.objectActive);
    // The unit object is only switched off, while model and shadow are released. The unit itself
    // still exists, so the reference stays usable.
    EXPECT_FALSE(enemy.unitObject->activeSelf());
    EXPECT_FALSE(enemy.BattleActor);
    EXPECT_FALSE(enemy.shadowObject);
    EXPECT_EQ(CameraManager::Instance().GroupCount(CameraManager::Group::Enemy), 0u);
    EXPECT_TRUE(manager->IsWaveEnd());
}

TEST_F(UnitsInSceneTest, EachSideHasItsPlateOnTheHudThatFollowsItsUnitAndItsTimers) {
    Player(1, 7, 0, 0);
    Enemy(1, false);
    Create();
    auto& own = *manager->playerBattleUnitList[0];
    auto& enemy = *manager->enemyBattleUnitList[0];
    enemy.SyncUnit(Appear(1, 1, 800), true);
    manager->InitPositionUnitEnemy();
    // This test runs no start presentation, so the own unit is shown by hand to get its plate on
    // screen.
    own.SetObjectActive(true);
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == State::Ready; }));
    for (BattleUnit* u : std::initializer_list<BattleUnit*>{&own, &enemy}) {
        ASSERT_TRUE(u->unitInfo) << u->GetName();
        EXPECT_EQ(u->unitInfo->object()->parent(), hud->unitInfoLayer) << "on the HUD's plate layer";
        EXPECT_TRUE(u->unitInfo->object()->activeSelf());
        EXPECT_FALSE(u->unitInfo->skillNameShown());
        EXPECT_FALSE(u->unitInfo->chargeGaugeShown());
        // Over the unit's middle at the height of its feet.
        const auto hip = u->BattleActor->GetJointHip()->transform().position();
        const auto at = u->unitInfo->targetPosition();
        EXPECT_FLOAT_EQ(at.x, hip.x);
        EXPECT_FLOAT_EQ(at.z, hip.z);
        EXPECT_FLOAT_EQ(at.y, u->BattleActor->GetJointRoot()->transform().position().y);
    }

    // The skill name stands a second of battle time, on either side; a paused loop keeps it.
    for (BattleUnit* u : std::initializer_list<BattleUnit*>{&own, &enemy}) {
        auto& plate = *u->unitInfo;
        plate.ShowSkillName("一閃");
        ASSERT_TRUE(plate.skillNameShown());
        EXPECT_EQ(plate.skillName->text, "一閃");
        // Counts 0.6 s, then ignores the 2.0 s because the second argument is false. The next 0.5
        // s make 1.1 s, past the one second, and the name goes.
        plate.Tick(0.6f, true, true);
        plate.Tick(2.0f, false, true);
        EXPECT_TRUE(plate.skillNameShown());
        plate.Tick(0.5f, true, true);
        EXPECT_FALSE(plate.skillNameShown()) << u->GetName();
    }
    // A 3 s charge fills half in 1.5 s and keeps the name meanwhile; leaving the stance hides both.
    auto stance = std::make_shared<Scenes::Battle::StancePrepareInfo>();
    stance->name = "身構え";
    stance->stance_sec = 3;
    enemy.StancePrepare(stance);
    auto& plate = *enemy.unitInfo;
    EXPECT_TRUE(plate.chargeGaugeShown());
    // 1.5 s of 3 s gives a fill of 0.5. The name has now stood longer than its usual second,
    // because the charge holds it.
    plate.Tick(1.5f, true, true);
    EXPECT_FLOAT_EQ(plate.chargeGauge->fillAmount(), 0.5f);
    EXPECT_TRUE(plate.skillNameShown());
    enemy.ChangeState(State::Ready);
    EXPECT_FALSE(plate.chargeGaugeShown());
    EXPECT_FALSE(plate.skillNameShown());

    // Each plate runs on its own frames while the HUD shows: outside a battle loop (no battle
    // scene here) a name goes at once, the player unit's as the enemy's.
    hud->SetVisible(true);
    own.unitInfo->ShowSkillName("攻撃");
    enemy.unitInfo->ShowSkillName("攻撃");
    Step();
    EXPECT_FALSE(own.unitInfo->skillNameShown());
    EXPECT_FALSE(enemy.unitInfo->skillNameShown());
    // Hidden with its unit, and gone with it.
    enemy.SetObjectActive(false);
    EXPECT_FALSE(enemy.unitInfo->object()->activeSelf());
    // Taken before the scene ends, since the unit may have no plate to ask afterwards. Holding the
    // pointer does not stop the object from being marked destroyed.
    auto ownPlate = own.unitInfo->object();
    manager->OnSceneEnd();
    Step();
    EXPECT_TRUE(ownPlate->destroyed());
}

TEST_F(UnitsInSceneTest, AManaHitPopsWithTheMarksOfItsBlow) {
    Enemy(1, false);
    Create();
    auto& enemy = *manager->enemyBattleUnitList[0];
    enemy.SyncUnit(Appear(1, 1, 800), true);
    manager->InitPositionUnitEnemy();
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == State::Ready; }));
    // Only mana is taken: real_hp repeats the 800 the enemy already has, so its health stays as it
    // was.
    Effect drain;
    drain.mp_type = BattleUnit::TYPE_MINUS;
    drain.mp_value = {30};
    drain.ability_kind = 1;
    drain.critical = true;
    drain.real_hp = 800;
    drain.unixTime = 2;
    enemy.ToBeAttacked(drain, 0.0f);
    // The emitter holds weak pointers, so an entry is of use only while its number lives. The lock
    // taken on the next line keeps it alive for the checks.
    ASSERT_TRUE(StepUntil([&] { return !enemy.popNumEmitter.shown.empty() && enemy.popNumEmitter.shown[0].lock(); }, 30));
    auto number = enemy.popNumEmitter.shown[0].lock();
    EXPECT_EQ(number->type, Scenes::Battle::Units::PopNum::NumType::EnemyCritical);
    EXPECT_TRUE(number->criticalMark);
    // Comparing the whole log also shows that no separate health number was popped.
    EXPECT_EQ(enemy.popped, (std::vector<std::string>{"mp damage 30"}));
}

TEST_F(UnitsInSceneTest, TheTemplatesBringTheBuffAssetsAndABuffWithoutOneShowsNothing) {
    // The content's list: a stun that shows only as a debuff, an attack buff with only an up icon.
    const auto& assets = BattleAssets::Instance().buffDebuffAssets;
    // A lower bound, so that further entries in the content do not break the test.
    ASSERT_GE(assets.size(), 2u);
    Scenes::Battle::Buff stun;
    stun.effect_type = Scenes::Battle::EffectType::Stun;
    ASSERT_TRUE(BattleAssets::Instance().GetBuffDebuffAsset(stun));
    Scenes::Battle::Buff attackDown;
    attackDown.effect_type = static_cast<Scenes::Battle::EffectType>(30);
    // Asks for the down side, for which this asset has no icon; the result must be null rather
    // than the up icon.
    attackDown.buff = false;
    EXPECT_FALSE(BattleAssets::Instance().CreateBattleBuffIcon(attackDown)) << "only an up icon";

    auto mine = Player(1, 7, 0, 0);
    Create();
    auto& unit = *manager->playerBattleUnitList[0];
    auto held = std::make_shared<Scenes::Battle::Buff>();
    held->effect_type = static_cast<Scenes::Battle::EffectType>(999);  // no asset for it
    held->buff = true;
    held->start = true;
    // A missing asset costs only the visual: after a few frames unitFx is still empty, yet the
    // buff remains in the unit's list and so keeps counting.
    unit.BuffNotify(held);
    Step(3);
    EXPECT_FALSE(held->unitFx);
    EXPECT_FALSE(unit.IsAdditionalDamage(0));
    EXPECT_EQ(unit.buffList.size(), 1u);
}

TEST_F(UnitsInSceneTest, AnAttacksImpactShowsWhereTheRayMeetsTheTargetAndAMissShowsNone) {
    Player(1, 7, 0, 0);
    Enemy(1, false);
    Create();
    auto& own = *manager->playerBattleUnitList[0];
    auto& enemy = *manager->enemyBattleUnitList[0];
    enemy.SyncUnit(Appear(1, 1, 800), true);
    manager->InitPositionUnitEnemy();
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == State::Ready; }));
    // Without a start presentation the own unit would stay waiting, so it is shown and put into
    // Ready by hand before it acts.
    own.SetObjectActive(true);
    own.ChangeState(State::Ready);
    // The enemy's body, a box facing the attacker.
    auto body = Platform::SceneObject::Create("Body", enemy.unitObject);
    body->transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    // The box is 1 deep and centred on the enemy, so the face toward the attackers, who stand at
    // lower z, lies 0.5 in front of the enemy's middle. The last check relies on this figure.
    body->AddComponent<Platform::BoxCollider>()->size = {1.0f, 2.0f, 1.0f};
    Step();
    // Makes a fresh action with one target and one effect per call, so the two attacks share no
    // data and differ only in the miss flag. Target and effect agree on the hp left: 800 - 100 =
    // 700.
    auto action = [&](bool miss) {
        auto info = std::make_shared<Scenes::Battle::ActionInfo>();
        info->action = std::make_shared<Scenes::Battle::ActionDetail>();
        info->action->action = "attack";
        auto t = Appear(1, 1, 700);
        auto e = std::make_shared<Effect>();
        e->hp_type = BattleUnit::TYPE_MINUS;
        e->hp_value = {100};
        e->ability_kind = 1;
        e->miss = miss;
        e->real_hp = 700;
        e->unixTime = 3;
        t->effect_infos.push_back(e);
        info->targets.push_back(t);
        return info;
    };
    ASSERT_TRUE(own.Action(action(true)));
    ASSERT_TRUE(StepUntil([&] { return !enemy.popped.empty(); }, 120));
    EXPECT_FALSE(own.actionDirection.lastImpact) << "a missed blow shows no impact";
    EXPECT_EQ(enemy.popped.size(), 1u) << "but its number";

    // The first attack has to run out before the second one is given, so that both start from the
    // same state.
    ASSERT_TRUE(StepUntil([&] { return own.CurrentState() == State::Ready; }));
    ASSERT_TRUE(own.Action(action(false)));
    // The value was empty after the miss, so what appears now belongs to the second attack.
    ASSERT_TRUE(StepUntil([&] { return own.actionDirection.lastImpact.has_value(); }, 120));
    // An attack without a name: on the face of the box toward the attacker, not at the enemy's middle.
    EXPECT_EQ(own.actionDirection.lastImpact->name, "通常攻撃");
    // The tolerance of 0.05 is far below the 0.5 between face and middle, so an impact at the
    // enemy's centre would fail.
    EXPECT_NEAR(own.actionDirection.lastImpact->at.z, enemy.unitObject->transform().position().z - 0.5f, 0.05f);
}

}  // namespace

namespace {

TEST_F(UnitsInSceneTest, ProjectilesFlyToTheirTargetsAndTheOwnUnitsMarkerDims) {
    Player(1, 7, 0, 0);
    Enemy(1, false);
    Create();
    // The effects are loaded through the scene's loader.
    Platform::SceneObject::Create("SceneLoader", Platform::SceneObject::Create("App"))->AddComponent<Scenes::SceneLoader>();
    auto& own = *manager->playerBattleUnitList[0];
    auto& enemy = *manager->enemyBattleUnitList[0];
    enemy.SyncUnit(Appear(1, 1, 800), true);
    manager->InitPositionUnitEnemy();
    ASSERT_TRUE(StepUntil([&] { return own.CurrentState() == State::Inited && enemy.CurrentState() == State::Ready; }));
    const auto effectLayer = manager->scene->effectLayer;
    // Wraps a blow on the first enemy in the form the action direction takes. The values differ
    // from call to call, so the log tells which projectile has landed.
    auto blow = [&](int value) {
        auto e = std::make_shared<Effect>();
        e->hp_type = BattleUnit::TYPE_MINUS;
        e->hp_value = {value};
        e->real_hp = 700;
        e->unixTime = 3;
        Scenes::Battle::Units::ActionDirection::GroupedEffect g;
        g.effect = e;
        g.targetBattleUnit = manager->enemyBattleUnitList[0];
        return g;
    };
    // An effect's object is named after its use and its template.
    auto made = [&](const std::string& name) -> std::shared_ptr<Platform::SceneObject> {
        for (const auto& c : effectLayer->children())
            if (c->name().rfind(name + "(", 0) == 0) return c;
        return nullptr;
    };
    auto& d = own.actionDirection;
    ASSERT_TRUE(own.BattleActor && own.BattleActor->GetJointHip());
    // Were the centre on the ground, the height checks below could not tell a ground effect from a
    // shot.
    ASSERT_GT(own.BattleActor->GetJointHip()->transform().position().y, 0.5f) << "the actor's centre stands above the ground";

    // Along the ground, whatever the height of the actor's centre; it lands on arrival and
    // lingers a second.
    d.StartProjectile(blow(10), true, Scenes::Battle::Units::ActionDirection::GroundDuration);
    std::shared_ptr<Platform::SceneObject> ground;
    // The condition stores the object itself, so it is caught on the frame it is first found and
    // startZ is read close to the start of its flight.
    ASSERT_TRUE(StepUntil([&] { return (ground = made("StartGroundEffect")) != nullptr; }, 30));
    auto renderer = ground->GetComponent<Platform::Renderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sortingLayerName, "Transparent");
    const float startZ = ground->transform().position().z;
    for (int i = 0; i < 90; ++i) {
        Step();
        // Leaves before the height check on the frame the number pops, so the height is tested in
        // flight only. If nothing lands within 90 frames, the log comparison after the loop fails.
        if (!enemy.popped.empty()) break;
        EXPECT_NEAR(ground->transform().position().y, 0.0f, 1e-4f);
    }
    EXPECT_EQ(enemy.popped, std::vector<std::string>{"damage 10"});
    EXPECT_GT(ground->transform().position().z, startZ) << "it went toward the enemy";
    // Two advances straddle the one second of lingering: at 0.8 s the object is still there, at
    // 1.1 s it is gone.
    Platform::Loop::Instance().Advance(0.8);
    EXPECT_FALSE(ground->destroyed()) << "its particles still fade";
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(ground->destroyed());

    // A shot flies from the actor's centre and goes as it arrives.
    d.StartProjectile(blow(20), false, Scenes::Battle::Units::ActionDirection::ShootingDuration);
    std::shared_ptr<Platform::SceneObject> shot;
    ASSERT_TRUE(StepUntil([&] { return (shot = made("StartShootingEffect")) != nullptr; }, 30));
    EXPECT_GT(shot->transform().position().y, 0.5f);
    // The log still holds the ground effect's number, so the shot's arrival makes it two.
    ASSERT_TRUE(StepUntil([&] { return enemy.popped.size() == 2; }, 40));
    Step();
    EXPECT_TRUE(shot->destroyed());

    // An impact whose name ends in "_o" sits at the target's feet; a ray kind's meets the
    // enemy model's capsule on its near side, named for a normal attack without a name.
    auto feet = blow(30);
    feet.hitEffect = "e_hit_o";
    d.ability_name = "足元";
    // Called directly, without an action or a flight, so only the choice of place and name is
    // tested.
    d.CreateImpactEffect(enemy, feet);
    ASSERT_TRUE(d.lastImpact);
    EXPECT_EQ(d.lastImpact->name, "足元");
    EXPECT_EQ(d.lastImpact->at, enemy.unitObject->transform().position());
    auto normal = blow(40);
    normal.hitEffect = "e_1050104";
    // The name set for the previous impact would otherwise be used for this one as well.
    d.ability_name.clear();
    d.CreateImpactEffect(enemy, normal);
    EXPECT_EQ(d.lastImpact->name, "通常攻撃");
    const auto axis = enemy.unitObject->transform().position();
    // Horizontal distance from the enemy's vertical axis; height is left out, since the ray may
    // strike the capsule at any level.
    const float off = glm::length(glm::vec2(d.lastImpact->at.x - axis.x, d.lastImpact->at.z - axis.z));
    EXPECT_LT(d.lastImpact->at.z, axis.z) << "on the side facing the actor";
    EXPECT_GT(off, 0.3f) << "on the model's collider, not at the enemy's middle";

    // The own unit's template carries the marker: dimmed while a skill aims elsewhere, turning.
    auto marker = own.unitObject->GetComponent<Scenes::Battle::Units::OwnPartyEffect>();
    ASSERT_TRUE(marker);
    ASSERT_TRUE(marker->go);
    marker->StartMask();
    EXPECT_EQ(marker->color(), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
    marker->StopMask();
    EXPECT_EQ(marker->color(), glm::vec4(1.0f));
    const auto before = marker->go->transform().localRotation();
    Step(3);
    // Multiplying by the inverse of the earlier rotation leaves only the turn made in between,
    // whatever the starting angle. Three frames at 2 degrees give 6.
    const auto turned = glm::inverse(before) * marker->go->transform().localRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 6.0f, 0.01f) << "2 degrees a frame";

    // A projectile whose unit goes before it lands goes all the same.
    d.StartProjectile(blow(50), true, Scenes::Battle::Units::ActionDirection::GroundDuration);
    std::shared_ptr<Platform::SceneObject> orphan;
    ASSERT_TRUE(StepUntil([&] { return (orphan = made("StartGroundEffect")) != nullptr; }, 30));
    // Both lists hold the own unit, so both are cleared to let it go. From here on own and d must
    // not be used, as they refer into that unit.
    manager->playerBattleUnitList.clear();
    manager->myPlayerBattleUnitList.clear();
    Platform::Loop::Instance().Advance(3.0);
    EXPECT_TRUE(orphan->destroyed());
}

}  // namespace
