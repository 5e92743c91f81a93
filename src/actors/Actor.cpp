/*
 * Gathers a character's movement over a frame and applies it once at the end, and turns animator
 * events into callbacks. Steering, rushes and root motion add their steps to movePos; LateUpdate
 * adds the sum to the local position, and ApplyPosition clears it. Clip events, from the animator
 * subscription or as messages, end in OnCallEvent, while state exits end in OnExitAnimState, which
 * runs the one-shot completions. InitModel has to find the animator first, because nearly all
 * motion methods do nothing without one.
 */
#include "actors/Actor.h"

#include <algorithm>
#include <cmath>

#include "actors/AnimEventTransfer.h"
#include "actors/TorvMath.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/async/UnhandledError.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

namespace Quillmere::Voranth2::Common {

using Platform::Animator;
using Platform::SceneObject;

namespace {
bool IsZero(const glm::vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace

std::string Actor::idName() const { return name() + "(" + std::to_string(unitId) + ")"; }
glm::vec3 Actor::currentPosition() const { return transform().localPosition(); }
glm::vec3 Actor::currentForward() const { return transform().forward(); }

void Actor::FindAnimator() {
    if (auto o = object()) _animator = o->GetComponentInChildren<Animator>(true);
}

void Actor::Awake() { FindAnimator(); }

void Actor::Start() {
    Torv::ActorUtil::InitStateHash();
    cachedPos = glm::vec3(0.0f);
    isFirst = true;
    InitModel();
}

void Actor::InitModel() {
    // Later calls return here, so the clip-event subscription below is made once.
    if (inited) return;
    inited = true;
    auto self = object();
    if (!self) return;
    if (!_animator) FindAnimator();
    _reference = Torv::ActorUtil::FindTransform(self, "Reference");
    currentLayer = 0;
    auto animator = _animator.get();
    if (!animator) return;
    auto animatorObject = animator->object();
    // An animator on a child object gets a transfer component owned by this actor's object, and
    // one already there is reused. OnMessage accepts "OnAnimatorMoveTransfer" beside
    // "OnAnimatorMove" for root motion.
    if (animatorObject && animatorObject != self) {
        auto transfer = animatorObject->GetComponent<Torv::AnimEventTransfer>();
        if (!transfer) transfer = animatorObject->AddComponent<Torv::AnimEventTransfer>();
        if (transfer) transfer->owner = self;
    }
    // Clip events arrive by function name; "OnCallEvent" carries the event's name as its text.
    std::weak_ptr<Component> weak = weak_from_this();
    _clipEvents = animator->onEvent.Subscribe([this, weak](const Platform::AnimationEvent& e) {
        // The weak pointer is tested first, since destroyed() already needs a living actor.
        if (weak.expired() || destroyed()) return;
        OnCallEvent(e.functionName == "OnCallEvent" ? e.stringParameter : e.functionName);
    });
    ChangeLayer(LayerOfs);
}

void Actor::SetModel(const std::shared_ptr<SceneObject>& model) {
    auto self = object();
    if (!model || !self) return;
    model->SetParent(self, false);
    InitModel();
}

// A name the animator doesn't know leaves weights, index and name unchanged.
void Actor::ChangeLayer(const std::string& layerName) {
    auto animator = _animator.get();
    if (!animator) return;
    const int index = animator->GetLayerIndex(layerName);
    if (index < 0) return;
    // The old layer is lowered before the new one is raised; when both are the same layer, it must
    // end at weight 1, not 0.
    animator->SetLayerWeight(currentLayer, 0.0f);
    animator->SetLayerWeight(index, 1.0f);
    currentLayer = index;
    currentLayerName = layerName;
}

void Actor::SetYaw(float newYaw, bool) {
    yaw = newYaw;
    transform().setLocalEulerAngles({0.0f, newYaw, 0.0f});
}

float Actor::GetYaw() {
    yaw = transform().localEulerAngles().y;
    return yaw;
}

void Actor::MoveByParam(const Torv::ActorUtil::MoveParam& param) {
    const float dt = Platform::Time::deltaTime();
    if (param.enableRot()) {
        const float turn = param.calcRotation(turnDuration, dt);
        auto& t = transform();
        t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
        yaw += turn;
        // Keeps yaw within -180 to 180 degrees: 170 plus a turn of 20 gives 190, stored as -170.
        // One correction is enough while the sum stays within 540 either way.
        if (yaw > 180.0f) yaw -= 360.0f;
        if (yaw < -180.0f) yaw += 360.0f;
    }
    moving = true;
    // The step's speed as a share of moveSpeed: a step of 0.038 in 0.02 s is 1.9 per second, and
    // with moveSpeed 3.8 the ratio is 0.5. A zero frame time or moveSpeed gives 0 instead of a
    // division by zero.
    const float ratio = dt > 0.0f && moveSpeed != 0.0f ? param.length * param.moveRatio / dt / moveSpeed : 0.0f;
    SetMovingAndSpeed(true, ratio);
    // Walking cancels the motion that ButtonEvent stored to follow a damage state.
    shouldTriggerActuate = false;
    afterDamageMotion.clear();
    movePos += param.direction * (param.length * param.moveRatio);
    SyncMove(ratio);
}

void Actor::Stop() {
    // The parameters are written only on the change from moving to still, so moving has to be
    // cleared after this test. SyncMove gets its 0 on each call.
    if (_animator && moving) SetMovingAndSpeed(false, 0.0f);
    SyncMove(0.0f);
    moving = false;
}

void Actor::SetMovingAndSpeed(bool isMoving, float speed) {
    auto animator = _animator.get();
    if (!animator) return;
    animator->SetBool("moving", isMoving);
    animator->SetFloat("Speed", speed);
}

void Actor::StartRush(float length, int delayMsec) {
    _rushLength = length;
    _rushProgress = 0.0f;
    // The delay is stored as negative time: 250 ms starts at -0.25, and AdvanceRush moves nothing
    // until the sum passes zero. A new rush replaces a running one, dropping the distance left.
    _rushElapsed = -static_cast<float>(delayMsec) / 1000.0f;
    _rushActive = true;
}

void Actor::AdvanceRush(float dt) {
    _rushElapsed += dt;
    if (_rushElapsed <= 0.0f) return;
    float t = _rushElapsed / 0.4f;
    if (t >= 1.0f) {
        t = 1.0f;
        _rushActive = false;
    }
    // Cubic ease-out over 0.4 s: at 0.2 s, t is 0.5 and progress 1 - 0.125 = 0.875, so most of the
    // length is covered early. Only the gain since the last frame is added, and with t capped at 1
    // the gains sum to the full length.
    const float progress = 1.0f - std::pow(1.0f - t, 3.0f);
    glm::vec3 facing = transform().forward();
    facing.y = 0.0f;
    // With no horizontal facing there is nothing to normalize, so this frame's share is skipped
    // while progress still advances.
    if (glm::length(facing) > 0.0f) movePos += glm::normalize(facing) * _rushLength * (progress - _rushProgress);
    _rushProgress = progress;
}

void Actor::Update() {
    const float dt = Platform::Time::deltaTime();
    // Loading takes precedence: a rush's clock, delay included, stands still while loadPhase is
    // above zero.
    if (loadPhase > 0)
        UpdateLoad();
    else if (_rushActive)
        AdvanceRush(dt);
    const glm::vec3 now = transform().position();
    // The infinite starting value of _oldPos keeps the first frame from measuring a jump from
    // nowhere.
    if (std::isfinite(_oldPos.x) && dt > 0.0f && moveSpeed != 0.0f)
        Speed = std::clamp(glm::distance(_oldPos, now) / dt / moveSpeed, 0.0f, 1.0f);
    _oldPos = now;
}

void Actor::LateUpdate() { UpdatePosition(); }

void Actor::UpdatePosition() {
    if (IsZero(movePos)) return;
    auto& t = transform();
    t.setLocalPosition(t.localPosition() + movePos);
    ApplyPosition();
}

// Root motion is the change in the "Reference" node's local position between calls. With isFirst
// set, the first change only sets the baseline: from 0 to 0.1 moves nothing, then 0.1 to 0.3 moves
// 0.2. A return to exactly zero sets isFirst again, so a clip that restarts doesn't pull the actor
// back by 0.3.
void Actor::OnAnimatorMoveHook() {
    auto reference = _reference.get();
    if (!_animator || !reference) return;
    const glm::vec3 r = reference->transform().localPosition();
    const glm::vec3 d = r - cachedPos;
    if (IsZero(r)) isFirst = true;
    if (IsZero(d)) return;
    cachedPos = r;
    if (isFirst) {
        isFirst = false;
        return;
    }
    // The 3x3 part turns and scales the step but leaves out the translation, which must not be
    // added to a difference.
    glm::vec3 w = glm::mat3(transform().localToWorldMatrix()) * d;
    if (!IsZero(refDirection)) w = refDirection * (glm::length(w) * refScale);
    movePos += w;
}

void Actor::PlayAnimation(const std::string& motionName, std::function<void()> callback) {
    // A second callback for the same motion replaces the first; an empty one leaves a waiting
    // callback in place.
    if (callback) animationFinishedCallbackDictionary[motionName] = std::move(callback);
    PlayMotion(motionName, 0.1f);
}

void Actor::PlayMotion(const std::string& motionName, float interpTime) {
    auto animator = _animator.get();
    if (!animator) return;
    Stop();
    // The new clip's reference is measured from zero, not from where the last clip left it.
    cachedPos = glm::vec3(0.0f);
    animator->CrossFadeInFixedTime(motionName, interpTime);
}

void Actor::PlayMotionWithReference(const std::string& motionName, const glm::vec3& direction, float scale,
                                    float interpTime, const std::string&) {
    PlayMotion(motionName, interpTime);
    refDirection = direction;
    refScale = scale;
}

void Actor::AddAnimationEvent(const std::string& eventName, std::function<void()> callback) {
    if (!callback) return;
    animationEventCallbackDictionary[eventName].emplace_back(_nextEventId++, std::move(callback));
}

void Actor::RemoveAnimationEvent(const std::string& eventName, uint64_t id) {
    auto it = animationEventCallbackDictionary.find(eventName);
    if (it == animationEventCallbackDictionary.end()) return;
    auto& l = it->second;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

void Actor::OnCallEvent(const std::string& eventName) {
    auto it = animationEventCallbackDictionary.find(eventName);
    if (it == animationEventCallbackDictionary.end()) return;
    // A copy: a callback may add or remove callbacks, or destroy the actor.
    auto callbacks = it->second;
    std::weak_ptr<Component> weak = weak_from_this();
    for (const auto& [id, cb] : callbacks) {
        // Checked before each callback, as the one before may have destroyed the actor. A callback
        // removed during the loop still runs this time, from the copy.
        if (weak.expired() || destroyed()) return;
        Platform::UnhandledError::Call(cb);
    }
}

void Actor::OnExitAnimState(int nameHash) {
    const auto name = Torv::ActorUtil::HashToState(nameHash);
    // Leaving a state such as "damage_01" starts the stored cast or skill motion. This comes
    // before the completion below, so a motion started there is requested last.
    if (shouldTriggerActuate && !afterDamageMotion.empty() && name && name->find("damage_") != std::string::npos)
        if (auto animator = _animator.get()) animator->Play(afterDamageMotion, -1, 0.0f);
    if (!name) return;
    auto it = animationFinishedCallbackDictionary.find(*name);
    if (it == animationFinishedCallbackDictionary.end()) return;
    // Taken out before it runs, so that a completion it registers for the same name stays.
    auto completion = std::move(it->second);
    animationFinishedCallbackDictionary.erase(it);
    if (completion) Platform::UnhandledError::Call(completion);
}

void Actor::TriggerEvent(const std::string& triggerName) {
    if (auto animator = _animator.get()) animator->SetTrigger(triggerName);
}

void Actor::ButtonEvent(const std::string& motionName) {
    if (!_animator) return;
    // Tests for a prefix: "cast_01" matches, "precast_01" doesn't. The motion is remembered so
    // that OnExitAnimState can play it after a damage state.
    if (motionName.rfind("cast_", 0) == 0 || motionName.rfind("skill_", 0) == 0) {
        shouldTriggerActuate = true;
        afterDamageMotion = motionName;
    } else if (name().find("damage_") == std::string::npos) {
        shouldTriggerActuate = false;
        afterDamageMotion.clear();
    }
    PlayMotion(motionName, 0.1f);
}

// A result of 0 can mean that the state has just begun, that another state is current, or that
// there is no animator or "Ofs" layer.
float Actor::GetCurrentAnimatorNormalizeTime(const std::string& stateName) const {
    auto animator = _animator.get();
    if (!animator) return 0.0f;
    const int layer = animator->GetLayerIndex(LayerOfs);
    if (layer < 0) return 0.0f;
    const auto info = animator->GetCurrentAnimatorStateInfo(layer);
    return info.IsName(stateName) ? info.normalizedTime : 0.0f;
}

// A known method counts as handled even when its argument has the wrong type: the pointer form of
// any_cast then gives null instead of throwing. Text must be a std::string; a plain character
// pointer doesn't match.
bool Actor::OnMessage(const std::string& method, const std::any& argument) {
    if (method == "OnAnimatorMove" || method == "OnAnimatorMoveTransfer") {
        OnAnimatorMoveHook();
        return true;
    }
    if (method == "OnExitAnimState") {
        if (const int* hash = std::any_cast<int>(&argument)) OnExitAnimState(*hash);
        return true;
    }
    const std::string* text = std::any_cast<std::string>(&argument);
    if (method == "OnCallEvent") {
        if (text) OnCallEvent(*text);
        return true;
    }
    if (method == "TriggerEvent") {
        if (text) TriggerEvent(*text);
        return true;
    }
    if (method == "ButtonEvent") {
        if (text) ButtonEvent(*text);
        return true;
    }
    return false;
}

std::shared_ptr<SceneObject> Actor::Joint(Platform::Ref<SceneObject>& cache, bool& looked,
                                          std::initializer_list<const char*> names) {
    auto self = object();
    if (!looked) {
        // Set whether or not a joint is found, so the deep search runs once per joint. The model
        // must therefore be attached before the first request; otherwise the actor's own object
        // keeps being returned.
        looked = true;
        for (const char* n : names)
            if (auto found = ::SceneObjectExtensions::FindDeep(self, n, true)) {
                cache = found;
                break;
            }
    }
    if (auto j = cache.get()) return j;
    return self;
}

std::shared_ptr<SceneObject> Actor::GetJointRoot() { return object(); }
std::shared_ptr<SceneObject> Actor::GetJointHip() { return Joint(_jointHip, _hipLooked, {"J_Hip", "Hip"}); }
std::shared_ptr<SceneObject> Actor::GetJointUp() { return Joint(_jointUp, _upLooked, {"J_Up"}); }
std::shared_ptr<SceneObject> Actor::GetJointHandR() {
    return Joint(_jointHandR, _handRLooked, {"SwordHandR", "T_R_Hand_Sord", "Bomb"});
}
std::shared_ptr<SceneObject> Actor::GetJointHandL() { return Joint(_jointHandL, _handLLooked, {"SwordHandL"}); }

glm::vec3 Actor::GetBoundsBox() {
    if (IsZero(_boundsBox)) {
        // The 0.1 floor keeps the result from being zero, which marks it as not yet computed. The
        // maximum is taken per axis: (1, 2, 0.5) and (0.4, 2.5, 0.3) give (1, 2.5, 0.5).
        _boundsBox = glm::vec3(0.1f);
        for (const auto& r : GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true))
            _boundsBox = glm::max(_boundsBox, r->bounds().size());
    }
    return _boundsBox;
}

}  // namespace Quillmere::Voranth2::Common
