#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/ActionInfo.h"
#include "battle/flow/Unit.h"
#include "model/master/AbilityMasterRows.h"
#include "model/master/EnemyMasterRows.h"
#include "model/units/UnitConstants.h"
#include "platform/async/Promise.h"
#include "platform/loop/Routine.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2::Scenes::Battle::Units {

class BattleUnit;

// Stages one action of its unit that the server reported: the actor's motion, its moves,
// its effects, and when each of the server's effects reaches its target. Every time runs
// on the scaled game clock. It decides nothing: every number comes from the message.
class ActionDirection {
public:
    enum class Kind {
        Immediate = 1, Runnig, RunThrough, Jumping, FlyingSpear, Shooting, Ground, TimeLag, Paralyze, LimitBreak
    };
    static constexpr float ShootingDuration = 0.4f;
    static constexpr float GroundDuration = 1.0f;
    static constexpr float RuningDuration = 0.5f;
    static constexpr float TurnBackDuration = 0.5f;
    static constexpr float JumpingDuration = 0.3f;
    static constexpr float BackJumpDuration = 0.3f;
    static constexpr float doubleActionDelay = 0.3f;
    static constexpr const char* EasyLimitBreakPrefix = "e_30100";
    static constexpr const char* DefaultShootEffect = "e_1070101";
    // A ground projectile's particles linger this long after it arrives.
    static constexpr float GroundLingerSec = 1.0f;

    // One effect of a group with the units it joins.
    struct GroupedEffect {
        std::shared_ptr<Effect> effect;
        std::weak_ptr<BattleUnit> targetBattleUnit;
        std::string hitEffect;
    };
    using Group = std::vector<GroupedEffect>;

    explicit ActionDirection(BattleUnit& owner) : _owner(owner) {}

    std::vector<Group> effectListList;
    Common::UnitConstants::AnimState attackAnimation = Common::UnitConstants::AnimState::idle;
    Kind kind = Kind::Immediate;
    float popDelay = 0.0f;
    std::string actuateEffect;
    std::string ability_name;
    std::shared_ptr<VO::ActiveAbilityMasterVO> activeAbilityMasterVO;
    std::shared_ptr<VO::Attack> enemyAttack;
    std::string predeterminedHitEffect;
    std::weak_ptr<BattleUnit> representTarget;
    // How many camera impulses the stance attacks fired while they were set up.
    int impulses = 0;
    // The jump's driver: each step adds its rise to `jumpY`.
    glm::vec3 movePosition{0.0f};
    glm::vec3 endPosition{0.0f};
    float jumpY = 0.0f;
    void SetMovePosition(const glm::vec3& value);

    // Where the ray from `from` toward the target meets the target's collider; the target's
    // centre when it meets none.
    glm::vec3 TargetRayHit(const glm::vec3& from, const BattleUnit& target, bool* met = nullptr,
                           bool toCentre = false) const;
    // The effects of the start and of each hit, under the battle's effect layer.
    void CreateActuateEffect();
    void CreateImpactEffect(const BattleUnit& target, const GroupedEffect& e);
    std::shared_ptr<Platform::SceneObject> effectParent() const;
    // The last impact effect made: its display name and where (world space).
    struct Placed {
        std::string name;
        glm::vec3 at{0.0f};
    };
    std::optional<Placed> lastImpact;
    // The moves toward the represented target and back; each resolves when it ends.
    Platform::Promise<void> StartRunning();
    Platform::Promise<void> StartJumping();
    Platform::Promise<void> StartTurnBack();
    Platform::Promise<void> StartBackJump();
    glm::vec3 BaseWorld() const;

    const std::string& shootEffect() const { return _shootEffect; }
    // Null or empty stores the default projectile.
    void shootEffect(const std::string& name) { _shootEffect = name.empty() ? DefaultShootEffect : name; }

    // An action set up and not yet started.
    bool HasInfo() const { return _hasAction; }
    void MarkStarted() { _hasAction = false; }
    std::string AbilityName() const { return ability_name; }
    bool IsEffectListListEmpty() const { return effectListList.empty(); }
    std::string mainHitEffect() const;
    bool IsEasyLimitBreak() const { return mainHitEffect().rfind(EasyLimitBreakPrefix, 0) == 0; }
    bool isEnemy() const;
    BattleUnit& owner() const { return _owner; }

    void Setup(const std::shared_ptr<ActionInfo>& info);
    // The staging chain; it ends by handing the unit back (Ready, or its death).
    void StartAction();
    void OnHitEvent() {}
    void OnDamageEvent();
    // Applies the pending groups, one every `doubleActionDelay`.
    Platform::Routine EffectImmediateRoutine();
    // The groups as projectiles: each effect lands when its projectile arrives.
    Platform::Routine EffectProjectileRoutine(float flightSec);
    // One projectile from the actor's centre to where the ray meets the target (along the
    // ground for a ground one); the effect lands when its flight ends.
    void StartProjectile(const GroupedEffect& e, bool ground, float flightSec);
    int projectilesLanded = 0;
    // The main hit effect of an easy limit break, once at the centre of the targets' side.
    void CreateEasyLimitBreakEffect();
    static std::string GetActuateEffect(const VO::ActiveAbilityMasterVO& row);
    // Lands every pending group (one every `doubleActionDelay`), then calls back.
    void LandThen(std::function<void()> callback);

private:
    void Reset(const std::shared_ptr<ActionInfo>& info);
    void MakeEffectListList(const ActionInfo& info);
    std::string DetermineHitEffect(const Effect& effect);
    void ChooseRepresentTarget();
    void Reflection(const GroupedEffect& e);
    // A step of the chain that waits `seconds` of scaled time, then runs `next`.
    void After(float seconds, std::function<void()> next);
    void StartAnimation(std::function<void()> then);
    void StaySafe(const std::string& why);
    // On the unit's object; a unit without one lands the pending groups at once.
    void StartOrApply(Platform::Routine routine);
    void ApplyAllNow();
    Platform::Routine LandRoutine(std::function<void()> callback);
    Platform::Routine Move(glm::vec3 from, glm::vec3 to, float duration, bool cubic, Platform::Promise<void> done);
    Platform::Routine Jump(float duration, Platform::Promise<void> done);
    Platform::Promise<void> MoveTo(const glm::vec3& to, float duration, bool cubic);
    Platform::Promise<void> JumpTo(const glm::vec3& to, float power, float duration);
    BattleUnit& _owner;
    std::string _shootEffect = DefaultShootEffect;
    bool _hasAction = false;
    // Tells a step of an earlier chain that a newer action has begun.
    std::shared_ptr<int> _chain = std::make_shared<int>(0);
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
