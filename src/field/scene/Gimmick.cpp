/*
 * Drives one field object from placement to removal. Placement fills the row data and applies the
 * display flag; each frame then follows whether the object is available and whether the camera
 * sees it. A tap locks the own player's input, runs a sequence of turn, reaction and server
 * action, and ends in TappedRoutineFinally, which hands everything back and shows the new row
 * state. The spawner pause, the input lock and the hit handler are each recorded in a member, so
 * the exits (normal end, trigger exit, hide, disable, destroy) can overlap without releasing
 * anything twice.
 */
#include "field/scene/Gimmick.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/SceneEffects.h"
#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/FrustumClling.h"
#include "core/util/SceneObjectExtension.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TagName.h"
#include "core/util/UtilsDelay.h"
#include "field/InputController.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/SignEffect.h"
#include "field/ui/EnemySymbolManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

using AnimState = Common::UnitConstants::AnimState;

namespace {
constexpr int GimmickLayer = 13;
// Update parks the object here while it is outside the camera's view, then returns it to the layer
// it had in Start.
constexpr int ObjectsNoDrawLayer = 14;

// The avatar whose model carries the collider, found among its object and parents.
std::shared_ptr<FieldPlayer> AvatarOf(const std::shared_ptr<Platform::Collider>& collider) {
    // The search starts at the collider's own object and climbs, so a collider on a limb still
    // finds its avatar; the nearest FieldPlayer wins.
    if (!collider) return nullptr;
    for (auto o = collider->object(); o; o = o->parent())
        if (auto avatar = o->GetComponent<FieldPlayer>()) return avatar;
    return nullptr;
}
}  // namespace

const char* Gimmick::StateName(State state) {
    static constexpr std::array<const char*, 3> names{"Wait", "Reaction", "Hide"};
    const auto i = static_cast<size_t>(state);
    // A value outside the enum gives an empty string instead of reading past the table.
    return i < names.size() ? names[i] : "";
}

const Gimmick::ReactionInfo& Gimmick::ReactionDictionary(GimmickType type) {
    // Rows are found by position, so their order must match GimmickType's numbers: FishingSpot is
    // 4 and reads the fifth row. A new type needs its row at the same index.
    static const std::array<ReactionInfo, 14> table{{
        {AnimState::open, "open"},        // TreasureBox
        {AnimState::mine, nullptr},       // Deposits
        {AnimState::harvest, "collect"},  // Bush
        {AnimState::fell, nullptr},       // Tree
        {AnimState::fish, "fishing"},     // FishingSpot
        {AnimState::harvest, "collect"},  // Flower
        {AnimState::mine, nullptr},       // Stone
        {AnimState::start, nullptr},      // Boss
        {AnimState::start, nullptr},      // Enemy
        {AnimState::cheer, nullptr},      // Npc
        {AnimState::craft_1, nullptr},    // Kiln
        {AnimState::cheer, nullptr},      // Board
        {AnimState::cheer, nullptr},      // StartPoint
        {AnimState::cheer, nullptr},      // GoalPoint
    }};
    const auto i = static_cast<size_t>(type);
    // A type beyond the table falls back to the Npc row: cheer, without a voice.
    return i < table.size() ? table[i] : table[static_cast<size_t>(GimmickType::Npc)];
}

// Only the template's settings are copied. Row, state, locks and sequence start from their
// defaults, so a clone never believes it holds a pause or lock taken by its source.
Gimmick::Gimmick(const Gimmick& o)
    : Cloneable(o), gimmickType(o.gimmickType), animator(o.animator), signEffect(o.signEffect), hitEffect(o.hitEffect) {}

// The copied pointers still name the source's parts; remapping turns them to the clone's own, or
// playing a clone's animation would move the template.
void Gimmick::OnCloned(const Platform::CloneMap& map) {
    map.Remap(animator);
    map.Remap(signEffect);
    map.Remap(hitEffect);
}

// For callbacks that may run after the object is gone: they lock it and check destroyed() before
// touching anything.
std::weak_ptr<Gimmick> Gimmick::Weak() { return std::static_pointer_cast<Gimmick>(shared_from_this()); }

