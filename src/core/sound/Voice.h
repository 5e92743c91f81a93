/*
 * Declares the voice kind of sound, which keeps its data typed as VoiceData so that the overrides
 * reach priority and polyphony without a cast.
 */
#pragma once

#include "core/sound/Sound.h"
#include "core/sound/VoiceData.h"

namespace Quillmere::Core::Sound {

class Voice : public Sound {
public:
    Voice(std::shared_ptr<VoiceData> data, const std::shared_ptr<SoundChannelLists>& lists);

    const std::shared_ptr<VoiceData>& data() const { return _voiceData; }
    float volume() override;
    void FindSourceAndPlay(float fromSec) override;
    void PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) override;
    // Falls back to the base's priority when there is no data to ask.
    int dataPriority() const override { return _voiceData ? _voiceData->priority() : Sound::dataPriority(); }
    const char* kind() const override { return "voice"; }

private:
    std::shared_ptr<VoiceData> _voiceData;
};

}  // namespace Quillmere::Core::Sound
