#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"

namespace Platform {

Tween::Tween(double duration) : _duration(std::max(0.0, duration)) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!_started) {
        _delay = std::max(0.0, static_cast<double>(seconds));
        _delayLeft = _delay;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!_started) _relative = relative;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    _ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

Tween& Tween::SetGuard(std::function<bool()> alive) {
    _guard = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (!_killed) _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (!_killed) _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (!_killed) _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (!_killed) _onKill = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    if (_killed || _completed) return false;
    if (!_nested) return _playing;
    auto parent = _parent.lock();
    return _started && parent && parent->IsPlaying();
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    // A copy: the callback may replace or drop itself, or kill this tween.
    Callback run = callback;
    UnhandledError::Call(run);
}

bool Tween::TargetAlive() const {
    if (_targetAlive && !_targetAlive()) return false;
    if (_guard && !_guard()) return false;
    return true;
}

void Tween::Start() {
    _started = true;
    _delayLeft = 0.0;
    Fire(_onStart);
    if (_killed) return;
    Startup();
}

void Tween::Update(double dt) {
    if (_killed || !_playing || _nested) return;
    auto self = shared_from_this();
    if (!TargetAlive()) {
        KillNow();
        return;
    }
    if (_completed) {
        _playing = false;
        return;
    }
    if (_backwards) {
        if (!_started) {
            // Nothing has moved yet: running back from the start ends at once.
            Finish();
            return;
        }
        MoveTo(std::max(0.0, _position - dt), true);
        return;
    }
    if (!_started) {
        _delayLeft -= dt;
        if (_delayLeft > kEpsilon) return;
        dt = std::max(0.0, -_delayLeft);
        Start();
        if (_killed) return;
    }
    double next = _position + dt;
    MoveTo(next >= _duration - kEpsilon ? _duration : next, true);
}

void Tween::Seek(double localTime, bool backwards, bool callbacks) {
    if (_killed) return;
    auto self = shared_from_this();
    if (!TargetAlive()) {
        KillNow();
        return;
    }
    if (backwards != _backwards) {
        _backwards = backwards;
        _completed = false;
    }
    if (!_started) {
        // Untouched steps stay untouched when their parent goes back.
        if (backwards || localTime < _delay - kEpsilon) return;
        Start();
        if (_killed) return;
    }
    double p = std::clamp(localTime - _delay, 0.0, _duration);
    if (p >= _duration - kEpsilon) p = _duration;
    if (p <= kEpsilon) p = 0.0;
    if (p == _position && _completed) return;
    MoveTo(p, callbacks);
}

void Tween::MoveTo(double position, bool callbacks) {
    double old = _position;
    _position = position;
    Apply(old, position, callbacks);
    if (_killed) return;
    bool atEnd = _backwards ? position <= 0.0 : position >= _duration;
    if (!callbacks) {
        _completed = atEnd;
        return;
    }
    Fire(_onUpdate);
    if (_killed) return;
    if (atEnd && !_completed) Finish();
}

void Tween::Finish() {
    _completed = true;
    if (!_nested) _playing = false;
    Fire(_onComplete);
    if (_killed) return;
    if (_autoKill && !_nested && _completed) KillNow();
}

void Tween::KillNow() {
    if (_killed) return;
    _killed = true;
    _playing = false;
    Killed();
    Callback onKill = std::move(_onKill);
    // Dropping the callbacks ends any cycle through handles they hold.
    _onStart = _onUpdate = _onComplete = _onKill = nullptr;
    _guard = nullptr;
    _targetAlive = nullptr;
    if (onKill) UnhandledError::Call(onKill);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    auto self = shared_from_this();
    if (complete && !_completed && TargetAlive()) {
        if (!_started && !_backwards) {
            Start();
            if (_killed) return;
        }
        if (_started) {
            MoveTo(_backwards ? 0.0 : _duration, true);
        } else {
            Finish();
        }
        if (_killed) return;
    }
    KillNow();
}

void Tween::ResumeIn(bool backwards) {
    if (_killed || _nested) return;
    if (backwards != _backwards) {
        _backwards = backwards;
        _completed = false;
    }
    if (_completed) return;  // already waiting at that end
    _playing = true;
}

void Tween::Play() { ResumeIn(_backwards); }

void Tween::Pause() {
    if (!_nested) _playing = false;
}

void Tween::PlayForward() { ResumeIn(false); }

void Tween::PlayBackwards() { ResumeIn(true); }

void Tween::Goto(float position, bool andPlay) {
    if (_killed || _nested) return;
    auto self = shared_from_this();
    double p = std::clamp(static_cast<double>(position), 0.0, _duration);
    if (!_started) {
        if (p <= 0.0) {
            _completed = false;
            if (andPlay) _playing = true;
            return;
        }
        Start();
        if (_killed) return;
    }
    bool backwardsBefore = _backwards;
    // Nested steps learn the direction of the jump; the tween keeps its own.
    _backwards = p < _position;
    MoveTo(p, false);
    if (_killed) return;
    _backwards = backwardsBefore;
    _completed = false;  // the next frame at an end completes there
    if (andPlay) _playing = true;
}

void Tween::Rewind() {
    if (_killed || _nested) return;
    _playing = false;
    Goto(0.0f);
    _backwards = false;
    _completed = false;
    _playing = false;
}

}  // namespace Platform