// IsPoped comes first because it is false without a row, which guards the dereference after it.
bool Gimmick::CanTapped() const {
    const auto k = kind();
    // One the server no longer displays waits only for its exit effect: it takes no new tap.
    return IsPoped() && fieldObjectVO->display_flg && k != VO::FieldObjectKind::start &&
           k != VO::FieldObjectKind::ornament;
}

namespace {
void Place(const std::shared_ptr<Platform::SceneObject>& instance, VO::FieldObjectMasterVO& master,
           const std::shared_ptr<Platform::SceneObject>& parent) {
    // Must run before the three local values are read below.
    master.MakeTransformInfo();
    // Parenting comes before the local values are set, because they are relative to the parent.
    if (parent) instance->SetParent(parent, false);
    instance->transform().setLocalPosition(master.localPosition);
    instance->transform().setLocalRotation(master.localRotation);
    instance->transform().setLocalScale(master.localScale);
    ::SceneObjectExtension::SetLayer(instance, GimmickLayer, true);
}
}  // namespace

std::shared_ptr<Gimmick> Gimmick::CreateFromFieldObjectVO(const std::shared_ptr<Platform::SceneObject>& instance,
                                                         const std::shared_ptr<VO::FieldObjectVO>& vo,
                                                         const std::shared_ptr<Platform::SceneObject>& parent) {
    if (!instance || !vo || !vo->master) return nullptr;
    auto gimmick = instance->GetComponent<Gimmick>();
    if (!gimmick) return nullptr;
    Place(instance, *vo->master, parent);
    // The row is stored before UpdateState, since that renames the object from master and a hidden
    // row deactivates it at once.
    gimmick->master = vo->master;
    gimmick->fieldObjectVO = vo;
    gimmick->UpdateState(vo->display_flg);
    return gimmick;
}

std::shared_ptr<Gimmick> Gimmick::CreateFromFieldEditor(const std::shared_ptr<Platform::SceneObject>& instance,
                                                       const std::shared_ptr<VO::FieldObjectMasterVO>& master,
                                                       const std::shared_ptr<Platform::SceneObject>& parent) {
    if (!instance || !master) return nullptr;
    auto gimmick = instance->GetComponent<Gimmick>();
    if (!gimmick) return nullptr;
    Place(instance, *master, parent);
    // No fieldObjectVO is set here, so IsPoped stays false: such an object shows no sign and
    // refuses taps.
    gimmick->master = master;
    return gimmick;
}

void Gimmick::Awake() {
    auto self = object();
    if (!self) return;
    self->setTag(Core::Util::TagName::Gimmick);
    // A template without a hit effect gets an empty child, so ShowHitEffect has an object to
    // switch.
    if (!hitEffect) hitEffect = Platform::SceneObject::Create("HitEffectDummy", self);
}

void Gimmick::Start() {
    auto self = object();
    if (!self) return;
    if (gimmickType == GimmickType::FishingSpot && animator)
        animator->cullingMode = Platform::Animator::CullingMode::AlwaysAnimate;
    ShowHitEffect(false);
    const bool ornament = kind() == VO::FieldObjectKind::ornament;
    // Blinking is added to skinned meshes only when no UnitActor is below the object. An existing
    // blink component is reused, so a mesh never gets a second one here.
    if (!GetComponentInChildren<Common::UnitActor>(true) && !ornament) {
        for (const auto& mesh : GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true)) {
            auto o = mesh->object();
            if (!o) continue;
            auto blink = o->GetComponent<Common::FieldObjectBlink>();
            if (!blink) blink = o->AddComponent<Common::FieldObjectBlink>();
            fieldObjectBlinks.push_back(blink);
        }
    }
    // The script has to exist before LinkCollider and UpdateSignEffect below, which both skip a
    // missing one.
    if (signEffect) {
        SignEffectScript = signEffect->GetComponent<SignEffect>();
        if (!SignEffectScript) SignEffectScript = signEffect->AddComponent<SignEffect>();
    }
    auto trigger = ::SceneObjectExtensions::FindDeep(self, "TriggerCollider", true);
    auto capsule = trigger ? trigger->GetComponent<Platform::CapsuleCollider>() : nullptr;
    if (!ornament) {
        // Without a trigger capsule the radius is 0.
        triggerColliderRadius = capsule ? capsule->radius : 0.0f;
        if (SignEffectScript) SignEffectScript->LinkCollider(capsule, scale());
    }
    // Remembering the first value lets Update touch the sign only when availability changes.
    OldFlag = IsPoped();
    UpdateSignEffect(OldFlag);
    // The bounds are taken once and not refreshed, so the view test assumes an object that stays
    // put. Enemies are left out: boundsGet stays false and Update never changes their layer.
    if (gimmickType != GimmickType::Enemy && capsule) {
        thisBound = capsule->bounds();
        boundsGet = true;
    }
    lName = self->layer();
}

