#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "platform/assets/TextureAsset.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// Where the shared icons take their pictures from. The icons release nothing: the owners
// of these loaders do when their screens close.
struct IconLoaders {
    // The scene loader's own loader.
    static Core::AssetLoader& SceneLoader();
    // The application's shared loader.
    static Core::AssetLoader& Application();
    // Straight from the asset-addressing system, never released; `done` gets null when
    // the address cannot be loaded.
    static void Direct(const std::string& address, std::function<void(std::shared_ptr<Platform::TextureAsset>)> done);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
