/*
 * Builds the sounds of the jingle channel, accepting jingle data alone.
 */
#include "core/sound/JinglePlayer.h"

#include "core/sound/Jingle.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<Sound> JinglePlayer::BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                                        const std::shared_ptr<SoundChannelLists>& lists) {
    // Null data and plain effect data both fail the cast and give null. Unlike BGMPlayer, each
    // call builds a new instance.
    auto jingleData = std::dynamic_pointer_cast<JingleData>(data);
    if (!jingleData) return nullptr;
    return std::make_shared<Jingle>(jingleData, lists);
}

}  // namespace Quillmere::Core::Sound
