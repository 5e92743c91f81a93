#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/ItemBackedMasterRow.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/StatusVO.h"

// Master rows of equipment.
namespace Quillmere::Voranth2::VO {

// One row of "equipment_masters"; its name, asset and sale come from its item row.
struct EquipmentMasterVO : ItemBackedMasterRow<EquipmentMasterVO> {
    enum class EQUIPMENT_TYPE : int { weapon = 1, armor = 2, accessory = 3 };
    static constexpr int kItemKind = ItemMasterVO::ITEM_KIND::EQUIPMENT;
    static constexpr const char* kItemWhat = "equipment";

    int code = 0;
    EQUIPMENT_TYPE equipment_type{};
    std::string weapon_asset_name;
    int rarity = 0;
    bool material_flg = false;
    int level_group = 0;
    int level_attr_group = 0;
    int level_passive_group = 0;
    int required_unit_code = -1;
    int required_unit_level = 0;
    int required_tribe_kind = -1;
    std::shared_ptr<std::vector<int>> required_roles;
    std::shared_ptr<StatusVO> base_attr;

    static std::shared_ptr<EquipmentMasterVO> Create(const MasterValue& json);

    // The highest level of the level group's experience rows.
    int max_level() const;
    // The icon of the weapon, armour or accessory; empty for another type.
    std::string EquipmentIconAssetAddress() const;
    // Who may wear it, as equipment screens show it; worked out once and kept.
    std::string equipmentRequired() const;

private:
    mutable std::optional<std::string> _equipmentRequired;
};

BOOST_DESCRIBE_STRUCT(EquipmentMasterVO, (), (code, equipment_type, weapon_asset_name, rarity, material_flg, level_group, level_attr_group, level_passive_group, required_unit_code, required_unit_level, required_tribe_kind, required_roles, base_attr))

// Experience to the next level of an equipment level group.
struct EquipmentLevelMasterVO {
    int code = 0;
    int level = 0;
    int level_group = 0;
    int next_exp = 0;

    static std::shared_ptr<EquipmentLevelMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(EquipmentLevelMasterVO, (), (code, level, level_group, next_exp))

// Attributes of equipment at one level; the row's stat keys fill `statusVO`.
struct EquipmentLevelAttrMasterVO {
    int code = 0;
    int level_attr_group = 0;
    int level = 0;
    std::shared_ptr<StatusVO> statusVO = std::make_shared<StatusVO>();

    static std::shared_ptr<EquipmentLevelAttrMasterVO> Create(const MasterValue& json);
    // The row's stat keys fill this part, in the same pass as the row's own keys.
    static constexpr auto MappedPart() { return &EquipmentLevelAttrMasterVO::statusVO; }
};

BOOST_DESCRIBE_STRUCT(EquipmentLevelAttrMasterVO, (), (code, level_attr_group, level, statusVO))

// Passive bonuses of equipment at one level.
struct EquipmentLevelPassiveMasterVO {
    int code = 0;
    int level_passive_group = 0;
    int level = 0;
    std::shared_ptr<std::vector<int>> ability_groups;
    int active_ability_gain_lp_ratio = 0;
    int active_ability_use_mp_ratio = 0;
    int active_ability_damage_ratio = 0;
    int active_ability_rt_ratio = 0;

    static std::shared_ptr<EquipmentLevelPassiveMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(EquipmentLevelPassiveMasterVO, (), (code, level_passive_group, level, ability_groups, active_ability_gain_lp_ratio, active_ability_use_mp_ratio, active_ability_damage_ratio, active_ability_rt_ratio))

// A weighted outcome of composing equipment.
struct EquipmentComposingMasterVO {
    int equipment_code = 0;
    int weight = 0;

    static std::shared_ptr<EquipmentComposingMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(EquipmentComposingMasterVO, (), (equipment_code, weight))

}  // namespace Quillmere::Voranth2::VO
