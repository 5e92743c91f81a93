#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {

// The authored description of one sound: its clip and how it is played. Channels match
// playing sounds by the name of the data's object and register data by the clip's name,
// so every data object is named after its clip.
class SoundData : public Platform::Cloneable<SoundData> {
public:
    // `templateName` names data that sits on a loaded template rather than on a scene object.
    explicit SoundData(std::shared_ptr<Platform::AudioClip> clip = nullptr, std::string templateName = "");

    // The name of the object this data sits on (of its template when it is on none).
    const std::string& name() const;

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

    // The lease that the sounds now using this data share (see SoundManager::LeaseAsset);
    // expired when none does. A copy of the data starts without one.
    class LeaseSlot {
    public:
        LeaseSlot() = default;
        LeaseSlot(const LeaseSlot&) {}
        LeaseSlot& operator=(const LeaseSlot&) { return *this; }
        std::weak_ptr<void> lease;
    };
    LeaseSlot& leaseSlot() { return _leaseSlot; }

protected:
    std::shared_ptr<Platform::AudioClip> _audioClip;
    float _originalVolume = 1.0f;
    bool _loop = false;
    int _loopStartSamplePoint = 0;
    int _loopEndSamplePoint = 0;

private:
    std::string _templateName;
    LeaseSlot _leaseSlot;
};

}  // namespace Quillmere::Core::Sound
