/*
 * Shows a face picture by appearance code and exposes the button's click event. The image is
 * disabled before the load and enabled by the load's callback, so the previous face is not seen
 * under the new code while the picture is on its way.
 */
#include "windows/icons/ProfileFaceIcon.h"

#include "core/assets/AssetAddressPaths.h"
#include "platform/scene/Ref.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Shared {

Platform::UiEvent<>& ProfileFaceIcon::onClick() {
    // Without a button nothing is ever raised.
    return Platform::IsAlive(_button) ? _button->onClick : _noButton;
}

void ProfileFaceIcon::SetUnitFaceIcon(const std::string& appearanceCode) {
    if (!Platform::IsAlive(_iconRawImage)) return;
    const std::string address = Core::AssetAddressPaths::GetCharaIconAssetAddress(appearanceCode);
    _iconRawImage->setEnabled(false);
    // The callback may outlive the image; the reference then yields null and the texture is
    // dropped.
    Platform::Ref<Platform::RawImage> image = _iconRawImage;
    IconTextures::Load(*_assetLoader, address, true, [image](std::shared_ptr<const Platform::Texture> texture) {
        auto target = image.get();
        if (!target) return;
        target->texture = std::move(texture);
        target->setEnabled(true);
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
