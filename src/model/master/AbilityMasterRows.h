#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/StatusVO.h"

// Master rows of active, passive and awakening abilities.
namespace Quillmere::Voranth2::VO {

// The unit motion an active ability plays.
enum class PlayerMotion : int { Attack = 1, Skill1 = 11, Skill2 = 12, Skill3 = 13 };
BOOST_DESCRIBE_ENUM(PlayerMotion, Attack, Skill1, Skill2, Skill3)

// How the actor moves to perform an ability.
enum class ActionType : int { immediately = 1, fly = 2, run_ground = 3, run = 4, jump = 5 };
BOOST_DESCRIBE_ENUM(ActionType, immediately, fly, run_ground, run, jump)

struct ActiveAbilityEffectMasterVO;

// One row of "active_ability_masters".
struct ActiveAbilityMasterVO {
    int code = 0;
    int ability_group = 0;
    int level = 0;
    std::string asset_name;
    std::string name;
    std::string description;
    int mp = 0;
    int limit_point = 0;
    int recast_sec = 0;
    bool magic_flg = false;
    int recast_type = 0;
    PlayerMotion motion_type{};
    ActionType action_type{};
    std::string shoot_effect;
    bool limit_flg = false;
    int charge_limit_point = 0;

    static std::shared_ptr<ActiveAbilityMasterVO> Create(const MasterValue& json);

    // The ability's effect rows in store order, found on the first read and kept.
    const std::vector<std::shared_ptr<ActiveAbilityEffectMasterVO>>& effectMasterVOs() const;
    // The effect of lowest order (the first in store order among equals); null when none.
    std::shared_ptr<ActiveAbilityEffectMasterVO> mainEffectMasterVO() const;
    // The main effect's fields: empty lists and no value without a main effect.
    std::vector<int> bonus1_attrs() const;
    std::vector<int> bonus2_attrs() const;
    std::vector<int> bonus3_attrs() const;
    std::optional<int> additional_damage_type() const;
    std::optional<int> ability_kind() const;
    std::optional<int> target_kind() const;
    // The limit-break icon for a limit break, else the skill icon.
    std::string IconAssetAddress() const;

private:
    mutable std::optional<std::vector<std::shared_ptr<ActiveAbilityEffectMasterVO>>> _effects;
};

BOOST_DESCRIBE_STRUCT(ActiveAbilityMasterVO, (), (code, ability_group, level, asset_name, name, description, mp, limit_point, recast_sec, magic_flg, recast_type, motion_type, action_type, shoot_effect, limit_flg, charge_limit_point))

// One effect of an active ability.
struct ActiveAbilityEffectMasterVO {
    int id = 0;
    int active_ability_code = 0;
    int order = 0;
    int ability_kind = 0;
    int target_kind = 0;
    std::string hit_effect;
    std::vector<int> bonus1_attrs;
    std::vector<int> bonus2_attrs;
    std::vector<int> bonus3_attrs;
    int additional_damage_type = 0;
    double additional_damage_ratio = 0.0;

    static std::shared_ptr<ActiveAbilityEffectMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(ActiveAbilityEffectMasterVO, (), (id, active_ability_code, order, ability_kind, target_kind, hit_effect, bonus1_attrs, bonus2_attrs, bonus3_attrs, additional_damage_type, additional_damage_ratio))

// One row of "passive_ability_masters".
struct PassiveAbilityMasterVO {
    int code = 0;
    int ability_group = 0;
    int level = 0;
    std::string asset_name;
    std::string name;
    std::string description;
    std::shared_ptr<StatusVO> base_attr;

    static std::shared_ptr<PassiveAbilityMasterVO> Create(const MasterValue& json);

    std::string IconAssetAddress() const;
    // A gathering ability: its base stats carry some gathering count.
    bool life_flg() const;
};

BOOST_DESCRIBE_STRUCT(PassiveAbilityMasterVO, (), (code, ability_group, level, asset_name, name, description, base_attr))

// One node of an awakening tree.
struct AwakeAbilityMasterVO {
    enum class KIND : int { POSSESSION = 1, ACTIVE_ABILITY = 10, PASSIVE_ABILITY = 20, PASSIVE_ABILITY_SLOT = 21 };

    int code = 0;
    int ability_group = 0;
    int grade = 0;
    KIND kind{};
    int kind_code = 0;
    int required_awake_point = 0;
    int required_awake_ability_code = 0;

    static std::shared_ptr<AwakeAbilityMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(AwakeAbilityMasterVO, (), (code, ability_group, grade, kind, kind_code, required_awake_point, required_awake_ability_code))

}  // namespace Quillmere::Voranth2::VO
