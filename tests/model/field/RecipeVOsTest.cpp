/*
 * Checks that recipe master rows find their related rows, and that the player's own recipes are
 * synchronised by id and read their names, levels and rewards through those rows. The fixture
 * loads the masters from JSON text, and the tests then go from a recipe to its items,
 * preconditions, level rows and reward rows. The player's list is shared state that each Update
 * brings in line with the reply. Missing rows give null, 0 or an empty list, except where a
 * recipe's name is asked for.
 */
#include "model/field/RecipeVOs.h"

#include <gtest/gtest.h>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

// Recipe 20 (group 1) needs two ore 30 and recipe 21 at level 3; rewards at levels 1 and 2.
class RecipeVOsTest : public VoranthTest::PlayerTest {
protected:
    // The level rows have gaps on purpose: group 1 has levels 1 and 5, and group 2 has level 1
    // alone. Lookups for other levels must therefore miss.
    void SetUp() override {
        PlayerTest::SetUp();
        LoadMasters({{"item_masters", R"([{"code": 20, "kind": 12, "name": "Potion"}, {"code": 30, "kind": 12, "name": "Ore"},
                                          {"code": 31, "kind": 12, "name": "Gem"}])"},
                     {"recipe_masters", R"([
                        {"code": 20, "name": "Potion", "kind": 3, "rank": 2, "level_group": 1, "asset_name": "potion",
                         "recipe_material_item_masters": [{"recipe_code": 20, "item_code": 30, "item_num": 2}],
                         "recipe_precondition_masters": [{"recipe_code": 20, "precondition_recipe_code": 21,
                                                          "precondition_level": 3}]},
                        {"code": 21, "name": "Ingot", "kind": 1, "level_group": 2,
                         "recipe_material_item_masters": [], "recipe_precondition_masters": []}])"},
                     {"recipe_level_masters", R"([{"code": 1, "level": 1, "level_group": 1, "next_exp": 10},
                                                  {"code": 2, "level": 5, "level_group": 1, "next_exp": 50},
                                                  {"code": 3, "level": 1, "level_group": 2, "next_exp": 7}])"},
                     {"recipe_reward_masters", R"([
                        {"code": 1, "recipe_code": 20, "recipe_level": 1, "recipe_reward_item_masters": [
                            {"recipe_reward_code": 1, "weight": 80, "item_code": 20, "item_num": 1},
                            {"recipe_reward_code": 1, "weight": 20, "item_code": 31, "item_num": 1}]},
                        {"code": 2, "recipe_code": 20, "recipe_level": 2, "recipe_reward_item_masters": []}])"}});
    }
};

TEST_F(RecipeVOsTest, RecipeRowsReachTheirMaterialsPreconditionsAndRewards) {
    const auto& recipe = *MasterVO::GetRecipeMasterVO(20);
    EXPECT_EQ(recipe.recipe_material_item_masters.front()->item_master()->name, "Ore");
    EXPECT_EQ(recipe.recipe_precondition_masters.front()->precondition_master()->name, "Ingot");
    EXPECT_EQ(recipe.item_master()->name, "Potion");
    // The address is built from the recipe's own asset_name; the item row of the same code has
    // none here.
    EXPECT_EQ(recipe.IconAssetAddress(), Quillmere::Core::AssetAddressPaths::GetItemIconAssetAddress("potion"));
    // One reward row matches level 1, and its two possible items are nested inside it. Level 3 has
    // no row and gives an empty list.
    auto rewards = recipe.reward_masters(1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->recipe_reward_item_masters[1]->item_master()->name, "Gem");
    EXPECT_TRUE(recipe.reward_masters(3).empty());
    EXPECT_TRUE(MasterVO::GetRecipeMasterVO(21)->recipe_precondition_masters.empty());
    // An empty precondition list is valid, as for recipe 21, but leaving out the key is an error.
    EXPECT_THROW(RecipeMasterVO::Create(JsonRead::Parse(R"({"code": 9, "recipe_material_item_masters": []})")),
                 KeyNotFoundException);
}

TEST_F(RecipeVOsTest, NextExpReadsTheRowOfTheGivenOrOwnGroupAndLevel) {
    const auto& own = *MasterVO::GetRecipeLevelMasterVO(1, 1);
    // An argument of -1 stands for this row's own value, here group 1 and level 1. So (-1, 5)
    // reads group 1 level 5 and gives 50, and (2, -1) reads group 2 level 1 and gives 7. Group 2
    // has no level 5, which gives 0.
    EXPECT_EQ(own.GetNextExp(-1, -1), 10);
    EXPECT_EQ(own.GetNextExp(-1, 5), 50);
    EXPECT_EQ(own.GetNextExp(2, -1), 7);
    EXPECT_EQ(own.GetNextExp(2, 5), 0);
}

TEST_F(RecipeVOsTest, ThePlayersRecipesSynchroniseById) {
    RecipeVOs::Update(JsonRead::Parse(R"([{"id": 1, "recipe_code": 20, "level": 1, "exp": 3},
                                          {"id": 2, "recipe_code": 21, "level": 1}])"));
    // Refers to an object held by the list, so it must not be used after the next Update, which
    // drops recipe 1.
    const auto& potion = *RecipeVOs::FindByRecipeCode(20);
    EXPECT_EQ(potion.name(), "Potion");
    EXPECT_EQ(potion.rank(), 2);
    EXPECT_EQ(potion.level_group(), 1);
    EXPECT_EQ(potion.reward_masters().size(), 1u);
    EXPECT_EQ(potion.level_master()->next_exp, 10);

    // Recipe 1 is missing from the reply and is removed, 2 is updated and 3 is added. Level 4 has
    // no row in group 2, so level_master is null although recipe 21 itself is known.
    RecipeVOs::Update(JsonRead::Parse(R"([{"id": 2, "recipe_code": 21, "level": 4}, {"id": 3, "recipe_code": 99}])"));
    ASSERT_EQ(RecipeVOs::Count(), 2);
    EXPECT_EQ(RecipeVOs::FindByID(1), nullptr);
    EXPECT_EQ(RecipeVOs::FindByID(2)->level_master(), nullptr);
    const auto& unknown = *RecipeVOs::FindByID(3);
    EXPECT_EQ(unknown.master(), nullptr);
    EXPECT_EQ(unknown.level_master(), nullptr);
    // Without a master row the name throws, while master and level_master answer null.
    EXPECT_THROW(unknown.name(), MasterDataException);

    // The first row is valid and the second has a string as its id. The count stays at 2 because
    // no row is applied when one fails.
    EXPECT_THROW(RecipeVOs::Update(JsonRead::Parse(R"([{"id": 4}, {"id": "5"}])")),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_EQ(RecipeVOs::Count(), 2);
    RecipeVOs::Update(JsonRead::Parse("[]"));
    EXPECT_EQ(RecipeVOs::Count(), 0);
}

}  // namespace
