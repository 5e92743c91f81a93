/*
 * Pairs the JSON key of a master-data table with the MasterVO list that holds its rows, by calling
 * the given callable once for each pair. MasterVO::FillLists passes a lambda that looks the key up
 * in the JSON object and fills the list behind the member pointer. The game_info entry is not
 * listed because it is a single object and not an array of rows; FillLists reads it separately,
 * before this walk.
 */
#pragma once

#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

// The tables of the master-data object in the order they are read: the key, then the
// store's list. Both readers walk this one list, so a new table is added here only.
template <class F>
void ForEachMasterTable(F&& table) {
    // The member pointer's type changes with the row type, so the callable must be generic, such
    // as a lambda with an auto parameter. Here ReadTable deduces T as PlayerRankMasterVO, which
    // selects the Create that parses the rows.
    table("player_rank_masters", &MasterVO::PlayerRankMasterVOs);
    // In FillLists the order decides which error is reported: with unit_masters and item_masters
    // both missing, the exception names unit_masters, because the walk stops at the first throw.
    table("unit_masters", &MasterVO::UnitMasterVOs);
    table("unit_grade_attr_masters", &MasterVO::UnitGradeAttrMasterVOs);
    table("unit_grade_masters", &MasterVO::UnitGradeMasterVOs);
    table("unit_present_item_masters", &MasterVO::UnitPresentItemMasterVOs);
    table("unit_level_attr_masters", &MasterVO::UnitLevelAttrMasterVOs);
    table("unit_level_masters", &MasterVO::UnitLevelMasterVOs);
    // The class declares this list after its attr list; the difference has no effect, since a key
    // is tied to its list by the pair and not by position.
    table("unit_enhancement_masters", &MasterVO::UnitEnhancementMasterVOs);
    table("unit_enhancement_attr_masters", &MasterVO::UnitEnhancementAttrMasterVOs);
    table("unit_hair_color_masters", &MasterVO::UnitHairColorMasterVOs);
    table("active_ability_masters", &MasterVO::ActiveAbilityMasterVOs);
    table("active_ability_effect_masters", &MasterVO::ActiveAbilityEffectMasterVOs);
    table("passive_ability_masters", &MasterVO::PassiveAbilityMasterVOs);
    table("awake_ability_masters", &MasterVO::AwakeAbilityMasterVOs);
    table("enemy_group_masters", &MasterVO::EnemyGroupMasterVOs);
    table("enemy_unit_masters", &MasterVO::EnemyUnitMasterVOs);
    table("enemy_attack_effect_masters", &MasterVO::EnemyAttackEffectMasterVOs);
    table("item_masters", &MasterVO::ItemMasterVOs);
    table("equipment_masters", &MasterVO::EquipmentMasterVOs);
    // Rows here may share an equipment_code, and Initialize gathers them into one list; in
    // equipment_masters a repeated code fails the load.
    table("equipment_composing_masters", &MasterVO::EquipmentComposingMasterVOs);
    table("equipment_level_masters", &MasterVO::EquipmentLevelMasterVOs);
    table("equipment_level_attr_masters", &MasterVO::EquipmentLevelAttrMasterVOs);
    table("equipment_level_passive_masters", &MasterVO::EquipmentLevelPassiveMasterVOs);
    table("rune_masters", &MasterVO::RuneMasterVOs);
    table("rune_level_masters", &MasterVO::RuneLevelMasterVOs);
    table("rune_passive_attr_masters", &MasterVO::RunePassiveAttrMasterVOs);
    table("recipe_masters", &MasterVO::RecipeMasterVOs);
    table("recipe_reward_masters", &MasterVO::RecipeRewardMasterVOs);
    table("recipe_level_masters", &MasterVO::RecipeLevelMasterVOs);
    table("quest_masters", &MasterVO::QuestMasterVOs);
    table("quest_group_masters", &MasterVO::QuestGroupMasterVOs);
    table("world_map_masters", &MasterVO::WorldMapMasterVOs);
    table("area_masters", &MasterVO::AreaMasterVOs);
    table("field_masters", &MasterVO::FieldMasterVOs);
    table("mission_masters", &MasterVO::MissionMasterVOs);
    table("story_masters", &MasterVO::StoryMasterVOs);
    table("story_speaker_masters", &MasterVO::StorySpeakerMasterVOs);
    table("achievement_masters", &MasterVO::AchievementMasterVOs);
    table("stamp_masters", &MasterVO::StampMasterVOs);
    table("gacha_masters", &MasterVO::GachaMasterVOs);
    table("tutorial_masters", &MasterVO::TutorialMasterVOs);
    table("tips_masters", &MasterVO::TipsMasterVOs);
    table("shop_masters", &MasterVO::ShopMasterVOs);
    table("unit_catalog_masters", &MasterVO::UnitCatalogMasterVOs);
    table("unit_catalog_reward_masters", &MasterVO::UnitCatalogRewardMasterVOs);
    table("enemy_catalog_masters", &MasterVO::EnemyCatalogMasterVOs);
    table("enemy_catalog_reward_masters", &MasterVO::EnemyCatalogRewardMasterVOs);
    table("guild_level_masters", &MasterVO::GuildLevelMasterVOs);
    table("login_bonus_masters", &MasterVO::LoginBonusMasterVOs);
    table("login_bonus_reward_group_masters", &MasterVO::LoginBonusRewardGroupMasterVOs);
    // An entry here fills a list only. A table that is also looked up through a dictionary needs
    // that dictionary built in MasterVO::Initialize.
    table("login_bonus_reward_masters", &MasterVO::LoginBonusRewardMasterVOs);
}

}  // namespace Quillmere::Voranth2::VO
