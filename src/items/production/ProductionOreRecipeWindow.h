/*
 * Declares the recipe list window, which the hub drives through the three overridden window calls
 * while toggles and scroller taps reach the public handlers. The rank and the producible toggle
 * together select what _recipeList holds. Widget references are shared with the source on copying
 * and then remapped, while the list, ranks and subscriptions belong to each instance.
 */
#pragma once

#include <memory>
#include <vector>

#include "field/ui/ProductionController.h"
#include "items/RowListScrollers.h"
#include "model/field/RecipeVOs.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes::Production {

class ProductionConfirmationWindow;

// The recipe list of a category: one rank at a time in rows of three, a tab per rank and a
// toggle for the producible recipes only; a tap on a recipe opens the confirmation.
class ProductionOreRecipeWindow : public Platform::Cloneable<ProductionOreRecipeWindow, ProductionRecipeListWindow> {
public:
    static constexpr int initializeRank = 1;

    std::shared_ptr<Shared::RecipeListScroller> scrollContent;
    std::vector<std::shared_ptr<Platform::Toggle>> rankFilterButtons;
    std::shared_ptr<Platform::Toggle> producibleFilterButton;
    std::shared_ptr<ProductionConfirmationWindow> _productionConfirmationWindow;

    ProductionOreRecipeWindow() = default;
    ProductionOreRecipeWindow(const ProductionOreRecipeWindow& o);

    void Initialize() override;
    void CloseOreRecipeWindow() override;
    void CloseConfirmationWindow() override;
    void OnClickProducibleFilterButton();
    void OnClickRankTabButton(int buttonKind);
    void SetProductRecipeList(const std::vector<std::shared_ptr<VO::RecipeVO>>& recipeVOs);
    void SetConfirmationWindow(std::shared_ptr<VO::RecipeVO> vo);
    void RecipeListDispose();

    const std::vector<std::shared_ptr<VO::RecipeVO>>& RecipeList() const { return _recipeList; }
    const std::vector<int>& rankList() const { return _rankList; }
    int rankbuttonIndex() const { return _rankbuttonIndex; }

protected:
    void Awake() override;
    // Dropping the handles here means a closed window must pass through Initialize to react to its
    // toggles again.
    void OnDisable() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetRankList();
    void SetButton();
    void BuildList();

    // The recipes last selected, in display order; it may be empty while the scroller has nothing
    // to show.
    std::vector<std::shared_ptr<VO::RecipeVO>> _recipeList;
    std::vector<int> _rankList;
    // A rank value as stored in the master rows, not a position in _rankList.
    int _rankbuttonIndex = initializeRank;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
