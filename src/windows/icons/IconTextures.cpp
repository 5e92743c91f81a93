/*
 * Adapts asset loads to icons that want a plain texture: both routes unwrap the loaded asset with
 * TextureAsset::Of before calling `done`. An empty `done` is allowed and the load still runs.
 */
#include "windows/icons/IconTextures.h"

#include "platform/assets/TextureAsset.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void IconTextures::Load(Core::AssetLoader& loader, const std::string& address, bool cancelPending, Done done) {
    // `cancelPending` goes to the loader untouched; its meaning belongs to the loader.
    loader.LoadAsset<Platform::TextureAsset>(
        address,
        [done = std::move(done)](std::shared_ptr<Platform::TextureAsset> asset) {
            if (done) done(Platform::TextureAsset::Of(asset));
        },
        cancelPending);
}

void IconTextures::Direct(const std::string& address, Done done) {
    IconLoaders::Direct(address, [done = std::move(done)](std::shared_ptr<Platform::TextureAsset> asset) {
        if (done) done(Platform::TextureAsset::Of(asset));
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
