/*
 * Builds and runs a scene in which an attacker performs staged motions against a target. The
 * builder loads the two models one after the other, adds the controls and then activates the
 * object that holds the sandbox. A button press goes to Stage, which reads the chosen kind from a
 * static index and starts a motion or a tween; completion callbacks lead on to the next step and
 * the way back. Animation events and trigger contacts on the attacker reach the sandbox through
 * its static instance and set off effects placed by raycasts. The look-at components read their
 * own static indexes every frame.
 */
#include "devtools/BattleTest.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "battle/direction/Presentation.h"
#include "devtools/DevelopmentAssets.h"
#include "model/units/UnitConstants.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Static, so the sandbox and the look-at components can read the choices without a reference to
// the component that receives the drop-down events.
int DropdownCallback::directionKind = 0;
int DropdownCallback::TurnTargetIndex = 0;
int DropdownCallback::LookTargetIndex = 0;
int DropdownCallback::TurnEnemyIndex = 0;
int DropdownCallback::LookEnemyIndex = 0;

// Statics outlive a scene, so BuildScene calls this first; otherwise the choices of an earlier run
// would still steer a freshly built one.
void DropdownCallback::Reset() {
    directionKind = TurnTargetIndex = LookTargetIndex = TurnEnemyIndex = LookEnemyIndex = 0;
}

namespace {
using Platform::SceneObject;
using Platform::Tweens;
namespace Dev = Quillmere::Voranth2::Development::BattleTest;

// The slot is weak, so it does not keep the sandbox alive and needs no clearing when the sandbox
// goes.
std::weak_ptr<Dev::BattleTest>& InstanceSlot() {
    static std::weak_ptr<Dev::BattleTest> slot;
    return slot;
}

// Wraps an action as a callback that may outlive its component: it holds a weak reference and does
// nothing once the component is gone or marked destroyed. The generic parameter pack ignores
// whatever arguments the caller passes.
template <class T, class F>
auto Bound(T& self, F f) {
    std::weak_ptr<T> weak = std::static_pointer_cast<T>(self.shared_from_this());
    return [weak, f](auto&&...) {
        if (auto s = weak.lock(); s && !s->destroyed()) f(*s);
    };
}

// A tween of an object's local position that stops once the object is gone.
Platform::TweenHandle MoveLocal(const std::shared_ptr<SceneObject>& o, const glm::vec3& to, float seconds) {
    // Both lambdas hold the object weakly, so a running tween does not extend its life; once it
    // has gone, the setter does nothing.
    std::weak_ptr<SceneObject> weak = o;
    auto tween = Tweens::To(
        [weak] {
            auto s = weak.lock();
            return s ? s->transform().localPosition() : glm::vec3(0.0f);
        },
        [weak](const glm::vec3& p) {
            if (auto s = weak.lock()) s->transform().setLocalPosition(p);
        },
        to, seconds);
    tween->SetTarget(weak);
    return tween;
}

// Walks the effect from the top: an object with the part is changed and its children
// visited; one without it ends that branch.
template <class Part, class Change>
void Walk(SceneObject& object, const Change& change) {
    auto part = object.GetComponent<Part>();
    if (!part) return;
    change(*part);
    for (const auto& child : object.children())
        if (child) Walk<Part>(*child, change);
}

// Depth-first search with an explicit stack. The root is not matched even if it bears the name.
// Children are popped from the back, so of two matching leaf siblings the later one is found.
// Returns null when nothing matches.
std::shared_ptr<SceneObject> Descendant(const std::shared_ptr<SceneObject>& root, const std::string& name) {
    if (!root) return nullptr;
    std::vector<std::shared_ptr<SceneObject>> stack{root};
    while (!stack.empty()) {
        auto o = stack.back();
        stack.pop_back();
        if (!o) continue;
        if (o != root && o->name() == name) return o;
        for (const auto& c : o->children()) stack.push_back(c);
    }
    return nullptr;
}

}  // namespace

// The actor must be set before this runs, or no events are registered. The handlers look the
// sandbox up when they fire instead of capturing it, so an event that comes after its end has no
// effect.
void TestUnit::Start() {
    auto a = actor.get();
    if (!a) return;
    std::weak_ptr<TestUnit> weak = std::static_pointer_cast<TestUnit>(shared_from_this());
    a->AddAnimationEvent("Hit", [] {
        if (auto sandbox = Dev::BattleTest::Instance()) sandbox->OnHit();
    });
    a->AddAnimationEvent("Damage", [] {
        if (auto sandbox = Dev::BattleTest::Instance()) sandbox->OnDamage();
    });
}

