#pragma once

#include <memory>

#include "platform/assets/Asset.h"
#include "platform/render/Texture.h"

namespace Platform {

// A picture loaded by address: the texture as state, named after its address.
class TextureAsset : public Asset {
public:
    Texture texture;

    // The texture, keeping the loaded asset alive for as long as it is shown; null for null.
    static std::shared_ptr<const Texture> Of(const std::shared_ptr<TextureAsset>& asset) {
        return asset ? std::shared_ptr<const Texture>(asset, &asset->texture) : nullptr;
    }
};

}  // namespace Platform
