/*
 * Sends a forge request and applies its reply: the items received, the forged recipe's new state
 * and any recipes learned from it. The reply is read in full onto copies and new objects first;
 * only then do the items, the shared recipe list and the held recipe change. The callback comes
 * last and gets the item codes of the rewards.
 */
#include "net/proxies/RecipeProxy.h"

#include <boost/json.hpp>

#include <algorithm>

#include "core/util/JsonRead.h"
#include "model/field/RecipeVOs.h"
#include "model/player/ItemResourceVO.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// Replaces the row with the recipe's id, or appends it.
void Put(std::shared_ptr<VO::RecipeVO> recipe) {
    // A reference to the shared list, so the replacement or the append is seen by its other users.
    auto& list = VO::RecipeVOs::List();
    auto slot = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held->id == recipe->id; });
    if (slot != list.end())
        *slot = std::move(recipe);
    else
        list.push_back(std::move(recipe));
}

}  // namespace

void RecipeProxy::Forge(int recipeCode, int Count, const std::vector<int>& targetIds,
                        std::function<void(ForgeResult)> callback) {
    loader().PostJSON(
        "/api/recipes/forge.json",
        Body({{"recipe_code", recipeCode}, {"count", Count}, {"target_ids", JoinIds(targetIds)}}),
        [recipeCode, callback](const boost::json::value& body) {
            RequireKeys(body, {{"item_resource", Kind::Object},
                               {"recipe", Kind::Object},
                               {"rewards", Kind::Array},
                               {"new_recipes", Kind::Array}});
            auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
            auto held = VO::RecipeVOs::FindByRecipeCode(recipeCode);
            // Read onto a copy of the held recipe, which keeps its old values if a later row turns
            // out bad. With none held, it starts from a blank one.
            auto forged = VO::RecipeVO::CreateAndUpdate(
                body.at("recipe"), held ? std::make_shared<VO::RecipeVO>(*held) : std::make_shared<VO::RecipeVO>());
            std::vector<int> codes;
            for (const auto& reward : body.at("rewards").as_array())
                codes.push_back(JsonRead::Int(JsonRead::At(reward, "item_code")));
            std::vector<std::shared_ptr<VO::RecipeVO>> learned;
            for (const auto& e : body.at("new_recipes").as_array())
                learned.push_back(VO::RecipeVO::CreateAndUpdate(e, std::make_shared<VO::RecipeVO>()));

            // The first change to held state; the reading that can reject the reply belongs above
            // this line.
            resource->Receive();
            // Onto the held recipe in place, so its holders see the new level.
            if (held) {
                *held = *forged;
                // From here on the held object stands for the result, so Put stores the pointer
                // others already share and not the copy.
                forged = held;
            }
            Put(forged);
            ForgeResult result;
            // Rewards with codes 5, 5 and 9 give {{5, 5, 9}}. No rewards give an empty outer list,
            // so a caller must check before taking the first element.
            if (!codes.empty()) result.push_back(std::move(codes));
            for (auto& recipe : learned) Put(recipe);
            Call(callback, result);
        },
        nullptr);
}

}  // namespace Quillmere::Voranth2::Proxy
