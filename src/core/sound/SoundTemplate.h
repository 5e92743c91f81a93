#pragma once

#include <memory>

#include "core/sound/SoundData.h"
#include "platform/assets/Asset.h"

namespace Platform {
class AssetSystem;
}

namespace Quillmere::Core::Sound {

// A sound template as the asset system hands it out: the object that carries one sound
// data (or none, when it was authored without). When the platform drops the template, the
// sample data of its clip goes with it, so channels see its name as no longer loaded.
class SoundTemplate : public Platform::Asset {
public:
    SoundTemplate() = default;
    explicit SoundTemplate(std::shared_ptr<SoundData> data) : soundData(std::move(data)) {}
    ~SoundTemplate() override;

    // Lets `assets` load sound templates by address from content files of the form
    // {"sound": "BGM" | "SE" | "Voice", "clip": name, "seconds": length}; the clip's name is
    // the name the channels play it by.
    static void RegisterImporter(Platform::AssetSystem& assets);

    std::shared_ptr<SoundData> soundData;
};

}  // namespace Quillmere::Core::Sound
