#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/sound/SoundData.h"

namespace Quillmere::Core::Sound {

// What the sound manager needs of its asset loader: sound templates by address, handed
// back when their sounds are done, and the addresses of the sound folders.
class SoundTemplateLoader {
public:
    virtual ~SoundTemplateLoader() = default;

    // "Sounds/BGM" and "Sounds/SE", relative to the asset root.
    virtual std::string BgmAssetPath() const = 0;
    virtual std::string SeAssetPath() const = 0;
    // The address of `assetName` in `assetPath`, or of `defaultName` there when the asset
    // does not exist.
    virtual std::string GetAssetAddress(const std::string& assetPath, const std::string& assetName,
                                        const std::string& defaultName) const = 0;
    // Calls `completed` on the main thread with the template's sound data; null when the
    // load failed or the template carries none.
    virtual void LoadAsset(const std::string& address, std::function<void(std::shared_ptr<SoundData>)> completed) = 0;
    // Gives a template back; nothing happens when the loader does not hold it.
    virtual void ReleaseAsset(const std::shared_ptr<SoundData>& data) = 0;
    virtual void ReleaseAssetAll() = 0;
};

}  // namespace Quillmere::Core::Sound
