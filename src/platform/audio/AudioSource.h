#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace Platform {

// A source as state. While it plays, its position advances by the loop's unscaled
// elapsed time times the clip's own frequency (positions count the clip's samples,
// whatever the output rate), worked out whenever it is read, so a
// time-scale pause does not hold sounds back. A source without loop stops at the
// clip's end and rewinds to 0; with loop it wraps.
class AudioSource {
public:
    static constexpr int kDefaultPriority = 128;
    static constexpr int kLowestPriority = 256;

    AudioSource() = default;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // Changing the clip stops the source and rewinds it.
    void setClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return _volume; }
    void setVolume(float volume);
    // 0 is the most important, 256 the least.
    int priority() const { return _priority; }
    void setPriority(int priority);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _group; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }
    bool playOnAwake() const { return _playOnAwake; }
    void setPlayOnAwake(bool value) { _playOnAwake = value; }
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }

    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Position in samples of the clip.
    int timeSamples() const;
    void setTimeSamples(int samples);
    float time() const;
    void setTime(float seconds);

    // Starts from the current position; a playing source restarts from 0. Without a clip
    // nothing happens.
    void Play();
    void Pause();
    void UnPause();
    void Stop();

private:
    void Sync() const;
    double Now() const;
    // Samples per second of the clip; 0 without one.
    double Rate() const;

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1.0f;
    int _priority = kDefaultPriority;
    bool _playOnAwake = true;
    bool _loop = false;
    bool _paused = false;
    mutable bool _playing = false;
    mutable double _position = 0.0;
    mutable double _anchor = 0.0;
};

}  // namespace Platform
