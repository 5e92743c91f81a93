/*
 * Finds the weapon and the armour a unit wears and fills one area for each with name, stat rows
 * and picture. The flow runs from initialize, which searches the owned pieces, through SetSlot for
 * each area, to FillPanelRow for each stat. Pictures arrive later and are matched against _build,
 * so initialize can be called again for another unit while loads are still running. Build makes
 * the areas and has to come first.
 */
#include "units/EquipmentController.h"

#include "model/player/EquipmentVOs.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {

// A gain has the red tone and a loss the green one, the latter at an alpha of about 0.58.
const Platform::Color kPanelGain{162.0f / 255.0f, 46.0f / 255.0f, 46.0f / 255.0f, 1.0f};
const Platform::Color kPanelLoss{47.0f / 255.0f, 92.0f / 255.0f, 46.0f / 255.0f, 147.0f / 255.0f};

// The panel's own row: whole percent on the ratio rows, and a value that comes to 0 hidden.
void FillPanelRow(const ObjectPtr& row, int value, bool ratio) {
    if (!row) return;
    // Ratio values are tenths of a percent and the division cuts toward zero: 57 shows as +5%, -57
    // as -5%, and 9 becomes 0, which hides the row.
    const int shown = ratio ? value / 10 : value;
    if (shown == 0) {
        row->SetActive(false);
        return;
    }
    row->SetActive(true);
    if (auto mark = FindPart<Platform::Graphic>(row, "StatusUpDown")) mark->color = shown > 0 ? kPanelGain : kPanelLoss;
    // The sign is written separately, so the number has to be positive. Widening to long long
    // first lets even the lowest int be negated.
    if (auto num = FindPart<Platform::Text>(row, "Num"))
        num->text = (shown > 0 ? "+" : "-") + std::to_string(shown > 0 ? shown : -static_cast<long long>(shown)) +
                    (ratio ? "%" : "");
}

}  // namespace

// The first matching piece of each type wins and pieces without a master row are skipped. A null
// unit leaves both slots empty.
void EquipmentController::initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback) {
    _unitVO = unit;
    _callback = std::move(callback);
    // Has to change before SetSlot runs, because SetSlot copies the number into its picture
    // request.
    ++_build;
    _weaponUnitVO = _armorUnitVO = nullptr;
    if (unit) {
        for (const auto& piece : VO::EquipmentVOs::List()) {
            if (!piece || piece->unit_id != unit->id) continue;
            auto master = piece->master();
            if (!master) continue;
            if (!_weaponUnitVO && master->equipment_type == VO::EquipmentMasterVO::EQUIPMENT_TYPE::weapon)
                _weaponUnitVO = piece;
            if (!_armorUnitVO && master->equipment_type == VO::EquipmentMasterVO::EQUIPMENT_TYPE::armor)
                _armorUnitVO = piece;
        }
    }
    SetSlot(_weaponInfo, "IconWeapon", _weaponUnitVO, 0);
    SetSlot(_armorInfo, "IconArmor", _armorUnitVO, 1);
}

// Fills one area, or shows it as empty when there is no piece. Parts that are not found are passed
// over, so an area may lack some of them.
void EquipmentController::SetSlot(const ObjectPtr& area, const char* pictureName,
                                  const std::shared_ptr<VO::EquipmentVO>& piece, int index) {
    if (!area) return;
    auto name = FindPart<Platform::Text>(area, "Name");
    auto picture = FindPart<Platform::RawImage>(area, pictureName);
    auto viewport = Find(area, "Viewport");
    auto master = piece ? piece->master() : nullptr;
    if (piece && master) {
        if (name) name->text = NameOf(*piece);
        Show(viewport, true);
        for (const auto& r : StatRows()) FillPanelRow(Find(viewport, r.panelRow), piece->getTotalStatus(r.key), r.ratio);
        const std::string address = master->EquipmentIconAssetAddress();
        if (picture && !address.empty()) {
            std::weak_ptr<EquipmentController> weak = std::static_pointer_cast<EquipmentController>(shared_from_this());
            std::weak_ptr<Platform::RawImage> target = picture;
            const int build = _build;
            // The weak pointers let the panel and the image go away while the picture loads; the
            // answer then does nothing.
            Shared::IconTextures::Direct(address, [weak, target, build](std::shared_ptr<const Platform::Texture> t) {
                auto self = weak.lock();
                auto image = target.lock();
                // A picture of an earlier build (another unit, another piece) is dropped.
                if (!self || self->destroyed() || self->_build != build || !image || image->destroyed() || !t) return;
                image->texture = t;
            });
        }
    } else {
        if (name) {
            name->text = "無し";
            name->color = kWhite;
        }
        Show(viewport, false);
        if (picture) picture->texture = _emptyEquip;
    }
    auto button = picture ? picture->object()->GetComponent<Platform::Button>() : nullptr;
    if (button && _callback) {
        // SetSlot runs again with each build, and without this a tap would report once per build
        // so far. The callback is copied, so the button needs nothing from the panel.
        button->onClick.RemoveAllListeners();
        auto callback = _callback;
        button->onClick.AddListener([callback, index] { callback(index); });
    }
}

std::shared_ptr<EquipmentController> EquipmentController::Build(const ObjectPtr& parent) {
    auto area = [&](const char* name, const char* picture, glm::vec2 at) {
        auto o = Box(name, parent, at, {300, 500});
        Label("Name", o, {0, 220}, {280, 40});
        // SetSlot looks for both the picture and the button on this one object, which is why it
        // bears the picture's name.
        TapArea(picture, o, {0, 130}, {120, 120});
        auto viewport = Box("Viewport", o, {0, -60}, {280, 300});
        StatRowsUnder(viewport, false);
        return o;
    };
    auto weapon = area("WeaponInfo", "IconWeapon", {-160, 0});
    auto armour = area("ArmorInfo", "IconArmor", {160, 0});
    auto panel = parent->AddComponent<EquipmentController>();
    panel->_weaponInfo = weapon;
    panel->_armorInfo = armour;
    // Fetched once here; SetSlot puts it into a slot that has no piece.
    panel->_emptyEquip = NamedTexture("equip_empty");
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
