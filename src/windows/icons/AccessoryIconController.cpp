/*
 * Binds one accessory icon to an owned item and handles its taps. Initilize writes the texts and
 * colours at once, while the picture and the wearer's face arrive later through callbacks that
 * check that their target still exists. It also finds the selection frame and hides it, so it has
 * to run before EnableSelectFrame can have an effect. SetButtonAction goes through Subscribe,
 * whose handles stay in _taps until the icon is disabled or destroyed.
 */
#include "windows/icons/AccessoryIconController.h"

#include <utf8.h>

#include "core/util/SceneObjectExtensions.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/MasterText.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// _selectFrame, _taps and _pictureRequest are not copied: a clone starts unselected and without
// handlers, and finds its own frame in Initilize.
AccessoryIconController::AccessoryIconController(const AccessoryIconController& o)
    : Platform::Cloneable<AccessoryIconController>(o), _chara_icon(o._chara_icon), _name(o._name), lv_text(o.lv_text),
      rarityObj(o.rarityObj), _common_image(o._common_image), _rare_image(o._rare_image),
      _s_rare_image(o._s_rare_image), charaIconCircle(o.charaIconCircle), iconChara(o.iconChara),
      _button(o._button) {}

// The three rarity textures are not scene objects, so a clone shares them with its source and they
// need no remapping.
void AccessoryIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_chara_icon);
    map.Remap(_name);
    map.Remap(lv_text);
    map.Remap(rarityObj);
    map.Remap(charaIconCircle);
    map.Remap(iconChara);
    map.Remap(_button);
}

// Counts code points, not bytes. Invalid bytes are replaced first because distance and advance
// throw on malformed UTF-8.
std::string AccessoryIconController::CutName(const std::string& name) {
    std::string valid;
    utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(valid));
    // "Abcdefg" has 7 and stays whole; "Abcdefgh" has 8 and becomes "Abcdefg…".
    if (utf8::distance(valid.begin(), valid.end()) < 8) return valid;
    auto it = valid.begin();
    utf8::advance(it, 7, valid.end());
    return std::string(valid.begin(), it) + "…";
}

void AccessoryIconController::Initilize(int, int, const std::shared_ptr<VO::EquipmentVO>& equipmentVO, VO::Role,
                                        bool equipFlg) {
    if (!equipmentVO) return;
    auto master = equipmentVO->master();
    if (Platform::IsAlive(_chara_icon)) {
        _chara_icon->SetActive(false);
        // Counted even without a master, so a picture still loading for the former item is
        // dropped. With requests 1 and 2 under way, the callback of 1 finds 2 in the counter and
        // returns.
        const int request = ++_pictureRequest;
        if (master) {
            // A reused icon may be rebound before an earlier picture arrives; only the last shows.
            std::weak_ptr<AccessoryIconController> self =
                std::static_pointer_cast<AccessoryIconController>(shared_from_this());
            IconTextures::Load(IconLoaders::Application(), master->EquipmentIconAssetAddress(), false,
                               [self, request](std::shared_ptr<const Platform::Texture> texture) {
                                   auto icon = self.lock();
                                   if (!icon || icon->destroyed() || icon->_pictureRequest != request) return;
                                   auto target = icon->_chara_icon;
                                   if (!Platform::IsAlive(target)) return;
                                   if (auto image = target->GetComponent<Platform::RawImage>())
                                       image->texture = std::move(texture);
                                   target->SetActive(true);
                               });
        } else {
            Platform::Log::Warning("accessory " + std::to_string(equipmentVO->id) + " has no master row");
        }
    }
    if (Platform::IsAlive(_name))
        _name->text = master ? CutName(MasterText("accessory", [&] { return equipmentVO->name(); })) : std::string();
    const Platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Platform::Color dim{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f};
    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The load callback sets only the texture, so the tint given here holds whenever the picture
    // arrives.
    if (Platform::IsAlive(_chara_icon))
        if (auto image = _chara_icon->GetComponent<Platform::RawImage>()) image->color = equipFlg ? white : dim;
    if (Platform::IsAlive(_name)) _name->color = equipFlg ? white : red;

    // Looked up again on each binding, below this icon's own object; a rebound icon loses its
    // selection.
    _selectFrame = SceneObjectExtensions::FindDeep(object(), "SelectingFrame", true);
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(false);

    // A unit_id of 0 means that no unit wears the item.
    if (equipmentVO->unit_id != 0) {
        if (Platform::IsAlive(charaIconCircle)) charaIconCircle->SetActive(true);
        auto wearer = VO::UnitVOs::FindById(equipmentVO->unit_id);
        if (wearer && Platform::IsAlive(iconChara)) {
            Platform::Ref<Platform::RawImage> face = iconChara;
            IconTextures::Direct(wearer->FaceIconAssetAddress(), [face](std::shared_ptr<const Platform::Texture> texture) {
                // The image may be gone when the texture arrives, so it is fetched from the Ref
                // only now.
                if (auto target = face.get()) target->texture = std::move(texture);
            });
        }
    } else if (Platform::IsAlive(charaIconCircle)) {
        charaIconCircle->SetActive(false);
    }
    if (Platform::IsAlive(lv_text)) lv_text->text = "Lv." + std::to_string(equipmentVO->level);
    if (master && Platform::IsAlive(rarityObj))
        if (auto badge = rarityObj->GetComponent<Platform::RawImage>()) {
            // A rarity outside 1 to 3 leaves the badge's texture as it is.
            switch (master->rarity) {
                case 3: badge->texture = _s_rare_image; break;
                case 2: badge->texture = _rare_image; break;
                case 1: badge->texture = _common_image; break;
                default: break;
            }
        }
}

void AccessoryIconController::Subscribe(std::function<void()> onTap) {
    if (!Platform::IsAlive(_button)) return;
    // The handler holds the icon weakly, so a subscription does not keep it alive. An icon can
    // still be lockable after it was destroyed, hence the two tests in the handler.
    std::weak_ptr<AccessoryIconController> self = std::static_pointer_cast<AccessoryIconController>(shared_from_this());
    _taps.push_back(_button->onClick.Subscribe([self, onTap = std::move(onTap)] {
        if (auto icon = self.lock(); icon && !icon->destroyed()) onTap();
    }));
}

void AccessoryIconController::SetButtonAction(int, int, Action, const std::shared_ptr<VO::EquipmentVO>&,
                                              std::function<void(int)> callback, int index) {
    if (!callback) return;
    std::weak_ptr<AccessoryIconController> self = std::static_pointer_cast<AccessoryIconController>(shared_from_this());
    Subscribe([self, callback, index] {
        // The callback runs first, so if it clears the frames of all icons, this one still ends up
        // selected. It may also destroy the icon, so the pointer is locked again afterwards.
        callback(index);
        if (auto icon = self.lock(); icon && !icon->destroyed()) icon->EnableSelectFrame();
    });
}

void AccessoryIconController::EnableSelectFrame() {
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(true);
}

void AccessoryIconController::DisableSelectFrame() {
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(false);
}

bool AccessoryIconController::selected() const { return Platform::IsAlive(_selectFrame) && _selectFrame->activeSelf(); }

}  // namespace Quillmere::Voranth2::Scenes::Shared
