#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "platform/render/Texture.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The picture at an address for the unit, skill and accessory icons: through an owner's
// loader (IconLoaders names the shared ones), or straight from the asset-addressing system
// (never released). `done` gets null when the address cannot be loaded.
struct IconTextures {
    using Done = std::function<void(std::shared_ptr<const Platform::Texture>)>;
    static void Load(Core::AssetLoader& loader, const std::string& address, bool cancelPending, Done done);
    static void Direct(const std::string& address, Done done);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
