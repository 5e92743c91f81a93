#pragma once

#include "core/sound/SoundPlayer.h"

namespace Quillmere::Core::Sound {

class VoicePlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    int polyphony() const override { return 16; }
    std::shared_ptr<Sound> BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                              const std::shared_ptr<SoundChannelLists>& lists) override;
    // The first playing voice; empty when none plays or it fades out. Music ducks under it.
    std::string playingVoiceName() const;
};

}  // namespace Quillmere::Core::Sound
