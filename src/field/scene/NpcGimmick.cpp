/*
 * Runs a field object that carries a character: it sets up the model, its shadow and its name
 * plate, and makes it turn to the avatar when tapped. Awake finds the actor and prepares the
 * components on its model, Start adds what depends on other scene objects, and the rest works on
 * what these two left behind. The actor, the plate and the look-at component may each be absent or
 * already destroyed, so the methods check before using them.
 */
#include "field/scene/NpcGimmick.h"

#include "actors/UnitActor.h"
#include "core/util/LookAtTarget.h"
#include "core/util/TransformExtension.h"
#include "core/util/UtilsDelay.h"
#include "field/FieldUIManager.h"
#include "field/players/FieldPlayer.h"
#include "field/scene/SignEffect.h"
#include "field/ui/FieldHudWindows.h"
#include "field/ui/ResidentTemplates.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

void NpcGimmick::Awake() {
    Gimmick::Awake();
    unitActor = GetComponentInChildren<Common::UnitActor>(true);
    // Without an actor the object still works as a plain gimmick; Body then falls back to the
    // object itself.
    if (!unitActor) return;
    auto model = unitActor->object();
    if (!model) return;
    // Walkers steer round the character itself, whatever the template's obstacle says.
    auto obstacle = model->GetComponent<Platform::NavMeshObstacle>();
    // An obstacle from the template is reused and its values overwritten, so the model does not
    // end up with two.
    if (!obstacle) obstacle = model->AddComponent<Platform::NavMeshObstacle>();
    obstacle->shape = Platform::NavMeshObstacle::Shape::Capsule;
    obstacle->radius = ObstacleRadius;
    obstacle->center = {0.0f, 0.5f, 0.0f};
    obstacle->height = ObstacleHeight;
    obstacle->carving = true;
    lookAtTarget = model->GetComponent<Core::Util::LookAtTarget>();
    if (!lookAtTarget) lookAtTarget = model->AddComponent<Core::Util::LookAtTarget>();
}

void NpcGimmick::Start() {
    Gimmick::Start();
    if (unitActor && !unitActor->destroyed()) {
        auto model = unitActor->object();
        if (model) {
            // This adds to the present height rather than setting it, so it must run once per
            // model.
            TransformExtension::AddLocalPositionY(model->transform(), unitActor->baseOffset);
            // A player character standing as an NPC takes its second idle.
            if (model->name().rfind("pc_", 0) == 0) {
                // Reached when the model's name begins with "pc_": "pc_01" matches, "npc_01" does
                // not, as the match must be at position 0.
                std::weak_ptr<Common::UnitActor> actor = unitActor;
                // The call is kept so that OnDestroy can cancel it if the object goes before the
                // next frame.
                _idleCall = Core::Util::Utils::NextFrameCall([actor] {
                    if (auto a = actor.lock(); a && !a->destroyed())
                        a->PlayAnimation(Common::UnitConstants::AnimState::idle2);
                });
            }
            if (auto templates = ResidentTemplates::Instance(); templates && templates->ShadowTemplate) {
                shadow = Platform::Instantiate(templates->ShadowTemplate, model);
                if (auto follower = shadow ? shadow->GetComponent<Common::UnitShadow>() : nullptr) {
                    follower->SetTarget(unitActor);
                    follower->SetSize(unitActor->ScaledShadowSize());
                    follower->SetVisible(true);
                }
                // The template is hidden, so its copy has to be switched on. This comes last, when
                // target and size are already set.
                if (shadow) shadow->SetActive(true);
            }
        }
    }
    if (auto hud = FieldUIManager::Instance()) {
        auto plate = hud->CreateNpcInfo(*this);
        if (auto info = plate ? plate->GetComponent<NpcInfo>() : nullptr) {
            npcInfo = info;
            // The text is set before the plate is shown, so it does not appear with the template's
            // text.
            if (fieldObjectVO) info->SetBaloonText(fieldObjectVO->baloon_text());
            plate->SetActive(true);
        }
    }
}

