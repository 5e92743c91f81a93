#include <gtest/gtest.h>

#include "actors/ActorFixture.h"
#include "actors/UnitFx.h"
#include "devtools/BattleTest.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "scenes/SceneLoader.h"

namespace Sandbox = Quillmere::Voranth2::Development::BattleTest;

namespace {

// The sandbox on the content fixtures: the unit model pc_1010 facing the enemy en_01_0001.
class BattleTestSandbox : public ActorTest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Sandbox::RegisterScene();
        Platform::SceneManager::Instance().LoadScene("BattleTest");
        for (int i = 0; i < 30 && !(sandbox = Ready()); ++i) Step();
        ASSERT_TRUE(sandbox);
        app = Platform::SceneObject::Create("App");
        Platform::SceneObject::Create("SceneLoader", app)->AddComponent<Quillmere::Voranth2::Scenes::SceneLoader>();
        Step(2);
        attacker = sandbox->playerActor.get()->object();
    }
    void TearDown() override {
        sandbox.reset();
        attacker.reset();
        if (app) Platform::DestroyImmediate(app);
        Platform::SceneManager::Reset();
        DropdownCallback::Reset();
        ActorFixture::TearDown();
    }
    static std::shared_ptr<Sandbox::BattleTest> Ready() {
        auto s = Sandbox::BattleTest::Instance();
        return s && s->object()->activeInHierarchy() ? s : nullptr;
    }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }
    std::string Motion() const {
        auto a = sandbox->playerActor.get();
        return a->animator()->GetCurrentAnimatorStateInfo(a->currentLayer).name;
    }
    float Speed() const { return sandbox->playerActor.get()->animator()->GetFloat("Speed"); }
    // Where the approach ray from the attacker's hip meets the target, 0.8 of the way.
    glm::vec3 Expected() const {
        const glm::vec3 hip = sandbox->playerActor.get()->GetJointHip()->transform().position();
        glm::vec3 dir = sandbox->enemyActor.get()->GetJointHip()->transform().position() - hip;
        dir.y = 0.0f;
        const glm::vec3 origin(hip.x, 0.0f, hip.z);
        Platform::RaycastHit hit;
        EXPECT_TRUE(Platform::Physics::Raycast(origin, glm::normalize(dir), hit, 100.0f));
        EXPECT_EQ(hit.collider->object()->root()->name(), "Target");
        return origin + (hit.point - origin) * 0.8f;
    }

    std::shared_ptr<Sandbox::BattleTest> sandbox;
    std::shared_ptr<Platform::SceneObject> attacker, app;
};

TEST_F(BattleTestSandbox, KindsOutsideTheTableStageNothing) {
    const glm::vec3 start = attacker->transform().localPosition();
    for (int kind : {0, 9, 12, -1}) {
        SCOPED_TRACE(kind);
        DropdownCallback::directionKind = kind;
        sandbox->Attack();
        Advance(0.3);
        EXPECT_EQ(attacker->transform().localPosition(), start);
        EXPECT_EQ(Motion(), "idle");
        EXPECT_FALSE(sandbox->moveTween());
    }
}

TEST_F(BattleTestSandbox, ARunUpGoesMostOfTheWayToTheTargetPlaysTheMotionAndComesBack) {
    const glm::vec3 base = sandbox->basePosition;
    EXPECT_EQ(base, attacker->transform().localPosition());
    const glm::vec3 destination = Expected();
    DropdownCallback::directionKind = Sandbox::BattleTest::Runnig;
    sandbox->Attack();
    Advance(0.25);
    EXPECT_EQ(Speed(), 2.0f);
    const float halfway = attacker->transform().localPosition().z;
    EXPECT_GT(halfway, base.z);
    EXPECT_LT(halfway, destination.z);
    Advance(0.4);  // the 0.5 s of the run are over: the motion plays at the destination
    EXPECT_NEAR(attacker->transform().localPosition().z, destination.z, 1e-3);
    EXPECT_NEAR(attacker->transform().localPosition().x, destination.x, 1e-3);
    EXPECT_EQ(Motion(), "attack_normal");
    Advance(1.1);  // the motion ends, the return takes 0.5 s
    Advance(0.6);
    EXPECT_NEAR(attacker->transform().localPosition().z, base.z, 1e-3);
    EXPECT_EQ(Speed(), 0.0f);
    EXPECT_TRUE(sandbox->playerActor.get()->animator()->GetBool("moving"));
    EXPECT_FALSE(sandbox->moveTween());
}

TEST_F(BattleTestSandbox, WithTheTargetOutOfTheRaysReachRunUpAndLeapDoNothing) {
    sandbox->enemyActor.get()->object()->transform().setLocalPosition({0.0f, 0.0f, 150.0f});
    Step(2);
    const glm::vec3 start = attacker->transform().localPosition();
    for (int kind : {Sandbox::BattleTest::Runnig, Sandbox::BattleTest::Jumping}) {
        SCOPED_TRACE(kind);
        DropdownCallback::directionKind = kind;
        sandbox->Attack();
        Advance(0.4);
        EXPECT_EQ(attacker->transform().localPosition(), start);
        EXPECT_EQ(Motion(), "idle");
    }
}

TEST_F(BattleTestSandbox, ALeapRisesAndComesDownAtTheDestinationThenJumpsBack) {
    const glm::vec3 destination = Expected();
    DropdownCallback::directionKind = Sandbox::BattleTest::Jumping;
    sandbox->Attack();
    float highest = 0.0f;
    for (int i = 0; i < 18; ++i) {
        Step();
        highest = std::max(highest, attacker->transform().localPosition().y);
    }
    EXPECT_GT(highest, 0.2f);
    Advance(0.15);
    EXPECT_NEAR(attacker->transform().localPosition().z, destination.z, 1e-3);
    EXPECT_EQ(attacker->transform().localPosition().y, 0.0f);
    EXPECT_EQ(Motion(), "attack_normal");
    Advance(2.0);
    EXPECT_NEAR(attacker->transform().localPosition().z, sandbox->basePosition.z, 1e-3);
    EXPECT_EQ(Speed(), 0.0f);
}

TEST_F(BattleTestSandbox, InPlaceKindsPlayTheMotionWithoutMovingAndTheDamageEventHitsTheTarget) {
    const glm::vec3 start = attacker->transform().localPosition();
    DropdownCallback::directionKind = Sandbox::BattleTest::Immediate;
    sandbox->Attack();
    Advance(0.15);
    EXPECT_EQ(Motion(), "attack_normal");
    Advance(0.6);  // past the clip's "Hit" and "Damage" events
    EXPECT_EQ(attacker->transform().localPosition(), start);
    auto target = sandbox->enemyActor.get();
    EXPECT_EQ(target->animator()->GetCurrentAnimatorStateInfo(target->currentLayer).name, "damage");
    size_t impacts = 0;
    for (const auto& fx : sandbox->object()->GetComponentsInChildren<Quillmere::Voranth2::Common::UnitFx>(true))
        if (fx->fxName == sandbox->FX_Hit) ++impacts;
    EXPECT_GE(impacts, 1u);
}

}  // namespace
