/*
 * Turns sound data into an SE bound to the channel's shared lists, or answers null when the data
 * is not SEData.
 */
#include "core/sound/SEPlayer.h"

#include "core/sound/SE.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<Sound> SEPlayer::BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                                    const std::shared_ptr<SoundChannelLists>& lists) {
    auto seData = std::dynamic_pointer_cast<SEData>(data);
    if (!seData) return nullptr;
    return std::make_shared<SE>(seData, lists);
}

}  // namespace Quillmere::Core::Sound