// Counts the respawn time down, refreshes the sign on a change of availability, then culls by
// layer.
void Gimmick::Update() {
    // The last step may end slightly below zero: 0.01 left minus a 0.016 frame gives -0.006, and
    // the countdown stops there.
    if (fieldObjectVO && fieldObjectVO->repop_sec > 0)
        fieldObjectVO->repop_sec -= Platform::Time::deltaTime();
    const bool poped = IsPoped();
    if (poped != OldFlag) {
        OldFlag = poped;
        UpdateSignEffect(poped);
    }
    if (!boundsGet) return;
    auto field = FieldSceneController::Instance();
    auto camera = field && field->FieldCamera && !field->FieldCamera->destroyed()
                      ? field->FieldCamera->GetComponent<Platform::Camera>()
                      : nullptr;
    auto self = object();
    if (!camera || !self) return;
    // Culling changes the layer instead of calling SetActive, which would release the pause and
    // the lock merely because the camera looked away.
    const int layer = FrustumClling::ObjectFrustum(thisBound, *camera) ? lName : ObjectsNoDrawLayer;
    // The layer is written only when it differs, not every frame.
    if (self->layer() != layer) ::SceneObjectExtension::SetLayer(self, layer, true);
}

void Gimmick::OnDisable() {
    // Inactive, it hears no trigger exit: what it holds goes now.
    SafeAreaOut();
}

// The order matters: the pending state change is cancelled first so that it cannot fire during
// teardown, and AbandonReaction runs while targetFieldPlayer is still set, because it needs the
// avatar to make it ready again.
void Gimmick::OnDestroy() {
    _stateCall.Dispose();
    AbandonReaction();
    if (sequence) sequence->Stop();
    sequence.reset();
    ReleaseAll();
    RemoveHitHandler();
    fieldObjectVO.reset();
    master.reset();
    targetFieldPlayer.reset();
    fieldObjectBlinks.clear();
}

// Gives back all that ties the own player to this object. It may run repeatedly, as on a hide
// followed by destruction; the flags make the later runs do nothing.
void Gimmick::ReleaseAll() {
    SafeAreaOut();
    // A lock is given back even when the avatar it was taken for has gone.
    if (IsLocked) {
        IsLocked = false;
        if (auto input = _lockedInput.lock(); input && !input->destroyed()) input->UnLock();
        _lockedInput.reset();
    }
    // A hidden or destroyed object gets no trigger exit, so the own avatar is told here to forget
    // it.
    if (auto me = FieldPlayers::GetMyFieldPlayer(); me && !me->destroyed())
        me->ExitGimmickTrigger(std::static_pointer_cast<Gimmick>(shared_from_this()));
}

bool Gimmick::OnMessage(const std::string& method, const std::any& argument) {
    // The pointer form of any_cast yields null for another argument type instead of throwing. The
    // handlers then find no avatar and ignore the event, though it still counts as handled.
    const auto* other = std::any_cast<std::shared_ptr<Platform::Collider>>(&argument);
    auto collider = other ? *other : nullptr;
    if (method == "OnTriggerEnter") OnGimmickTriggerEnter(collider);
    else if (method == "OnTriggerStay") OnGimmickTriggerStay(collider);
    else if (method == "OnTriggerExit") OnGimmickTriggerExit(collider);
    else return false;
    return true;
}

bool Gimmick::IsMine(const std::shared_ptr<FieldPlayer>& player) {
    return player && !player->destroyed() && player->IsMyPlayer();
}

// Null when the avatar has expired or is destroyed, so callers test only the result.
std::shared_ptr<FieldPlayer> Gimmick::Target() const {
    auto player = targetFieldPlayer.lock();
    return player && !player->destroyed() ? player : nullptr;
}

