/*
 * Drives cameras from the enabled rigs. A per-loop system updates each active brain in late
 * update; the brain picks the top rig, starts a cut or blend when the choice changes, and writes
 * the resulting state to its object and camera. The blended state is kept between frames, apart
 * from the impulse offset.
 */
#include "platform/camera/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "platform/async/UnhandledError.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/loop/Loop.h"
#include "platform/render/Camera.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
// After the components' late updates (which move the targets), before the tweens.
class BrainSystem {
public:
    static constexpr int kOrder = 50;
    BrainSystem() { _hook = Loop::Instance().AddHook(Phase::LateUpdate, [this] { Run(); }, kOrder); }
    void Add(const std::shared_ptr<CameraBrain>& brain) {
        for (const auto& w : _brains)
            if (w.lock() == brain) return;
        _brains.push_back(brain);
    }

private:
    void Run() {
        std::erase_if(_brains, [](const auto& w) {
            auto b = w.lock();
            return !b || b->destroyed();
        });
        // Iterates over a copy, since an update may enable another brain and so grow the list.
        const auto brains = _brains;
        for (const auto& w : brains) {
            auto b = w.lock();
            if (!b || !b->isActiveAndEnabled()) continue;
            UnhandledError::Call([&] {
                b->ManualUpdate();
            });
        }
    }
    std::vector<std::weak_ptr<CameraBrain>> _brains;
    HookHandle _hook;
};

// The highest priority wins, and a tie goes to the rig with the higher activation serial. Null
// when no rig is enabled.
std::shared_ptr<VirtualCameraBase> Pick() {
    std::shared_ptr<VirtualCameraBase> best;
    for (auto& r : VirtualCameraBase::enabledRigs())
        if (!best || r->priority > best->priority ||
            (r->priority == best->priority && r->activationSerial() > best->activationSerial()))
            best = r;
    return best;
}
}  // namespace

void CameraBrain::OnEnable() { PerLoop<BrainSystem>::Get().Add(std::static_pointer_cast<CameraBrain>(shared_from_this())); }

void CameraBrain::ManualUpdate() {
    auto& loop = Loop::Instance();
    const float dt = ignoreTimeScale ? loop.unscaledDeltaTime() : loop.deltaTime();
    auto live = Pick();
    auto old = _live.get();
    if (live != old) {
        const bool blend = old && live && defaultBlend.style != CameraBlendDefinition::Style::Cut && defaultBlend.time > 0.0f;
        _blending = blend;
        _blendElapsed = 0.0f;
        // Blends start from the last computed state, not the old rig, so interrupting a blend
        // causes no jump.
        _from = _state;
        _live = live;
        onCameraActivated.Invoke(live, old);
        if (destroyed()) return;  // a listener may take the brain away
    }
    // With no rig enabled, the object and camera stay as they were.
    if (!live) return;
    CameraState target = live->UpdateState(dt);
    if (_blending) {
        _blendElapsed += dt;
        float t = std::clamp(_blendElapsed / defaultBlend.time, 0.0f, 1.0f);
        // Smoothstep: a quarter of the way through, t = 0.25 becomes 0.0625 * 2.5 = 0.156, a
        // gentle start.
        if (defaultBlend.style == CameraBlendDefinition::Style::EaseInOut) t = t * t * (3.0f - 2.0f * t);
        _state = CameraState::Lerp(_from, target, t);
        if (_blendElapsed >= defaultBlend.time) _blending = false;
    } else {
        _state = target;
    }
    // The offset goes onto a copy; in _state it would leak into the start of the next blend.
    CameraState shown = _state;
    shown.position += ImpulseManager::Instance().Offset();
    if (auto o = object()) {
        o->transform().setPosition(shown.position);
        o->transform().setRotation(shown.rotation);
    }
    if (auto camera = GetComponent<Camera>()) camera->fieldOfView = shown.fieldOfView;
}

}  // namespace Platform
