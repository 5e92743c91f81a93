#pragma once

#include "platform/scene/Component.h"

namespace Platform {

enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect as state: after `startDelay` it emits `rateOverTime` particles a
// second for `duration` seconds (again and again when looping); each lives
// `startLifetime` seconds. Playing systems advance with each frame's scaled (or
// unscaled) time times `simulationSpeed`; Simulate moves one by hand. When one has
// stopped and its last particle is gone it sends "OnParticleSystemStopped" to its object.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float rateOverTime = 10.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    // Seconds into the current pass of `duration` (0 during the start delay).
    float time() const;
    // Seconds since it started playing, the start delay included.
    float elapsed() const { return _elapsed; }
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing; }
    bool isEmitting() const;
    // Still has particles or still emits; with children, any of them.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Moves on by `t` seconds at once (from the start when `restart`), leaving it paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // One frame of playing (the frame loop calls it).
    void Tick(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    template <class F>
    void ForEach(bool withChildren, F f);
    void Advance(float seconds);
    void CheckFinished();
    // Emission runs from `_emitFrom` to the end of emission, in elapsed seconds.
    float EmitEnd() const;

    bool _playing = false;
    bool _paused = false;
    float _elapsed = 0.0f;
    float _stoppedAt = -1.0f;  // elapsed time when emission was stopped, or -1
    bool _cleared = false;
};

}  // namespace Platform
