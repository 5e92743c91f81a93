/*
 * The effect channel's player: it allows a polyphony of 16 and supplies the factory for its
 * sounds, while construction and the rest come from SoundPlayer.
 */
#pragma once

#include <array>

#include "core/sound/SoundPlayer.h"

namespace Quillmere::Core::Sound {

class SEPlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    static constexpr std::array<const char*, 1> audioClipNames = {"se_00_enemystance"};

    int polyphony() const override { return 16; }
    std::shared_ptr<Sound> BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                              const std::shared_ptr<SoundChannelLists>& lists) override;
};

}  // namespace Quillmere::Core::Sound
