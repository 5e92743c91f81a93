/*
 * Steps a sequenced show through time and tells listeners when it plays, pauses or stops. Enabling
 * a director puts it in the loop's Directors list, whose Update hook hands the frame's delta to
 * Tick. Two fields hold the playback state: _started says a run is open and _state says whether
 * time moves in it, so a paused run is _started with PlayState::Paused. Bindings are stored and
 * looked up by stream name, and playback itself doesn't read them.
 */
#include "platform/director/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
// After the components' updates and the animators.
class Directors {
public:
    Directors() { _hook = Loop::Instance().AddHook(Phase::Update, [this] { Run(); }, 110); }
    void Add(const std::shared_ptr<PlayableDirector>& d) {
        // A director enabled again is still listed; a second entry would tick it twice a frame.
        for (const auto& w : _directors)
            if (w.lock() == d) return;
        _directors.push_back(d);
    }

private:
    void Run() {
        std::erase_if(_directors, [](const auto& w) {
            auto d = w.lock();
            return !d || d->destroyed();
        });
        // A listener raised from Tick may enable another director and grow _directors, so the loop
        // walks a copy and the newcomer waits for the next frame.
        const auto directors = _directors;
        auto& loop = Loop::Instance();
        for (const auto& w : directors) {
            auto d = w.lock();
            if (!d || !d->isActiveAndEnabled() || !d->isPlaying()) continue;
            if (d->timeUpdateMode == DirectorUpdateMode::Manual) continue;
            UnhandledError::Call([&] {
                d->Tick(d->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? loop.unscaledDeltaTime() : loop.deltaTime());
            });
        }
    }
    std::vector<std::weak_ptr<PlayableDirector>> _directors;
    HookHandle _hook;
};
}  // namespace

// Listeners, time and play state are left out, so a copy begins stopped at 0.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable(other), playableAsset(other.playableAsset), timeUpdateMode(other.timeUpdateMode),
      extrapolationMode(other.extrapolationMode), playOnAwake(other.playOnAwake), initialTime(other.initialTime),
      _bindings(other._bindings) {}

void PlayableDirector::OnEnable() {
    PerLoop<Directors>::Get().Add(std::static_pointer_cast<PlayableDirector>(shared_from_this()));
    if (playOnAwake) Play();
}

void PlayableDirector::OnCloned(const CloneMap& map) {
    for (auto& [name, b] : _bindings) {
        map.Remap(b.component);
        map.Remap(b.object);
    }
}

void PlayableDirector::OnDisable() {
    if (_started) Stop();
}

void PlayableDirector::Raise(const UiEvent<const std::shared_ptr<PlayableDirector>&>& event) {
    auto self = std::static_pointer_cast<PlayableDirector>(shared_from_this());
    UnhandledError::Call([&] {
        event.Invoke(self);
    });
}

void PlayableDirector::setTime(double t) {
    const double length = duration();
    _time = std::isfinite(t) ? std::clamp(t, 0.0, length) : 0.0;
}

void PlayableDirector::Play() {
    if (!playableAsset) return;
    // Only a new run seeks to initialTime. After Pause the run is still open, so Play goes on from
    // the current time.
    if (!_started) {
        _started = true;
        setTime(initialTime);
    }
    if (_state == PlayState::Playing) return;
    _state = PlayState::Playing;
    Raise(played);
}

void PlayableDirector::Play(std::shared_ptr<const PlayableAsset> asset) {
    // Stopping before the swap lets `stopped` listeners still see the old asset. The same asset
    // keeps its position; null ends the run and the Play below returns at once.
    if (asset != playableAsset && _started) Stop();
    playableAsset = std::move(asset);
    Play();
}

void PlayableDirector::Pause() {
    if (_state != PlayState::Playing) return;
    _state = PlayState::Paused;
    Raise(paused);
}

void PlayableDirector::Resume() {
    if (_started && _state == PlayState::Paused) {
        _state = PlayState::Playing;
        Raise(played);
    }
}

void PlayableDirector::Stop() {
    if (!_started) return;
    _started = false;
    _state = PlayState::Paused;
    _time = 0.0;
    Raise(stopped);
}

void PlayableDirector::Tick(double deltaTime) {
    // The negated test turns away NaN as well as zero and negative deltas.
    if (!isPlaying() || !(deltaTime > 0.0)) return;
    const double length = duration();
    _time += deltaTime;
    if (_time < length) return;
    // With length 4, time 3.9 and delta 0.3 the sum is 4.2: None stops, Hold pins 4 but stays
    // Playing, and Loop goes on from 0.2. A zero length arrives here on its first tick, where fmod
    // would give NaN.
    switch (extrapolationMode) {
        case DirectorWrapMode::None: Stop(); break;
        case DirectorWrapMode::Hold: _time = length; break;
        case DirectorWrapMode::Loop: _time = length > 0.0 ? std::fmod(_time, length) : 0.0; break;
    }
}

void PlayableDirector::SetGenericBinding(const std::string& streamName, const std::shared_ptr<Component>& target) {
    // The whole Binding is replaced, so a stream has a component or an object, not both.
    _bindings[streamName] = Binding{target, nullptr};
}

void PlayableDirector::SetGenericBinding(const std::string& streamName, const std::shared_ptr<SceneObject>& target) {
    _bindings[streamName] = Binding{nullptr, target};
}

void PlayableDirector::ClearGenericBinding(const std::string& streamName) { _bindings.erase(streamName); }

std::shared_ptr<Component> PlayableDirector::GetGenericBinding(const std::string& streamName) const {
    auto it = _bindings.find(streamName);
    return it == _bindings.end() ? nullptr : it->second.component.get();
}

std::shared_ptr<SceneObject> PlayableDirector::GetObjectBinding(const std::string& streamName) const {
    auto it = _bindings.find(streamName);
    return it == _bindings.end() ? nullptr : it->second.object.get();
}

}  // namespace Platform
