#include "windows/icons/UITextureAssets.h"

#include "core/util/SceneObjectExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "game/GameEnvironment.h"

namespace Quillmere::Voranth2::Scenes::Shared {

std::shared_ptr<UITextureAssets> UITextureAssets::Instance() {
    static Platform::Ref<UITextureAssets> instance;
    if (auto found = instance.get()) return found;
    auto root = GameEnvironment::Root().rootObject();
    if (!root) return nullptr;
    auto found = SceneObjectExtensions::FindDeep<UITextureAssets>(root, "UITextureAssets", true);
    instance = found;
    return found;
}

TexturePtr UITextureAssets::RarityStar(int index) const {
    if (index < 0 || index >= static_cast<int>(rarityStars.size())) {
        Platform::Log::Warning("no rarity star texture " + std::to_string(index));
        return nullptr;
    }
    return rarityStars[static_cast<size_t>(index)];
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
