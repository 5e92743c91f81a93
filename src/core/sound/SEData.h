#pragma once

#include "core/sound/SoundData.h"

namespace Quillmere::Core::Sound {

class SEData : public Platform::Cloneable<SEData, SoundData> {
public:
    explicit SEData(std::shared_ptr<Platform::AudioClip> clip = nullptr, std::string templateName = "")
        : Cloneable(std::move(clip), std::move(templateName)) {}
    std::string AudioMixerGroupTarget() const override { return "SE"; }

    // 0 is the most important, 256 the least.
    int priority() const { return _priority; }
    void setPriority(int value) { _priority = value; }
    // How many of this sound may play at once; at least 1.
    int polyphony() const { return _polyphony; }
    void setPolyphony(int value) { _polyphony = value < 1 ? 1 : value; }
    // Set: a request beyond the polyphony is dropped; unset: the oldest copy is cut.
    bool firstNotePriority() const { return _firstNotePriority; }
    void setFirstNotePriority(bool value) { _firstNotePriority = value; }

protected:
    int _priority = 128;
    int _polyphony = 1;
    bool _firstNotePriority = false;
};

}  // namespace Quillmere::Core::Sound
