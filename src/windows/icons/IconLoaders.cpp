/*
 * Chooses where shared icons get their pictures: the scene loader's loader when there is one,
 * otherwise the application's, or the asset system with no loader in between. The choice is made
 * anew at each SceneLoader() call, so a reference taken before the scene loader exists stays on
 * the application's loader.
 */
#include "windows/icons/IconLoaders.h"

#include "platform/assets/AssetSystem.h"
#include "game/GameEnvironment.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// Without a scene loader (before the root layout is built) the application's loader serves.
Core::AssetLoader& IconLoaders::SceneLoader() {
    if (auto loader = Scenes::SceneLoader::Instance()) return loader->AssetLoader();
    return GameEnvironment::Root().AssetLoader();
}

Core::AssetLoader& IconLoaders::Application() { return GameEnvironment::Root().AssetLoader(); }

void IconLoaders::Direct(const std::string& address, std::function<void(std::shared_ptr<Platform::TextureAsset>)> done) {
    auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TextureAsset>(address);
    op.OnCompleted([done](const Platform::AsyncOperation<std::shared_ptr<Platform::TextureAsset>>& finished) {
        if (done) done(finished.Result());
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
