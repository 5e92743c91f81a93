#include "core/sound/SoundData.h"

#include "core/sound/SoundManager.h"

namespace Quillmere::Core::Sound {

SoundData::SoundData(std::string objectName, std::shared_ptr<Platform::AudioClip> clip)
    : _audioClip(std::move(clip)), _objectName(std::move(objectName)) {}

std::string SoundData::audioName() const { return _audioClip ? _audioClip->name() : std::string(); }

std::shared_ptr<Platform::AudioMixerGroup> SoundData::audioMixerGroup() const {
    auto* manager = SoundManager::Instance();
    return manager ? manager->GetAudioMixerGroup(AudioMixerGroupTarget()) : nullptr;
}

void SoundData::SetLoopPoints(int startSample, int endSample) {
    _loopStartSamplePoint = startSample;
    _loopEndSamplePoint = endSample;
}

}  // namespace Quillmere::Core::Sound
