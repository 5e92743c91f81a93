/*
 * Draws the accessory slots of a unit and reports taps on them. Build creates the slots under
 * fixed object names and initialize finds them again by those names, so both must change together.
 * initialize first sorts the unit's pieces by position, then draws each slot as locked, worn or
 * empty. Pictures arrive through callbacks that compare the build number they started with to the
 * current one, so a late picture from an earlier call changes nothing.
 */
#include "units/AccessoryController.h"

#include <exception>

#include "model/player/EquipmentVOs.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

void AccessoryController::initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback) {
    _unitVO = unit;
    _callback = std::move(callback);
    // Raised before the null check, so even a call without a unit makes pictures still loading for
    // the last one stale.
    const int build = ++_build;
    _keyRingUnitVOs.assign(MAX_EQUIP_KEYRING_NUM, nullptr);
    if (!unit) return;
    for (const auto& piece : VO::EquipmentVOs::List()) {
        if (!piece || piece->unit_id != unit->id) continue;
        auto master = piece->master();
        if (!master || master->equipment_type != VO::EquipmentMasterVO::EQUIPMENT_TYPE::accessory) continue;
        if (piece->position < 0 || piece->position >= MAX_EQUIP_KEYRING_NUM) {
            // Positions run from 0 to 5; one beyond is shown nowhere.
            Platform::Log::Warning("[Accessory] accessory " + std::to_string(piece->id) + " worn at position " +
                                   std::to_string(piece->position));
            continue;
        }
        // If two pieces claim one position, the later one in the list is shown.
        _keyRingUnitVOs[static_cast<size_t>(piece->position)] = piece;
    }
    // Stays 0 when the count can't be read, which draws all slots as locked.
    int unlocked = 0;
    try {
        unlocked = unit->max_equipment_count();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Accessory] no slot count: ") + e.what());
    }
    std::weak_ptr<AccessoryController> weak = std::static_pointer_cast<AccessoryController>(shared_from_this());
    for (int s = 0; s < MAX_EQUIP_KEYRING_NUM; ++s) {
        auto slot = Find(_accessaryInfo, "IconAccessory" + std::to_string(s + 1));
        if (!slot) continue;
        auto name = FindPart<Platform::Text>(slot, "Name");
        auto lock = Find(slot, "LockText");
        auto picture = slot->GetComponent<Platform::RawImage>();
        auto button = slot->GetComponent<Platform::Button>();
        const auto& worn = _keyRingUnitVOs[static_cast<size_t>(s)];
        // With 2 unlocked, s = 0 and 1 go on and 2 to 5 are locked, even if a piece is recorded
        // there.
        if (s >= unlocked) {
            if (name) name->object()->SetActive(false);
            Show(lock, true);
            if (picture) picture->texture = _lockEquip;
            slot->SetActive(true);
            if (button) button->onClick.RemoveAllListeners();  // a locked slot takes no tap
            continue;
        }
        Show(lock, false);
        // A worn piece without a master row is drawn as an empty slot.
        auto master = worn ? worn->master() : nullptr;
        if (worn && master) {
            if (name) {
                name->object()->SetActive(true);
                name->text = NameOf(*worn);
            }
            // The whole slot waits for its picture.
            slot->SetActive(false);
            std::weak_ptr<Platform::SceneObject> target = slot;
            Shared::IconTextures::Load(Shared::IconLoaders::Application(), master->EquipmentIconAssetAddress(), false,
                                       [weak, target, build](std::shared_ptr<const Platform::Texture> t) {
                                           auto self = weak.lock();
                                           auto o = target.lock();
                                           if (!self || self->destroyed() || self->_build != build || !o ||
                                               o->destroyed())
                                               return;
                                           if (auto image = o->GetComponent<Platform::RawImage>(); image && t)
                                               image->texture = t;
                                           // Shown even when no texture came, or the slot would
                                           // stay hidden; its former texture is then kept.
                                           o->SetActive(true);
                                       });
        } else {
            if (name) name->object()->SetActive(false);
            if (picture) picture->texture = _emptyEquip;
            slot->SetActive(true);
        }
        if (button && _callback) {
            // initialize may run again on the same slots, so the old listener goes first and a tap
            // reports once.
            button->onClick.RemoveAllListeners();
            auto callback = _callback;
            // The first slot reports 2 and the last one 7.
            const int index = s + ADD_EQUIP_BULKY;
            button->onClick.AddListener([callback, index] { callback(index); });
        }
    }
}

std::shared_ptr<AccessoryController> AccessoryController::Build(const ObjectPtr& parent) {
    auto info = Box("AccessaryInfo", parent, {0, 0}, {600, 400});
    for (int s = 0; s < MAX_EQUIP_KEYRING_NUM; ++s) {
        // Three columns in two rows: s = 4 gives x = -200 + 200 * 1 = 0 and y = -60.
        const float x = -200.0f + 200.0f * static_cast<float>(s % 3), y = s < 3 ? 130.0f : -60.0f;
        auto slot = TapArea("IconAccessory" + std::to_string(s + 1), info, {x, y}, {120, 120});
        Label("Name", slot->object(), {0, -75}, {180, 30});
        Label("LockText", slot->object(), {0, 0}, {120, 30})->text = "ロック中";
    }
    auto panel = parent->AddComponent<AccessoryController>();
    panel->_accessaryInfo = info;
    panel->_lockEquip = NamedTexture("accessory_lock");
    panel->_emptyEquip = NamedTexture("accessory_empty");
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