void Gimmick::OnGimmickTriggerEnter(const std::shared_ptr<Platform::Collider>& other) {
    auto avatar = AvatarOf(other);
    // Only the own avatar counts here: another player leaving must not end the own pause.
    if (!IsMine(avatar)) return;
    auto self = std::static_pointer_cast<Gimmick>(shared_from_this());
    // A start object is never registered with the avatar and runs no enter sequence; it only
    // pauses the spawner.
    if (kind() != VO::FieldObjectKind::start) {
        avatar->EnterGimmickTrigger(self);
        // An object at work for another avatar keeps that one.
        if (state == State::Wait) {
            targetFieldPlayer = avatar;
            // The finished sequence is dropped first, because the test after EnterSequence takes
            // any sequence present as a new one.
            sequence.reset();
            EnterSequence();
            // A plain object reacts only to taps: walking in only pauses the spawner, and it
            // stays waiting for the tap.
            if (sequence) ChangeState(State::Reaction);
        }
    }
    SafeAreaIn();
}

void Gimmick::OnGimmickTriggerExit(const std::shared_ptr<Platform::Collider>& other) {
    auto avatar = AvatarOf(other);
    if (!IsMine(avatar)) return;
    avatar->ExitGimmickTrigger(std::static_pointer_cast<Gimmick>(shared_from_this()));
    SafeAreaOut();
}

// The flag pairs each PauseIn with one PauseOut. If two colliders of the avatar enter, the second
// call returns at once and the pause is still taken once.
void Gimmick::SafeAreaIn() {
    if (SettedSafeIn) return;
    SettedSafeIn = true;
    if (auto* symbols = EnemySymbolManager::Current()) symbols->PauseIn();
}

void Gimmick::SafeAreaOut() {
    if (!SettedSafeIn) return;
    SettedSafeIn = false;
    if (auto* symbols = EnemySymbolManager::Current()) symbols->PauseOut();
    // Leaving mid-reaction ends nothing: the sequence gives its own lock back.
    if (state != State::Reaction) InputUnLock();
}

// Starts the reaction and returns true, or changes nothing and returns false. The same avatar may
// tap again during a reaction: NewSequence then stops the old run, and InputLock keeps the single
// lock already held.
bool Gimmick::OnTapped(const std::shared_ptr<FieldPlayer>& player) {
    if (!CanTapped() || !player || player->destroyed()) return false;
    // Working on another avatar's tap would leave the own player's input to that avatar.
    if (state == State::Reaction && player != Target()) return false;
    targetFieldPlayer = player;
    // A handler left from an earlier tap goes first, or one swing would fire Hit twice.
    RemoveHitHandler();
    if (auto actor = player->fieldActor; actor && !actor->destroyed()) {
        std::weak_ptr<Gimmick> weak = Weak();
        actor->AddAnimationEvent("Hit", [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ShowHitEffect(true);
        });
        // The id must be read right after adding, before another event is added to the actor. Id
        // and actor together let RemoveHitHandler remove just this handler.
        _hitEventId = actor->lastAnimationEventId();
        _hitActor = actor;
    }
    player->StartGimmickAction();
    // Other players' avatars play the same sequence here, but only the own avatar's tap stops and
    // locks the local input.
    if (IsMine(player)) {
        if (auto input = InputController::Instance()) input->StopTarget();
        InputLock();
    }
    TappedSequence();
    ChangeState(State::Reaction);
    return true;
}

// An id of 0 means no handler is registered, so repeated calls are harmless.
void Gimmick::RemoveHitHandler() {
    if (auto actor = _hitActor.lock(); actor && !actor->destroyed() && _hitEventId) actor->RemoveAnimationEvent("Hit", _hitEventId);
    _hitActor.reset();
    _hitEventId = 0;
}

void Gimmick::ShowHitEffect(bool shown) {
    if (hitEffect && !hitEffect->destroyed()) hitEffect->SetActive(shown);
}

// The running sequence is stopped before emplace destroys it in place. The returned reference
// holds only until the next NewSequence or reset.
Core::Util::RoutineSequence& Gimmick::NewSequence() {
    if (sequence) sequence->Stop();
    sequence.emplace(*this);
    return *sequence;
}

// The target is taken by value because the coroutine outlives the call that made it. Without an
// avatar or target the step ends at once and the sequence moves on.
Platform::Routine Gimmick::AvatarLooksAt(std::shared_ptr<Platform::SceneObject> target) {
    auto player = Target();
    if (!player || !target) co_return;
    auto turn = player->SetLookAtTarget(target);
    // Dropped before waiting, so the suspended routine does not keep the avatar alive.
    player.reset();
    co_await turn;
}

