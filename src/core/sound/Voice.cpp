/*
 * Plays voice data through the common Sound base, adding the saved voice volume and the data's own
 * priority and polyphony.
 */
#include "core/sound/Voice.h"

#include "core/save/Settings.h"

namespace Quillmere::Core::Sound {

// The base is initialised before the member, so it reads the data before the move empties it.
Voice::Voice(std::shared_ptr<VoiceData> data, const std::shared_ptr<SoundChannelLists>& lists)
    : Sound(data, lists), _voiceData(std::move(data)) {}

float Voice::volume() {
    // Read afresh at every step: the settings screen changes them live.
    const auto& volumes = LocalSaveData::Settings::Instance().volumes;
    // Mute wins outright; otherwise the factors multiply, so a base volume of 0.5 and a saved 0.8
    // give 0.4.
    if (volumes.isMuteVoice) return 0.0f;
    return Sound::volume() * volumes.voice;
}

void Voice::FindSourceAndPlay(float fromSec) {
    if (!_voiceData) return;
    PlayWithPolyphony(fromSec, _voiceData->priority(), _voiceData->polyphony(), _voiceData->firstNotePriority());
}

void Voice::PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) {
    if (source && _voiceData) source->setPriority(_voiceData->priority());
    Sound::PlayOnAudioSource(source, fromSec);
}

}  // namespace Quillmere::Core::Sound
