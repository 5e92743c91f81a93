/*
 * Searches the player's equipment and keeps it in step with server replies. Lookups by unit,
 * position or id read the piece alone, while those by code or type also consult its master row,
 * and a piece without one simply does not match.
 */
#include "model/player/EquipmentVOs.h"

#include <boost/json.hpp>

#include <algorithm>

namespace Quillmere::Voranth2::VO {

namespace {
bool IsOfType(const EquipmentVO& piece, EquipmentMasterVO::EQUIPMENT_TYPE type) {
    auto master = piece.master();
    return master && master->equipment_type == type;
}

// Captures the code by value because the returned predicate outlives this function's parameter.
auto OfCode(int code) {
    return [code](const EquipmentVO& piece) {
        auto master = piece.master();
        return master && master->code == code;
    };
}
}  // namespace

RowList<EquipmentVO> EquipmentVOs::FindByCode(int code) { return FindEvery(OfCode(code)); }

int EquipmentVOs::HasCount(int code) { return CountEvery(OfCode(code)); }

// Pieces come in registry order, not in the order of ids; unknown ids add nothing and repeated
// ones no duplicates.
RowList<EquipmentVO> EquipmentVOs::FindByIDs(const std::vector<int>& ids) {
    return FindEvery(
        [&](const EquipmentVO& piece) { return std::find(ids.begin(), ids.end(), piece.id) != ids.end(); });
}

// Passing 0 finds the pieces worn by no unit.
RowList<EquipmentVO> EquipmentVOs::FindByUnitID(int unit_id) {
    return FindEvery([&](const EquipmentVO& piece) { return piece.unit_id == unit_id; });
}

EquipmentVOs::RowPtr EquipmentVOs::FindByWeaponByUnitID(int unit_id) {
    return FindFirst(
        [&](const EquipmentVO& piece) { return piece.unit_id == unit_id && IsOfType(piece, EQUIPMENT_TYPE::weapon); });
}

EquipmentVOs::RowPtr EquipmentVOs::FindByUnitIDAndPosition(int unit_id, int position) {
    return FindFirst([&](const EquipmentVO& piece) { return piece.unit_id == unit_id && piece.position == position; });
}

EquipmentVOs::RowPtr EquipmentVOs::FindByUnitIDAndPositionAndType(int unit_id, int position, EQUIPMENT_TYPE type) {
    // A non-zero position decides alone and type is ignored; with position 0 the unit's first
    // piece of that type is returned, wherever it sits.
    if (position != 0) return FindByUnitIDAndPosition(unit_id, position);
    return FindFirst([&](const EquipmentVO& piece) { return piece.unit_id == unit_id && IsOfType(piece, type); });
}

EquipmentVOs::RowPtr EquipmentVOs::FindByUnitIDAndPositionAndTypeToAccessory(int unit_id, int position,
                                                                             EQUIPMENT_TYPE type) {
    return FindFirst([&](const EquipmentVO& piece) {
        // Here position 0 is compared literally, and all three conditions must hold.
        return piece.unit_id == unit_id && piece.position == position && IsOfType(piece, type);
    });
}

void EquipmentVOs::Update(const boost::json::value& json) {
    Synchronise(
        json, [](const boost::json::value& element) { return EquipmentVO::CreateAndUpdate(element, nullptr); },
        [](const EquipmentVO& piece) { return piece.id; });
}

}  // namespace Quillmere::Voranth2::VO
