/*
 * Answers questions about the loaded master tables by key, by condition or by group. Requests take
 * one of two main paths: Find reads a prebuilt dictionary, while First and All scan a table in row
 * order with a predicate. The derived look-ups near the end build on the scans to give a highest
 * level, a yes or no, or a list kept inside a row. A keyed look-up that matches nothing returns
 * null, whereas the functions that return an int throw MasterDataException. Rows come back as
 * shared pointers to the table's own objects, so a change made through one is seen by later
 * look-ups.
 */
#include <algorithm>

#include "model/master/MasterVO.h"

// The look-ups of MasterVO: each reads the current Instance at the call.
namespace Quillmere::Voranth2::VO {

namespace {

// Linear scan that stops at the first match, so table order decides between duplicates: with rows
// coded 5, 7, 7, a search for 7 gives the second row. No match gives null, which callers must test
// before using the row.
template <class T, class Pred>
std::shared_ptr<T> First(const MasterList<T>& list, Pred pred) {
    // Rows are dereferenced without a test, so a table must not hold null entries.
    for (const auto& row : MasterVO::Table(list))
        if (pred(*row)) return row;
    return nullptr;
}

// Like First but runs through the whole table. Matches keep table order, and no match gives an
// empty vector, not an error.
template <class T, class Pred>
std::vector<std::shared_ptr<T>> All(const MasterList<T>& list, Pred pred) {
    std::vector<std::shared_ptr<T>> found;
    // Copies the pointer, not the row, so the new vector can be sorted or trimmed without touching
    // the table, while edits to a row itself are shared.
    for (const auto& row : MasterVO::Table(list))
        if (pred(*row)) found.push_back(row);
    return found;
}

// The return type is the map's mapped type, so one template serves dictionaries of rows, of inner
// dictionaries and of lists. That type must be constructible from nullptr.
template <class Dic>
auto Find(const Dic& dic, int key) -> typename Dic::element_type::mapped_type {
    // A dictionary that is not there throws, while a key that is not there gives null below.
    // Callers can thus tell unloaded data from an unknown code.
    if (!dic) throw MasterDataException("master data is not loaded");
    // Uses find and not operator[], which would insert an empty entry for an unknown key.
    auto it = dic->find(key);
    return it == dic->end() ? nullptr : it->second;
}

// Collects the group with All, then takes the largest level, so rows need not be sorted: levels 3,
// 10, 7 give 10. It returns the level itself, not a row count, so gaps in the levels do not
// matter.
template <class T, class Pred>
int MaxLevel(const MasterList<T>& list, Pred inGroup, const char* what) {
    auto rows = All(list, inGroup);
    // Must come before front(), which is undefined on an empty vector. The what text names the
    // table in the message.
    if (rows.empty()) throw MasterDataException(std::string("no ") + what + " rows in that group");
    // Starts from a real row and not from 0, so the result is always a level that exists in the
    // group, even if all were negative.
    int best = rows.front()->level;
    for (const auto& r : rows) best = std::max(best, r->level);
    return best;
}

// Membership test for the look-ups that accept several groups. An empty list matches no row, and a
// group listed twice does not return its rows twice, since All tests each row once.
bool Listed(const std::vector<int>& groups, int group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

// --- dictionary look-ups --------------------------------------------------------------

std::shared_ptr<ItemMasterVO> MasterVO::GetItemMasterVO(int code) { return Find(Instance()->itemMasterDic, code); }
// For the look-ups in this block, null means the dictionary has no such code; a missing dictionary
// throws from Find.
std::shared_ptr<EquipmentMasterVO> MasterVO::GetEquipmentMasterVO(int code) {
    return Find(Instance()->equipmentMasterDic, code);
}
std::shared_ptr<ActiveAbilityMasterVO> MasterVO::GetActiveAbilityMasterVO(int code) {
    return Find(Instance()->activeAbilityMasterDic, code);
}
std::shared_ptr<PassiveAbilityMasterVO> MasterVO::GetPassiveAbilityMasterVO(int code) {
    return Find(Instance()->passiveAbilityMasterDic, code);
}
std::shared_ptr<EnemyGroupMasterVO> MasterVO::GetEnemyGroupMasterVO(int code) {
    return Find(Instance()->enemyGroupMasterDic, code);
}
std::shared_ptr<EnemyUnitMasterVO> MasterVO::GetEnemyUnitMasterVO(int code) {
    return Find(Instance()->enemyUnitMasterDic, code);
}
// Reads questMasterDic, while GetQuestMasterVO scans the QuestMasterVOs table. The two can differ
// in which row wins for a repeated code, and in cost.
std::shared_ptr<QuestMasterVO> MasterVO::GetQuestMasterMasterVO(int code) {
    return Find(Instance()->questMasterDic, code);
}
std::shared_ptr<AchievementMasterVO> MasterVO::GetAchievementMasterVO(int code) {
    return Find(Instance()->achievementMasterDic, code);
}
// First half of a two-step look-up: the group picks an inner dictionary, which the caller then
// searches itself. An unknown group gives a null dictionary, not an empty one, so test it before
// the second step. The other level, grade and enhancement dictionaries below work the same way.
MasterDic<UnitLevelAttrMasterVO> MasterVO::GetUnitLevelAttrDic(int level_group) {
    return Find(Instance()->unitLevelAttrMasterDic, level_group);
}
MasterDic<UnitEnhancementAttrMasterVO> MasterVO::GetUnitEnhancementAttrDic(int enhancement_group) {
    return Find(Instance()->unitEnhancementAttrMasterDic, enhancement_group);
}
MasterDic<UnitGradeAttrMasterVO> MasterVO::GetUnitGradeAttrDic(int grade_group) {
    return Find(Instance()->unitGradeAttrMasterDic, grade_group);
}
MasterDic<EquipmentLevelAttrMasterVO> MasterVO::GetEquipmentLevelAttrDic(int level_attr_group) {
    return Find(Instance()->equipmentLevelAttrMasterDic, level_attr_group);
}
MasterDic<EquipmentLevelPassiveMasterVO> MasterVO::GetEquipmentLevelPassiveDic(int level_passive_group) {
    return Find(Instance()->equipmentLevelPassiveMasterDic, level_passive_group);
}
// Despite the Dic in its name, the result is the list of rows filed under that equipment code. It
// is null when the code has no entry.
MasterList<EquipmentComposingMasterVO> MasterVO::GetEquipmentComposingMasterDic(int equipmentCode) {
    return Find(Instance()->equipmentComposingMasterDic, equipmentCode);
}

// --- first match ------------------------------------------------------------------------

std::shared_ptr<PlayerRankMasterVO> MasterVO::GetPlayerRankMasterVO(int rank) {
    // The predicate captures by reference, which is sound because First finishes with it before
    // this call returns. The same holds for the other scans; a predicate that was stored would
    // need captures by value.
    return First(Instance()->PlayerRankMasterVOs, [&](const auto& r) { return r.rank == rank; });
}
std::shared_ptr<UnitMasterVO> MasterVO::GetUnitMasterVO(int code) {
    return First(Instance()->UnitMasterVOs, [&](const auto& r) { return r.code == code; });
}
// The whole name must match, including letter case.
std::shared_ptr<UnitMasterVO> MasterVO::GetUnitMasterVOByAssetName(const std::string& assetName) {
    return First(Instance()->UnitMasterVOs, [&](const auto& r) { return r.asset_name == assetName; });
}
std::shared_ptr<UnitGradeMasterVO> MasterVO::GetUnitGradeMasterVO(int code) {
    return First(Instance()->UnitGradeMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Both fields must match, as a grade number can recur in other groups.
std::shared_ptr<UnitGradeMasterVO> MasterVO::GetUnitGradeMasterVOByGradeGroupAndGrade(int grade_group, int grade) {
    return First(Instance()->UnitGradeMasterVOs,
                 [&](const auto& r) { return r.grade_group == grade_group && r.grade == grade; });
}
// Null marks a level the group has no row for. GetNextUnitExp relies on that to raise its error.
std::shared_ptr<UnitLevelMasterVO> MasterVO::GetUnitLevelMasterVO(int level_group, int level) {
    return First(Instance()->UnitLevelMasterVOs,
                 [&](const auto& r) { return r.level_group == level_group && r.level == level; });
}
// Several items may share a kind, and this returns the earliest of them in the table. Use the
// overload with kind_code to single one out.
std::shared_ptr<ItemMasterVO> MasterVO::GetItemMasterVOByKind(int kind) {
    return First(Instance()->ItemMasterVOs, [&](const auto& r) { return r.kind == kind; });
}
// Scans the table for the pair; GetItemMasterVO, by contrast, goes through the dictionary by code.
std::shared_ptr<ItemMasterVO> MasterVO::GetItemMasterVOByKind(int kind, int kind_code) {
    return First(Instance()->ItemMasterVOs, [&](const auto& r) { return r.kind == kind && r.kind_code == kind_code; });
}
std::shared_ptr<UnitEnhancementMasterVO> MasterVO::GetUnitEnhancementMasterVO(int code) {
    return First(Instance()->UnitEnhancementMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Selects by level within the group, where GetUnitEnhancementMasterVOByEnhanceGroupAndGrade
// selects by grade. Both take two ints, so the compiler will not catch a mix-up.
std::shared_ptr<UnitEnhancementMasterVO> MasterVO::GetUnitEnhancementMasterVOByEnhanceGroupAndLevel(
    int enhancement_group, int level) {
    return First(Instance()->UnitEnhancementMasterVOs,
                 [&](const auto& r) { return r.enhancement_group == enhancement_group && r.level == level; });
}
std::shared_ptr<UnitHairColorMasterVO> MasterVO::GetUnitHairColorMasterVO(int code) {
    return First(Instance()->UnitHairColorMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<RuneMasterVO> MasterVO::GetRuneMasterVO(int code) {
    return First(Instance()->RuneMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<RuneLevelMasterVO> MasterVO::GetRuneLevelMasterVO(int level_group, int level) {
    return First(Instance()->RuneLevelMasterVOs,
                 [&](const auto& r) { return r.level_group == level_group && r.level == level; });
}
// Returns a RunePassiveAttrMasterVO row, matched on its own code and not on that of a rune.
std::shared_ptr<RunePassiveAttrMasterVO> MasterVO::GetRunePassiveMasterVO(int code) {
    return First(Instance()->RunePassiveAttrMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<RecipeMasterVO> MasterVO::GetRecipeMasterVO(int code) {
    return First(Instance()->RecipeMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<RecipeLevelMasterVO> MasterVO::GetRecipeLevelMasterVO(int level_group, int level) {
    return First(Instance()->RecipeLevelMasterVOs,
                 [&](const auto& r) { return r.level_group == level_group && r.level == level; });
}
std::shared_ptr<WorldMapMasterVO> MasterVO::GetWorldMapMasterVO(int code) {
    return First(Instance()->WorldMapMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<AreaMasterVO> MasterVO::GetAreaMasterVO(int code) {
    return First(Instance()->AreaMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<StorySpeakerMasterVO> MasterVO::GetStorySpeakerMasterVO(int code) {
    return First(Instance()->StorySpeakerMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Keyed by name, unlike the int codes around it; an unknown name gives null.
std::shared_ptr<StampMasterVO> MasterVO::GetStampMasterVO(const std::string& name) {
    return First(Instance()->StampMasterVOs, [&](const auto& r) { return r.name == name; });
}
std::shared_ptr<GachaMasterVO> MasterVO::GetGachaMasterVO(int code) {
    return First(Instance()->GachaMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<TutorialMasterVO> MasterVO::GetTutorialMasterVO(int code) {
    return First(Instance()->TutorialMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<ShopMasterVO> MasterVO::GetShopMasterVO(int code) {
    return First(Instance()->ShopMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<UnitCatalogMasterVO> MasterVO::GetUnitCatalogMasterVO(int code) {
    return First(Instance()->UnitCatalogMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Matches unit_code, where GetUnitCatalogMasterVO matches the catalog row's own code. The two
// numbers are not interchangeable.
std::shared_ptr<UnitCatalogMasterVO> MasterVO::GetUnitCatalogMasterVOByUnitCode(int unitCode) {
    return First(Instance()->UnitCatalogMasterVOs, [&](const auto& r) { return r.unit_code == unitCode; });
}
std::shared_ptr<EnemyCatalogMasterVO> MasterVO::GetEnemyCatalogMasterVO(int code) {
    return First(Instance()->EnemyCatalogMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<AwakeAbilityMasterVO> MasterVO::GetAwakeAbilityMasterVO(int code) {
    return First(Instance()->AwakeAbilityMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Takes level before level_group, the reverse of the unit, rune and recipe level look-ups. Both
// are ints, so swapped arguments compile and look for another row: (3, 20) means level 3 of group
// 20.
std::shared_ptr<EquipmentLevelMasterVO> MasterVO::GetEquipmentLevelMasterVO(int level, int level_group) {
    return First(Instance()->EquipmentLevelMasterVOs,
                 [&](const auto& r) { return r.level == level && r.level_group == level_group; });
}
std::shared_ptr<FieldMasterVO> MasterVO::GetFieldMasterVO(int code) {
    return First(Instance()->FieldMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<MissionMasterVO> MasterVO::GetMissionMasterVO(int code) {
    return First(Instance()->MissionMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<GuildLevelMasterVO> MasterVO::GetGuildLevelMaster(int level) {
    return First(Instance()->GuildLevelMasterVOs, [&](const auto& r) { return r.level == level; });
}
std::shared_ptr<LoginBonusMasterVO> MasterVO::GetLoginBonusMaster(int code) {
    return First(Instance()->LoginBonusMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<LoginBonusRewardGroupMasterVO> MasterVO::GetLoginBonusRewardGroupMasterVO(int code) {
    return First(Instance()->LoginBonusRewardGroupMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Returns whichever row of the group comes first in the table, which need not be its lowest level.
// GetUnitEnhancementMasterVOListByEnhancementGroup gives them all.
std::shared_ptr<UnitEnhancementMasterVO> MasterVO::GetUnitEnhancementMasterVOByEnhancementGroup(int enhancement_group) {
    return First(Instance()->UnitEnhancementMasterVOs,
                 [&](const auto& r) { return r.enhancement_group == enhancement_group; });
}
// A grade may cover several rows of the group; this takes the first, and the list version with the
// same two keys takes the rest as well.
std::shared_ptr<UnitEnhancementMasterVO> MasterVO::GetUnitEnhancementMasterVOByEnhanceGroupAndGrade(
    int enhancement_group, int grade) {
    return First(Instance()->UnitEnhancementMasterVOs,
                 [&](const auto& r) { return r.enhancement_group == enhancement_group && r.grade == grade; });
}
std::shared_ptr<StoryMasterVO> MasterVO::GetStoryMasterVO(int code) {
    return First(Instance()->StoryMasterVOs, [&](const auto& r) { return r.code == code; });
}
// Searches by the field object a shop is tied to. If two shops name the same object, the earlier
// row is returned.
std::shared_ptr<ShopMasterVO> MasterVO::GetShopMasterVOByFieldObjectCode(int fieldObjectCode) {
    return First(Instance()->ShopMasterVOs, [&](const auto& r) { return r.field_object_code == fieldObjectCode; });
}
std::shared_ptr<UnitCatalogRewardMasterVO> MasterVO::GetUnitCatalogRewardMasterVO(int code) {
    return First(Instance()->UnitCatalogRewardMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<EnemyCatalogRewardMasterVO> MasterVO::GetEnemyCatalogRewardMasterVO(int code) {
    return First(Instance()->EnemyCatalogRewardMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<QuestMasterVO> MasterVO::GetQuestMasterVO(int code) {
    return First(Instance()->QuestMasterVOs, [&](const auto& r) { return r.code == code; });
}
std::shared_ptr<LoginBonusRewardMasterVO> MasterVO::GetLoginBonusRewardMasterVO(int code) {
    return First(Instance()->LoginBonusRewardMasterVOs, [&](const auto& r) { return r.code == code; });
}

// --- all matches ------------------------------------------------------------------------

MasterVO::Rows<UnitPresentItemMasterVO> MasterVO::GetUnitPresentItemMasterVOsByPresentItemGroups(
    const std::vector<int>& present_item_groups) {
    // Results follow the table's order, not the order of the requested groups: asking for groups
    // 9, 2 does not put the rows of 9 first.
    return All(Instance()->UnitPresentItemMasterVOs,
               [&](const auto& r) { return Listed(present_item_groups, r.present_item_group); });
}
MasterVO::Rows<UnitEnhancementMasterVO> MasterVO::GetUnitEnhancementMasterVOListByEnhancementGroup(
    int enhancement_group) {
    return All(Instance()->UnitEnhancementMasterVOs,
               [&](const auto& r) { return r.enhancement_group == enhancement_group; });
}
MasterVO::Rows<UnitEnhancementMasterVO> MasterVO::GetUnitEnhancementMasterVOListByEnhancementGroupAndGrade(
    int enhancement_group, int grade) {
    return All(Instance()->UnitEnhancementMasterVOs,
               [&](const auto& r) { return r.enhancement_group == enhancement_group && r.grade == grade; });
}
// Matches the level exactly, so rewards of lower levels are not added in: level 3 returns the rows
// marked 3 and none marked 1 or 2.
MasterVO::Rows<RecipeRewardMasterVO> MasterVO::GetCurrentRecipeRewardMasterVOs(int recipe_code, int recipe_level) {
    return All(Instance()->RecipeRewardMasterVOs,
               [&](const auto& r) { return r.recipe_code == recipe_code && r.recipe_level == recipe_level; });
}
MasterVO::Rows<StoryMasterVO> MasterVO::GetTutorialAnimationStoryMasterVOs() {
    return All(Instance()->StoryMasterVOs, [](const auto& r) { return r.tutorial_flg; });
}
// The argument is compared with unit_catalog_code, so pass the code that the reward rows carry in
// that field.
MasterVO::Rows<UnitCatalogRewardMasterVO> MasterVO::GetUnitCatalogRewardMasterVOs(int UnitCode) {
    return All(Instance()->UnitCatalogRewardMasterVOs, [&](const auto& r) { return r.unit_catalog_code == UnitCode; });
}
// Compared with enemy_catalog_code on the reward rows, in the same way as the unit version above.
MasterVO::Rows<EnemyCatalogRewardMasterVO> MasterVO::GetEnemyCatalogRewardMasterVOs(int enemyUnitCode) {
    return All(Instance()->EnemyCatalogRewardMasterVOs,
               [&](const auto& r) { return r.enemy_catalog_code == enemyUnitCode; });
}
MasterVO::Rows<AwakeAbilityMasterVO> MasterVO::GetAwakeAbilityMasterVOListByAbilityGroups(
    const std::vector<int>& ability_groups) {
    return All(Instance()->AwakeAbilityMasterVOs, [&](const auto& r) { return Listed(ability_groups, r.ability_group); });
}
MasterVO::Rows<FieldMasterVO> MasterVO::GetFieldMasterVOsByKind(FieldMasterVO::KIND kind) {
    return All(Instance()->FieldMasterVOs, [&](const auto& r) { return r.kind == kind; });
}
MasterVO::Rows<QuestMasterVO> MasterVO::GetQuestMasterVOsByFieldCode(int fieldCode) {
    return All(Instance()->QuestMasterVOs, [&](const auto& r) { return r.field_code == fieldCode; });
}
// Goes by reward_group_code. GetLoginBonusRewardMasterVO, in contrast, finds a single row by its
// own code.
MasterVO::Rows<LoginBonusRewardMasterVO> MasterVO::GetLoginBonusRewardMasterVOs(int rewardGroupCode) {
    return All(Instance()->LoginBonusRewardMasterVOs,
               [&](const auto& r) { return r.reward_group_code == rewardGroupCode; });
}
MasterVO::Rows<LoginBonusRewardGroupMasterVO> MasterVO::GetLoginBonusRewardGroupMasterVOs(int loginBonusCode) {
    return All(Instance()->LoginBonusRewardGroupMasterVOs,
               [&](const auto& r) { return r.login_bonus_code == loginBonusCode; });
}

// --- whole tables ---------------------------------------------------------------------

MasterList<EnemyGroupMasterVO> MasterVO::GetEnemyGroupMasterVOList() { return Instance()->EnemyGroupMasterVOs; }
// The list functions here hand over the Instance's own table without filtering or going through
// Table, so a caller gets it exactly as it is held.
MasterList<StampMasterVO> MasterVO::GetStampMasterVOList() { return Instance()->StampMasterVOs; }
MasterList<TipsMasterVO> MasterVO::GetTipsMasterVOList() { return Instance()->TipsMasterVOs; }
MasterList<ActiveAbilityMasterVO> MasterVO::GetActiveAbilityMasterVOList() { return Instance()->ActiveAbilityMasterVOs; }
MasterList<FieldMasterVO> MasterVO::GetFieldMasterVOList() { return Instance()->FieldMasterVOs; }
MasterList<EquipmentMasterVO> MasterVO::GetEquipmentMasterVOList() { return Instance()->EquipmentMasterVOs; }
MasterList<EnemyUnitMasterVO> MasterVO::GetEnemyUnitMasterVOList() { return Instance()->EnemyUnitMasterVOs; }
MasterList<PassiveAbilityMasterVO> MasterVO::GetPassiveAbilityMasterVOList() {
    return Instance()->PassiveAbilityMasterVOs;
}

// --- derived ---------------------------------------------------------------------------

std::shared_ptr<GameInfoVO> MasterVO::GetGameInfoVO() { return Instance()->GameInfoVO; }

// The choice is fixed: the table's first row, so reordering the unit table changes the result. An
// empty table throws, so the result needs no check for a missing row.
std::shared_ptr<UnitMasterVO> MasterVO::PickAdminMessageUnitMasterVO() {
    const auto& units = MasterVO::Table(Instance()->UnitMasterVOs);
    if (units.empty()) throw MasterDataException("the unit table is empty");
    return units.front();
}

// Goes through GetUnitLevelMasterVO and turns its null into an exception, so a level beyond the
// group's last row is an error and not 0.
int MasterVO::GetNextUnitExp(int level_group, int level) {
    auto row = GetUnitLevelMasterVO(level_group, level);
    if (!row) throw MasterDataException("no unit level row for that group and level");
    return row->next_exp;
}

int MasterVO::GetUnitExpMaxLevel(int level_group) {
    return MaxLevel(
        Instance()->UnitLevelMasterVOs, [&](const auto& r) { return r.level_group == level_group; }, "unit level");
}

// Returns the highest level number in the group, not a row. An unknown group throws from MaxLevel.
int MasterVO::GetMaxLeveUnitEnhancementMasterVOByEnhancementGroup(int enhancement_group) {
    return MaxLevel(
        Instance()->UnitEnhancementMasterVOs, [&](const auto& r) { return r.enhancement_group == enhancement_group; },
        "unit enhancement");
}

int MasterVO::GetEquipmentMaxLevel(int level_group) {
    return MaxLevel(
        Instance()->EquipmentLevelMasterVOs, [&](const auto& r) { return r.level_group == level_group; },
        "equipment level");
}

// Stops at the first row that accepts the player, so later rows are not asked. An empty table
// gives false.
bool MasterVO::GetCanDrawGacha(const MyPlayerVO& player) {
    for (const auto& row : Table(Instance()->GachaMasterVOs))
        if (row->CanDrawGacha(player)) return true;
    return false;
}

// Null can mean an unknown code or a row whose own list is null, so callers should test the
// pointer before looping.
std::shared_ptr<std::vector<std::shared_ptr<GachaButtonMasterVO>>> MasterVO::GetGachaButtonMasterVOsByGachaCode(
    int code) {
    auto row = GetGachaMasterVO(code);
    return row ? row->gacha_button_masters : nullptr;
}

// The vector belongs jointly to the row and the caller; adding or removing entries would alter the
// row's list.
std::shared_ptr<std::vector<std::shared_ptr<GachaItemMasterVO>>> MasterVO::GetGachaItemMasterVOsByGachaCode(int code) {
    auto row = GetGachaMasterVO(code);
    return row ? row->gacha_item_masters : nullptr;
}

}  // namespace Quillmere::Voranth2::VO
