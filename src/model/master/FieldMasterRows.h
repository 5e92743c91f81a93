#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "model/master/MasterValue.h"

// Master rows of fields: the field, its placed objects with their rewards, its encounters.
namespace Quillmere::Voranth2::VO {

struct AreaMasterVO;
struct EnemyGroupMasterVO;
struct EnemyUnitMasterVO;
struct FieldMasterVO;
struct ItemMasterVO;

// What a placed field object is.
enum class FieldObjectKind : int { start = 1, goal = 2, treasure_box = 10, mining = 20, harvesting = 21, felling = 22, fishing = 23, bazaar = 100, shop = 101, production_pot = 102, mission = 103, quest_group = 104, ornament = 1000, enemy_symbol = 9998, enemy_pop = 9999, tutorial_boss = 10000, tutorial_npc = 10001 };
BOOST_DESCRIBE_ENUM(FieldObjectKind, start, goal, treasure_box, mining, harvesting, felling, fishing, bazaar, shop, production_pot, mission, quest_group, ornament, enemy_symbol, enemy_pop, tutorial_boss, tutorial_npc)

// A weighted reward of a field object.
struct FieldObjectRewardMasterVO {
    int code = 0;
    int field_object_code = 0;
    int item_code = 0;
    int item_num = 0;
    int weight = 0;

    static std::shared_ptr<FieldObjectRewardMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(FieldObjectRewardMasterVO, (), (code, field_object_code, item_code, item_num, weight))

// One object placed in a field.
struct FieldObjectMasterVO {
    int code = 0;
    int field_code = 0;
    int quest_code = 0;
    int oid = 0;
    std::string asset_name;
    FieldObjectKind kind{};
    std::string display_name;
    int story_code = 0;
    int enemy_group_code = 0;
    int battle_result_story_code = 0;
    std::string gimmick_oids;
    bool one_time_flg = false;
    double enemy_symbol_speed = 0.0;
    double enemy_symbol_radius = 0.0;
    int require_enemy_pop_item_code = 0;
    int require_enemy_pop_item_num = 0;
    int enemy_pop_wday = -1;
    int enemy_pop_start_hour = 0;
    int enemy_pop_end_hour = 0;
    bool display_flg = false;
    double scale = 0.0;
    double direction = 0.0;
    double pos_x = 0.0;
    double pos_y = 0.0;
    double pos_z = 0.0;
    std::string baloon_text;
    std::string baloon_text2;
    std::shared_ptr<std::vector<std::shared_ptr<FieldObjectRewardMasterVO>>> field_object_reward_masters;
    bool is_gimmick = false;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{0.0f};
    glm::quat localRotation{0.0f, 0.0f, 0.0f, 0.0f};

    // Position, rotation about the vertical axis and uniform scale from the row's numbers.
    void MakeTransformInfo();
    static std::shared_ptr<FieldObjectMasterVO> Create(const MasterValue& json);

    // code = the digits of quest_code, "0", then the digits of oid; ArgumentException when
    // that text is no 32-bit integer.
    void SetCode();
    std::string AssetAddress() const;
    // A goal, a tutorial boss or a tutorial NPC.
    bool IsGoals() const;
    // "日曜" to "土曜" for 0 to 6; empty for any other day.
    std::string enemyPopWdayLabel() const;
    // "9:00~17:00".
    std::string enemyPopStartEndLabel() const;
    // Looked up on every call; null when the code names no item.
    std::shared_ptr<ItemMasterVO> require_enemy_pop_item() const;
};

BOOST_DESCRIBE_STRUCT(FieldObjectMasterVO, (), (code, field_code, quest_code, oid, asset_name, kind, display_name, story_code, enemy_group_code, battle_result_story_code, gimmick_oids, one_time_flg, enemy_symbol_speed, enemy_symbol_radius, require_enemy_pop_item_code, require_enemy_pop_item_num, enemy_pop_wday, enemy_pop_start_hour, enemy_pop_end_hour, display_flg, scale, direction, pos_x, pos_y, pos_z, baloon_text, baloon_text2, field_object_reward_masters, is_gimmick, localPosition, localScale, localRotation))

// One roaming encounter of a field.
struct FieldEncountMasterVO {
    enum class ActionPattern : int { Chase = 1, Random = 2 };

    int code = 0;
    int field_code = 0;
    int enemy_group_code = 0;
    std::string enemy_asset_name;
    ActionPattern action_pattern{};
    double speed = 0.0;
    int weight = 0;

    static std::shared_ptr<FieldEncountMasterVO> Create(const MasterValue& json);

    // Looked up on every call; null when none.
    std::shared_ptr<FieldMasterVO> field_master() const;
    // Kept once found; a missing group is looked up again.
    std::shared_ptr<EnemyGroupMasterVO> enemy_group_master() const;

private:
    mutable std::shared_ptr<EnemyGroupMasterVO> _enemy_group_master;
};

BOOST_DESCRIBE_STRUCT(FieldEncountMasterVO, (), (code, field_code, enemy_group_code, enemy_asset_name, action_pattern, speed, weight))

// One row of "field_masters" with its objects and encounters.
struct FieldMasterVO {
    enum class KIND : int { home = 1, town = 2, normal_field = 10, tutorial = 99 };

    int code = 0;
    int area_code = 0;
    std::string asset_name;
    std::string battle_asset_name;
    std::string bgm_asset_name;
    std::string name;
    KIND kind{};
    int pos_x = 0;
    int pos_y = 0;
    std::string description;
    std::vector<std::shared_ptr<FieldObjectMasterVO>> field_objects;
    std::vector<std::shared_ptr<FieldEncountMasterVO>> field_encounts;

    static std::shared_ptr<FieldMasterVO> Create(const MasterValue& json);

    // Looked up on every call; null when none.
    std::shared_ptr<AreaMasterVO> area_master() const;
    bool IsHome() const { return kind == KIND::home; }
    bool IsTown() const { return kind == KIND::town; }
    bool IsField() const { return kind == KIND::normal_field; }
    bool IsTutorial() const { return kind == KIND::tutorial; }

    // The units of every encounter's group, one per asset name (the first, in order of
    // first occurrence); a new list on every call over units gathered once.
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> encount_enemy_units() const;

    // The objects of that quest (0: of the field itself), in table order.
    std::vector<std::shared_ptr<FieldObjectMasterVO>> GetQuestFieldObjects(int quest_code) const;
    void RemoveQuestFieldObjects(int quest_code);
    // The next free oid: field objects from 101, a quest's objects from 1.
    int MakeObjectId(int quest_code) const;

private:
    mutable std::shared_ptr<std::vector<std::shared_ptr<EnemyUnitMasterVO>>> _encount_enemy_units;
};

BOOST_DESCRIBE_STRUCT(FieldMasterVO, (), (code, area_code, asset_name, battle_asset_name, bgm_asset_name, name, kind, pos_x, pos_y, description, field_objects, field_encounts))

}  // namespace Quillmere::Voranth2::VO
