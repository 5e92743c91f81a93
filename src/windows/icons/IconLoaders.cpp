#include "windows/icons/IconLoaders.h"

#include "platform/assets/AssetSystem.h"
#include "shell/app/AppMain.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// Until the scene loader exists the application's loader serves its icons.
Core::AssetLoader& IconLoaders::SceneLoader() { return AppMain::AssetLoader(); }

Core::AssetLoader& IconLoaders::Application() { return AppMain::AssetLoader(); }

void IconLoaders::Direct(const std::string& address, std::function<void(std::shared_ptr<Platform::TextureAsset>)> done) {
    auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TextureAsset>(address);
    op.OnCompleted([done](const Platform::AsyncOperation<std::shared_ptr<Platform::TextureAsset>>& finished) {
        if (done) done(finished.Result());
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
