#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/ItemVO.h"
#include "model/master/StatusVO.h"
#include <glm/vec4.hpp>

// Master rows of collectible units: the unit, its levels, grades, enhancements, hair colours and presents.
namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;

// A unit's weapon role.
enum class Role : int { sword = 1, knuckle = 2, twin_sword = 3, spear = 4, axe = 5, bow = 6, fan = 7, ring = 8, all = 999 };
BOOST_DESCRIBE_ENUM(Role, sword, knuckle, twin_sword, spear, axe, bow, fan, ring, all)

enum class Rarity : int { Common = 1, Rare = 2, SuperRare = 3, SuperRareU = 4 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, SuperRare, SuperRareU)

struct EnemyDropItemMaster;
struct EnhanceQuestVO;
struct QuestMasterVO;

// One material an enhancement step requires (only `item_code` and `num` of `itemVO` are used).
struct EnhanceItemVO {
    std::shared_ptr<ItemVO> itemVO;

    static std::shared_ptr<EnhanceItemVO> Create(const MasterValue& json);

    // Copies the other record's item (id, item_code, num) into this record's own item.
    void copyFrom(const EnhanceItemVO& vo);

    // Where the material can be won (the search lives with EnhanceQuestVO, in units/):
    // at most one place per quest, in the order quests are first found. Rebuilt on every
    // read; MasterDataException when the material has no item row.
    const std::vector<std::shared_ptr<EnhanceQuestVO>>& enhanceQuestVOs();
    void CreateEnhanceQuestVOs();
    // Null for a missing quest, a quest the player has not reached, and main or sub quests.
    std::shared_ptr<EnhanceQuestVO> SetEnhancementVO(const std::shared_ptr<QuestMasterVO>& quest,
                                                     const EnemyDropItemMaster& drop, int havingNum,
                                                     bool isEnemyPop) const;

private:
    std::vector<std::shared_ptr<EnhanceQuestVO>> _enhanceQuestVOs;
};

BOOST_DESCRIBE_STRUCT(EnhanceItemVO, (), (itemVO))

// One row of "unit_masters".
struct UnitMasterVO {
    int code = 0;
    std::string asset_name;
    std::string weapon_asset_name;
    std::string voice_asset_name;
    std::string message;
    std::string description;
    int first_story_code = 0;
    std::string name;
    std::string ruby;
    std::string full_message;
    std::string full_description;
    int tribe_kind = 0;
    Rarity rarity{};
    int cost = 0;
    Role role{};
    int level_group = 0;
    int level_attr_group = 0;
    int grade_group = 0;
    int grade_attr_group = 0;
    std::shared_ptr<std::vector<int>> present_item_groups;
    int enhancement_group = 0;
    int enhancement_attr_group = 0;
    std::shared_ptr<std::vector<int>> first_active_ability_codes;
    std::shared_ptr<std::vector<int>> active_ability_codes;
    std::shared_ptr<std::vector<int>> first_passive_ability_codes;
    std::shared_ptr<std::vector<int>> passive_ability_codes;
    int limit_active_ability_slot = 0;
    int normal_active_ability_slot = 0;
    int passive_ability_slot = 0;
    std::shared_ptr<std::vector<int>> awake_ability_groups;
    int charge_limit_point = 0;
    std::shared_ptr<StatusVO> base_attr;

    static std::shared_ptr<UnitMasterVO> Create(const MasterValue& json);

    std::string PortrautTextureAssetAddress() const;
    std::string FaceIconAssetAddress() const;
    // The rarity caption of the summoning screens; empty for a rarity without one.
    std::string GachaRarityAssetAddress() const;
    bool isFrontRole() const { return role == Role::sword || role == Role::knuckle; }
    bool isMiddleRole() const {
        return role == Role::twin_sword || role == Role::spear || role == Role::axe || role == Role::bow;
    }
    bool isBackRole() const { return role == Role::fan || role == Role::ring; }
    bool HasVoice() const { return !voice_asset_name.empty(); }
};

BOOST_DESCRIBE_STRUCT(UnitMasterVO, (), (code, asset_name, weapon_asset_name, voice_asset_name, message, description, first_story_code, name, ruby, full_message, full_description, tribe_kind, rarity, cost, role, level_group, level_attr_group, grade_group, grade_attr_group, present_item_groups, enhancement_group, enhancement_attr_group, first_active_ability_codes, active_ability_codes, first_passive_ability_codes, passive_ability_codes, limit_active_ability_slot, normal_active_ability_slot, passive_ability_slot, awake_ability_groups, charge_limit_point, base_attr))

// Experience from one unit level to the next.
struct UnitLevelMasterVO {
    int code = 0;
    int level_group = 0;
    int level = 0;
    int next_exp = 0;

