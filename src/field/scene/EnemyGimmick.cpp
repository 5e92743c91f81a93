/*
 * Adds an enemy body to the field object's tap sequence: a shadow, a turn towards the avatar and
 * an attack animation. Awake finds the parts that Start and the sequence rely on, and each later
 * use checks that they are still alive. Walking into the enemy runs the same sequence as a tap.
 * When the sequence completes, both sides stop looking at each other.
 */
#include "field/scene/EnemyGimmick.h"

#include "actors/UnitActor.h"
#include "actors/UnitInfo.h"
#include "core/util/LookAtTarget.h"
#include "field/players/FieldPlayer.h"
#include "field/ui/ResidentTemplates.h"
#include "platform/anim/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

std::string EnemyGimmick::GetEffectName(bool display_flg) const {
    return display_flg ? AppearanceEffect : DisappearanceEffect;
}

void EnemyGimmick::Awake() {
    Gimmick::Awake();
    lookAtTarget = GetComponentInChildren<Core::Util::LookAtTarget>(true);
    unitActor = GetComponentInChildren<Common::UnitActor>(true);
    // A look component is added only when the animator had to be taken from the actor. With an
    // animator already set and no look component among the children, lookAtTarget stays null and
    // the enemy does not turn.
    if (!animator && unitActor) {
        animator = unitActor->animator();
        if (!animator) animator = unitActor->GetComponentInChildren<Platform::Animator>(true);
        if (!lookAtTarget)
            if (auto o = unitActor->object()) lookAtTarget = o->AddComponent<Core::Util::LookAtTarget>();
    }
}

void EnemyGimmick::Start() {
    Gimmick::Start();
    if (!unitActor || unitActor->destroyed()) return;
    auto body = unitActor->object();
    if (auto templates = ResidentTemplates::Instance(); templates && templates->ShadowTemplate && body) {
        shadow = Platform::Instantiate(templates->ShadowTemplate, body);
        if (auto follower = shadow ? shadow->GetComponent<Common::UnitShadow>() : nullptr) {
            follower->SetTarget(unitActor);
            follower->SetSize(unitActor->ScaledShadowSize());
            follower->SetVisible(true);
        }
        if (shadow) shadow->SetActive(true);
    }
    // A radius of zero or less leaves the collider's own radius as it is.
    if (triggerColliderRadius > 0.0f)
        if (auto sphere = unitActor->GetComponent<Platform::SphereCollider>()) sphere->radius = triggerColliderRadius;
}

// The avatar looks at the actor's object, or at the field object itself when the actor is missing
// or destroyed.
std::shared_ptr<Platform::SceneObject> EnemyGimmick::Body() const {
    if (unitActor && !unitActor->destroyed())
        if (auto o = unitActor->object()) return o;
    return object();
}

Platform::Routine EnemyGimmick::EnemyLooksAtAvatar() {
    auto player = Target();
    auto look = lookAtTarget;
    if (!player || !look || look->destroyed()) co_return;
    auto target = player->GetActorTransform();
    // The avatar is released before the wait, so this routine does not keep it alive while the
    // enemy turns.
    player.reset();
    if (!target) co_return;
    auto turn = look->SetLookAtTarget(target);
    co_await turn;
}

void EnemyGimmick::EnterSequence() {
    Gimmick::EnterSequence();
    TappedSequence();
}

void EnemyGimmick::TappedSequence() {
    auto& seq = NewSequence();
    std::weak_ptr<Gimmick> weak = std::static_pointer_cast<Gimmick>(shared_from_this());
    auto react = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) static_cast<EnemyGimmick*>(self.get())->PlayReaction();
    };
    // An ornament runs strictly in turn: look, attack, request. It takes no input lock here and
    // the avatar neither turns nor reacts.
    if (kind() == VO::FieldObjectKind::ornament) {
        seq.Append(EnemyLooksAtAvatar()).AppendCallback(react).Append(GimmickApi());
    } else {
        // Another player's avatar can be the target too; that must not lock this player's input.
        if (IsMine(Target())) InputLock();
        // Both turn at once, then the enemy strikes and the avatar answers.
        seq.Insert(0.0f, AvatarLooksAt(Body()))
            .Insert(0.0f, EnemyLooksAtAvatar())
            .AppendCallback(react)
            .Append(AvatarReaction())
            .Append(GimmickApi());
    }
    seq.OnCompleted([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) static_cast<EnemyGimmick*>(self.get())->TappedRoutineFinally();
    });
    seq.Play();
}

void EnemyGimmick::PlayReaction() {
    if (animator && !animator->destroyed())
        animator->Play(Common::UnitConstants::ToStringQuickly(Common::UnitConstants::AnimState::Nattack_1));
}

void EnemyGimmick::TappedRoutineFinally() {
    Gimmick::TappedRoutineFinally();
    // A null target ends the look. The returned turn is dropped, so nothing waits for it.
    if (lookAtTarget && !lookAtTarget->destroyed()) (void)lookAtTarget->SetLookAtTarget(nullptr);
    if (auto player = Target()) player->ResetLookAtTarget();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
