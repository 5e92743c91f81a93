#pragma once

#include "core/sound/SoundData.h"

namespace Quillmere::Core::Sound {

// Music always loops between its loop points.
class BGMData : public SoundData {
public:
    explicit BGMData(std::string objectName, std::shared_ptr<Platform::AudioClip> clip = nullptr)
        : SoundData(std::move(objectName), std::move(clip)) {
        _loop = true;
    }
    std::string AudioMixerGroupTarget() const override { return "BGM"; }
    bool loop() const override { return true; }
};

}  // namespace Quillmere::Core::Sound
