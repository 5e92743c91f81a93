#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of enemies: groups with their drops, units with their attacks, attack effects.
namespace Quillmere::Voranth2::VO {

// The motion kind of an enemy attack.
enum class EnemyMotion : int { p_attack = 1, m_attack = 2, all_p_attack = 11, strong_attack = 12, special_attack = 13, stance_attack = 21 };
BOOST_DESCRIBE_ENUM(EnemyMotion, p_attack, m_attack, all_p_attack, strong_attack, special_attack, stance_attack)

// One attack of an enemy unit.
struct Attack {
    int code = 0;
    std::string name;
    int attack_kind = 0;
    bool stance = false;
    std::string stance_prepare_name;
    EnemyMotion motion_type{};

    static std::shared_ptr<Attack> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(Attack, (), (code, name, attack_kind, stance, stance_prepare_name, motion_type))

struct ItemMasterVO;
struct EnemyUnitMasterVO;

// An item an enemy group can drop.
struct EnemyDropItemMaster {
    int id = 0;
    int enemy_group_code = 0;
    int item_code = 0;
    int drop_num = 0;
    int drop_ratio = 0;

    static std::shared_ptr<EnemyDropItemMaster> Create(const MasterValue& json);

    // The item row of item_code, kept once found (a missing row is looked up again).
    std::shared_ptr<ItemMasterVO> master() const;

private:
    mutable std::shared_ptr<ItemMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(EnemyDropItemMaster, (), (id, enemy_group_code, item_code, drop_num, drop_ratio))

// One row of "enemy_group_masters".
struct EnemyGroupMasterVO {
    int id = 0;
    int code = 0;
    bool named = false;
    std::string bgm_asset_name;
    bool help_flg = false;
    std::vector<std::shared_ptr<EnemyDropItemMaster>> drop_item_array;
    std::vector<int> enemy_unit_codes;

    static std::shared_ptr<EnemyGroupMasterVO> Create(const MasterValue& json);

    // The unit rows of enemy_unit_codes in order, null for a code without a row; built
    // on the first read and kept.
    const std::vector<std::shared_ptr<EnemyUnitMasterVO>>& enemy_units() const;

private:
    mutable std::shared_ptr<std::vector<std::shared_ptr<EnemyUnitMasterVO>>> _enemy_units;
};

BOOST_DESCRIBE_STRUCT(EnemyGroupMasterVO, (), (id, code, named, bgm_asset_name, help_flg, drop_item_array, enemy_unit_codes))

// One row of "enemy_unit_masters".
struct EnemyUnitMasterVO {
    int code = 0;
    std::string asset_name;
    std::string weapon_asset_name;
    bool boss_flg = false;
    double scale = 0.0;
    std::string name;
    std::string description;
    int total_resistance_blow = 0;
    int total_resistance_fire = 0;
    int total_resistance_water = 0;
    int total_resistance_wind = 0;
    int total_resistance_holy = 0;
    int total_resistance_dark = 0;
    int max_hp = 0;
    std::vector<std::shared_ptr<Attack>> attacks;
    int barrier_attr = 0;
    int max_barrier_hp = 0;
    int tribe_kind = 0;
    int enemy_catalog_code = 0;

    static std::shared_ptr<EnemyUnitMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(EnemyUnitMasterVO, (), (code, asset_name, weapon_asset_name, boss_flg, scale, name, description, total_resistance_blow, total_resistance_fire, total_resistance_water, total_resistance_wind, total_resistance_holy, total_resistance_dark, max_hp, attacks, barrier_attr, max_barrier_hp, tribe_kind, enemy_catalog_code))

// One unit per asset name (the first that has it, in order of first occurrence); a null
// entry (a code without a unit row) is passed over.
std::vector<std::shared_ptr<EnemyUnitMasterVO>> DistinctByAssetName(
    const std::vector<std::shared_ptr<EnemyUnitMasterVO>>& units);

// One effect of an enemy attack.
struct EnemyAttackEffectMasterVO {
    int id = 0;
    int enemy_attack_code = 0;
    int order = 0;
    int attack_kind = 0;
    std::string hit_effect;

    static std::shared_ptr<EnemyAttackEffectMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(EnemyAttackEffectMasterVO, (), (id, enemy_attack_code, order, attack_kind, hit_effect))

}  // namespace Quillmere::Voranth2::VO
