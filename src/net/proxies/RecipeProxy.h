#pragma once

#include <functional>
#include <vector>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// Forging items from a recipe.
class RecipeProxy : public BaseProxy {
public:
    // Its first element: the item code of every entry of the reply's rewards, in order
    // (a code repeats for each entry that carries it); empty for no entries.
    using ForgeResult = std::vector<std::vector<int>>;

    // `targetIds` go as one text, joined by ",".
    void Forge(int recipeCode, int Count, const std::vector<int>& targetIds, std::function<void(ForgeResult)> callback);
};

}  // namespace Quillmere::Voranth2::Proxy
