/*
 * Shows a stamp's texture and turns taps into a stream of the current stamp. Awake finds the image
 * and button on its own object and subscribes to the stamp property; a change there calls Show,
 * which starts the load.
 */
#include "windows/icons/StampIcon.h"

#include "platform/assets/TextureAsset.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void StampIcon::Awake() {
    auto self = object();
    _stampRawImage = self ? self->GetComponent<Platform::RawImage>() : nullptr;
    _button = self ? self->GetComponent<Platform::Button>() : nullptr;
    std::weak_ptr<StampIcon> weak = std::static_pointer_cast<StampIcon>(shared_from_this());
    if (_button)
        _tap = _button->onClick.Subscribe([weak] {
            if (auto icon = weak.lock()) icon->_onClick.OnNext(icon->stampMasterVO());
        });
    // Subscribed after the image lookup, because Show returns without loading when there is no
    // image.
    _watch = _stampMasterVO.Subscribe([weak](const std::shared_ptr<VO::StampMasterVO>& stamp) {
        if (auto icon = weak.lock()) icon->Show(stamp);
    });
}

void StampIcon::OnDestroy() {
    _watch.Dispose();
    _tap.Reset();
    _assetLoader.reset();
}

void StampIcon::Show(const std::shared_ptr<VO::StampMasterVO>& stamp) {
    if (!stamp || !_stampRawImage || !_assetLoader) return;
    // Disabled until the texture arrives, so the earlier stamp is not seen meanwhile. If the load
    // yields null, the image stays disabled.
    _stampRawImage->setEnabled(false);
    std::weak_ptr<Platform::RawImage> image = _stampRawImage;
    // Expires together with the icon, which tells a late callback to leave the image alone.
    std::weak_ptr<bool> alive = _alive;
    _assetLoader->LoadAsset<Platform::TextureAsset>(
        stamp->AssetAddress(),
        [image, alive](std::shared_ptr<Platform::TextureAsset> texture) {
            auto target = image.lock();
            if (alive.expired() || !target || !texture) return;
            target->setEnabled(true);
            target->texture = Platform::TextureAsset::Of(texture);
        },
        true);
}

void StampIcon::SetMaterial(std::shared_ptr<Platform::Material> material) {
    if (_stampRawImage) _stampRawImage->material = std::move(material);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
