/*
 * Builds equipment rows with their level, passive and composing tables, and works out the icon and
 * the wearer text that a piece shows. Optional nested parts are read only when their key is
 * present. The icon is chosen by equipment type with the asset name of the item row, and is
 * resolved on each call, while the wearer text is built once and kept in the row.
 */
#include "model/master/EquipmentMasterRows.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<EquipmentMasterVO> EquipmentMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<EquipmentMasterVO>(json);
    // Any int is kept by the cast, so equipment_type may hold a value that is no enumerator.
    row->equipment_type = static_cast<EQUIPMENT_TYPE>(ValueRead::Int(ValueRead::At(json, "equipment_type")));
    if (const auto attr = Present(json, "equipment_base_attr_master")) row->base_attr = StatusVO::Create(*attr);
    if (const auto roles = Present(json, "required_roles")) row->required_roles = NewIntList(*roles);
    return row;
}

int EquipmentMasterVO::max_level() const { return MasterVO::GetEquipmentMaxLevel(level_group); }

std::string EquipmentMasterVO::EquipmentIconAssetAddress() const {
    using Core::AssetAddressPaths;
    // Without its item row the piece has no asset name: its type's default picture, as for a
    // name that is not in the catalogue.
    const auto item = item_master();
    // Nothing is kept here, so the warning is logged on each call for such a piece.
    if (!item) Platform::Log::Warning("equipment " + std::to_string(code) + " has no item master row");
    const std::string asset = item ? item->asset_name : std::string();
    switch (equipment_type) {
        case EQUIPMENT_TYPE::weapon: return AssetAddressPaths::GetEquipmentWeaponIconAssetAddress(asset);
        case EQUIPMENT_TYPE::armor: return AssetAddressPaths::GetEquipmentArmorIconAssetAddress(asset);
        case EQUIPMENT_TYPE::accessory: return AssetAddressPaths::GetEquipmentAccessoryIconAssetAddress(asset);
    }
    // Reached only for a type outside the three enumerators, as each case returns.
    return std::string();
}

std::string EquipmentMasterVO::equipmentRequired() const {
    // The optional, not the text, marks the work as done, so an empty text also counts as kept.
    if (_equipmentRequired) return *_equipmentRequired;
    // An unknown restricting unit gives the empty text, which is kept like any other.
    std::string text;
    // The first restriction that applies wins: material, then unit, then tribe. With
    // required_unit_code 12 and required_tribe_kind 3 the text names the unit and the tribe is not
    // consulted, even if unit 12 has no row.
    if (material_flg) {
        text = "装備不可";
    } else if (required_unit_code != -1) {
        if (auto unit = MasterVO::GetUnitMasterVO(required_unit_code)) text = unit->name + "のみ";
    } else {
        // Reached only when no unit is required. Here -1 means no restriction, 3 gives the axe
        // text, and an unlisted value such as 0 or 7 gives ERROR.
        switch (required_tribe_kind) {
            case -1: text = "なし"; break;
            case 1: text = "刀系のみ"; break;
            case 2: text = "槍系のみ"; break;
            case 3: text = "斧系のみ"; break;
            case 4: text = "弓系のみ"; break;
            case 5: text = "術系のみ"; break;
            case 6: text = "回復系のみ"; break;
            default: text = "ERROR"; break;
        }
    }
    // Later changes to the restriction fields do not alter the kept text, so they must be final
    // before the first call.
    _equipmentRequired = text;
    return text;
}

std::shared_ptr<EquipmentLevelMasterVO> EquipmentLevelMasterVO::Create(const MasterValue& json) {
    return Mapped<EquipmentLevelMasterVO>(json);
}

std::shared_ptr<EquipmentLevelAttrMasterVO> EquipmentLevelAttrMasterVO::Create(const MasterValue& json) {
    // This mapper also fills the part named by MappedPart, for which each new row starts with a
    // StatusVO of its own.
    auto row = MappedWithPart<EquipmentLevelAttrMasterVO>(json);
    return row;
}

std::shared_ptr<EquipmentLevelPassiveMasterVO> EquipmentLevelPassiveMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<EquipmentLevelPassiveMasterVO>(json);
    // The list sits behind a pointer, so code that reads ability_groups must allow for null when
    // the key is absent.
    if (const auto groups = Present(json, "ability_groups")) row->ability_groups = NewIntList(*groups);
    return row;
}

std::shared_ptr<EquipmentComposingMasterVO> EquipmentComposingMasterVO::Create(const MasterValue& json) {
    return Mapped<EquipmentComposingMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
