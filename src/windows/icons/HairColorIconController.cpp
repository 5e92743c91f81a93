/*
 * Fills a hair-colour icon with its name, count and swatch, then reports taps through the caller's
 * callback with the index given at binding. SetIcon subscribes the tap and leaves the selection
 * frame off; a tap turns it on.
 */
#include "windows/icons/HairColorIconController.h"

#include "core/sound/SESoundAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

std::string HairColorIconController::ColorName(const std::string& itemName) {
    static const std::string colon = "：";
    // The offsets are in bytes, so adding the colon's own size skips the whole multi-byte
    // character: "Hair：Red" gives "Red".
    const auto at = itemName.find(colon);
    return at == std::string::npos ? itemName : itemName.substr(at + colon.size());
}

void HairColorIconController::SetIcon(const VO::ItemMasterVO& item, const Platform::Color& color, int count,
                                      std::function<void(int)> callback, int index) {
    if (Platform::IsAlive(_name)) _name->text = ColorName(item.name);
    if (Platform::IsAlive(_numText)) _numText->text = "×" + std::to_string(count);
    if (Platform::IsAlive(_iconColor)) _iconColor->color = color;
    if (Platform::IsAlive(_button)) {
        std::weak_ptr<HairColorIconController> self = std::static_pointer_cast<HairColorIconController>(shared_from_this());
        _taps.push_back(_button->onClick.Subscribe([self, callback, index] {
            if (callback) callback(index);
            // The frame is lit after the callback, so a callback that clears the frames of all
            // icons still leaves this one selected. The lock also comes after it, because the
            // callback may destroy the icon.
            if (auto icon = self.lock(); icon && !icon->destroyed()) icon->EnableSelectFrame();
            if (auto se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
        }));
    }
    DisableSelectFrame();
}

void HairColorIconController::EnableSelectFrame() {
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(true);
}
void HairColorIconController::DisableSelectFrame() {
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
