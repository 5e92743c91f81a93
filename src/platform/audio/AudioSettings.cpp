/*
 * Holds the output rate in one function-local variable shared by the getter, setter and reset,
 * starting at the default.
 */
#include "platform/audio/AudioSettings.h"

namespace Platform {

namespace {
int& Rate() {
    static int rate = AudioSettings::kDefaultOutputSampleRate;
    return rate;
}
}  // namespace

int AudioSettings::outputSampleRate() { return Rate(); }

void AudioSettings::setOutputSampleRate(int rate) {
    if (rate > 0) Rate() = rate;
}

void AudioSettings::Reset() { Rate() = kDefaultOutputSampleRate; }

}  // namespace Platform
