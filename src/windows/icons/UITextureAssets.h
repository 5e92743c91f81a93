#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Shared {

using TexturePtr = std::shared_ptr<const Platform::Texture>;

// The shared pictures of the unit icons, on the application root's child object
// "UITextureAssets".
class UITextureAssets : public Platform::Cloneable<UITextureAssets> {
public:
    static constexpr int kOrdinaryStar = 0;
    static constexpr int kSingleStar = 5;

    // Looked up once under the application root (inactive objects included) and kept
    // while it lives; null when the root has no such object.
    static std::shared_ptr<UITextureAssets> Instance();

    // Entry 0: the ordinary star; entry 5: the single star of grade 5 and above.
    std::vector<TexturePtr> rarityStars;
    TexturePtr iconSword, iconSpear, iconBow, iconAxe, iconMagic, iconHeal;
    TexturePtr rankWhite, rankBronze, rankSilber, rankGold, rankPurple, rankRaibow;
    std::vector<TexturePtr> _redNum, _yellowNum;

    // The star texture at `index`; null (logged) when the set has no such entry.
    TexturePtr RarityStar(int index) const;

    // The set on its object "UITextureAssets" under `parent` (the application root).
    static std::shared_ptr<UITextureAssets> Build(const std::shared_ptr<Platform::SceneObject>& parent);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