Platform::Routine Gimmick::AvatarReaction() {
    auto player = Target();
    if (!player) co_return;
    const auto& info = ReactionDictionary(gimmickType);
    auto motion = player->PlayAnimationRoutine(info.animState, info.voice ? info.voice : "");
    player.reset();
    // A motion that never reports its end (a model without it) holds the object no longer
    // than this.
    auto handle = StartCoroutine(motion);
    // Started at time 42.0, the wait gives up at 52.0, stops the motion and lets the next step
    // run.
    const double until = Platform::Time::time() + MaxReactionSeconds;
    while (!motion.done() && Platform::Time::time() < until) co_await Platform::NextFrame();
    if (!motion.done()) StopCoroutine(handle);
}

// The order is turn, sound and object animation, avatar motion, server action, clean-up. The
// effects sit in a callback so that they start only after the turn, together with the motion.
void Gimmick::TappedSequence() {
    auto& seq = NewSequence();
    std::weak_ptr<Gimmick> weak = Weak();
    seq.Append(AvatarLooksAt(object()))
        .AppendCallback([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->PlayReaction();
        })
        .Append(AvatarReaction())
        .Append(GimmickApi())
        .OnCompleted([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TappedRoutineFinally();
        });
    seq.Play();
}

void Gimmick::PlayReaction() {
    if (auto* sounds = Core::Sound::SESoundAssets::Instance()) {
        switch (gimmickType) {
            case GimmickType::TreasureBox: sounds->PlaySECharaOpen(); break;
            case GimmickType::Deposits: sounds->PlaySECharaMine(); break;
            case GimmickType::Bush: sounds->PlaySECharaHarvest(); break;
            case GimmickType::Tree: sounds->PlaySECharaFell(); break;
            case GimmickType::FishingSpot: sounds->PlaySECharaFishing(); break;
            // The remaining types have no sound here; the Hit animation below still plays for
            // them.
            default: break;
        }
    }
    if (animator && !animator->destroyed()) animator->Play("Hit");
}

// The normal end of a reaction, and the counterpart of what OnTapped took.
void Gimmick::TappedRoutineFinally() {
    InputUnLock();
    // Only an avatar still in GimmickAction is made ready; one that has moved on to another state
    // keeps it.
    if (auto player = Target(); player && player->CurrentState() == FieldPlayer::State::GimmickAction)
        player->ChangeStateReady();
    RemoveHitHandler();
    ShowHitEffect(false);
    // Reaction and Wait both count as shown, so a row now hidden starts its exit effect here. The
    // object then goes to Wait until the delayed UpdateState sets Hide; meanwhile CanTapped
    // refuses it by the display flag.
    UpdateStateWithEffect();
    ChangeState(State::Wait);
}

// Leaves state as it is: UpdateState sets the next one itself, and in OnDestroy none is needed.
void Gimmick::AbandonReaction() {
    if (state != State::Reaction) return;
    // The sequence ends here without its last step: what that step gives back goes now.
    if (sequence) sequence->Stop();
    InputUnLock();
    if (auto player = Target(); player && player->CurrentState() == FieldPlayer::State::GimmickAction)
        player->ChangeStateReady();
    RemoveHitHandler();
    ShowHitEffect(false);
}

void Gimmick::UpdateStateWithEffect() {
    if (!fieldObjectVO) return;
    const bool display = fieldObjectVO->display_flg;
    // Nothing to do when the flag already matches. With display false and state Wait, false
    // differs from true and the exit effect runs; with display true and state Reaction both sides
    // are true and it returns.
    if (display == (state != State::Hide)) return;
    auto self = object();
    auto field = FieldSceneController::Instance();
    auto layer = field ? field->FieldObjectLayer : nullptr;
    const float life = GetEffectLifeSec(display);
    const glm::vec3 at = self ? self->transform().localPosition() : glm::vec3(0.0f);
    const std::string name = GetEffectName(display);
    Common::LoopUnitFx::Create(name, layer, at, name, [life](const std::shared_ptr<Common::LoopUnitFx>& fx) {
        if (fx) fx->Stop(life);
    });
    std::weak_ptr<Gimmick> weak = Weak();
    // A newer change replaces one still pending, so two delayed calls cannot both apply.
    _stateCall.Dispose();
    // The object itself changes as the effect peaks.
    _stateCall = Core::Util::Utils::DelayCall(Common::UnitConstants::FrameToSec(display ? 59 : 56), [weak, display] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateState(display);
    });
    UpdateSignEffect(display);
}

