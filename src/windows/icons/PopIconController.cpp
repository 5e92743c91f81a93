#include "windows/icons/PopIconController.h"

#include "core/assets/AssetAddressPaths.h"
#include "platform/scene/Ref.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void PopIconController::SetIcon(const VO::EnemyUnitMasterVO& enemy) {
    Platform::Ref<Platform::RawImage> icon = _icon;
    IconTextures::Load(IconLoaders::SceneLoader(), Core::AssetAddressPaths::GetEnemyIconAssetAddress(enemy.asset_name),
                       false, [icon](std::shared_ptr<const Platform::Texture> texture) {
                           if (auto target = icon.get()) target->texture = std::move(texture);
                       });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
