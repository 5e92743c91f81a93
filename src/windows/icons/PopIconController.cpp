/*
 * Loads an enemy's picture into the icon's RawImage and keeps just the answer to the latest
 * SetIcon. A call takes a new request number, and the load callback compares it with the current
 * one before it writes the texture.
 */
#include "windows/icons/PopIconController.h"

#include "core/assets/AssetAddressPaths.h"
#include "platform/scene/Ref.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void PopIconController::SetIcon(const VO::EnemyUnitMasterVO& enemy) {
    const int request = ++_request;
    std::weak_ptr<PopIconController> self = std::static_pointer_cast<PopIconController>(shared_from_this());
    IconTextures::Load(IconLoaders::SceneLoader(), Core::AssetAddressPaths::GetEnemyIconAssetAddress(enemy.asset_name),
                       false, [self, request](std::shared_ptr<const Platform::Texture> texture) {
                           // Given another enemy or destroyed meanwhile: this picture is no longer wanted.
                           auto owner = self.lock();
                           // With enemy A asked for as request 1 and B as request 2, A's late
                           // texture finds _request at 2 and is dropped.
                           if (!owner || owner->destroyed() || owner->_request != request) return;
                           if (Platform::IsAlive(owner->_icon)) owner->_icon->texture = std::move(texture);
                       });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
