#pragma once

#include "core/sound/BGMData.h"
#include "core/sound/Sound.h"

namespace Quillmere::Core::Sound {

// Music: never ends by itself, and ducks to half its set volume while a voice speaks.
class BGM : public Sound {
public:
    BGM(std::shared_ptr<BGMData> data, const std::shared_ptr<SoundChannelLists>& lists);

    const std::shared_ptr<BGMData>& data() const { return _bgmData; }
    // Moves the ducking level one step; read once per upkeep step.
    float volume() override;
    void FindSourceAndPlay(float fromSec) override;
    void PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) override;
    void UpdateIsPlaying() override {}
    int dataPriority() const override { return 0; }

    float volumeBGM = 0.0f;
    bool isVoicePlay = false;
    int multiplyNum = 5;
    float counNum = 0.1f;

private:
    std::shared_ptr<BGMData> _bgmData;
};

}  // namespace Quillmere::Core::Sound
