#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/master/MasterVO.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/AwakeAbilityVO.h"
#include "model/units/PassiveAbilityVO.h"

namespace Quillmere::Voranth2::VO {

// One unit the player owns: the server's record, the views joined with its master rows,
// and the rules computed on it (never stored: each read recomputes from the current unit,
// its equipment, runes and abilities and the master data). A look-up along the way that
// finds no master row fails with MasterDataException.
struct UnitVO {
    int id = 0;
    int player_id = 0;
    int unit_code = 0;
    int unit_exp_code = 0;
    int unit_attribute_code = 0;
    int unit_grade_code = 0;
    int unit_enhancement_code = 0;
    int unit_hair_color_code = 0;
    bool bookmark_flg = false;
    int real_hp = 0;
    int real_mp = 0;
    int level = 0;
    int exp = 0;
    int grade = 0;
    int grade_exp = 0;
    int awake_point = 0;
    int enhancement_level = 0;
    // The id of the owned unit that possesses this one; 0 when none.
    int possession_unit_id = 0;
    std::vector<std::shared_ptr<ActiveAbilityVO>> all_active_abilities;
    std::vector<std::shared_ptr<PassiveAbilityVO>> all_passive_abilities;
    int todays_present_count = 0;
    // Unit lists enable or disable the unit's icon button with it.
    bool activate_button = true;
    std::vector<std::shared_ptr<AwakeAbilityVO>> all_awake_abilities;

    // Maps one unit object onto `vo` (a new unit when null) and returns it. Absent keys
    // keep their values; a present ability key replaces that list with new records. The
    // whole object is read first: on an error `vo` is left as it was. The cached master
    // row stays, even when the code changes.
    static std::shared_ptr<UnitVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<UnitVO> vo);

    int code() const { return unit_code; }
    void code(int value) { unit_code = value; }

    // --- the master rows -------------------------------------------------------
    // Kept once found; null while the code names no row (looked up again next time).
    std::shared_ptr<UnitMasterVO> unit_master() const;
    std::string asset_name() const;
    std::string voice_asset_name() const;
    std::string name() const;
    Role role() const;
    Rarity rarity() const;
    int level_group() const;
    int level_attr_group() const;
    int grade_group() const;
    int grade_attr_group() const;
    std::shared_ptr<std::vector<int>> present_item_groups() const;
    int enhancement_group() const;
    int enhancement_attr_group() const;
    std::shared_ptr<StatusVO> base_attr() const;
    // The job kind.
    int kind() const;
    int max_limit_active_ability_slot() const;
    int max_normal_active_ability_slot() const;
    bool isFrontRole() const;
    bool isMiddleRole() const;
    bool isBackRole() const;
    std::string GachaRarityAssetAddress() const;
    // The worn weapon's model when it names one, otherwise the master row's.
    std::string weapon_asset_name() const;
    bool HasVoice() const;
    std::string FaceIconAssetAddress() const;
    std::string PortrautTextureAssetAddress() const;

    // Null when no row matches.
    std::shared_ptr<UnitLevelMasterVO> unit_level_master() const;
    // 0 without a level row.
    int next_exp() const;
    std::shared_ptr<UnitLevelAttrMasterVO> unit_level_attr_master() const;
    // Null when no row matches.
    std::shared_ptr<UnitGradeMasterVO> unit_grade_master() const;
    // 0 without a grade row.
    int next_grade_exp() const;
    std::shared_ptr<UnitGradeAttrMasterVO> unit_grade_attr_master() const;
    // Null when no row matches.
    std::shared_ptr<UnitEnhancementMasterVO> enhancement_master() const;
    int max_equipment_count() const;
    std::shared_ptr<UnitEnhancementAttrMasterVO> unit_enhancement_attr_master() const;
    // Null when no row matches.
    std::shared_ptr<UnitHairColorMasterVO> hair_color_master() const;
    int max_level() const;
    bool IsMaxLevel() const;

