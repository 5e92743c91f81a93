#pragma once

#include <functional>

namespace Quillmere::Core::Sound {

// The saved volumes and mute flags that sounds read at every upkeep step.
struct SoundVolumes {
    float bgm = 1.0f;
    float se = 1.0f;
    float voice = 1.0f;
    bool isMuteBGM = false;
    bool isMuteSE = false;
    bool isMuteVoice = false;
};

// Where sounds read the saved volumes from; read afresh on every call.
class SoundVolumeSettings {
public:
    static SoundVolumes Current();
    // Replaces where the volumes come from (tests install their own).
    static void SetSource(std::function<SoundVolumes()> source);
    static void Reset();
};

}  // namespace Quillmere::Core::Sound
