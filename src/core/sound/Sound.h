#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundData.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenConfig.h"

namespace Quillmere::Core::Sound {

class Sound;
using AudioSourceList = std::vector<std::shared_ptr<Platform::AudioSource>>;
using SoundList = std::vector<std::shared_ptr<Sound>>;

// A channel's pool and its playing and paused lists, shared by the channel and its
// sounds; sounds add and remove themselves.
struct SoundChannelLists {
    AudioSourceList audioSources;
    SoundList playing;
    SoundList paused;
    // The channel's own factor on every sound's volume (the music player halves it while a
    // summon plays); never written to the saved settings.
    float volumeFactor = 1.0f;
};

// One playing or paused use of sound data on a source of a channel's pool.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    enum class State { Stop = 0, Pause = 1, Playing = 2 };

    Sound(std::shared_ptr<SoundData> data, const std::shared_ptr<SoundChannelLists>& lists);
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    virtual State state();
    virtual void setState(State value) { _state = value; }
    virtual float volume();
    virtual void Play(float fromSec);
    virtual void FindSourceAndPlay(float fromSec) = 0;
    virtual void PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec);
    virtual void Pause();
    virtual void UnPause();
    virtual void Stop();
    virtual void FadeIn(float duration, float fromSec);
    virtual void FadeOut(float duration);
    virtual void StopFadingIfPossible();
    virtual void UpdateIsPlaying();
    virtual void ApplyVolume();

    bool isStop() { return state() == State::Stop; }
    bool isPause() { return state() == State::Pause; }
    bool isPlaying() { return state() == State::Playing; }
    const std::shared_ptr<SoundData>& data() const { return _data; }
    const std::shared_ptr<Platform::AudioSource>& source() const { return _source; }
    void setSource(std::shared_ptr<Platform::AudioSource> source) { _source = std::move(source); }
    AudioSourceList audioSourceList() const;
    SoundList playingSoundList() const;
    SoundList pauseSoundList() const;
    int samplePoint() const;
    float fadingVolumeMultiplier();
    void setFadingVolumeMultiplier(float value);
    bool Infading() const { return _fadeInTween && _fadeInTween->IsPlaying(); }
    bool Outfading() const { return _fadeOutTween && _fadeOutTween->IsPlaying(); }
    // The name of the data's object; empty without data.
    std::string name() const { return _data ? _data->name() : std::string(); }
    // The data's priority as given to its source; sounds without one are of middle rank.
    virtual int dataPriority() const { return Platform::AudioSource::kDefaultPriority; }
    // What the channel calls this kind ("effect", "jingle", "voice"); empty for music, whose
    // channel reports what plays by itself.
    virtual const char* kind() const { return ""; }

    // Told of every effect, jingle and voice as it starts on a source (a resume is no
    // start); one listener, none by default.
    using StartListener = std::function<void(const std::string& kind, const std::string& name)>;
    static void SetStartListener(StartListener listener);

protected:
    // The channel's lists; empty once the channel is gone.
    std::shared_ptr<SoundChannelLists> lists() const { return _lists.lock(); }
    // The polyphony rule of effects and voices.
    void PlayWithPolyphony(float fromSec, int priority, int polyphony, bool firstNotePriority);

private:
    std::shared_ptr<Platform::Tween> MakeFade(const Platform::TweenConfig<float>& config, float duration);
    void RemoveFrom(SoundList& list);
    void AppendTo(SoundList& list);

    State _state = State::Stop;
    std::shared_ptr<SoundData> _data;
    std::weak_ptr<SoundChannelLists> _lists;
    std::shared_ptr<Platform::AudioSource> _source;
    int _pausedSamplePoint = -1;
    float _fadingVolumeMultiplier = 1.0f;
    Platform::TweenConfig<float> _fadeInTweenConfig{1.0f, false, Platform::Ease::Linear};
    Platform::TweenConfig<float> _fadeOutTweenConfig{0.0f, false, Platform::Ease::Linear};
    std::shared_ptr<Platform::Tween> _fadeInTween;
    std::shared_ptr<Platform::Tween> _fadeOutTween;
    // This sound's lease on its data's template, from its start until its stop.
    std::shared_ptr<void> _lease;
};

}  // namespace Quillmere::Core::Sound
