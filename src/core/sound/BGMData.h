/*
 * Describes a music clip that is routed to the BGM mixer group and loops whatever its stored flag
 * says.
 */
#pragma once

#include "core/sound/SoundData.h"

namespace Quillmere::Core::Sound {

// Music always loops between its loop points.
class BGMData : public Platform::Cloneable<BGMData, SoundData> {
public:
    explicit BGMData(std::shared_ptr<Platform::AudioClip> clip = nullptr, std::string templateName = "")
        : Cloneable(std::move(clip), std::move(templateName)) {
        // Sets the inherited field too, so code that reads it directly agrees with loop().
        _loop = true;
    }
    std::string AudioMixerGroupTarget() const override { return "BGM"; }
    // Ignores _loop, so a later change to that field does not alter this answer.
    bool loop() const override { return true; }
};

}  // namespace Quillmere::Core::Sound
