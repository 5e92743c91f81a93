#pragma once

#include <functional>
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
    // A name that no element's clip carries is warned about.
    void Play(const std::string& name);
    void Play(const std::shared_ptr<VoiceData>& voiceData);

    std::vector<std::shared_ptr<VoiceData>> voiceDatum;

    // Loads the unit's voice set `setName` (under its voice folder `unit_voice_asset`) through
    // the sound manager's loader; `callback` gets its container on a later frame, or null
    // (with a warning) when the set does not load. Nothing happens without a manager.
    static void LoadSet(const std::string& unit_voice_asset, const std::string& setName,
                        std::function<void(std::shared_ptr<VoiceContainer>)> callback);
};

}  // namespace Quillmere::Core::Sound
