/*
 * Declares the effect sound, which takes its priority and copy limit from its SEData and is also
 * the base of Jingle.
 */
#pragma once

#include "core/sound/SEData.h"
#include "core/sound/Sound.h"

namespace Quillmere::Core::Sound {

class SE : public Sound {
public:
    SE(std::shared_ptr<SEData> data, const std::shared_ptr<SoundChannelLists>& lists);

    // Not virtual: Jingle hides it with a version returning its own data type.
    const std::shared_ptr<SEData>& data() const { return _seData; }
    float volume() override;
    void FindSourceAndPlay(float fromSec) override;
    void PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) override;
    // Falls back to the base priority when there is no data, as the constructor accepts a null
    // pointer.
    int dataPriority() const override { return _seData ? _seData->priority() : Sound::dataPriority(); }
    const char* kind() const override { return "effect"; }

private:
    std::shared_ptr<SEData> _seData;
};

}  // namespace Quillmere::Core::Sound
