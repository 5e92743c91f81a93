/*
 * Maps the player's recipes into a registry and joins each to its master rows through recipe_code
 * and level. The accessors differ in how they take a missing recipe row: name, rank and
 * level_group throw, while the reward and level lookups do not.
 */
#include "model/field/RecipeVOs.h"

#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

namespace {
// The returned reference points into the row that `master` owns, so callers must copy what they
// need within the same expression, as name, rank and level_group do.
const RecipeMasterVO& Required(const std::shared_ptr<RecipeMasterVO>& master, int recipe_code) {
    if (!master) throw MasterDataException("no recipe master row for code " + std::to_string(recipe_code));
    return *master;
}
}  // namespace

std::shared_ptr<RecipeVO> RecipeVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<RecipeVO> vo) {
    return MapOnto(json, std::move(vo));
}

std::shared_ptr<RecipeMasterVO> RecipeVO::master() const {
    // Only a found row ends the lookups; after a null the next call asks again, so master data
    // loaded later is still picked up.
    if (!_master) _master = MasterVO::GetRecipeMasterVO(recipe_code);
    return _master;
}

std::string RecipeVO::name() const { return Required(master(), recipe_code).name; }
int RecipeVO::rank() const { return Required(master(), recipe_code).rank; }
int RecipeVO::level_group() const { return Required(master(), recipe_code).level_group; }

std::vector<std::shared_ptr<RecipeRewardMasterVO>> RecipeVO::reward_masters() const {
    // Looks up by recipe_code and level directly, without going through Required, so a missing
    // recipe row does not throw here.
    return MasterVO::GetCurrentRecipeRewardMasterVOs(recipe_code, level);
}

std::shared_ptr<RecipeLevelMasterVO> RecipeVO::level_master() const {
    auto recipe = master();
    // Reads level_group from the row itself, since the member of that name would throw where this
    // method has to answer null.
    return recipe ? MasterVO::GetRecipeLevelMasterVO(recipe->level_group, level) : nullptr;
}

RecipeVOs::RowPtr RecipeVOs::FindByRecipeCode(int recipe_code) {
    return FindFirst([&](const RecipeVO& row) { return row.recipe_code == recipe_code; });
}

void RecipeVOs::Update(const boost::json::value& json) {
    Synchronise(
        json, [](const boost::json::value& e) { return RecipeVO::CreateAndUpdate(e, nullptr); },
        [](const RecipeVO& row) { return row.id; });
}

}  // namespace Quillmere::Voranth2::VO
