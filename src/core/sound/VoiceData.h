/*
 * Extends the common sound data with a mixer group and the settings that Voice passes to
 * PlayWithPolyphony when it starts.
 */
#pragma once

#include "core/sound/SoundData.h"

namespace Quillmere::Core::Sound {

class VoiceData : public Platform::Cloneable<VoiceData, SoundData> {
public:
    explicit VoiceData(std::shared_ptr<Platform::AudioClip> clip = nullptr, std::string templateName = "")
        : Cloneable(std::move(clip), std::move(templateName)) {}
    std::string AudioMixerGroupTarget() const override { return "Voice"; }

    int priority() const { return _priority; }
    void setPriority(int value) { _priority = value; }
    int polyphony() const { return _polyphony; }
    // Zero and negative values become 1, so at least one voice is allowed.
    void setPolyphony(int value) { _polyphony = value < 1 ? 1 : value; }
    bool firstNotePriority() const { return _firstNotePriority; }
    void setFirstNotePriority(bool value) { _firstNotePriority = value; }

protected:
    int _priority = 128;
    // Starts at the setter's minimum; a subclass that writes it directly must keep it at 1 or
    // more.
    int _polyphony = 1;
    bool _firstNotePriority = false;
};

}  // namespace Quillmere::Core::Sound
