#include "windows/icons/PopIconController.h"

#include "core/assets/AssetAddressPaths.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "shell/scenes/SceneLoader.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void PopIconController::SetIcon(const VO::EnemyUnitMasterVO& enemy) {
    auto loader = SceneLoader::Instance();
    if (!loader) {
        Platform::Log::Warning("no scene loader to load the enemy picture " + enemy.asset_name);
        return;
    }
    Platform::Ref<Platform::RawImage> icon = _icon;
    IconTextures::Load(loader->AssetLoader(), Core::AssetAddressPaths::GetEnemyIconAssetAddress(enemy.asset_name),
                       false, [icon](std::shared_ptr<const Platform::Texture> texture) {
                           if (auto target = icon.get()) target->texture = std::move(texture);
                       });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
