/*
 * Declares a face icon that owns the asset loader its pictures come through. Dispose releases what
 * the loader holds and also runs when the component is destroyed.
 */
#pragma once

#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// A clickable face picture by appearance code: players' favourite units in chat and
// profiles.
class ProfileFaceIcon : public Platform::Cloneable<ProfileFaceIcon> {
public:
    std::shared_ptr<Platform::RawImage> _iconRawImage;
    std::shared_ptr<Platform::Button> _button;

    ProfileFaceIcon() = default;
    // The loader is not copied: a clone makes its own through the member initializer, so disposing
    // of one icon leaves the other's assets loaded.
    ProfileFaceIcon(const ProfileFaceIcon& other)
        : Platform::Cloneable<ProfileFaceIcon>(other), _iconRawImage(other._iconRawImage), _button(other._button) {}

    // The button's click stream.
    Platform::UiEvent<>& onClick();
    Core::AssetLoader& assetLoader() { return *_assetLoader; }
    void SetUnitFaceIcon(const std::string& appearanceCode);
    void Dispose() { _assetLoader->ReleaseAssetAll(); }

protected:
    void OnDestroy() override { Dispose(); }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_iconRawImage);
        map.Remap(_button);
    }

private:
    std::unique_ptr<Core::AssetLoader> _assetLoader = std::make_unique<Core::AssetLoader>();
    // Gives onClick() an event to return by reference when there is no button, so callers can
    // subscribe without a check.
    Platform::UiEvent<> _noButton;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
