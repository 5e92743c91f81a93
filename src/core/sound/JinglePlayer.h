/*
 * Declares the jingle channel, which differs from the base player in its limit and in the sounds
 * it builds.
 */
#pragma once

#include "core/sound/SoundPlayer.h"

namespace Quillmere::Core::Sound {

class JinglePlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    // A single jingle at a time, against four for music.
    int polyphony() const override { return 1; }
    std::shared_ptr<Sound> BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                              const std::shared_ptr<SoundChannelLists>& lists) override;
};

}  // namespace Quillmere::Core::Sound
