#pragma once

#include "platform/ui/RawImage.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// Up to four stars laid on an arc, or one special star from grade 5; its children are the
// star images it makes. Positions are designed for a widget 128 wide and scale with it.
class RarityStars : public Platform::Cloneable<RarityStars> {
public:
    static constexpr float BASE_RADIUS = 128.0f;

    float radiusRatio() const;
    void InstantiateRarityStars(int count);
    void InstantiateRarityStar(const TexturePtr& texture, float scale, float x, float y);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
