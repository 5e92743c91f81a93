#pragma once

#include <boost/json/fwd.hpp>

#include <vector>

#include "model/player/EquipmentVO.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// The player's equipment pieces. The finders that test master fields pass over a piece
// whose code has no master row.
class EquipmentVOs : public Registry<EquipmentVOs, EquipmentVO> {
public:
    using EQUIPMENT_TYPE = EquipmentMasterVO::EQUIPMENT_TYPE;

    static RowList<EquipmentVO> FindByCode(int code);
    static int HasCount(int code);
    static RowList<EquipmentVO> FindByIDs(const std::vector<int>& ids);
    static RowList<EquipmentVO> FindByUnitID(int unit_id);
    static RowPtr FindByWeaponByUnitID(int unit_id);
    static RowPtr FindByUnitIDAndPosition(int unit_id, int position);
    // With a slot number, the unit's first piece in that slot whatever its type; with
    // slot 0, its first piece of that type.
    static RowPtr FindByUnitIDAndPositionAndType(int unit_id, int position, EQUIPMENT_TYPE type);
    // The unit's first piece in that slot and of that type.
    static RowPtr FindByUnitIDAndPositionAndTypeToAccessory(int unit_id, int position, EQUIPMENT_TYPE type);

    // Keyed by id; the whole reply is read before anything changes.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
