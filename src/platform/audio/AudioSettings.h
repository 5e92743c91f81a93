#pragma once

namespace Platform {

// Process-wide audio output settings.
class AudioSettings {
public:
    static constexpr int kDefaultOutputSampleRate = 48000;

    static int outputSampleRate();
    // Values of 0 or less keep the current rate.
    static void setOutputSampleRate(int rate);
    static void Reset();
};

}  // namespace Platform