// RunThroughTarget and Dive play no motion, so the contact of the attacker's trigger stands in for
// a hit event. They set runThrough, and the first contact clears it, which keeps one move to one
// impact even if several colliders are entered.
bool TestUnit::OnMessage(const std::string& method, const std::any& argument) {
    if (method != "OnTriggerEnter") return Component::OnMessage(method, argument);
    if (runThrough) {
        if (auto sandbox = Dev::BattleTest::Instance()) sandbox->ImpactEffect();
        runThrough = false;
    }
    return true;
}

namespace Quillmere::Voranth2::Development::BattleTest {

std::shared_ptr<BattleTest> BattleTest::Instance() {
    // A component can be marked destroyed while something still holds it, so a successful lock
    // alone is not enough.
    auto s = InstanceSlot().lock();
    return s && !s->destroyed() ? s : nullptr;
}

// A sandbox that wakes later takes over the slot from an earlier one.
void BattleTest::Awake() { InstanceSlot() = std::static_pointer_cast<BattleTest>(shared_from_this()); }

void BattleTest::Start() {
    Common::UnitConstants::EntryAnimation(Torv::ActorUtil::AddStateHash);
    // Read once, while the attacker still stands at its starting place, because Return and
    // JumpBack move to this point. playerActor therefore has to be set before Start runs; without
    // it the base stays at the origin.
    if (auto a = Attacker()) basePosition = a->transform().localPosition();
}

std::shared_ptr<SceneObject> BattleTest::Attacker() const {
    auto a = playerActor.get();
    return a ? a->object() : nullptr;
}
std::shared_ptr<SceneObject> BattleTest::Target() const {
    auto e = enemyActor.get();
    return e ? e->object() : nullptr;
}

void BattleTest::Animate(bool moving, float speed) {
    if (auto a = playerActor.get()) a->SetMovingAndSpeed(moving, speed);
}

void BattleTest::PlayMotion(const std::string& motion, std::function<void()> then) {
    auto a = playerActor.get();
    // Without an actor `then` is not called either, so a chain of steps ends here.
    if (!a) return;
    a->PlayAnimation(motion, std::move(then));
}

void BattleTest::setMovePosition(const glm::vec3& value) {
    _movePosition = value;
    // The y of the vector is a climb per call, not a height; the height is the running sum. Values
    // of 0.2, 0.1, 0, -0.1 and -0.2 give heights of 0.2, 0.3, 0.3, 0.2 and 0, which makes the arc
    // of a jump.
    jumpY += value.y;
    // The floor of 0 applies to the position alone; jumpY itself can go below zero, which is one
    // reason each jump starts by resetting it.
    if (auto a = Attacker()) a->transform().setLocalPosition({value.x, jumpY < 0.0f ? 0.0f : jumpY, value.z});
}

// Returns false, with `out` untouched, when an actor or hip is missing, the hips stand on one
// vertical line, or the ray meets nothing within 100 units.
bool BattleTest::Destination(glm::vec3& out) const {
    auto attacker = playerActor.get();
    auto target = enemyActor.get();
    if (!attacker || !target) return false;
    auto hip = attacker->GetJointHip();
    auto targetHip = target->GetJointHip();
    if (!hip || !targetHip) return false;
    const glm::vec3 from = hip->transform().position();
    glm::vec3 origin(from.x, 0.0f, from.z);
    glm::vec3 direction = targetHip->transform().position() - from;
    // Flattened so that a difference in hip height does not tilt the ray; it runs level along y =
    // 0.
    direction.y = 0.0f;
    // Normalizing a vector of zero length would give NaN components.
    if (glm::length(direction) < 1e-6f) return false;
    Platform::RaycastHit hit;
    if (!Platform::Physics::Raycast(origin, glm::normalize(direction), hit, 100.0f)) return false;
    // From z = -3 to a hit at z = 2.5 the distance is 5.5, of which 4.4 is covered, so the
    // attacker stops at z = 1.4, short of the body it met.
    out = origin + (hit.point - origin) * 0.8f;
    return true;
}

// Kinds without a case, such as 0 and 9 in the drop-down, stage nothing.
void BattleTest::Stage(const std::string& motion) {
    switch (DropdownCallback::directionKind) {
        // These four start alike, with the motion on the spot. They part later, when the Damage
        // event leads OnDamage to choose by the same index.
        case Immediate:
        case Shooting:
        case Ground:
        case TimeLag:
            PlayMotion(motion, nullptr);
            break;
        case Runnig:
            RunUp(motion);
            break;
        case RunThrough:
            // This move and Dive take no motion name, so all four buttons do the same for these
            // kinds.
            RunThroughTarget();
            break;
        case Jumping:
            Leap(motion);
            break;
        case FlyingSpear:
            Dive();
            break;
        default:
            break;
    }
}

void BattleTest::RunUp(const std::string& motion) {
    auto a = Attacker();
    glm::vec3 destination;
    // With no destination the whole action is dropped, the motion included.
    if (!a || !Destination(destination)) return;
    _tween = MoveLocal(a, destination, 0.5f);
    _tween->SetEase(easeType);
    Animate(true, 2.0f);
    // Three steps in a row: the run ends, the motion plays, and its end calls Return. The name is
    // captured by value because the callback runs after the argument has gone, and Bound breaks
    // the chain if the sandbox is destroyed in between.
    _tween->OnComplete(Bound(*this, [motion](BattleTest& s) { s.PlayMotion(motion, Bound(s, [](BattleTest& t) { t.Return(); })); }));
}

void BattleTest::Return() {
    auto a = Attacker();
    if (!a) return;
    _tween = MoveLocal(a, basePosition, 0.5f);
    _tween->SetEase(easeType);
    _tween->OnComplete(Bound(*this, [](BattleTest& s) {
        s.Animate(true, 0.0f);
        // From here moveTween reports no move. While the motion plays after a run-up, it still
        // gives the finished run-up tween.
        s._tween.reset();
    }));
}

void BattleTest::RunThroughTarget() {
    auto a = Attacker();
    auto t = Target();
    if (!a || !t) return;
    // Set before the tween starts, so a contact on the way counts. Return crosses the target
    // again, but once the first contact has cleared the flag that makes no second impact.
    if (auto unit = a->GetComponent<TestUnit>()) unit->runThrough = true;
    const glm::vec3 from = a->transform().position();
    const glm::vec3 target = t->transform().position();
    // Mirrors the start in the target: from z = -3 with the target at z = 3, the run ends at z =
    // 9, as far behind it as it began in front.
    _tween = MoveLocal(a, target + (target - from), 0.5f);
    _tween->SetEase(easeType);
    _tween->OnComplete(Bound(*this, [](BattleTest& s) { s.Return(); }));
}

// Jumps to the target in an arc, plays the motion there and goes back with JumpBack. The tween
// drives movePosition, not the transform, so that each step passes through setMovePosition and
// adds to the height.
void BattleTest::Leap(const std::string& motion) {
    auto a = Attacker();
    glm::vec3 destination;
    if (!a || !Destination(destination)) return;
    const glm::vec3 at = a->transform().localPosition();
    // Loads the value the tween starts from: the current x and z, with an upward climb of 0.2.
    setMovePosition({at.x, JumpPower, at.z});
    // While x and z travel to the destination, y goes from 0.2 to -0.2, so the attacker rises in
    // the first part and sinks in the second.
    endPosition = {destination.x, -JumpPower, destination.z};
    // Has to follow the setMovePosition call, which has just added its own y to jumpY; in the
    // other order the arc would begin 0.2 too high.
    jumpY = 0.0f;
    std::weak_ptr<BattleTest> weak = std::static_pointer_cast<BattleTest>(shared_from_this());
    _tween = Tweens::To([weak] { auto s = weak.lock(); return s ? s->movePosition() : glm::vec3(0.0f); },
                        [weak](const glm::vec3& v) {
                            if (auto s = weak.lock(); s && !s->destroyed()) s->setMovePosition(v);
                        },
                        endPosition, 0.3f);
    _tween->SetTarget(weak);
    _tween->OnComplete(Bound(*this, [motion](BattleTest& s) { s.PlayMotion(motion, Bound(s, [](BattleTest& t) { t.JumpBack(); })); }));
}

// The same arc as Leap, towards basePosition and without a motion at its end. It closes both Leap
// and Dive, starting from wherever the attacker then stands.
void BattleTest::JumpBack() {
    auto a = Attacker();
    if (!a) return;
    const glm::vec3 at = a->transform().localPosition();
    setMovePosition({at.x, BackJumpPower, at.z});
    endPosition = {basePosition.x, -BackJumpPower, basePosition.z};
    // Drops the climb added by the call above and any remainder of the earlier jump.
    jumpY = 0.0f;
    std::weak_ptr<BattleTest> weak = std::static_pointer_cast<BattleTest>(shared_from_this());
    _tween = Tweens::To([weak] { auto s = weak.lock(); return s ? s->movePosition() : glm::vec3(0.0f); },
                        [weak](const glm::vec3& v) {
                            if (auto s = weak.lock(); s && !s->destroyed()) s->setMovePosition(v);
                        },
                        endPosition, 0.3f);
    _tween->SetTarget(weak);
    _tween->OnComplete(Bound(*this, [](BattleTest& s) {
        s.Animate(true, 0.0f);
        s._tween.reset();
    }));
}

// Rises 5 units in 0.1 seconds, hangs for 1, drops onto the target in 0.1 and waits 0.2, so
// JumpBack begins about 1.4 seconds after the start.
void BattleTest::Dive() {
    auto a = Attacker();
    auto t = Target();
    if (!a || !t) return;
    if (auto unit = a->GetComponent<TestUnit>()) unit->runThrough = true;
    const glm::vec3 at = a->transform().localPosition();
    auto chain = Tweens::Chain();
    auto up = MoveLocal(a, at + glm::vec3(0.0f, 5.0f, 0.0f), 0.1f);
    up->SetEase(Platform::Ease::CubicOut);
    // The end point is read now, before the rise, so a target that moves during the pause is not
    // followed.
    auto down = MoveLocal(a, t->transform().position(), 0.1f);
    down->SetEase(Platform::Ease::CubicIn);
    chain->Append(up);
    chain->AppendInterval(1.0f);
    chain->Append(down);
    chain->AppendInterval(0.2f);
    chain->OnComplete(Bound(*this, [](BattleTest& s) { s.JumpBack(); }));
    _tween = chain;
}

// The shaker is added on the first hit and reused afterwards. Without a target the impact call
// below returns by itself.
void BattleTest::OnHit() {
    if (auto t = Target()) {
        auto shaker = t->GetComponent<Scenes::Battle::Units::Shaker>();
        if (!shaker) shaker = t->AddComponent<Scenes::Battle::Units::Shaker>();
        shaker->StartShake();
    }
    ImpactEffect();
}

// Reads the kind again when the event fires, so a drop-down changed during the motion decides the
// outcome. RunThrough and FlyingSpear have no case because their impact comes from the trigger.
void BattleTest::OnDamage() {
    auto target = enemyActor.get();
    switch (DropdownCallback::directionKind) {
        case Immediate:
        case Runnig:
        case Jumping:
            // These kinds strike directly, so the reaction plays at once. For the others
            // Projectile plays it when the effect arrives.
            if (target) target->PlayAnimation("damage", nullptr);
            ImpactEffect();
            break;
        case Shooting:
            Projectile(FX_FireBall, FX_FireBallHit, 0.0f, false);
            break;
        case Ground:
            Projectile(FX_Cleave, FX_Burst, 0.0f, true);
            break;
        // The braces give the locals their own scope; without them the jump to `default` would
        // cross their initialization, which C++ rejects.
        case TimeLag: {
            std::weak_ptr<BattleTest> weak = std::static_pointer_cast<BattleTest>(shared_from_this());
            auto delay = Tweens::Chain();
            delay->AppendInterval(1.0f);
            delay->OnComplete([weak] {
                // Starts 5 units above the attacker's hip, so the effect comes down at a slant.
                // The delay is not stored in _tween, so moveTween does not show it.
                if (auto s = weak.lock(); s && !s->destroyed()) s->Projectile(s->FX_FireBall, s->FX_FireBallHit, 5.0f, false);
            });
            break;
        }
        default:
            break;
    }
}

void BattleTest::ImpactEffect() {
    auto attacker = playerActor.get();
    auto target = enemyActor.get();
    auto self = object();
    if (!attacker || !target || !self) return;
    auto hip = attacker->GetJointHip();
    auto targetHip = target->GetJointHip();
    auto targetObject = target->object();
    if (!hip || !targetHip || !targetObject) return;
    const glm::vec3 from = hip->transform().position();
    const glm::vec3 direction = targetHip->transform().position() - from;
    if (glm::length(direction) < 1e-6f) return;
    // Takes every hit, not just one, because something else may stand in front of the target.
    auto hits = Platform::Physics::RaycastAll(Platform::Ray(from, glm::normalize(direction)), 100.0f);
    // Squared distances sort in the same order as distances and need no square root.
    std::stable_sort(hits.begin(), hits.end(), [&](const Platform::RaycastHit& a, const Platform::RaycastHit& b) {
        const glm::vec3 da = a.point - from, db = b.point - from;
        return glm::dot(da, da) < glm::dot(db, db);
    });
    for (const auto& hit : hits) {
        auto o = hit.collider ? hit.collider->object() : nullptr;
        auto root = o ? o->root() : nullptr;
        // The collider may sit on a child, so the names of the roots are compared. This needs the
        // target to be a root object with a name of its own, which BuildScene gives it.
        if (!root || root->name() != targetObject->name()) continue;
        Common::SingleUnitFx::Create(FX_Hit, self, self->transform().InverseTransformPoint(hit.point), "", nullptr, nullptr);
        return;
    }
}

// Sends a looping effect from the attacker to where a ray towards the target's hip ends, then
// plays the hit effect and the damage motion. `rise` lifts the starting point; `ground` makes the
// effect end at floor level.
void BattleTest::Projectile(const std::string& fx, const std::string& hitFx, float rise, bool ground) {
    auto attacker = playerActor.get();
    auto target = enemyActor.get();
    auto self = object();
    if (!attacker || !target || !self) return;
    auto hip = attacker->GetJointHip();
    auto targetHip = target->GetJointHip();
    if (!hip || !targetHip) return;
    const glm::vec3 from = hip->transform().position() + glm::vec3(0.0f, rise, 0.0f);
    const glm::vec3 direction = targetHip->transform().position() - from;
    if (glm::length(direction) < 1e-6f) return;
    Platform::RaycastHit hit;
    // Unlike in ImpactEffect, whatever the ray meets is accepted, whether or not it is the target.
    if (!Platform::Physics::Raycast(from, glm::normalize(direction), hit, 100.0f)) return;
    // For a hit at (0, 0.9, 2.5) a ground wave travels to (0, 0, 2.5), while the hit effect still
    // appears at height 0.9.
    const glm::vec3 end = ground ? glm::vec3(hit.point.x, 0.0f, hit.point.z) : hit.point;
    const glm::vec3 hitPoint = hit.point;
    std::weak_ptr<BattleTest> weak = std::static_pointer_cast<BattleTest>(shared_from_this());
    Common::LoopUnitFx::Create(
        fx, self, self->transform().InverseTransformPoint(from), "",
        [weak, end, hitPoint, hitFx, ground](const std::shared_ptr<Common::LoopUnitFx>& made) {
            auto s = weak.lock();
            auto o = made ? made->object() : nullptr;
            if (!o) return;
            // The sandbox may have gone by the time the effect is made; nothing would then move or
            // remove the effect, so it is destroyed here.
            if (!s || s->destroyed()) {
                Platform::Destroy(o);
                return;
            }
            Walk<Platform::Renderer>(*o, [](Platform::Renderer& r) { r.sortingLayerName = "Transparent"; });
            auto self = s->object();
            // The hit point is in world space, but MoveLocal works in the space of the parent,
            // which is the sandbox's object.
            const glm::vec3 localEnd = self ? self->transform().InverseTransformPoint(end) : end;
            auto tween = MoveLocal(o, localEnd, ground ? 1.0f : 0.4f);
            // Weak, so the completion callbacks do not keep the effect alive.
            std::weak_ptr<SceneObject> wave = o;
            tween->OnComplete([weak, wave, hitPoint, hitFx, ground] {
                auto s = weak.lock();
                if (auto w = wave.lock()) {
                    if (ground) {
                        // Ending the loop lets the particles already out fade in the second before
                        // the object is destroyed; a flying effect is removed at once.
                        Walk<Platform::ParticleSystem>(*w, [](Platform::ParticleSystem& p) { p.loop = false; });
                        auto later = Tweens::Chain();
                        later->AppendInterval(1.0f);
                        later->OnComplete([wave] {
                            if (auto w = wave.lock()) Platform::Destroy(w);
                        });
                    } else {
                        Platform::Destroy(w);
                    }
                }
                // Tested after the cleanup above, so the effect is removed even when the sandbox
                // has gone.
                if (!s || s->destroyed()) return;
                if (auto self = s->object())
                    Common::SingleUnitFx::Create(hitFx, self, self->transform().InverseTransformPoint(hitPoint), "",
                                                 nullptr, nullptr);
                if (auto target = s->enemyActor.get()) target->PlayAnimation("damage", nullptr);
            });
        });
}

// --- turning and looking ----------------------------------------------------------------

int LookAtEnemy::TurnIndex() const { return DropdownCallback::TurnEnemyIndex; }
int LookAtEnemy::LookIndex() const { return DropdownCallback::LookEnemyIndex; }
// Gives null for an index outside 1 to 3, and also until the sandbox's Awake has filled the
// instance slot.
std::shared_ptr<SceneObject> LookAtEnemy::Candidate(int index) const {
    auto sandbox = BattleTest::Instance();
    if (!sandbox) return nullptr;
    return index == 1 ? sandbox->enemy1.get() : index == 2 ? sandbox->enemy2.get() : index == 3 ? sandbox->enemy3.get() : nullptr;
}

int LookAtTarget::TurnIndex() const { return DropdownCallback::TurnTargetIndex; }
int LookAtTarget::LookIndex() const { return DropdownCallback::LookTargetIndex; }
std::shared_ptr<SceneObject> LookAtTarget::Candidate(int index) const {
    auto sandbox = BattleTest::Instance();
    if (!sandbox) return nullptr;
    return index == 1 ? sandbox->target1.get() : index == 2 ? sandbox->target2.get() : index == 3 ? sandbox->target3.get() : nullptr;
}

void LookAtTarget::Start() {
    // Degrees about each axis. LateUpdate converts them to radians and adds them to the head's
    // rotation.
    offsetRotate = {0.0f, 100.0f, 0.0f};
    LookAtEnemy::Start();
}

// The body and head aim at marker objects, not at the targets themselves, so a change of target
// can be eased by moving a marker.
void LookAtEnemy::Start() {
    auto first = Candidate(1);
    // While an index is 0 the first Follow clears its target again, but the marker keeps this
    // place and the first choice glides from there.
    turnTarget = first;
    lookTarget = first;
    const glm::vec3 at = first ? first->transform().position() : glm::vec3(0.0f);
    auto turn = SceneObject::Create("turnTargetMarker");
    auto look = SceneObject::Create("lookTargetMarker");
    turn->transform().setPosition(at);
    look->transform().setPosition(at);
    turnTargetMarker = turn;
    lookTargetMarker = look;
    // HeadName is virtual, so the derived class finds its own bone here. If there is none,
    // LateUpdate does nothing to the head.
    head = Descendant(object(), HeadName());
}

// Index 0 drops the target, 1 to 3 pick a candidate, and other values keep the current one. When
// the target's position differs from the remembered one, the marker glides to it in half a second.
void LookAtEnemy::Follow(int index, Platform::Ref<SceneObject>& target, Platform::Ref<SceneObject>& marker,
                         glm::vec3& remembered, Platform::TweenHandle& tween) {
    if (index == 0)
        target.reset();
    else if (index >= 1 && index <= 3)
        target = Candidate(index);
    auto t = target.get();
    auto m = marker.get();
    if (!t || !m) return;
    const glm::vec3 now = t->transform().position();
    // Without this test a new tween would start every frame. Choosing the same unmoved target
    // again after 0 starts none, as its marker was already sent there.
    if (now == remembered) return;
    remembered = now;
    std::weak_ptr<SceneObject> weak = m;
    tween = Tweens::To(
        [weak] {
            auto s = weak.lock();
            return s ? s->transform().position() : glm::vec3(0.0f);
        },
        [weak](const glm::vec3& p) {
            if (auto s = weak.lock()) s->transform().setPosition(p);
        },
        now, 0.5f);
    tween->SetEase(Platform::Ease::CubicInOut).SetTarget(weak);
}

void LookAtEnemy::Update() {
    Follow(TurnIndex(), turnTarget, turnTargetMarker, turnTargetPosition, _turnTween);
    auto self = object();
    auto marker = turnTargetMarker.get();
    // The marker outlasts a dropped target, so the target is tested too; with index 0 the object
    // keeps its last rotation.
    if (!self || !turnTarget.get() || !marker) return;
    const glm::vec3 direction = marker->transform().position() - self->transform().position();
    if (glm::length(direction) > 1e-6f)
        self->transform().setRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

// Runs after Update, so the body has already turned; the head hangs below it and would otherwise
// be carried along by that turn.
void LookAtEnemy::LateUpdate() {
    Follow(LookIndex(), lookTarget, lookTargetMarker, lookTargetPosition, _lookTween);
    auto h = head.get();
    auto marker = lookTargetMarker.get();
    if (!lookTarget.get() || !h || !marker) return;
    const glm::vec3 direction = marker->transform().position() - h->transform().position();
    if (glm::length(direction) < 1e-6f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
    // The right-hand factor applies first, so the offset turns the head about its own axes before
    // the look rotation aims it.
    h->transform().setRotation(look * glm::quat(glm::radians(offsetRotate)));
}

// --- the scene --------------------------------------------------------------------------

namespace {

std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                                     glm::vec2 size = {160.0f, 50.0f}) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    o->AddComponent<Platform::Image>();
    return o;
}

std::shared_ptr<Platform::Dropdown> DropdownAt(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                               glm::vec2 at, const std::vector<std::string>& options) {
    auto o = Element(name, parent, at, {260.0f, 50.0f});
    auto caption = SceneObject::Create("Label", o);
    caption->AddComponent<Platform::RectTransform>();
    auto list = SceneObject::Create("Template", o);
    list->AddComponent<Platform::RectTransform>();
    // The template stays inactive so that it does not show as a list itself.
    list->SetActive(false);
    auto d = o->AddComponent<Platform::Dropdown>();
    d->captionText = caption->AddComponent<Platform::Text>();
    d->listTemplate = list;
    d->AddOptions(options);
    return d;
}

// The scene's controls, once both models stand.
void BuildControls(const std::shared_ptr<BattleTest>& sandbox) {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto callbacks = canvas->AddComponent<DropdownCallback>();
    std::weak_ptr<DropdownCallback> weak = callbacks;
    // Ties a drop-down to one of the handlers. The listener holds the component weakly and ignores
    // changes once it has gone.
    auto bind = [weak](const std::shared_ptr<Platform::Dropdown>& d, void (DropdownCallback::*handler)(int)) {
        d->onValueChanged.AddListener([weak, handler](int index) {
            if (auto c = weak.lock(); c && !c->destroyed()) ((*c).*handler)(index);
        });
    };
    // The order of the options has to match the Kind values, because the index is stored as it is:
    // "4 Jumping" is index 4, and Jumping is 4.
    bind(DropdownAt("KindDropdown", canvas, {-400.0f, 300.0f},
                    {"0 なし", "1 Immediate", "2 Runnig", "3 RunThrough", "4 Jumping", "5 FlyingSpear", "6 Shooting",
                     "7 Ground", "8 TimeLag", "9 なし"}),
         &DropdownCallback::OnValueChanged);
    // Index 0 clears the target in Follow, and 1 to 3 are passed on to Candidate.
    const std::vector<std::string> targets{"0 なし", "1", "2", "3"};
    bind(DropdownAt("TurnTargetDropdown", canvas, {-400.0f, 230.0f}, targets), &DropdownCallback::OnChangeTurnTarget);
    bind(DropdownAt("LookTargetDropdown", canvas, {-100.0f, 230.0f}, targets), &DropdownCallback::OnChangeLookTarget);
    bind(DropdownAt("TurnEnemyDropdown", canvas, {200.0f, 230.0f}, targets), &DropdownCallback::OnChangeTurnEnemy);
    bind(DropdownAt("LookEnemyDropdown", canvas, {500.0f, 230.0f}, targets), &DropdownCallback::OnChangeLookEnemy);
    std::weak_ptr<BattleTest> s = sandbox;
    const std::pair<const char*, void (BattleTest::*)()> buttons[] = {
        {"Attack", &BattleTest::Attack}, {"Skill1", &BattleTest::Skill1}, {"Skill2", &BattleTest::Skill2},
        {"Skill3", &BattleTest::Skill3}};
    float x = -300.0f;
    for (const auto& [name, handler] : buttons) {
        auto button = Element(name, canvas, {x, -300.0f})->AddComponent<Platform::Button>();
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
        auto h = handler;
        button->onClick.AddListener([s, h] {
            if (auto b = s.lock(); b && !b->destroyed()) ((*b).*h)();
        });
        // The four buttons stand at x = -300, -100, 100 and 300.
        x += 200.0f;
    }
}

void BuildScene() {
    DropdownCallback::Reset();
    EnsureAssetSystem();
    auto stage = SceneObject::Create("BattleTest");
    // Inactive before the sandbox is added, which holds back its Awake and Start until the actors
    // are set.
    stage->SetActive(false);
    auto sandbox = stage->AddComponent<BattleTest>();
    sandbox->FX_Hit = "e_test_single";
    sandbox->FX_FireBall = "e_test_loop";
    sandbox->FX_FireBallHit = "e_test_single";
    sandbox->FX_Cleave = "e_test_loop";
    sandbox->FX_Burst = "e_test_single";
    // Three turn and look targets on each side.
    auto place = [](const char* name, glm::vec3 at) {
        auto o = SceneObject::Create(name);
        o->transform().setPosition(at);
        return o;
    };
    // The attacker turns and looks towards the enemy side, the target towards the other.
    sandbox->target1 = place("Target1", {-2.0f, 1.0f, -3.0f});
    sandbox->target2 = place("Target2", {0.0f, 1.0f, -3.0f});
    sandbox->target3 = place("Target3", {2.0f, 1.0f, -3.0f});
    sandbox->enemy1 = place("Enemy1", {-2.0f, 1.0f, 3.0f});
    sandbox->enemy2 = place("Enemy2", {0.0f, 1.0f, 3.0f});
    sandbox->enemy3 = place("Enemy3", {2.0f, 1.0f, 3.0f});
    std::weak_ptr<SceneObject> weakStage = stage;
    // The attacker faces the target 6 apart; the sandbox starts once both stand.
    auto attacker = std::make_shared<std::shared_ptr<Common::UnitActor>>();
    // Serves both loads. After a failure in either, the stage stays inactive and no controls are
    // built.
    auto failed = [](std::exception_ptr) { Platform::Log::Warning("[BattleTest] a model could not be loaded"); };
    Common::UnitActor::Create("pc_1010", "wp_1010", VO::Role::sword, 0)
        .Done(
            [weakStage, attacker, failed](std::shared_ptr<Common::UnitActor> a) {
                auto stage = weakStage.lock();
                // The scene may have been closed while the model was loading.
                if (!stage || !a) return;
                *attacker = a;
                a->object()->setName("Attacker");
                a->object()->transform().setLocalPosition({0.0f, 0.0f, -3.0f});
                // The attacker's own body takes no rays; its trigger meets the target.
                for (auto& c : a->object()->GetComponentsInChildren<Platform::Collider>(true))
                    c->object()->setLayer(Platform::Physics::kIgnoreRaycastLayer);
                auto trigger = a->object()->AddComponent<Platform::CapsuleCollider>();
                // A trigger reports contact without blocking movement; TestUnit receives it as
                // OnTriggerEnter.
                trigger->isTrigger = true;
                trigger->center = {0.0f, 0.8f, 0.0f};
                // The loop above ran before this collider was added, so the layer of its object is
                // set separately. Rays start at the attacker's hip and would otherwise be able to
                // meet this capsule.
                trigger->object()->setLayer(Platform::Physics::kIgnoreRaycastLayer);
                a->object()->AddComponent<TestUnit>()->actor = a;
                // The second load starts inside the first one's callback, so the attacker is
                // complete by the time the target arrives.
                Common::UnitActor::CreateEnemy("en_01_0001", "")
                    .Done(
                        [weakStage, attacker](std::shared_ptr<Common::UnitActor> e) {
                            auto stage = weakStage.lock();
                            if (!stage || !e || !*attacker) return;
                            e->object()->setName("Target");
                            e->object()->transform().setLocalPosition({0.0f, 0.0f, 3.0f});
                            // A half turn, so that the target at z = 3 faces the attacker at z =
                            // -3.
                            e->object()->transform().setLocalRotation(
                                glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
                            // Left as a solid collider on its ordinary layer: this is what the
                            // rays and the attacker's trigger can meet.
                            auto body = e->object()->AddComponent<Platform::CapsuleCollider>();
                            body->center = {0.0f, 0.8f, 0.0f};
                            (*attacker)->object()->AddComponent<LookAtEnemy>();
                            e->object()->AddComponent<LookAtTarget>();
                            auto sandbox = stage->GetComponent<BattleTest>();
                            sandbox->playerActor = *attacker;
                            sandbox->enemyActor = e;
                            BuildControls(sandbox);
                            // Comes last because the sandbox's Start reads playerActor for the
                            // base position, and its Awake fills the slot through which candidates
                            // and events find it.
                            stage->SetActive(true);
                        },
                        failed);
            },
            failed);
}

}  // namespace

// Registers the builder alone; objects are created and models loaded when the scene manager calls
// it.
void RegisterScene() { Platform::SceneManager::Instance().Register("BattleTest", [](Platform::Scene&) { BuildScene(); }); }

}  // namespace Quillmere::Voranth2::Development::BattleTest
