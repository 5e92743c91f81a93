#include "model/master/RecipeMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<RecipeMaterialItemMasterVO> RecipeMaterialItemMasterVO::Create(const boost::json::value& json) {
    return Mapped<RecipeMaterialItemMasterVO>(json);
}

std::shared_ptr<RecipePreconditionMasterVO> RecipePreconditionMasterVO::Create(const boost::json::value& json) {
    return Mapped<RecipePreconditionMasterVO>(json);
}

std::shared_ptr<RecipeMasterVO> RecipeMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<RecipeMasterVO>(json);
    row->recipe_material_item_masters = Rows<RecipeMaterialItemMasterVO>(JsonRead::At(json, "recipe_material_item_masters"));
    row->recipe_precondition_masters = Rows<RecipePreconditionMasterVO>(JsonRead::At(json, "recipe_precondition_masters"));
    return row;
}

std::shared_ptr<RecipeLevelMasterVO> RecipeLevelMasterVO::Create(const boost::json::value& json) {
    return Mapped<RecipeLevelMasterVO>(json);
}

std::shared_ptr<RecipeRewardItemMasterVO> RecipeRewardItemMasterVO::Create(const boost::json::value& json) {
    return Mapped<RecipeRewardItemMasterVO>(json);
}

std::shared_ptr<RecipeRewardMasterVO> RecipeRewardMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<RecipeRewardMasterVO>(json);
    row->recipe_reward_item_masters = Rows<RecipeRewardItemMasterVO>(JsonRead::At(json, "recipe_reward_item_masters"));
    return row;
}

}  // namespace Quillmere::Voranth2::VO
