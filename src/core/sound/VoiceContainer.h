#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sound/VoiceData.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {

// A character's lines, played by name on the voice channel.
class VoiceContainer : public Platform::Cloneable<VoiceContainer> {
public:
    VoiceContainer() = default;
    explicit VoiceContainer(std::vector<std::shared_ptr<VoiceData>> datum) : voiceDatum(std::move(datum)) {}

    // `voice_suffix` is one of the suffixes in SoundConstants.
    void Play(const std::string& voice_asset_name, const std::string& voice_suffix);
    void Play(const std::string& name);
    void Play(const std::shared_ptr<VoiceData>& voiceData);

    std::vector<std::shared_ptr<VoiceData>> voiceDatum;
};

}  // namespace Quillmere::Core::Sound
