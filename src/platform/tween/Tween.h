#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"

namespace Platform {

class TweenEngine;
class TweenSequence;

// One tween of the engine: a property tween or a chain or flow of them. Shared through
// std::shared_ptr handles; made by `Tweens`, it plays from the next LateUpdate on.
//
// Timeline: a delay (waited once, before the first start), then `Duration()` seconds.
// Played forwards it ends at its duration, played backwards at 0; either end is its
// completion (OnComplete; IsBackwards tells which). An auto-killed tween (the default)
// is killed once complete; otherwise it waits at that end to be played again.
// Every kill raises OnKill, after OnComplete when it completed, so a watcher tells a
// finished tween (IsComplete) from one stopped early. A tween inside a chain or flow is
// driven by it: its own play controls do nothing, but it may be killed (it then stops
// changing) and is killed with its parent.
// Callbacks may kill or start any tween, this one included.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // --- settings -----------------------------------------------------------
    Tween& SetEase(Ease ease);
    // Seconds to wait before the start; only before the tween has started.
    Tween& SetDelay(float seconds);
    // A "to" value taken as an offset from the start value (property tweens).
    Tween& SetRelative(bool relative = true);
    // Runs on real frame time, not held back by the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTag(std::string tag);
    // The tween stops quietly (OnKill only) once `target` is gone: released, or, for
    // objects that can be destroyed while still held (scene objects and components),
    // destroyed.
    template <class U>
    Tween& SetTarget(const std::shared_ptr<U>& target) {
        return SetTarget(std::weak_ptr<U>(target));
    }
    template <class U>
    Tween& SetTarget(std::weak_ptr<U> target) {
        if constexpr (requires(const U& u) {
                          { u.destroyed() } -> std::convertible_to<bool>;
                      }) {
            _targetAlive = [target] {
                auto p = target.lock();
                return p && !p->destroyed();
            };
        } else {
            _targetAlive = [target] { return !target.expired(); };
        }
        return *this;
    }
    // The same for targets that say themselves whether they are still there.
    Tween& SetGuard(std::function<bool()> alive);

    // Each replaces the previous callback of its kind.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // --- control --------------------------------------------------------------
    void Play();  // goes on in the current direction
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Jumps to `position` seconds (delay excluded) and writes the state there, without
    // update or completion callbacks; a tween not yet started starts (OnStart) if moved
    // past its start.
    void Goto(float position, bool andPlay = false);
    // Back to the start, paused and facing forwards.
    void Rewind();
    // Stops for good. With `complete` the tween first jumps to its end in the direction
    // it plays and completes (OnComplete), then OnKill.
    void Kill(bool complete = false);

    // --- state ----------------------------------------------------------------
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const;
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _completed; }
    bool IsBackwards() const { return _backwards; }
    bool IsNested() const { return _nested; }
    float Duration() const { return static_cast<float>(_duration); }
    float Delay() const { return static_cast<float>(_delay); }
    float Position() const { return static_cast<float>(_position); }
    Ease GetEase() const { return _ease; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    const std::string& Tag() const { return _tag; }

protected:
    explicit Tween(double duration);

    // Takes the start values (after OnStart, so OnStart may set them up).
    virtual void Startup() {}
    // Writes the state at `now`, coming from `old`; callbacks of nested steps only when asked.
    virtual void Apply(double old, double now, bool callbacks) = 0;
    // After the kill: lets go of children and targets.
    virtual void Killed() {}
    virtual void ForEachChild(const std::function<void(const std::shared_ptr<Tween>&)>&) const {}

    // Times closer than this count as equal, so sums of frame times land on their marks.
    static constexpr double kEpsilon = 1e-6;

    double _duration;
    bool _relative = false;

private:
    friend class TweenEngine;
    friend class TweenSequence;

    void Update(double dt);
    void Seek(double localTime, bool backwards, bool callbacks);
    void Start();
    void MoveTo(double position, bool callbacks);
    void Finish();
    void KillNow();
    bool TargetAlive() const;
    void Fire(const Callback& callback);
    void ResumeIn(bool backwards);

    Ease _ease = kDefaultEase;
    double _delay = 0.0;
    double _delayLeft = 0.0;
    double _position = 0.0;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _started = false;
    bool _completed = false;
    bool _backwards = false;
    bool _killed = false;
    bool _nested = false;
    std::string _tag;
    std::function<bool()> _targetAlive;
    std::function<bool()> _guard;
    std::weak_ptr<Tween> _parent;
    Callback _onStart, _onUpdate, _onComplete, _onKill;
};

}  // namespace Platform
