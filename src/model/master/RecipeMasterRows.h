#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of recipes: the recipe with its materials and preconditions, levels and rewards.
namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;
struct RecipeMasterVO;
struct RecipeRewardMasterVO;

// An item one craft uses.
struct RecipeMaterialItemMasterVO {
    int recipe_code = 0;
    int item_code = 0;
    int item_num = 0;

    static std::shared_ptr<RecipeMaterialItemMasterVO> Create(const MasterValue& json);

    std::shared_ptr<ItemMasterVO> item_master() const;
};

BOOST_DESCRIBE_STRUCT(RecipeMaterialItemMasterVO, (), (recipe_code, item_code, item_num))

// A recipe level a recipe needs first.
struct RecipePreconditionMasterVO {
    int recipe_code = 0;
    int precondition_recipe_code = 0;
    int precondition_level = 0;

    static std::shared_ptr<RecipePreconditionMasterVO> Create(const MasterValue& json);

    std::shared_ptr<RecipeMasterVO> precondition_master() const;
};

BOOST_DESCRIBE_STRUCT(RecipePreconditionMasterVO, (), (recipe_code, precondition_recipe_code, precondition_level))

// One row of "recipe_masters".
struct RecipeMasterVO {
    enum class KIND : int { Ore = 1, Wood = 2, Harvest = 3, Fishing = 4, Rune = 5 };

    int code = 0;
    std::string name;
    KIND kind{};
    int rank = 0;
    int level_group = 0;
    std::string description;
    std::vector<std::shared_ptr<RecipeMaterialItemMasterVO>> recipe_material_item_masters;
    std::vector<std::shared_ptr<RecipePreconditionMasterVO>> recipe_precondition_masters;
    std::string asset_name;

    static std::shared_ptr<RecipeMasterVO> Create(const MasterValue& json);

    // The reward tables of this recipe at `currentLevel`, in table order.
    std::vector<std::shared_ptr<RecipeRewardMasterVO>> reward_masters(int currentLevel) const;
    // The product's item row.
    std::shared_ptr<ItemMasterVO> item_master() const;
    std::string IconAssetAddress() const;
};

BOOST_DESCRIBE_STRUCT(RecipeMasterVO, (), (code, name, kind, rank, level_group, description, recipe_material_item_masters, recipe_precondition_masters, asset_name))

// Experience from one recipe level to the next.
struct RecipeLevelMasterVO {
    int code = 0;
    int level = 0;
    int level_group = 0;
    int next_exp = 0;

    static std::shared_ptr<RecipeLevelMasterVO> Create(const MasterValue& json);

    // The next_exp of the level row of (level_group, level), -1 standing for this row's
    // own value; 0 when there is no such row.
    int GetNextExp(int level_group, int level) const;
};

BOOST_DESCRIBE_STRUCT(RecipeLevelMasterVO, (), (code, level, level_group, next_exp))

// A weighted product of a craft.
struct RecipeRewardItemMasterVO {
    int recipe_reward_code = 0;
    int weight = 0;
    int item_code = 0;
    int item_num = 0;

    static std::shared_ptr<RecipeRewardItemMasterVO> Create(const MasterValue& json);

    std::shared_ptr<ItemMasterVO> item_master() const;
};

BOOST_DESCRIBE_STRUCT(RecipeRewardItemMasterVO, (), (recipe_reward_code, weight, item_code, item_num))

// The products of a recipe at one level.
struct RecipeRewardMasterVO {
    int code = 0;
    int recipe_code = 0;
    int recipe_level = 0;
    std::vector<std::shared_ptr<RecipeRewardItemMasterVO>> recipe_reward_item_masters;

    static std::shared_ptr<RecipeRewardMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(RecipeRewardMasterVO, (), (code, recipe_code, recipe_level, recipe_reward_item_masters))

}  // namespace Quillmere::Voranth2::VO
