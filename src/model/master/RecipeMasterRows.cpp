/*
 * Builds the recipe rows and links them to items, other recipes, levels and rewards. Recipes and
 * rewards contain child rows, so their Create methods map the row first and then build the
 * children from its nested arrays. The links are looked up through MasterVO on each call, and
 * nothing found is kept in the row.
 */
#include "model/master/RecipeMasterRows.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<RecipeMaterialItemMasterVO> RecipeMaterialItemMasterVO::Create(const MasterValue& json) {
    return Mapped<RecipeMaterialItemMasterVO>(json);
}

std::shared_ptr<RecipePreconditionMasterVO> RecipePreconditionMasterVO::Create(const MasterValue& json) {
    return Mapped<RecipePreconditionMasterVO>(json);
}

std::shared_ptr<RecipeMasterVO> RecipeMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<RecipeMasterVO>(json);
    // Both child lists are required keys: a recipe row lacking either one throws
    // KeyNotFoundException instead of ending up with an empty list.
    row->recipe_material_item_masters = Rows<RecipeMaterialItemMasterVO>(ValueRead::At(json, "recipe_material_item_masters"));
    row->recipe_precondition_masters = Rows<RecipePreconditionMasterVO>(ValueRead::At(json, "recipe_precondition_masters"));
    return row;
}

std::shared_ptr<RecipeLevelMasterVO> RecipeLevelMasterVO::Create(const MasterValue& json) {
    return Mapped<RecipeLevelMasterVO>(json);
}

std::shared_ptr<RecipeRewardItemMasterVO> RecipeRewardItemMasterVO::Create(const MasterValue& json) {
    return Mapped<RecipeRewardItemMasterVO>(json);
}

std::shared_ptr<RecipeRewardMasterVO> RecipeRewardMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<RecipeRewardMasterVO>(json);
    row->recipe_reward_item_masters = Rows<RecipeRewardItemMasterVO>(ValueRead::At(json, "recipe_reward_item_masters"));
    return row;
}

std::shared_ptr<ItemMasterVO> RecipeMaterialItemMasterVO::item_master() const {
    return MasterVO::GetItemMasterVO(item_code);
}

std::shared_ptr<RecipeMasterVO> RecipePreconditionMasterVO::precondition_master() const {
    // Finds the recipe by code alone; precondition_level plays no part here, so comparing levels
    // is up to the caller.
    return MasterVO::GetRecipeMasterVO(precondition_recipe_code);
}

std::vector<std::shared_ptr<RecipeRewardMasterVO>> RecipeMasterVO::reward_masters(int currentLevel) const {
    return MasterVO::GetCurrentRecipeRewardMasterVOs(code, currentLevel);
}

// Looks the item up by the recipe's own code, so this relies on a recipe and its product sharing
// one code.
std::shared_ptr<ItemMasterVO> RecipeMasterVO::item_master() const { return MasterVO::GetItemMasterVO(code); }

std::string RecipeMasterVO::IconAssetAddress() const { return Core::AssetAddressPaths::GetItemIconAssetAddress(asset_name); }

int RecipeLevelMasterVO::GetNextExp(int group, int at) const {
    // On a row of group 2 and level 5, GetNextExp(-1, 6) looks up group 2, level 6. Only -1 is
    // replaced; 0 is passed on as a real value. A result of 0 can mean a missing row or a row
    // whose next_exp is 0.
    auto row = MasterVO::GetRecipeLevelMasterVO(group == -1 ? level_group : group, at == -1 ? level : at);
    return row ? row->next_exp : 0;
}

std::shared_ptr<ItemMasterVO> RecipeRewardItemMasterVO::item_master() const {
    return MasterVO::GetItemMasterVO(item_code);
}

}  // namespace Quillmere::Voranth2::VO
