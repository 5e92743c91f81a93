/*
 * Simulates playback without a mixer thread: the position is brought up to date from the loop's
 * clock only when something asks. Sync adds the time since the anchor, and methods that start or
 * move playback set a new anchor so that earlier time is not counted. Reading can therefore also
 * end playback.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/loop/Loop.h"

namespace Platform {

double AudioSource::Now() const { return Loop::Instance().unscaledTime(); }

double AudioSource::Rate() const { return _clip && _clip->frequency() > 0 ? _clip->frequency() : 0.0; }

void AudioSource::Sync() const {
    if (!_playing) return;
    double now = Now();
    double elapsed = now - _anchor;
    _anchor = now;
    if (elapsed > 0.0) _position += elapsed * Rate();
    const double length = _clip ? _clip->samples() : 0.0;
    if (_position >= length) {
        if (_loop && length > 0.0) {
            _position = std::fmod(_position, length);
        } else {
            _playing = false;
            _position = 0.0;
        }
    }
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Stops before the swap, because the position counts samples of the old clip.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::setVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::setPriority(int priority) { _priority = std::clamp(priority, 0, kLowestPriority); }

bool AudioSource::isPlaying() const {
    Sync();
    return _playing;
}

int AudioSource::timeSamples() const {
    Sync();
    return static_cast<int>(std::floor(_position));
}

void AudioSource::setTimeSamples(int samples) {
    // Settles first, so a source that has already run out is stopped and seeking does not revive
    // it.
    Sync();
    double limit = _clip ? _clip->samples() : 0.0;
    _position = std::clamp(static_cast<double>(samples), 0.0, limit);
    _anchor = Now();
}

float AudioSource::time() const {
    const double rate = Rate();
    return rate > 0.0 ? static_cast<float>(timeSamples() / rate) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    const double samples = std::round(static_cast<double>(seconds) * Rate());
    // Clamped before the cast, so a far time lands on the end instead of wrapping round.
    const double limit = std::numeric_limits<int>::max();
    setTimeSamples(samples > 0.0 ? static_cast<int>(std::min(samples, limit)) : 0);
}

void AudioSource::Play() {
    if (!_clip) return;
    Sync();
    if (_playing) _position = 0.0;
    _paused = false;
    _playing = true;
    _anchor = Now();
}

void AudioSource::Pause() {
    // Banks the time played so far; a clip that ended before this call becomes stopped, not
    // paused.
    Sync();
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _playing = true;
    // Without a new anchor, the next Sync would add the whole pause to the position.
    _anchor = Now();
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _position = 0.0;
}

}  // namespace Platform
