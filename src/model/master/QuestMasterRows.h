#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/FieldMasterRows.h"

// Master rows of quests and quest groups.
namespace Quillmere::Voranth2::VO {

struct EnemyDropItemMaster;
struct EnemyUnitMasterVO;

// One row of "quest_masters".
struct QuestMasterVO {
    enum class QUEST_TYPE : int { main = 1, sub = 2, free = 3, challenge = 4, raid = 5, limit_event = 6 };

    int code = 0;
    std::string title;
    std::string sub_title;
    std::string asset_name;
    QUEST_TYPE quest_type{};
    int quest_group_code = 0;
    int area_code = 0;
    int field_code = 0;
    bool repeatable = false;
    bool minimap_flg = false;
    int recommend_rank = 0;
    int reward_item_code = 0;
    int reward_item_num = 0;
    int before_story_code = 0;
    int field_story_code = 0;
    int after_story_code = 0;
    std::string clear_condition_text;
    std::string description;

    static std::shared_ptr<QuestMasterVO> Create(const MasterValue& json);

    std::string quest_asset_name() const;
    // Null when field_code is 0 or less; kept once found (a missing row is looked up again).
    std::shared_ptr<FieldMasterVO> field_master() const;
    // The objects of the field that belong to this quest, in table order; searched again
    // while there are none.
    const std::vector<std::shared_ptr<FieldObjectMasterVO>>& field_object_masters() const;
    // The quest's goal objects; counted again while there are none.
    int total_goal_num() const;
    // Whether any object of the quest's field (of any quest) is of that kind; false
    // without a field.
    bool has_mining() const { return HasKind(_has_mining, FieldObjectKind::mining); }
    bool has_harvesting() const { return HasKind(_has_harvesting, FieldObjectKind::harvesting); }
    bool has_felling() const { return HasKind(_has_felling, FieldObjectKind::felling); }
    bool has_fishing() const { return HasKind(_has_fishing, FieldObjectKind::fishing); }
    bool has_tresure() const { return HasKind(_has_tresure, FieldObjectKind::treasure_box); }
    // Empty without a field.
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> encount_enemy_units() const;
    // The units of the enemy groups at the quest's goal objects (pop_: at its enemy
    // spawners), one per asset name; drop_items: the spawners' drops, one per item code.
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> goal_enemy_units() const;
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> pop_enemy_units() const;
    std::vector<std::shared_ptr<EnemyDropItemMaster>> drop_items() const;

private:
    bool HasKind(std::optional<bool>& cache, FieldObjectKind kind) const;
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> EnemiesAt(FieldObjectKind kind) const;

    mutable std::shared_ptr<FieldMasterVO> _field_master;
    mutable std::vector<std::shared_ptr<FieldObjectMasterVO>> _field_object_masters;
    mutable int _total_goal_num = 0;
    mutable std::optional<bool> _has_mining, _has_harvesting, _has_felling, _has_fishing, _has_tresure;
    mutable std::shared_ptr<std::vector<std::shared_ptr<EnemyUnitMasterVO>>> _goal_enemy_units;
    mutable std::shared_ptr<std::vector<std::shared_ptr<EnemyUnitMasterVO>>> _pop_enemy_units;
    mutable std::shared_ptr<std::vector<std::shared_ptr<EnemyDropItemMaster>>> _drop_items;
};

BOOST_DESCRIBE_STRUCT(QuestMasterVO, (), (code, title, sub_title, asset_name, quest_type, quest_group_code, area_code, field_code, repeatable, minimap_flg, recommend_rank, reward_item_code, reward_item_num, before_story_code, field_story_code, after_story_code, clear_condition_text, description))

// A group of quests offered at one field object.
struct QuestGroupMasterVO {
    int code = 0;
    int field_object_code = 0;
    std::string name;
    std::string asset_name;
    std::vector<int> quest_master_codes;

    static std::shared_ptr<QuestGroupMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(QuestGroupMasterVO, (), (code, field_object_code, name, asset_name, quest_master_codes))

}  // namespace Quillmere::Voranth2::VO
