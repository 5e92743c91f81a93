/*
 * Puts a stamp picture on a HUD element through the scene loader and restarts the appear animation
 * once the picture arrives. Build makes the element; Show resolves the address, starts the load
 * and leaves the rest to a callback. A request counter ties each callback to its own Show call, so
 * the latest call wins.
 */
#include "battle/ui/StampWithBrush.h"

#include "battle/ui/HudLayout.h"
#include "core/assets/AssetAddressPaths.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<StampWithBrush> StampWithBrush::Build(const std::string& name,
                                                      const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {160.0f, 160.0f});
    auto brush = root->AddComponent<StampWithBrush>();
    brush->stampImage = Hud::Picture("Stamp", root);
    return brush;
}

void StampWithBrush::Show(const std::string& stamp_name) {
    std::string address;
    try {
        address = Core::AssetAddressPaths::GetStampAssetAddress(stamp_name);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[StampWithBrush] no stamp address: ") + e.what());
        // The counter has not moved yet, so a name without an address leaves the shown stamp and
        // any load under way as they are.
        return;
    }
    const int request = ++_request;
    Platform::Ref<StampWithBrush> self = std::static_pointer_cast<StampWithBrush>(shared_from_this());
    auto shown = [self, request, stamp_name](std::shared_ptr<const Platform::Texture> texture) {
        auto brush = self.get();
        // Two quick calls take numbers 1 and 2; if 1 arrives late it no longer equals _request and
        // is dropped.
        if (!brush || brush->_request != request) return;
        if (brush->stampImage) brush->stampImage->texture = std::move(texture);
        brush->shownStamp = stamp_name;
        brush->animation = AppearAnimation;
        ++brush->animationStarts;
    };
    Shared::IconLoaders::SceneLoader().LoadAsset<Platform::TextureAsset>(
        address, [shown](std::shared_ptr<Platform::TextureAsset> asset) {
            if (asset) shown(Platform::TextureAsset::Of(asset));
        });
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
