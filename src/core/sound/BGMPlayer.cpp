/*
 * Reuses a music that is already playing or paused instead of building a second copy, and reports
 * or scales what plays, all from the channel's shared lists.
 */
#include "core/sound/BGMPlayer.h"

#include "core/sound/BGM.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<Sound> BGMPlayer::BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                                     const std::shared_ptr<SoundChannelLists>& lists) {
    if (!data) return nullptr;
    if (auto playing = FirstNamed(_lists->playing, data->name())) return playing;
    if (auto paused = FirstNamed(_lists->paused, data->name())) return paused;
    // Data of another kind gives null, so this channel builds nothing but BGM.
    auto bgmData = std::dynamic_pointer_cast<BGMData>(data);
    if (!bgmData) return nullptr;
    return std::make_shared<BGM>(bgmData, lists);
}

void BGMPlayer::UnPauseAll() {
    if (_lists->paused.empty()) return;
    // Held by a copy, so the sound stays alive if UnPause takes it off the list.
    auto last = _lists->paused.back();
    last->UnPause();
}

std::string BGMPlayer::playingBGMName() const {
    if (_lists->playing.empty()) return "";
    const auto& first = _lists->playing.front();
    // Only the front is looked at: while it fades out the name is empty, even if another music
    // plays behind it.
    return first->Outfading() ? "" : first->name();
}

void BGMPlayer::setVolumeFactor(float factor) {
    // Stored before the volumes are applied, since BGM::volume reads the factor from the lists.
    _lists->volumeFactor = factor;
    ApplyVolumes();
}

}  // namespace Quillmere::Core::Sound
