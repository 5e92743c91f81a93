#include "platform/tween/TweenSequence.h"

#include <algorithm>

namespace Platform {

std::vector<std::shared_ptr<Tween>> TweenSequence::Children() const {
    std::vector<std::shared_ptr<Tween>> children;
    for (const auto& s : _steps)
        if (s.tween) children.push_back(s.tween);
    return children;
}

bool TweenSequence::CanAdd(const std::shared_ptr<Tween>& tween) const {
    if (IsStarted() || IsNested() || !IsActive()) return false;
    if (!tween) return true;
    return tween.get() != this && !tween->IsNested() && !tween->IsStarted() && tween->IsActive();
}

bool TweenSequence::AddStep(double at, std::shared_ptr<Tween> tween) {
    if (!tween || !CanAdd(tween)) return false;
    tween->_nested = true;
    tween->_parent = weak_from_this();
    Step step;
    step.at = std::max(0.0, at);
    step.length = tween->_delay + tween->_duration;
    step.tween = std::move(tween);
    Extend(step.at + step.length);
    _steps.push_back(std::move(step));
    return true;
}

bool TweenSequence::AddCallback(double at, Callback callback) {
    if (!CanAdd(nullptr)) return false;
    Step step;
    step.at = std::max(0.0, at);
    step.callback = std::move(callback);
    Extend(step.at);
    _steps.push_back(std::move(step));
    return true;
}

void TweenSequence::Extend(double end) { _duration = std::max(_duration, end); }

void TweenSequence::Startup() {
    std::stable_sort(_steps.begin(), _steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
}

void TweenSequence::Apply(double old, double now, bool callbacks) {
    // Played: the play direction; jumped: the direction of the jump.
    const bool backwards = callbacks ? IsBackwards() : now < old;
    if (!callbacks) {
        for (auto& s : _steps)
            if (s.callback) s.fired = s.at < now - kEpsilon;
    }
    // Index loops: steps are fixed once started, and each may run code that kills this sequence.
    const std::size_t count = _steps.size();
    if (!backwards) {
        for (std::size_t i = 0; i < count; ++i) {
            Step& s = _steps[i];
            if (s.at > now + kEpsilon) break;
            if (s.tween) {
                if (s.at + s.length < old - kEpsilon) continue;  // over before this step
                std::shared_ptr<Tween> child = s.tween;
                child->Seek(now - s.at, false, callbacks);
            } else if (callbacks && !s.fired) {
                s.fired = true;
                Callback run = s.callback;
                if (run) run();
            }
            if (!IsActive()) return;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            Step& s = _steps[i];
            if (s.tween) {
                if (s.at > old + kEpsilon || s.at + s.length < now - kEpsilon) continue;
                std::shared_ptr<Tween> child = s.tween;
                child->Seek(now - s.at, true, callbacks);
            } else if (s.at >= now - kEpsilon) {
                s.fired = false;  // fires again when played forwards past it
            }
            if (!IsActive()) return;
        }
    }
}

void TweenSequence::Killed() {
    for (auto& s : _steps) {
        if (s.tween) {
            std::shared_ptr<Tween> child = s.tween;
            child->KillNow();
        }
        s.callback = nullptr;
    }
}

void TweenSequence::ForEachChild(const std::function<void(const std::shared_ptr<Tween>&)>& visit) const {
    for (const auto& s : _steps)
        if (s.tween) visit(s.tween);
}

bool TweenChain::Append(std::shared_ptr<Tween> tween) { return AddStep(_duration, std::move(tween)); }

bool TweenChain::AppendInterval(float seconds) {
    if (!CanAdd(nullptr)) return false;
    Extend(_duration + std::max(0.0f, seconds));
    return true;
}

bool TweenChain::AppendCallback(Callback callback) { return AddCallback(_duration, std::move(callback)); }

bool TweenFlow::Insert(float atSeconds, std::shared_ptr<Tween> tween) { return AddStep(atSeconds, std::move(tween)); }

bool TweenFlow::InsertCallback(float atSeconds, Callback callback) { return AddCallback(atSeconds, std::move(callback)); }

}  // namespace Platform
