/*
 * Static queries over the owned recipes, items and equipment and the master rows, with no state
 * kept between calls, so an answer is only as fresh as the registries at that moment. List queries
 * start from SortList and narrow or regroup its result. The condition checks go from a recipe to
 * its master rows and compare each row with what the player owns. EquipmentResourceList picks the
 * pieces to use up, and AchievedPreRecipeLevel searches the whole master table after a level-up.
 */
#include "items/production/ProductionListMaker.h"

#include <algorithm>
#include <optional>

#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
using KIND = VO::RecipeMasterVO::KIND;

// The kind a category keeps; none (every kind) outside the five categories.
std::optional<KIND> KindOf(ProductionListMaker::STATUS val) {
    // Matched by number, so a status of 6 or above, such as the 7 to 12 set when a confirmation
    // opens, filters by no kind at all.
    switch (static_cast<int>(val)) {
        case 1: return KIND::Ore;
        case 2: return KIND::Wood;
        case 3: return KIND::Harvest;
        case 4: return KIND::Fishing;
        case 5: return KIND::Rune;
        default: return std::nullopt;
    }
}

// The first owned recipe of that code, in registry order.
std::shared_ptr<VO::RecipeVO> Owned(int recipeCode) {
    for (const auto& r : VO::RecipeVOs::List())
        if (r && r->recipe_code == recipeCode) return r;
    return nullptr;
}
}  // namespace

ProductionListMaker::Recipes ProductionListMaker::SortList(STATUS val, int rankStatus) {
    const auto kind = KindOf(val);
    Recipes list;
    for (const auto& recipe : VO::RecipeVOs::List()) {
        auto master = recipe ? recipe->master() : nullptr;
        if (!master) continue;
        if (kind && master->kind != *kind) continue;
        if (master->rank != rankStatus) continue;
        list.push_back(recipe);
    }
    // The loop above dropped recipes without a master row, which is why the comparator can
    // dereference master() unchecked.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->master()->code < b->master()->code; });
    return list;
}

ProductionListMaker::Recipes ProductionListMaker::MakeRecipeVOsList(STATUS val, int rankStatus) {
    auto list = SortList(val, rankStatus);
    // Only the level decides here; prerequisites and materials are not looked at.
    std::erase_if(list, [](const auto& r) { return r->level == 0; });
    return list;
}

std::vector<ProductionListMaker::Recipes> ProductionListMaker::MakeOreRecipeGridLayoutList(const Recipes& recipeVOs) {
    std::vector<Recipes> rows;
    for (size_t i = 0; i < recipeVOs.size(); ++i) {
        // A new row opens at indices 0, 3, 6 and so on, so seven recipes give rows of 3, 3 and 1.
        // Index 0 always opens one, so back() has a row to return; an empty input gives no rows.
        if (i % 3 == 0) rows.emplace_back();
        rows.back().push_back(recipeVOs[i]);
    }
    return rows;
}

std::vector<std::shared_ptr<VO::RecipePreconditionMasterVO>> ProductionListMaker::MakePreconditionRecipeList(
    const VO::RecipeVO& vo) {
    auto master = vo.master();
    // A recipe without a master row yields an empty list, which PreRecipeConditionsMaster reads as
    // having no prerequisites.
    return master ? master->recipe_precondition_masters : std::vector<std::shared_ptr<VO::RecipePreconditionMasterVO>>{};
}

std::shared_ptr<VO::RecipeVO> ProductionListMaker::HasPreList(const VO::RecipePreconditionMasterVO& vo) {
    return Owned(vo.precondition_recipe_code);
}

std::vector<std::shared_ptr<VO::RecipeRewardMasterVO>> ProductionListMaker::MakeRewardRecipeList(
    const VO::RecipeMasterVO& vo, int currentLevel) {
    return vo.reward_masters(currentLevel);
}

std::shared_ptr<VO::ItemMasterVO> ProductionListMaker::ProbabilityItemData(const VO::RecipeRewardItemMasterVO& vo) {
    return VO::MasterVO::GetItemMasterVO(vo.item_code);
}

std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>> ProductionListMaker::MakeNecessaryItemList(
    const VO::RecipeMasterVO& vo) {
    return vo.recipe_material_item_masters;
}

std::shared_ptr<VO::ItemMasterVO> ProductionListMaker::NecessaryItemData(const VO::RecipeMaterialItemMasterVO& vo) {
    return VO::MasterVO::GetItemMasterVO(vo.item_code);
}

int ProductionListMaker::HasItemCount(const VO::RecipeMaterialItemMasterVO& vo) {
    auto item = NecessaryItemData(vo);
    // An item code without a master row counts as 0 owned, so a material that needs at least one
    // of it is not met.
    return item ? VO::ItemVOs::HasCount(*item) : 0;
}

