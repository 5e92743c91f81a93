/*
 * Implements a clip's bookkeeping: the constructor normalises the figures that length() divides,
 * and loading or unloading only switches the recorded state.
 */
#include "platform/audio/AudioClip.h"

namespace Platform {

// A negative sample count becomes 0 and a frequency of 0 or less becomes 48000, so length() never
// divides by zero: 96000 samples at frequency 0 last 2 seconds.
AudioClip::AudioClip(std::string name, int samples, int frequency, AudioClipLoadType loadType,
                     AudioDataLoadState loadState)
    : _name(std::move(name)),
      _samples(samples < 0 ? 0 : samples),
      _frequency(frequency > 0 ? frequency : 48000),
      _loadType(loadType),
      _loadState(loadState) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int frequency,
                                             AudioClipLoadType loadType, AudioDataLoadState loadState) {
    return std::make_shared<AudioClip>(std::move(name), samples, frequency, loadType, loadState);
}

float AudioClip::length() const { return static_cast<float>(_samples) / static_cast<float>(_frequency); }

// Completes at once, without passing through Loading.
bool AudioClip::LoadAudioData() {
    _loadState = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    _loadState = AudioDataLoadState::Unloaded;
    return true;
}

}  // namespace Platform