void Gimmick::UpdateState(bool display_flg) {
    // Must precede ChangeState: AbandonReaction acts only in Reaction, so once the state is Hide
    // it would return early and leave the avatar in GimmickAction.
    if (!display_flg) AbandonReaction();
    ChangeState(display_flg ? State::Wait : State::Hide);
    SetActive(display_flg);
}

void Gimmick::SetActive(bool flag) {
    auto self = object();
    if (!self) return;
    // Released before deactivation, while the object can still leave the avatar's list.
    if (!flag) ReleaseAll();
    self->SetActive(flag);
}

void Gimmick::UpdateSignEffect(bool flag) {
    // Ornaments cannot be used, so they never show a sign or blink, whatever the caller asks.
    if (kind() == VO::FieldObjectKind::ornament) flag = false;
    if (SignEffectScript && !SignEffectScript->destroyed()) SignEffectScript->SetVisible(flag);
    // A chest that becomes usable again is taken off its earlier Hit animation.
    if (gimmickType == GimmickType::TreasureBox && flag && animator && !animator->destroyed()) animator->Play("None");
    for (const auto& blink : fieldObjectBlinks)
        if (blink && !blink->destroyed()) blink->Blink = flag;
}

// Takes over a newer row for the same id and ignores others; master is left unchanged. With
// updateState false, a changed display flag waits for the next UpdateStateWithEffect, such as the
// one ending a reaction.
void Gimmick::UpdateFieldObjectVO(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState) {
    if (!vo || !fieldObjectVO || vo->id != fieldObjectVO->id) return;
    fieldObjectVO = vo;
    if (updateState) UpdateStateWithEffect();
}

void Gimmick::ChangeState(State next) {
    state = next;
    Rename();
}

void Gimmick::Rename() {
    auto self = object();
    if (!self) return;
    // An asset named box in Reaction becomes "box(Reaction)"; without a master the base is
    // "Gimmick".
    const std::string name = (master ? master->asset_name : std::string("Gimmick")) + "(" + StateName(state) + ")";
    // An unchanged name returns here, which also keeps the log free of repeats.
    if (self->name() == name) return;
    self->setName(name);
    Platform::Log::Info("[Gimmick] " + name);
}

void Gimmick::InputLock() {
    auto input = InputController::Instance();
    if (!input) return;
    // The remembered tap is cleared even if the lock is already held, so it comes before the
    // IsLocked test.
    input->CheckAndClearTappedGimmick(std::static_pointer_cast<Gimmick>(shared_from_this()));
    if (IsLocked) return;
    IsLocked = true;
    // The locked controller itself is remembered, so the unlock reaches that one even if
    // Instance() later returns another.
    _lockedInput = input;
    input->Lock();
}

void Gimmick::InputUnLock() {
    // Whoever the avatar was: a lock this object holds always goes back.
    if (!IsLocked) return;
    IsLocked = false;
    if (auto input = _lockedInput.lock(); input && !input->destroyed()) input->UnLock();
    _lockedInput.reset();
}

float Gimmick::GetRadius() const {
    auto obstacle = GetComponentInChildren<Platform::NavMeshObstacle>(true);
    if (!obstacle) return 0.0f;
    // A capsule gives its radius; any other shape gives half its ground diagonal, so the avatar
    // clears the corners. A box of 3 by 4 gives 5 / 2 = 2.5, and at scale 2 the result is 5.
    const float r = obstacle->shape == Platform::NavMeshObstacle::Shape::Capsule
                        ? obstacle->radius
                        : std::sqrt(obstacle->size.x * obstacle->size.x + obstacle->size.z * obstacle->size.z) / 2.0f;
    return r * scale();
}

// An override changes which effect plays but not its timing: the life and the frame of the state
// change depend on the flag alone.
std::string Gimmick::GetEffectName(bool display_flg) const { return display_flg ? EntryEffect : ExitEffect; }

}  // namespace Quillmere::Voranth2::Scenes::Field
