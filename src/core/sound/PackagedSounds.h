#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Quillmere::Core::Sound {

class SoundTemplate;

// Sound data that a screen holds itself (the system effects, the title's music and calls),
// read straight from the packaged asset files: it is there from the first frame, before the
// sign-in reads the asset catalogue, and no loader holds or releases it.
class PackagedSounds {
public:
    // The folder of the packaged asset files; empty until the application sets it.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The template under `folder` (below the asset root path, e.g. the BGM folder) named
    // `name`: the file of that address with ".json". Null, with one warning naming the file,
    // when it is missing or no sound template.
    static std::shared_ptr<SoundTemplate> Read(std::string_view folder, std::string_view name);

    // The one sound of that template as `Data`; null (warned) when there is none of that kind.
    // It keeps its template (the owner of its clip's samples) alive with it.
    template <class Data>
    static std::shared_ptr<Data> ReadSound(std::string_view folder, std::string_view name);

    static void Warn(std::string_view folder, std::string_view name, std::string_view why);
};

}  // namespace Quillmere::Core::Sound

#include "core/sound/SoundTemplate.h"

namespace Quillmere::Core::Sound {

template <class Data>
std::shared_ptr<Data> PackagedSounds::ReadSound(std::string_view folder, std::string_view name) {
    auto loaded = Read(folder, name);
    auto data = loaded ? std::dynamic_pointer_cast<Data>(loaded->soundData) : nullptr;
    if (!loaded) return nullptr;
    if (!data) {
        Warn(folder, name, "holds no sound of that kind");
        return nullptr;
    }
    return std::shared_ptr<Data>(loaded, data.get());
}

}  // namespace Quillmere::Core::Sound
