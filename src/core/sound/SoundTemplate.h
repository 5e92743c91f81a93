#pragma once

#include <memory>

#include "core/sound/SoundData.h"
#include "platform/assets/Asset.h"

namespace Platform {
class AssetSystem;
}

namespace Quillmere::Core::Sound {

class SEContainer;
class VoiceContainer;

// A sound template as the asset system hands it out: the object that carries one sound
// data (or none, when it was authored without), or a container of effects or voices. When
// the platform drops the template, the sample data of its own clip goes with it, so
// channels see its name as no longer loaded; a container's data belongs to whoever holds
// the container.
class SoundTemplate : public Platform::Asset {
public:
    SoundTemplate() = default;
    explicit SoundTemplate(std::shared_ptr<SoundData> data) : soundData(std::move(data)) {}
    ~SoundTemplate() override;

    // Lets `assets` load sound templates by address from content files. One sound:
    //   {"sound": "BGM" | "SE" | "Voice", "clip": name, "seconds": length, ...settings}
    // A container: {"container": "SE" | "Voice", "sounds": [{"clip": ..., "seconds": ...}, ...]}
    // Settings (all optional): "volume", "loop", "loopStart", "loopEnd" (samples), and for
    // effects and voices "priority", "polyphony", "firstNotePriority". The clip's name is the
    // name the channels play it by.
    static void RegisterImporter(Platform::AssetSystem& assets);
    // A template from its content text, as the importer reads it; throws std::runtime_error
    // on text that is not one.
    static std::shared_ptr<SoundTemplate> Read(const std::string& text);

    std::shared_ptr<SoundData> soundData;
    std::shared_ptr<SEContainer> seContainer;
    std::shared_ptr<VoiceContainer> voiceContainer;
};

}  // namespace Quillmere::Core::Sound