std::shared_ptr<VO::EquipmentMasterVO> ProductionListMaker::isEquipmentItem(const std::shared_ptr<VO::ItemMasterVO>& vo) {
    // An equipment item names its equipment row by its kind's code.
    if (!vo || vo->kind != VO::ItemMasterVO::ITEM_KIND::EQUIPMENT) return nullptr;
    return VO::MasterVO::GetEquipmentMasterVO(vo->kind_code);
}

bool ProductionListMaker::IsNecessaryEquipItem(const VO::RecipeMasterVO& vo) {
    // Null rows are passed over here, while in NecessaryMaterialContidionsMaster a null row makes
    // the check fail.
    for (const auto& material : vo.recipe_material_item_masters)
        if (material && isEquipmentItem(NecessaryItemData(*material))) return true;
    return false;
}

bool ProductionListMaker::PreRecipeConditionsMaster(const VO::RecipeVO& vo) {
    const auto rows = MakePreconditionRecipeList(vo);
    for (const auto& p : rows) {
        if (!p) return false;
        auto owned = HasPreList(*p);
        // An unowned prerequisite fails just like one below its level: with precondition_level 3,
        // an owned level of 2 fails and 3 passes.
        if (!owned || owned->level < p->precondition_level) return false;
    }
    return true;
}

bool ProductionListMaker::NecessaryMaterialContidionsMaster(const VO::RecipeMasterVO& vo) {
    // Tests the materials for a single craft; the quantity chosen in a window plays no part.
    for (const auto& material : vo.recipe_material_item_masters)
        if (!material || HasItemCount(*material) < material->item_num) return false;
    return true;
}

std::vector<std::shared_ptr<VO::EquipmentVO>> ProductionListMaker::EquipmentResourceList(
    const VO::RecipeMaterialItemMasterVO& vo, int necessaryCount) {
    auto equipment = isEquipmentItem(NecessaryItemData(vo));
    std::vector<std::shared_ptr<VO::EquipmentVO>> pieces;
    if (!equipment) return pieces;
    for (const auto& piece : VO::EquipmentVOs::List())
        if (piece && piece->equipment_code == equipment->code) pieces.push_back(piece);
    // Ascending unit_id, then ascending exp, so the cut below keeps the least trained pieces
    // within a unit. Pieces equal in both stay in registry order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        if (a->unit_id != b->unit_id) return a->unit_id < b->unit_id;
        return a->exp < b->exp;
    });
    // With necessaryCount 2 and item_num 3, wanted is 6: eight pieces are cut to the first six,
    // four stay four. A negative product becomes 0, as it would otherwise turn into a huge size in
    // the cast for resize.
    const long wanted = std::max(0L, static_cast<long>(necessaryCount) * static_cast<long>(vo.item_num));
    if (static_cast<long>(pieces.size()) > wanted) pieces.resize(static_cast<size_t>(wanted));
    return pieces;
}

// Call it after the owned recipe has its new level, since the level is read from the registry, and
// pass each reached level once, since every match adds to the count. Say the crafted recipe rose
// from 2 to 4, giving LevelList 3 and 4. A candidate needing it at 3 plus another recipe that is
// already high enough counts 2 of 2 and is returned. One needing it at 2 counts 1 of 2 and is left
// out, as that level was reached earlier.
std::vector<std::shared_ptr<VO::RecipeMasterVO>> ProductionListMaker::AchievedPreRecipeLevel(
    const VO::RecipeVO& vo, const std::vector<int>& LevelList) {
    std::vector<std::shared_ptr<VO::RecipeMasterVO>> result;
    auto crafted = vo.master();
    auto table = VO::MasterVO::Instance()->RecipeMasterVOs;
    if (!crafted || !table) return result;
    std::vector<std::shared_ptr<VO::RecipeMasterVO>> candidates;
    for (const auto& master : *table) {
        if (!master) continue;
        for (const auto& p : master->recipe_precondition_masters)
            if (p && p->precondition_recipe_code == crafted->code) candidates.push_back(master);
    }
    for (const auto& candidate : candidates) {
        size_t counts = 0;
        for (const auto& p : candidate->recipe_precondition_masters) {
            if (!p) continue;
            auto r = Owned(p->precondition_recipe_code);
            if (!r) continue;
            auto rMaster = r->master();
            if (rMaster && rMaster->code == crafted->code) {
                for (int level : LevelList)
                    if (level == p->precondition_level && r->level >= p->precondition_level) ++counts;
            } else if (r->level >= p->precondition_level) {
                ++counts;
            }
        }
        // Compared with the full row count, so a null row or an unowned prerequisite, both skipped
        // above, keeps the candidate out.
        if (counts == candidate->recipe_precondition_masters.size()) result.push_back(candidate);
    }
    return result;
}

}  // namespace Quillmere::Voranth2::Scenes::Production
