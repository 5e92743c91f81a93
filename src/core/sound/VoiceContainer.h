#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sound/VoiceData.h"

namespace Quillmere::Core::Sound {

// A character's lines, played by name on the voice channel.
class VoiceContainer {
public:
    // `voice_suffix` is one of the suffixes in SoundConstants.
    void Play(const std::string& voice_asset_name, const std::string& voice_suffix);
    void Play(const std::string& name);
    void Play(const std::shared_ptr<VoiceData>& voiceData);

    std::vector<std::shared_ptr<VoiceData>> voiceDatum;
};

}  // namespace Quillmere::Core::Sound
