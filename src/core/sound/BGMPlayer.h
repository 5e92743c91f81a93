#pragma once

#include "core/sound/SoundPlayer.h"

namespace Quillmere::Core::Sound {

class BGMPlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    int polyphony() const override { return 4; }
    // The playing or paused music of that name when there is one, else a new one.
    std::shared_ptr<Sound> BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                              const std::shared_ptr<SoundChannelLists>& lists) override;
    // Only the most recently paused music resumes.
    void UnPauseAll() override;
    // The first playing music; empty when none plays or it fades out.
    std::string playingBGMName() const;
    // A factor on the music's volume, applied at once; the saved setting is left alone.
    void setVolumeFactor(float factor);
    float volumeFactor() const { return _lists->volumeFactor; }
};

}  // namespace Quillmere::Core::Sound
