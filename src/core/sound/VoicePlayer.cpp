/*
 * Turns sound data into Voice instances for the voice channel and reports the name at the head of
 * its playing list.
 */
#include "core/sound/VoicePlayer.h"

#include "core/sound/Voice.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<Sound> VoicePlayer::BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                                       const std::shared_ptr<SoundChannelLists>& lists) {
    auto voiceData = std::dynamic_pointer_cast<VoiceData>(data);
    // Null data and data of another kind both end here.
    if (!voiceData) return nullptr;
    return std::make_shared<Voice>(voiceData, lists);
}

std::string VoicePlayer::playingVoiceName() const {
    if (_lists->playing.empty()) return "";
    const auto& first = _lists->playing.front();
    // Looks at the front entry alone, so a fading front gives an empty name whatever follows it.
    return first->Outfading() ? "" : first->name();
}

}  // namespace Quillmere::Core::Sound
