#include "windows/icons/IconTextures.h"

#include "platform/assets/AssetSystem.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
// The loaded file stands for the picture until textures load as their own kind of asset.
std::shared_ptr<const Platform::Texture> TextureOf(const std::shared_ptr<Platform::TextAsset>& asset,
                                                   const std::string& address) {
    if (!asset) return nullptr;
    auto texture = std::make_shared<Platform::Texture>();
    texture->name = address;
    return std::shared_ptr<const Platform::Texture>(std::move(texture));
}
}  // namespace

void IconTextures::Load(Core::AssetLoader& loader, const std::string& address, bool cancelPending, Done done) {
    loader.LoadAsset<Platform::TextAsset>(
        address,
        [address, done = std::move(done)](std::shared_ptr<Platform::TextAsset> asset) {
            if (done) done(TextureOf(asset, address));
        },
        cancelPending);
}

void IconTextures::Direct(const std::string& address, Done done) {
    auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TextAsset>(address);
    op.OnCompleted([address, done = std::move(done)](const Platform::AsyncOperation<std::shared_ptr<Platform::TextAsset>>& r) {
        if (done) done(TextureOf(r.Result(), address));
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
