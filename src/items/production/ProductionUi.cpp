/*
 * Small helpers shared by the crafting windows for icons, copied rows, row positions and sounds.
 * They keep no state and do nothing when the object they are given is null.
 */
#include "items/production/ProductionUi.h"

#include "core/sound/SESoundAssets.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Production::Ui {

void LoadIcon(const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
    if (!image) return;
    // Hidden until the texture arrives, so the previous icon is not shown meanwhile. The callback
    // holds the image weakly, and a failed load leaves it hidden.
    ShowOf(image, false);
    std::weak_ptr<Platform::RawImage> weak = image;
    Shared::IconTextures::Load(Shared::IconLoaders::SceneLoader(), address, false,
                               [weak](std::shared_ptr<const Platform::Texture> texture) {
                                   auto target = weak.lock();
                                   if (!target || !Platform::IsAlive(target->object()) || !texture) return;
                                   target->texture = std::move(texture);
                                   ShowOf(target, true);
                               });
}

void ClearClones(const std::shared_ptr<Platform::SceneObject>& root) {
    if (!Platform::IsAlive(root)) return;
    for (const auto& child : root->children()) {
        // Only children with "Clone" in their name go, so a template under the same root must not
        // carry that word.
        if (child->name().find("Clone") == std::string::npos) continue;
        // Detached first, so the root no longer lists the child whenever Destroy takes effect.
        child->SetParent(nullptr, false);
        Platform::Destroy(child);
    }
}

void Place(const std::shared_ptr<Platform::SceneObject>& row, int n, glm::vec2 step) {
    // Row 2 with a step of (0, -80) lands at (0, -160), and row 0 at the anchor itself.
    if (!row) return;
    if (auto rect = row->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = step * static_cast<float>(n);
}

void PlayDecide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void PlayCancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Production::Ui
