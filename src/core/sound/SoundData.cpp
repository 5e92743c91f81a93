/*
 * Answers what SoundData's inline accessors leave open: its name, its clip's name and its mixer
 * group, found through the live SoundManager.
 */
#include "core/sound/SoundData.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core::Sound {

SoundData::SoundData(std::shared_ptr<Platform::AudioClip> clip, std::string templateName)
    : _audioClip(std::move(clip)), _templateName(std::move(templateName)) {}

const std::string& SoundData::name() const { return object() ? Component::name() : _templateName; }

std::string SoundData::audioName() const { return _audioClip ? _audioClip->name() : std::string(); }

// Resolved anew on each call, so it follows the live manager; null without a manager, a mixer or a
// matching group.
std::shared_ptr<Platform::AudioMixerGroup> SoundData::audioMixerGroup() const {
    auto* manager = SoundManager::Instance();
    return manager ? manager->GetAudioMixerGroup(AudioMixerGroupTarget()) : nullptr;
}

void SoundData::SetLoopPoints(int startSample, int endSample) {
    _loopStartSamplePoint = startSample;
    _loopEndSamplePoint = endSample;
}

}  // namespace Quillmere::Core::Sound
