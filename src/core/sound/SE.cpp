/*
 * Plays an effect under the limits its data sets, at a volume that follows the saved settings.
 */
#include "core/sound/SE.h"

#include "core/save/Settings.h"

namespace Quillmere::Core::Sound {

SE::SE(std::shared_ptr<SEData> data, const std::shared_ptr<SoundChannelLists>& lists)
    : Sound(data, lists), _seData(std::move(data)) {}

float SE::volume() {
    // Read afresh at every step: the settings screen changes them live.
    const auto& volumes = LocalSaveData::Settings::Instance().volumes;
    if (volumes.isMuteSE) return 0.0f;
    // A sound at 0.5 with the setting at 0.7 plays at 0.35.
    return Sound::volume() * volumes.se;
}

void SE::FindSourceAndPlay(float fromSec) {
    if (!_seData) return;
    // The limits come from the data, so without data nothing is played.
    PlayWithPolyphony(fromSec, _seData->priority(), _seData->polyphony(), _seData->firstNotePriority());
}

void SE::PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) {
    // Priority is set before the base starts the source; without data the source keeps the one it
    // had.
    if (source && _seData) source->setPriority(_seData->priority());
    Sound::PlayOnAudioSource(source, fromSec);
}

}  // namespace Quillmere::Core::Sound
