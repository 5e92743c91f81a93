#pragma once

// The battle motion sandbox: an attacker and a target facing each other, and one staging
// of an action by the battle's action-direction kind.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "actors/Actor.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

// The sandbox's choices, each the index of its drop-down.
class DropdownCallback : public Platform::Component {
public:
    static int directionKind;
    static int TurnTargetIndex;
    static int LookTargetIndex;
    static int TurnEnemyIndex;
    static int LookEnemyIndex;

    void OnValueChanged(int index) { directionKind = index; }
    void OnChangeTurnTarget(int index) { TurnTargetIndex = index; }
    void OnChangeLookTarget(int index) { LookTargetIndex = index; }
    void OnChangeTurnEnemy(int index) { TurnEnemyIndex = index; }
    void OnChangeLookEnemy(int index) { LookEnemyIndex = index; }
    // Every choice back to 0.
    static void Reset();
};

// On the attacker: its hit and damage reactions, and the impact of a run-through or dive.
class TestUnit : public Platform::Component {
public:
    Platform::Ref<Quillmere::Voranth2::Common::Actor> actor;
    bool runThrough = false;

protected:
    void Start() override;
    bool OnMessage(const std::string& method, const std::any& argument) override;
};

namespace Quillmere::Voranth2::Development::BattleTest {

class BattleTest : public Platform::Component {
public:
    // The action-direction kinds the sandbox stages.
    enum Kind { Immediate = 1, Runnig = 2, RunThrough = 3, Jumping = 4, FlyingSpear = 5, Shooting = 6, Ground = 7, TimeLag = 8 };
    static constexpr float JumpPower = 0.2f;
    static constexpr float BackJumpPower = 0.2f;

    Platform::Ref<Common::Actor> playerActor;
    Platform::Ref<Common::Actor> enemyActor;
    Platform::Ref<Platform::SceneObject> target1, target2, target3;
    Platform::Ref<Platform::SceneObject> enemy1, enemy2, enemy3;
    // The effect templates, by effect name.
    std::string FX_Hit, FX_FireBall, FX_FireBallHit, FX_Cleave, FX_Burst;
    Platform::Ease easeType = Platform::Ease::CubicInOut;
    glm::vec3 basePosition{0.0f};
    glm::vec3 _movePosition{0.0f};
    glm::vec3 endPosition{0.0f};
    float jumpY = 0.0f;

    static std::shared_ptr<BattleTest> Instance();

    void Attack() { Stage("attack_normal"); }
    void Skill1() { Stage("attack_1"); }
    void Skill2() { Stage("attack_2"); }
    void Skill3() { Stage("attack_3"); }
    // Stages the motion with the chosen kind.
    void Stage(const std::string& motion);

    const glm::vec3& movePosition() const { return _movePosition; }
    // Stores the vector, adds its height to the jump's, and puts the attacker at its x and z
    // at the jump's height (0 below the ground).
    void setMovePosition(const glm::vec3& value);

    // The attacker's animation events.
    void OnHit();
    void OnDamage();
    // An effect copy at the first hit on the target of the ray from the attacker's hip.
    void ImpactEffect();

    // The tween of the current move, if any.
    const Platform::TweenHandle& moveTween() const { return _tween; }

protected:
    void Awake() override;
    void Start() override;

private:
    // 0.8 of the way to where the flattened ray from the attacker's hip meets something.
    bool Destination(glm::vec3& out) const;
    void PlayMotion(const std::string& motion, std::function<void()> then);
    void Return();
    void JumpBack();
    void RunUp(const std::string& motion);
    void RunThroughTarget();
    void Leap(const std::string& motion);
    void Dive();
    void Projectile(const std::string& fx, const std::string& hitFx, float rise, bool ground);
    void Animate(bool moving, float speed);
    std::shared_ptr<Platform::SceneObject> Attacker() const;
    std::shared_ptr<Platform::SceneObject> Target() const;

    Platform::TweenHandle _tween;
};

// Turns the object towards a target and its head towards another (by the enemy indexes).
class LookAtEnemy : public Platform::Component {
public:
    glm::vec3 offsetRotate{0.0f};
    Platform::Ref<Platform::SceneObject> turnTarget, turnTargetMarker;
    glm::vec3 turnTargetPosition{0.0f};
    Platform::Ref<Platform::SceneObject> lookTarget, lookTargetMarker;
    glm::vec3 lookTargetPosition{0.0f};
    Platform::Ref<Platform::SceneObject> head;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // What differs in the sandbox's own look-at.
    virtual int TurnIndex() const;
    virtual int LookIndex() const;
    virtual std::shared_ptr<Platform::SceneObject> Candidate(int index) const;
    virtual const char* HeadName() const { return "J_Up_2"; }

private:
    void Follow(int index, Platform::Ref<Platform::SceneObject>& target, Platform::Ref<Platform::SceneObject>& marker,
                glm::vec3& remembered, Platform::TweenHandle& tween);
    Platform::TweenHandle _turnTween, _lookTween;
};

// The sandbox's look-at: the target objects, the neck, and a fixed head offset.
class LookAtTarget : public LookAtEnemy {
protected:
    void Start() override;
    int TurnIndex() const override;
    int LookIndex() const override;
    std::shared_ptr<Platform::SceneObject> Candidate(int index) const override;
    const char* HeadName() const override { return "Neck"; }
};

// The scene "BattleTest": an attacker and a target model, the kind and turn drop-downs and
// the motion buttons.
void RegisterScene();

}  // namespace Quillmere::Voranth2::Development::BattleTest
