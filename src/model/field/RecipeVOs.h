#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct RecipeLevelMasterVO;
struct RecipeMasterVO;
struct RecipeRewardMasterVO;

// A recipe of the player, with its level and experience.
struct RecipeVO {
    int id = 0;
    int player_id = 0;
    int recipe_code = 0;
    int level = 0;
    int exp = 0;

    // `vo` (or a new record when null) with `json` mapped onto it; on a failing key `vo`
    // keeps its values.
    static std::shared_ptr<RecipeVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<RecipeVO> vo);

    // The recipe row, kept once found; null while there is none.
    std::shared_ptr<RecipeMasterVO> master() const;
    // The master's values; MasterDataException without a recipe row.
    std::string name() const;
    int rank() const;
    int level_group() const;
    // The reward tables at the recipe's level (empty without a recipe row).
    std::vector<std::shared_ptr<RecipeRewardMasterVO>> reward_masters() const;
    // The level row of (the master's level group, level); null when none.
    std::shared_ptr<RecipeLevelMasterVO> level_master() const;

private:
    mutable std::shared_ptr<RecipeMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(RecipeVO, (), (id, player_id, recipe_code, level, exp))

class RecipeVOs : public Registry<RecipeVOs, RecipeVO> {
public:
    static RowPtr FindByRecipeCode(int recipe_code);
    // Keyed by id: replaced in place, appended, and recipes the reply lacks removed.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
