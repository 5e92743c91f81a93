/*
 * Models an effect as a clock and a few flags instead of individual particles. Emission, particle
 * count and aliveness are computed from the elapsed time, the stop time and the settings. Enabling
 * a system registers it with a per-loop list, which ticks the playing ones in LateUpdate. Ticks
 * and Simulate both go through Advance, and CheckFinished then ends the run and notifies the
 * object once nothing is left alive.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
class ParticleSystems {
public:
    ParticleSystems() { _hook = Loop::Instance().AddHook(Phase::LateUpdate, [this] { Run(); }, 60); }
    void Add(const std::shared_ptr<ParticleSystem>& p) {
        // Enabling a system again must not list it twice, or it would advance twice a frame.
        for (const auto& w : _systems)
            if (w.lock() == p) return;
        _systems.push_back(p);
    }

private:
    void Run() {
        // Disabled systems stay listed and are skipped below; expired or destroyed ones are
        // dropped.
        std::erase_if(_systems, [](const auto& w) {
            auto p = w.lock();
            return !p || p->destroyed();
        });
        // Loops over a copy because a tick can send a message whose handler enables another
        // system, and that push_back would invalidate the iterators. A system added this way first
        // ticks on the next run.
        const auto systems = _systems;
        auto& loop = Loop::Instance();
        for (const auto& w : systems) {
            auto p = w.lock();
            if (!p || !p->isActiveAndEnabled() || !p->isPlaying()) continue;
            UnhandledError::Call([&] {
                p->Tick(p->useUnscaledTime ? loop.unscaledDeltaTime() : loop.deltaTime());
            });
        }
    }
    std::vector<std::weak_ptr<ParticleSystem>> _systems;
    HookHandle _hook;
};
}  // namespace

// Takes the settings only. The run state keeps its defaults, so a copy of a playing system starts
// out stopped at zero elapsed time.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other), duration(other.duration), loop(other.loop), startDelay(other.startDelay),
      startLifetime(other.startLifetime), rateOverTime(other.rateOverTime), simulationSpeed(other.simulationSpeed),
      useUnscaledTime(other.useUnscaledTime), playOnAwake(other.playOnAwake), scalingMode(other.scalingMode) {}

void ParticleSystem::Awake() {
    // Starts this system alone; others in the hierarchy follow their own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() { PerLoop<ParticleSystems>::Get().Add(std::static_pointer_cast<ParticleSystem>(shared_from_this())); }

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    auto o = object();
    if (!o) {
        f(*this);
        return;
    }
    for (const auto& p : o->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

float ParticleSystem::time() const {
    const float t = _elapsed - startDelay;
    // The negated comparison also catches a NaN duration, and a zero one would make fmod return
    // NaN.
    if (t <= 0.0f || !(duration > 0.0f)) return 0.0f;
    // With startDelay 1 and duration 5, an elapsed time of 8 gives t = 7: 2 when looping, 5 when
    // not.
    return loop ? std::fmod(t, duration) : std::min(t, duration);
}

float ParticleSystem::EmitEnd() const {
    // A looping system emits without end until Stop records a time, which can only shorten the
    // window.
    float end = loop ? std::numeric_limits<float>::infinity() : startDelay + std::max(duration, 0.0f);
    if (_stoppedAt >= 0.0f) end = std::min(end, _stoppedAt);
    return end;
}

bool ParticleSystem::isEmitting() const {
    return _playing && !_cleared && _elapsed >= startDelay && _elapsed < EmitEnd();
}

int ParticleSystem::particleCount() const {
    if (!_playing || _cleared || !(rateOverTime > 0.0f)) return 0;
    // Particles still alive were emitted within the last startLifetime seconds. With no delay,
    // lifetime 5, rate 10 and a stop at 4, an elapsed time of 7 gives the window 2 to 4, so 20
    // particles; at 9 the window is empty.
    const float from = std::max(startDelay, _elapsed - startLifetime);
    const float to = std::min(_elapsed, EmitEnd());
    // The small addition keeps a product that rounds to just under a whole number from losing a
    // particle.
    return to > from ? static_cast<int>(std::floor((to - from) * rateOverTime + 1e-4f)) : 0;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto aliveOne = [](const ParticleSystem& p) {
        // The last particle, emitted at the end of emission, still lives its full lifetime: with
        // no delay, duration 5 and lifetime 5, a non-looping system is alive until 10.
        return p._playing && !p._cleared && p._elapsed < p.EmitEnd() + std::max(p.startLifetime, 0.0f);
    };
    if (!withChildren) return aliveOne(*this);
    auto o = object();
    if (!o) return aliveOne(*this);
    for (const auto& p : o->GetComponentsInChildren<ParticleSystem>(true))
        if (aliveOne(*p)) return true;
    return false;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the elapsed and stop times, so a system paused after Stop goes on fading
        // rather than emitting anew.
        if (p._paused) {
            p._paused = false;
            return;
        }
        // Play leaves an unstopped run alone, but restarts one that was stopped and is still
        // fading out.
        if (p._playing && p._stoppedAt < 0.0f) return;
        p._playing = true;
        p._elapsed = 0.0f;
        p._stoppedAt = -1.0f;
        p._cleared = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p._playing) p._paused = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        if (!p._playing) return;
        // The first stop time is kept, so a repeated Stop cannot lengthen emission.
        if (p._stoppedAt < 0.0f) p._stoppedAt = p._elapsed;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p._cleared = true;
        // A paused system is not ticked, so its remaining particles would never age out.
        p._paused = false;
        p.CheckFinished();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Affects only systems whose emission was stopped. The finish is noticed at the next
        // CheckFinished, not here.
        if (p._stoppedAt >= 0.0f) p._cleared = true;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& p) {
        if (restart || !p._playing) {
            p._playing = true;
            p._elapsed = 0.0f;
            p._stoppedAt = -1.0f;
            p._cleared = false;
        }
        // Set before advancing, because reaching the end clears it again in CheckFinished.
        // simulationSpeed is not applied to t.
        p._paused = true;
        p.Advance(std::isfinite(t) ? std::max(t, 0.0f) : 0.0f);
    });
}

void ParticleSystem::Tick(float deltaTime) {
    if (!isPlaying() || !(deltaTime > 0.0f)) return;
    Advance(deltaTime * simulationSpeed);
}

void ParticleSystem::Advance(float seconds) {
    _elapsed += seconds;
    CheckFinished();
}

void ParticleSystem::CheckFinished() {
    if (!_playing || IsAlive(false)) return;
    // Both flags are cleared before the message goes out, so a handler that calls Play starts a
    // fresh run and one that calls Stop returns at once without a second message.
    _playing = false;
    _paused = false;
    if (auto o = object()) {
        UnhandledError::Call([&] {
            o->SendMessage("OnParticleSystemStopped");
        });
    }
}

}  // namespace Platform
