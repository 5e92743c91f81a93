#pragma once

#include <memory>
#include <vector>

#include "field/ui/ProductionController.h"
#include "model/field/RecipeVOs.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/RecipeMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Production {

// The rules behind the crafting windows: which recipes a list shows, whether a recipe can
// be made, which pieces an automatic choice uses up and which recipes a level-up makes
// learnable. Reads the data model only.
class ProductionListMaker : public Platform::Cloneable<ProductionListMaker> {
public:
    using Recipes = std::vector<std::shared_ptr<VO::RecipeVO>>;
    using STATUS = ProductionController::PRODUCTION_STATUS;

    // The owned recipes of the status's kind (every kind outside 1 to 5) and of that rank,
    // by master code (stable).
    static Recipes SortList(STATUS val, int rankStatus);
    static Recipes MakeInitializeList(STATUS val, int rankStatus) { return SortList(val, rankStatus); }
    // The same without the recipes at level 0.
    static Recipes MakeRecipeVOsList(STATUS val, int rankStatus);
    // Rows of three, in list order.
    static std::vector<Recipes> MakeOreRecipeGridLayoutList(const Recipes& recipeVOs);

    static std::vector<std::shared_ptr<VO::RecipePreconditionMasterVO>> MakePreconditionRecipeList(const VO::RecipeVO& vo);
    // The first owned recipe the precondition names; null when none.
    static std::shared_ptr<VO::RecipeVO> HasPreList(const VO::RecipePreconditionMasterVO& vo);
    static std::vector<std::shared_ptr<VO::RecipeRewardMasterVO>> MakeRewardRecipeList(const VO::RecipeMasterVO& vo,
                                                                                        int currentLevel);
    static std::shared_ptr<VO::ItemMasterVO> ProbabilityItemData(const VO::RecipeRewardItemMasterVO& vo);
    static std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>> MakeNecessaryItemList(const VO::RecipeMasterVO& vo);
    static std::shared_ptr<VO::ItemMasterVO> NecessaryItemData(const VO::RecipeMaterialItemMasterVO& vo);
    // How many of the material's item the player owns (pieces, for equipment).
    static int HasItemCount(const VO::RecipeMaterialItemMasterVO& vo);
    // The equipment row behind an equipment item; null for any other item.
    static std::shared_ptr<VO::EquipmentMasterVO> isEquipmentItem(const std::shared_ptr<VO::ItemMasterVO>& vo);
    static bool IsNecessaryEquipItem(const VO::RecipeMasterVO& vo);
    static bool IsNecessaryItem(const VO::RecipeMasterVO& vo) { return IsNecessaryEquipItem(vo); }
    // Every prerequisite owned at its level (true without prerequisites).
    static bool PreRecipeConditionsMaster(const VO::RecipeVO& vo);
    // Every material owned at least item_num times (true without materials).
    static bool NecessaryMaterialContidionsMaster(const VO::RecipeMasterVO& vo);
    // The owned pieces of the material's equipment, unworn first, then by unit and exp,
    // cut to necessaryCount x item_num; all there are when fewer.
    static std::vector<std::shared_ptr<VO::EquipmentVO>> EquipmentResourceList(const VO::RecipeMaterialItemMasterVO& vo,
                                                                               int necessaryCount);
    // The recipes whose prerequisites all hold now and whose requirement on the crafted
    // recipe is one of the levels just reached (ascending).
    static std::vector<std::shared_ptr<VO::RecipeMasterVO>> AchievedPreRecipeLevel(const VO::RecipeVO& vo,
                                                                                   const std::vector<int>& LevelList);
};

}  // namespace Quillmere::Voranth2::Scenes::Production
