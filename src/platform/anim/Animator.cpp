/*
 * Plays the states of a controller's table layer by layer and reports events, exits and root
 * motion. Enabling an animator registers it with a per-loop system, which calls Advance each frame
 * with scaled or unscaled time. Play and the cross-fades resolve a name to a layer and state
 * index, then change that layer's run through Switch or StartFade. Advance works out the root
 * motion, steps the layers and takes transitions, and only then calls listeners, which may
 * themselves play states or destroy the animator. State times are normalised: 1.25 is a quarter
 * into the second pass.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
// Advances every active animator once per frame, after the components' updates.
class AnimatorSystem {
public:
    static constexpr int kOrder = 100;

    AnimatorSystem() {
        _hook = Loop::Instance().AddHook(Phase::Update, [this] { Run(); }, kOrder);
    }
    void Add(const std::shared_ptr<Animator>& animator) {
        for (const auto& w : _animators)
            if (w.lock() == animator) return;
        _animators.push_back(animator);
    }

private:
    void Run() {
        std::erase_if(_animators, [](const std::weak_ptr<Animator>& w) {
            auto a = w.lock();
            return !a || a->destroyed();
        });
        // Listeners called from Advance may enable another animator, and Add would then grow
        // _animators during the walk. Going through a copy avoids that; the newcomer is advanced
        // from the next frame on.
        auto animators = _animators;
        auto& loop = Loop::Instance();
        for (const auto& w : animators) {
            auto a = w.lock();
            if (!a || !a->isActiveAndEnabled()) continue;
            a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? loop.unscaledDeltaTime() : loop.deltaTime());
        }
    }

    std::vector<std::weak_ptr<Animator>> _animators;
    HookHandle _hook;
};

constexpr float kEpsilon = 1e-6f;
}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    ResetLayers();
}

// Rebuilds one run per controller layer, which keeps layerCount() in step with the controller's
// table; other methods index both by the same number. Exits still queued are dropped without being
// delivered.
void Animator::ResetLayers() {
    _layers.clear();
    _pendingExits.clear();
    if (!_controller) return;
    for (size_t i = 0; i < _controller->layers.size(); ++i) {
        const auto& def = _controller->layers[i];
        LayerRun run;
        run.weight = i == 0 ? 1.0f : def.defaultWeight;
        run.current.state = def.states.empty() ? -1 : 0;
        _layers.push_back(run);
    }
}

std::vector<AnimationClip> Animator::animationClips() const {
    return _controller ? _controller->animationClips() : std::vector<AnimationClip>{};
}

std::string Animator::GetLayerName(int layer) const {
    if (!_controller || layer < 0 || layer >= layerCount()) return {};
    return _controller->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_controller->layers[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

// In Advance the weight only decides whether a layer above the base reports onStateMove; a layer
// at 0 still plays, sends events and takes transitions.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

const AnimatorStateSpec* Animator::Spec(int layer, int state) const {
    if (!_controller || layer < 0 || layer >= layerCount() || state < 0) return nullptr;
    const auto& states = _controller->layers[static_cast<size_t>(layer)].states;
    return state < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state)] : nullptr;
}

// Either form matches: for a state Run in a layer Base, the hash of "Run" or of "Base.Run". The
// first match in table order wins.
int Animator::FindState(int layer, int hash) const {
    if (!_controller || layer < 0 || layer >= layerCount()) return -1;
    const auto& def = _controller->layers[static_cast<size_t>(layer)];
    for (size_t i = 0; i < def.states.size(); ++i) {
        const auto& name = def.states[i].name;
        if (StringToHash(name) == hash || StringToHash(def.name + "." + name) == hash) return static_cast<int>(i);
    }
    return -1;
}

int Animator::ResolveLayer(int layer, int hash) const {
    if (layer >= 0) return FindState(layer, hash) >= 0 ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (FindState(i, hash) >= 0) return i;
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const { return FindState(layer, stateHash) >= 0; }

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorStateSpec* def = Spec(layer, p.state);
    if (!def) return info;
    info.name = def->name;
    info.shortNameHash = StringToHash(def->name);
    info.fullPathHash = StringToHash(GetLayerName(layer) + "." + def->name);
    info.normalizedTime = p.time;
    info.length = def->length;
    info.loop = def->loop;
    info.speed = def->speed;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& run = _layers[static_cast<size_t>(layer)];
    return Info(layer, run.current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& run = _layers[static_cast<size_t>(layer)];
    return run.inTransition ? Info(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].inTransition;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = _numbers.find(name);
    return it == _numbers.end() ? 0.0f : it->second;
}

// The layer must be valid; callers resolve it first. The exit is queued with a snapshot taken
// before the run is overwritten, so listeners see the time at which the state was left. Restarting
// the same state queues no exit. A running fade is dropped.
void Animator::Switch(int layer, int state, float time) {
    auto& run = _layers[static_cast<size_t>(layer)];
    if (run.current.state != state) _pendingExits.push_back({layer, Info(layer, run.current)});
    run.current = {state, time, true};
    run.inTransition = false;
    run.next = {};
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!isActiveAndEnabled()) return;
    layer = ResolveLayer(layer, stateHash);
    if (layer < 0) return;
    const int state = FindState(layer, stateHash);
    const auto& run = _layers[static_cast<size_t>(layer)];
    float time = normalizedTime;
    // Keeps the time only when the state is already current and no fade runs: at 0.4 it stays at
    // 0.4, otherwise it starts at 0. NaN and both infinities are treated like kKeepTime.
    if (normalizedTime == kKeepTime || !std::isfinite(normalizedTime))
        time = run.current.state == state && !run.inTransition ? run.current.time : 0.0f;
    Switch(layer, state, time);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedTimeOffset) {
    if (!isActiveAndEnabled()) return;
    const int hash = StringToHash(state);
    layer = ResolveLayer(layer, hash);
    if (layer < 0) return;
    const auto& run = _layers[static_cast<size_t>(layer)];
    const AnimatorStateSpec* from = Spec(layer, run.current.state);
    // A duration of 0.25 on a 2-second state gives 0.5 seconds. Without a current state or length
    // the result is 0, which StartFade turns into an immediate switch.
    const float seconds = normalizedDuration * (from ? from->length : 0.0f);
    StartFade(layer, FindState(layer, hash), seconds, std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float fixedTimeOffset) {
    if (!isActiveAndEnabled()) return;
    const int hash = StringToHash(state);
    layer = ResolveLayer(layer, hash);
    if (layer < 0) return;
    const int target = FindState(layer, hash);
    const AnimatorStateSpec* to = Spec(layer, target);
    const float offset = to && to->length > 0.0f && std::isfinite(fixedTimeOffset) ? fixedTimeOffset / to->length : 0.0f;
    StartFade(layer, target, seconds, offset);
}

void Animator::StartFade(int layer, int state, float seconds, float time) {
    auto& run = _layers[static_cast<size_t>(layer)];
    // A fade already running is finished first.
    if (run.inTransition) {
        Switch(layer, run.next.state, run.next.time);
        // Switch marks the state fresh; clearing the mark keeps an event at exactly its present
        // time from being sent again.
        run.current.fresh = false;
    }
    if (!(seconds > 0.0f)) {
        Switch(layer, state, time);
        return;
    }
    run.next = {state, time, true};
    run.inTransition = true;
    run.elapsed = 0.0f;
    run.duration = seconds;
}

void Animator::Step(int layer, Playing& p, float seconds, std::vector<AnimationEvent>& events) {
    const AnimatorStateSpec* def = Spec(layer, p.state);
    if (!def || !(seconds > 0.0f)) return;
    const float t0 = p.time;
    // Half a second at speed 1 moves a 2-second state on by 0.25; a state without length moves on
    // a whole pass per step.
    const float t1 = t0 + (def->length > 0.0f ? seconds * def->speed / def->length : 1.0f);
    if (!def->events.empty()) {
        // A looping step can cross into later passes, so each pass it touches is checked: from 0.9
        // to 1.15, an event at 0.1 fires in pass 1 as 1.1. A state that doesn't loop has only pass
        // 0, so nothing fires again as its time grows past 1.
        const long firstPass = def->loop ? static_cast<long>(std::floor(t0)) : 0;
        const long lastPass = def->loop ? static_cast<long>(std::floor(t1)) : 0;
        for (long k = firstPass; k <= lastPass; ++k)
            for (const auto& e : def->events) {
                const float at = static_cast<float>(k) + e.normalizedTime;
                // The start is excluded and the end included, so an event on the border between
                // two steps fires once. A fresh state has had no earlier step, so its start counts
                // too.
                const bool after = p.fresh ? at >= t0 - kEpsilon : at > t0;
                if (after && at <= t1)
                    events.push_back({e.functionName, e.stringParameter, e.floatParameter, e.intParameter, def->name,
                                      layer, at});
            }
    }
    p.time = t1;
    p.fresh = false;
}

// All conditions must hold; an empty list does. `triggers` collects each If parameter that passed,
// plain bools as well, and may be partly filled on false, so the caller uses it only on success.
bool Animator::ConditionsHold(const AnimatorTransition& t, std::vector<std::string>& triggers) const {
    for (const auto& c : t.conditions) {
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = GetBool(c.parameter);
                if (ok) triggers.push_back(c.parameter);
                break;
            case AnimatorConditionMode::IfNot: ok = !GetBool(c.parameter); break;
            case AnimatorConditionMode::Greater: ok = GetFloat(c.parameter) > c.threshold; break;
            case AnimatorConditionMode::Less: ok = GetFloat(c.parameter) < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = GetFloat(c.parameter) == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = GetFloat(c.parameter) != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::TakeTransitions(int layer) {
    auto& run = _layers[static_cast<size_t>(layer)];
    if (run.inTransition) return;
    const AnimatorStateSpec* current = Spec(layer, run.current.state);
    if (!current) return;
    const auto& def = _controller->layers[static_cast<size_t>(layer)];
    // Table order is priority: the first transition that passes every check is taken.
    for (const auto& t : def.transitions) {
        if (!t.from.empty() && t.from != current->name) continue;
        if (t.from.empty() && t.to == current->name) continue;  // any-state moves skip the state itself
        // The time counts passes, so an exit time of 0.9 also lets a looping state leave at 1.2,
        // though it is only 0.2 into that pass.
        if (t.hasExitTime && run.current.time < t.exitTime) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire every frame
        std::vector<std::string> triggers;
        if (!ConditionsHold(t, triggers)) continue;
        const int target = FindState(layer, StringToHash(t.to));
        // Checked before the triggers are spent, so a transition to an unknown state uses none up.
        if (target < 0) continue;
        // A trigger is spent by the transition that used it; a bool stays.
        for (const auto& name : triggers)
            if (_triggers.count(name)) _bools[name] = false;
        StartFade(layer, target, t.duration, 0.0f);
        return;
    }
}

void Animator::Advance(float seconds) {
    if (!_controller) return;
    // While culled, time stands still and queued exits stay queued until a later update runs.
    if (Culled()) return;
    std::vector<AnimationEvent> events;
    const float dt = seconds * speed;
    // Each layer's share of its next state in a fade, for the root motion.
    std::vector<float> fades;
    // Measured before the layers step: 0.1 seconds into a 0.4-second fade gives 0.25.
    for (const auto& run : _layers)
        fades.push_back(run.inTransition && run.duration > 0.0f ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f) : 0.0f);
    // Needs the states as they stand before the step, since a finished fade or a transition below
    // replaces them.
    RootMotion(dt, fades);
    for (int layer = 0; layer < layerCount(); ++layer) {
        auto& run = _layers[static_cast<size_t>(layer)];
        Step(layer, run.current, dt, events);
        if (run.inTransition) {
            Step(layer, run.next, dt, events);
            run.elapsed += dt;
            if (run.elapsed + kEpsilon >= run.duration) {
                Switch(layer, run.next.state, run.next.time);
                run.current.fresh = false;  // its start events went out during the fade
            }
        }
        TakeTransitions(layer);
    }
    // Taken out before any listener runs: a Play from a listener queues its exit for the next
    // update and can't disturb the walk over these.
    auto exits = std::move(_pendingExits);
    _pendingExits.clear();
    for (const auto& e : events) onEvent.Invoke(e);
    for (const auto& x : exits) onStateExit.Invoke(x.layer, x.left);
    if (destroyed() || !_controller) return;  // a listener may take the animator away
    PlaceRootBone();
    if (auto o = object()) {
        // A component that handles the message takes over the movement, so the default below is
        // skipped. The handler may also destroy the animator, hence the check after the call.
        if (!o->SendMessage("OnAnimatorMove") && applyRootMotion && !destroyed()) {
            o->transform().setPosition(o->transform().position() + _deltaPosition);
            // Multiplying from the left turns the object about the world's Y axis, not its own.
            o->transform().setRotation(_deltaRotation * o->transform().rotation());
        }
    }
    if (destroyed()) return;
    for (int layer = 0; layer < layerCount(); ++layer)
        if (layer == 0 || _layers[static_cast<size_t>(layer)].weight > 0.0f)
            onStateMove.Invoke(layer, GetCurrentAnimatorStateInfo(layer));
}

void Animator::RootMotion(float seconds, const std::vector<float>& fades) {
    // Cleared first, so that an update without time or layers leaves no movement from the one
    // before.
    _deltaPosition = glm::vec3(0.0f);
    _deltaRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (_layers.empty() || !(seconds > 0.0f)) return;
    const auto& run = _layers[0];
    auto part = [&](const Playing& p, glm::vec3& move, float& turn) {
        if (const AnimatorStateSpec* def = Spec(0, p.state)) {
            move = def->rootMotion * seconds * def->speed;
            turn = def->rootTurn * seconds * def->speed;
        }
    };
    glm::vec3 move(0.0f), nextMove(0.0f);
    float turn = 0.0f, nextTurn = 0.0f;
    part(run.current, move, turn);
    if (run.inTransition) {
        part(run.next, nextMove, nextTurn);
        // In a fade the two motions are mixed by the share: 1 and 3 units at 0.25 give 1.5.
        move += (nextMove - move) * fades[0];
        turn += (nextTurn - turn) * fades[0];
    }
    auto o = object();
    const glm::quat facing = o ? o->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The table's motion is relative to the object's facing; rotating it gives the world-space
    // step.
    _deltaPosition = facing * move;
    _deltaRotation = glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0));
}

bool Animator::Culled() const {
    if (cullingMode != CullingMode::CullCompletely) return false;
    auto o = object();
    if (!o) return false;
    const auto renderers = o->GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return false;
    for (const auto& r : renderers)
        if (r->isVisible()) return false;
    return true;
}

void Animator::PlaceRootBone() {
    if (_layers.empty()) return;
    auto bone = _rootBone.get();
    if (!bone || bone->name() != rootBoneName) {
        bone = rootBone();
        _rootBone = bone;
    }
    if (!bone) return;
    const auto& run = _layers[0];
    const AnimatorStateSpec* def = Spec(0, run.current.state);
    if (!def) return;
    const float t = run.current.time;
    const float pass = def->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    // Set from the pass time, not added up, so rounding errors don't build and a new pass starts
    // at the origin. A looping state at 2.25 with length 2 and a motion of 3 per second gives 0.25
    // * 2 * 3 = 1.5.
    bone->transform().setLocalPosition(def->rootMotion * (pass * def->length));
}

std::shared_ptr<SceneObject> Animator::rootBone() const {
    auto o = object();
    if (!o) return nullptr;
    std::shared_ptr<SceneObject> found;
    o->Walk([&](const std::shared_ptr<SceneObject>& child) {
        if (found) return false;
        if (child != o && child->name() == rootBoneName) found = child;
        return !found;
    });
    return found;
}

bool Animator::HasParameter(const std::string& name) const {
    if (!_controller) return false;
    for (const auto& p : _controller->parameters)
        if (p.name == name) return true;
    return false;
}

bool Animator::HasParameter(const std::string& name, AnimatorControllerParameterType type) const {
    if (!_controller) return false;
    for (const auto& p : _controller->parameters)
        if (p.name == name && p.type == type) return true;
    return false;
}

void Animator::OnEnable() {
    Register();
    // The first enabling resets nothing, so parameters and states set up beforehand survive.
    if (_wasDisabled && !keepAnimatorStateOnDisable) {
        ResetLayers();
        _bools.clear();
        _numbers.clear();
        _triggers.clear();
    }
    _wasDisabled = false;
}

void Animator::OnCloned(const CloneMap& map) {
    _rootBone.reset();  // the copy finds its own bone
    _pendingExits.clear();
    // Cleared so that the copy's first enabling keeps the states and parameters it holds.
    _wasDisabled = false;
}

void Animator::Register() {
    PerLoop<AnimatorSystem>::Get().Add(std::static_pointer_cast<Animator>(shared_from_this()));
}

}  // namespace Platform
