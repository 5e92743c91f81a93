/*
 * Rebuilds the star images below the widget for a given count. The old children are destroyed
 * first, so a repeated call replaces the stars instead of adding to them, and no other child
 * should be placed under this object.
 */
#include "windows/icons/RarityStars.h"

#include <glm/glm.hpp>

#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
struct Star {
    glm::vec2 position;
    float scale;
};
constexpr Star kArc[] = {{{-52, -17}, 0.7f}, {{-45, -31}, 0.8f}, {{-30, -43}, 0.9f}, {{-10, -50}, 1.0f}};
constexpr int kArcStars = 4;
}  // namespace

// A widget 256 wide gives 2, which moves the first arc star from (-52, -17) to (-104, -34). The
// ratio applies to positions, not to the size of the stars. Without a RectTransform the design
// positions are used unchanged.
float RarityStars::radiusRatio() const {
    auto rect = GetComponent<Platform::RectTransform>();
    return rect ? rect->rect().width / BASE_RADIUS : 1.0f;
}

void RarityStars::InstantiateRarityStars(int count) {
    auto self = object();
    if (!self) return;
    for (auto& child : self->children()) Platform::DestroyImmediate(child);
    auto textures = UITextureAssets::Instance();
    // From 5 on the count no longer matters, and the single star's offset is not multiplied by the
    // ratio.
    if (count >= kArcStars + 1) {
        InstantiateRarityStar(textures ? textures->RarityStar(UITextureAssets::kSingleStar) : nullptr, 1.0f, -35.0f,
                              -35.0f);
        return;
    }
    const float r = radiusRatio();
    const TexturePtr ordinary = textures ? textures->RarityStar(UITextureAssets::kOrdinaryStar) : nullptr;
    // A count of 0 or less makes no star; 3 uses the first three arc entries.
    for (int i = 0; i < count && i < kArcStars; ++i)
        InstantiateRarityStar(ordinary, kArc[i].scale, kArc[i].position.x * r, kArc[i].position.y * r);
}

void RarityStars::InstantiateRarityStar(const TexturePtr& texture, float scale, float x, float y) {
    auto star = Platform::SceneObject::Create("RarityStar", object());
    auto rect = star->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = texture ? glm::vec2(static_cast<float>(texture->width), static_cast<float>(texture->height))
                              : glm::vec2(0.0f);
    rect->anchoredPosition = {x, y};
    star->transform().setLocalScale({scale, scale, 1.0f});
    star->AddComponent<Platform::RawImage>()->texture = texture;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
