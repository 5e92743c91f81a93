#pragma once

#include <memory>

#include "platform/ui/RawImage.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The level stars of the skill icons: one mark from level 5, otherwise the first `level`
// children of the star root, each given `texture` when one is passed.
inline void ShowSkillStars(const std::shared_ptr<Platform::SceneObject>& starRoot,
                           const std::shared_ptr<Platform::SceneObject>& star5Root, int level,
                           const TexturePtr& texture, bool setTexture) {
    if (level > 4) {
        if (Platform::IsAlive(starRoot)) starRoot->SetActive(false);
        if (Platform::IsAlive(star5Root)) star5Root->SetActive(true);
        return;
    }
    if (Platform::IsAlive(star5Root)) star5Root->SetActive(false);
    if (!Platform::IsAlive(starRoot)) return;
    starRoot->SetActive(true);
    int i = 1;
    for (auto& star : starRoot->children()) {
        const bool shown = i++ <= level;
        star->SetActive(shown);
        if (shown && setTexture)
            if (auto image = star->GetComponent<Platform::RawImage>()) image->texture = texture;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