void NpcGimmick::OnDestroy() {
    _idleCall.Dispose();
    // The plate lives in the HUD's layer.
    npcInfo.reset();
    Gimmick::OnDestroy();
}

// The row's name wins over the master's, and with neither the name is empty.
std::string NpcGimmick::GetName() const {
    if (fieldObjectVO) return fieldObjectVO->display_name();
    return master ? master->display_name : std::string();
}

// The character's model when there is one, else the field object. The two methods below fall back
// to it when the joint they want is missing.
std::shared_ptr<Platform::SceneObject> NpcGimmick::Body() const {
    if (unitActor && !unitActor->destroyed())
        if (auto o = unitActor->object()) return o;
    return object();
}

std::shared_ptr<Platform::SceneObject> NpcGimmick::GetRootTransform() const {
    if (unitActor && !unitActor->destroyed())
        if (auto root = unitActor->GetJointRoot()) return root;
    return Body();
}

std::shared_ptr<Platform::SceneObject> NpcGimmick::GetCenterTransform() const {
    if (unitActor && !unitActor->destroyed())
        if (auto hip = unitActor->GetJointHip()) return hip;
    return Body();
}

void NpcGimmick::OnGimmickTriggerEnter(const std::shared_ptr<Platform::Collider>& other) {
    Gimmick::OnGimmickTriggerEnter(other);
    // Whoever comes near, the balloon opens.
    if (auto info = npcInfo.get()) info->OpenBaloon();
}

void NpcGimmick::OnGimmickTriggerExit(const std::shared_ptr<Platform::Collider>& other) {
    Gimmick::OnGimmickTriggerExit(other);
    if (auto info = npcInfo.get()) info->CloseBaloon();
}

// The plate is not a child of this object, so it has to be switched separately.
void NpcGimmick::SetActive(bool flag) {
    Gimmick::SetActive(flag);
    if (auto info = npcInfo.get())
        if (auto o = info->object()) o->SetActive(flag);
}

void NpcGimmick::UpdateSignEffect(bool flag) {
    // An NPC that is not active hides its ring but keeps its trigger, so it can still talk.
    if (fieldObjectVO && !fieldObjectVO->active_flg && SignEffectScript && !SignEffectScript->destroyed())
        SignEffectScript->UnLinkCollider();
    // Runs after the unlinking above, so that hiding the ring does not take the trigger with it.
    Gimmick::UpdateSignEffect(flag);
    if (auto info = npcInfo.get(); info && fieldObjectVO) info->SetBaloonText(fieldObjectVO->baloon_text());
}

Platform::Routine NpcGimmick::NpcLooksAtAvatar() {
    auto player = Target();
    // A local copy keeps the component alive across the wait, even if the NPC is destroyed
    // meanwhile.
    auto look = lookAtTarget;
    if (!player || !look || look->destroyed()) co_return;
    auto target = player->GetActorTransform();
    // Released before the wait, so this routine does not hold the avatar while the turn runs.
    player.reset();
    if (!target) co_return;
    auto turn = look->SetLookAtTarget(target);
    co_await turn;
}

void NpcGimmick::TappedSequence() {
    // The action is appended behind the two turns, so talking starts when they are over.
    auto& seq = NewSequence();
    std::weak_ptr<NpcGimmick> weak = std::static_pointer_cast<NpcGimmick>(shared_from_this());
    // Both turn at once; the avatar plays no reaction for an NPC.
    seq.Insert(0.0f, AvatarLooksAt(Body()))
        .Insert(0.0f, NpcLooksAtAvatar())
        .Append(GimmickApi())
        .OnCompleted([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TappedRoutineFinally();
        });
    seq.Play();
}

void NpcGimmick::TappedRoutineFinally() {
    Gimmick::TappedRoutineFinally();
    // It keeps facing where it turned.
    if (lookAtTarget && !lookAtTarget->destroyed()) (void)lookAtTarget->SetLookAtTarget(nullptr);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
