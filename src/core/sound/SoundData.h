#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace Quillmere::Core::Sound {

// The authored description of one sound: its clip and how it is played. It carries the
// name of the object it sits on; channels match playing sounds by that name and register
// data by the clip's name, so every data object is named after its clip.
class SoundData {
public:
    explicit SoundData(std::string objectName, std::shared_ptr<Platform::AudioClip> clip = nullptr);
    virtual ~SoundData() = default;

    // The name of the object this data sits on.
    const std::string& name() const { return _objectName; }

    const std::shared_ptr<Platform::AudioClip>& audioClip() const { return _audioClip; }
    void setAudioClip(std::shared_ptr<Platform::AudioClip> clip) { _audioClip = std::move(clip); }
    void SetAudioClip(std::shared_ptr<Platform::AudioClip> clip) { _audioClip = std::move(clip); }

    float originalVolume() const { return _originalVolume; }
    void setOriginalVolume(float volume) { _originalVolume = volume; }

    // Path of the mixer group the data routes to.
    virtual std::string AudioMixerGroupTarget() const { return ""; }
    virtual bool loop() const { return _loop; }
    virtual void setLoop(bool value) { _loop = value; }

    // The clip's name; empty when there is no clip.
    std::string audioName() const;
    bool hasAudioName() const { return _audioClip != nullptr; }
    std::shared_ptr<Platform::AudioMixerGroup> audioMixerGroup() const;
    // The stored points while loop reads true, -1 otherwise.
    int loopStartSamplePoint() const { return loop() ? _loopStartSamplePoint : -1; }
    int loopEndSamplePoint() const { return loop() ? _loopEndSamplePoint : -1; }
    void SetLoopPoints(int startSample, int endSample);

protected:
    std::shared_ptr<Platform::AudioClip> _audioClip;
    float _originalVolume = 1.0f;
    bool _loop = false;
    int _loopStartSamplePoint = 0;
    int _loopEndSamplePoint = 0;

private:
    std::string _objectName;
};

}  // namespace Quillmere::Core::Sound
