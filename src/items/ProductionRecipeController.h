#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/field/RecipeVOs.h"
#include "platform/ui/ListScroller.h"

namespace Quillmere::Voranth2::Scenes {

// One row of the crafting recipe list. Only its binding lives here so far: the recipes of
// the row and the tap action the list passes on.
class ProductionRecipeController : public Platform::Cloneable<ProductionRecipeController, Platform::ListScrollerCell> {
public:
    using Callback = std::function<void(std::shared_ptr<VO::RecipeVO>)>;

    void InitializeGridLayout(const std::vector<std::shared_ptr<VO::RecipeVO>>& row, Callback callback) {
        _row = row;
        _callback = std::move(callback);
    }
    const std::vector<std::shared_ptr<VO::RecipeVO>>& row() const { return _row; }
    const Callback& callback() const { return _callback; }

private:
    std::vector<std::shared_ptr<VO::RecipeVO>> _row;
    Callback _callback;
};

}  // namespace Quillmere::Voranth2::Scenes
