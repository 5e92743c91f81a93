#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "model/master/EquipmentMasterRows.h"
#include "model/units/StatTotals.h"

namespace Quillmere::Voranth2::VO {

// One owned equipment piece.
struct EquipmentVO : StatTotals<EquipmentVO> {
    int id = 0;
    int equipment_code = 0;
    // Accumulated since level 1.
    int exp = 0;
    int level = 0;
    // 0 when worn by no unit.
    int unit_id = 0;
    int position = 0;
    bool is_new = false;

    // Maps the piece onto `vo` (a new piece when null) and returns it; on a failing key
    // `vo` is left as it was.
    static std::shared_ptr<EquipmentVO> CreateAndUpdate(const boost::json::value& json,
                                                        std::shared_ptr<EquipmentVO> vo);

    // Looked up on every call; null when the code has no row.
    std::shared_ptr<EquipmentMasterVO> master() const;
    // Those of master; MasterDataException when there is none.
    std::string name() const;
    std::string asset_name() const;
    EquipmentMasterVO::EQUIPMENT_TYPE equipment_type() const;
    std::string weapon_asset_name() const;
    std::shared_ptr<StatusVO> base_attr() const;
    int level_group() const;
    int level_attr_group() const;
    int level_passive_group() const;

    // The attribute row of the piece's level, or null.
    std::shared_ptr<EquipmentLevelAttrMasterVO> equipment_level_attr_master() const;
    // Null when the piece has no passive group or its level no passive row.
    std::shared_ptr<EquipmentLevelPassiveMasterVO> equipment_level_passive_master() const;

    // Base plus level attribute of the stat `key`; a part the master data lacks counts 0.
    int getTotalStatus(std::string_view key) const;

    // Experience still needed for the next level, or -1 (at the top level, or a level row
    // is missing). Each -1 argument stands for the piece's own value; `rarity` is unused.
    int GetRemainingEXP(int exp = -1, int rarity = -1, int keyRing_level = -1, int max_level = -1) const;
    // The experience size of `level`, looked up with the rarity as the level group; 0 at
    // the top level or without a row.
    int GetNextExp(int level = -1, int rarity = -1, int max_level = -1) const;

};

BOOST_DESCRIBE_STRUCT(EquipmentVO, (), (id, equipment_code, exp, level, unit_id, position, is_new))

}  // namespace Quillmere::Voranth2::VO