    // --- abilities ---------------------------------------------------------------
    // Placed active abilities that are no limit break.
    std::vector<std::shared_ptr<ActiveAbilityVO>> skills() const;
    std::vector<std::shared_ptr<ActiveAbilityVO>> active_abilities() const;
    std::vector<std::shared_ptr<PassiveAbilityVO>> passive_abilities() const;
    const std::vector<std::shared_ptr<AwakeAbilityVO>>& awake_abilities() const { return all_awake_abilities; }
    int max_passive_ability_slot() const;
    // Placed abilities only; null when none has the code.
    std::shared_ptr<ActiveAbilityVO> GetActiveAbilityVO(int code) const;
    std::shared_ptr<PassiveAbilityVO> GetPassiveAbilityVO(int code) const;

    // --- possession ------------------------------------------------------------
    // The owned unit that possesses this one; null for id 0 or an id no owned unit has.
    std::shared_ptr<UnitVO> possession_unit() const;
    // The possessing unit's first placed active ability in slot 3, or null.
    std::shared_ptr<ActiveAbilityVO> possession_active_ability() const;
    // The possessing unit's first placed limit break, or null.
    std::shared_ptr<ActiveAbilityVO> possession_limit_break() const;
    // True when an awakening node lets this unit possess another.
    bool CanProssession() const;

    // --- totals ------------------------------------------------------------------
    int max_hp() const { return getTotalStatus("hp", false); }
    int max_mp() const { return getTotalStatus("mp", false); }
    int total_mind() const { return getTotalStatus("mind", false); }
    int total_p_offense() const { return getTotalStatus("p_offense", false); }
    int total_agility() const { return getTotalStatus("agility", false); }
    int total_double_ratio() const { return getTotalStatus("double_ratio", false); }
    int total_m_offense() const { return getTotalStatus("m_offense", false); }
    int total_p_defense() const { return getTotalStatus("p_defense", false); }
    int total_m_defense() const { return getTotalStatus("m_defense", false); }
    int total_resistance_blow() const { return getTotalStatus("resistance_blow", false); }
    int total_resistance_fire() const { return getTotalStatus("resistance_fire", false); }
    int total_resistance_water() const { return getTotalStatus("resistance_water", false); }
    int total_resistance_wind() const { return getTotalStatus("resistance_wind", false); }
    int total_resistance_holy() const { return getTotalStatus("resistance_holy", false); }
    int total_resistance_dark() const { return getTotalStatus("resistance_dark", false); }
    int total_critical_ratio() const { return getTotalStatus("critical_ratio", false); }
    int total_counter_ratio() const { return getTotalStatus("counter_ratio", false); }
    int total_mining_count() const { return getTotalStatus("mining_count", true); }
    int total_harvesting_count() const { return getTotalStatus("harvesting_count", true); }
    int total_felling_count() const { return getTotalStatus("felling_count", true); }
    int total_fishing_count() const { return getTotalStatus("fishing_count", true); }

    // --- rules -------------------------------------------------------------------
    int power() const;
    int currentCost() const;
    // The player holds every material of the next enhancement step; false at the top level.
    bool CanEnhance() const;
    bool CanGradeUp() const;
    // Enough of the unit's own soul items for the next grade; never from grade 5.
    bool CanEvolve() const;
    // A tenth of the maximum magic points more, up to the maximum.
    void RecoveryMp();

    // --- parties -----------------------------------------------------------------
    int party_unit_index() const;
    bool in_first_order_party() const;
    bool in_front_order_party() const;
    bool in_second_order_party() const;
    bool in_third_order_party() const;
    // Some placed unit has the same unit code (the same kind of unit).
    bool isParty() const;

private:
    // The total of one stat over every source; the gathering counts only with
    // `minningFlg` (equipment and runes then do not count). ArgumentException for a key
    // that is no stat, or a gathering stat without `minningFlg`.
    int getTotalStatus(std::string_view key, bool minningFlg) const;
    const UnitMasterVO& RequireMaster() const;

    mutable std::shared_ptr<UnitMasterVO> _unit_master;
};

BOOST_DESCRIBE_STRUCT(UnitVO, (),
                      (id, player_id, unit_code, unit_exp_code, unit_attribute_code, unit_grade_code,
                       unit_enhancement_code, unit_hair_color_code, bookmark_flg, real_hp, real_mp, level, exp, grade,
                       grade_exp, awake_point, enhancement_level, possession_unit_id, all_active_abilities,
                       all_passive_abilities, todays_present_count, activate_button, all_awake_abilities))

}  // namespace Quillmere::Voranth2::VO