    static std::shared_ptr<UnitLevelMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(UnitLevelMasterVO, (), (code, level_group, level, next_exp))

// The stat bonus of a unit level; the row's stat keys fill `statusVO`.
struct UnitLevelAttrMasterVO {
    int code = 0;
    int level_attr_group = 0;
    int level = 0;
    int power = 0;
    std::shared_ptr<StatusVO> statusVO = std::make_shared<StatusVO>();

    static std::shared_ptr<UnitLevelAttrMasterVO> Create(const MasterValue& json);
    // The row's stat keys fill this part, in the same pass as the row's own keys.
    static constexpr auto MappedPart() { return &UnitLevelAttrMasterVO::statusVO; }
};

BOOST_DESCRIBE_STRUCT(UnitLevelAttrMasterVO, (), (code, level_attr_group, level, power, statusVO))

// One grade of a unit grade group.
struct UnitGradeMasterVO {
    static constexpr int MAX_GRADE = 5;

    int code = 0;
    int grade_group = 0;
    int grade = 0;
    int next_grade_exp = 0;
    int dec_cost = 0;
    int awake_point = 0;

    static std::shared_ptr<UnitGradeMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(UnitGradeMasterVO, (), (code, grade_group, grade, next_grade_exp, dec_cost, awake_point))

// The stat bonus of a unit grade; the row's stat keys fill `statusVO`.
struct UnitGradeAttrMasterVO {
    int code = 0;
    int grade_attr_group = 0;
    int grade = 0;
    std::shared_ptr<StatusVO> statusVO = std::make_shared<StatusVO>();

    static std::shared_ptr<UnitGradeAttrMasterVO> Create(const MasterValue& json);
    // The row's stat keys fill this part, in the same pass as the row's own keys.
    static constexpr auto MappedPart() { return &UnitGradeAttrMasterVO::statusVO; }
};

BOOST_DESCRIBE_STRUCT(UnitGradeAttrMasterVO, (), (code, grade_attr_group, grade, statusVO))

// One enhancement step (soul grade) of a unit.
struct UnitEnhancementMasterVO {
    enum class SOUL_GRADE_COLOR : int { BRONZE = 0, SILVER = 1, GOLD = 2, LIGHT_BLUE = 3, DARK_BLUE = 4, PURPLE = 5, NONE = 6 };

    int code = 0;
    int enhancement_group = 0;
    int level = 0;
    int grade = 0;
    int max_equipment_count = 0;
    int power = 0;
    int awake_point = 0;
    std::vector<std::shared_ptr<EnhanceItemVO>> requireItemVOs;

    static std::shared_ptr<UnitEnhancementMasterVO> Create(const MasterValue& json);

    // The soul-grade caption: "銅級" to "紫級" for grades 0 to 5, "級" alone otherwise.
    std::string GetSoulGradeName() const;
};

BOOST_DESCRIBE_STRUCT(UnitEnhancementMasterVO, (), (code, enhancement_group, level, grade, max_equipment_count, power, awake_point, requireItemVOs))

// The stat bonus of an enhancement level; the row's stat keys fill `statusVO`.
struct UnitEnhancementAttrMasterVO {
    int code = 0;
    int enhancement_attr_group = 0;
    int level = 0;
    std::shared_ptr<StatusVO> statusVO = std::make_shared<StatusVO>();

    static std::shared_ptr<UnitEnhancementAttrMasterVO> Create(const MasterValue& json);
    // The row's stat keys fill this part, in the same pass as the row's own keys.
    static constexpr auto MappedPart() { return &UnitEnhancementAttrMasterVO::statusVO; }
};

BOOST_DESCRIBE_STRUCT(UnitEnhancementAttrMasterVO, (), (code, enhancement_attr_group, level, statusVO))

// A hair colour; `color` is made from the three channels when the row is built.
struct UnitHairColorMasterVO {
    int code = 0;
    int color_r = 0;
    int color_g = 0;
    int color_b = 0;
    glm::vec4 color{};

    static std::shared_ptr<UnitHairColorMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(UnitHairColorMasterVO, (), (code, color_r, color_g, color_b, color))

// An item a unit accepts as a present.
struct UnitPresentItemMasterVO {
    int code = 0;
    int present_item_group = 0;
    int item_code = 0;
    int item_num = 0;
    int awake_point = 0;
    int grade_exp_ratio = 0;

    static std::shared_ptr<UnitPresentItemMasterVO> Create(const MasterValue& json);

    // The item master row of item_code, looked up on every read; null when none.
    std::shared_ptr<ItemMasterVO> item_master() const;
};

BOOST_DESCRIBE_STRUCT(UnitPresentItemMasterVO, (), (code, present_item_group, item_code, item_num, awake_point, grade_exp_ratio))

}  // namespace Quillmere::Voranth2::VO
