/*
 * Shows one rank of the hub's current category and hands a tapped recipe to the confirmation
 * window. Initialize collects the ranks, subscribes the toggles and builds the first list; later
 * toggle events come back through BuildList, which reads the hub status, the rank and the
 * producible toggle anew. The result goes to the scroller in rows, and a tap there ends in
 * SetConfirmationWindow, which moves the hub status on. The hub therefore has to be back on the
 * category's status before the list is built again.
 */
#include "items/production/ProductionOreRecipeWindow.h"

#include <set>

#include "items/production/ProductionConfirmationWindow.h"
#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionUi.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::Scenes::Production {

using STATUS = ProductionController::PRODUCTION_STATUS;

// Copies the widget references only. The recipe list, ranks and subscriptions start empty and the
// rank starts at initializeRank, so a copy has to go through Initialize itself.
ProductionOreRecipeWindow::ProductionOreRecipeWindow(const ProductionOreRecipeWindow& o)
    : Cloneable(o),
      scrollContent(o.scrollContent),
      rankFilterButtons(o.rankFilterButtons),
      producibleFilterButton(o.producibleFilterButton),
      _productionConfirmationWindow(o._productionConfirmationWindow) {}

// The copied references still point at the source's widgets; each is remapped so the clone drives
// its own.
void ProductionOreRecipeWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(scrollContent);
    for (auto& t : rankFilterButtons) map.Remap(t);
    map.Remap(producibleFilterButton);
    map.Remap(_productionConfirmationWindow);
}

void ProductionOreRecipeWindow::Awake() {
    // Set without notifying, so no list is built before Initialize.
    if (producibleFilterButton) producibleFilterButton->SetIsOnWithoutNotify(false);
    _rankbuttonIndex = initializeRank;
}

void ProductionOreRecipeWindow::Initialize() {
    _rankList.clear();
    if (auto o = object()) o->SetActive(true);
    // The ranks must be known before SetButton pairs them with the tabs. SetButton has to run at
    // each opening because OnDisable drops the subscriptions.
    SetRankList();
    SetButton();
    // Called directly to build the first list with the toggle as it stands. The rank is not reset
    // here, so a reopened window keeps the rank last chosen.
    OnClickProducibleFilterButton();
    const int tab = _rankbuttonIndex - 1;
    // Silent, because the list for this rank has just been built and a notification would build it
    // again.
    if (tab >= 0 && tab < static_cast<int>(rankFilterButtons.size()) && rankFilterButtons[static_cast<size_t>(tab)])
        rankFilterButtons[static_cast<size_t>(tab)]->SetIsOnWithoutNotify(true);
}

void ProductionOreRecipeWindow::SetRankList() {
    // The set removes duplicates and sorts: rows of rank 2, 1, 2, 3 give 1, 2, 3. Ranks come from
    // the whole master table, so a rank with no owned recipe is included too.
    std::set<int> ranks;
    if (auto table = VO::MasterVO::Instance()->RecipeMasterVOs)
        for (const auto& m : *table)
            if (m) ranks.insert(m->rank);
    _rankList.assign(ranks.begin(), ranks.end());
}

void ProductionOreRecipeWindow::SetButton() {
    _taps.clear();
    std::weak_ptr<ProductionOreRecipeWindow> weak = std::static_pointer_cast<ProductionOreRecipeWindow>(shared_from_this());
    // Tabs and ranks are paired by position, lowest rank first, up to the shorter of the two
    // lists.
    for (size_t i = 0; i < _rankList.size() && i < rankFilterButtons.size(); ++i) {
        if (!rankFilterButtons[i]) continue;
        const int rank = _rankList[i];
        _taps.push_back(rankFilterButtons[i]->onValueChanged.Subscribe([weak, rank](bool on) {
            // Only the tab being switched on acts; the one going off reports a change as well and
            // is ignored.
            if (auto self = weak.lock(); self && on) self->OnClickRankTabButton(rank);
        }));
    }
    if (producibleFilterButton)
        _taps.push_back(producibleFilterButton->onValueChanged.Subscribe([weak](bool) {
            if (auto self = weak.lock()) self->OnClickProducibleFilterButton();
        }));
}

void ProductionOreRecipeWindow::BuildList() {
    auto hub = ProductionController::instance();
    const auto status = hub ? hub->ProductionStatus() : STATUS::MAIN_MENU;
    const bool producible = producibleFilterButton && producibleFilterButton->isOn();
    if (producible) {
        _recipeList = ProductionListMaker::MakeRecipeVOsList(status, _rankbuttonIndex);
        Ui::PlayDecide();
    } else {
        _recipeList = ProductionListMaker::SortList(status, _rankbuttonIndex);
        Ui::PlayCancel();
    }
    // The old rows go even when the new list is empty, since the callers fill the scroller only
    // with a non-empty list.
    RecipeListDispose();
}

void ProductionOreRecipeWindow::OnClickProducibleFilterButton() {
    BuildList();
    if (!_recipeList.empty()) SetProductRecipeList(_recipeList);
}

void ProductionOreRecipeWindow::OnClickRankTabButton(int buttonKind) {
    _rankbuttonIndex = buttonKind;
    BuildList();
    RecipeListDispose();
    Ui::PlayDecide();
    if (!_recipeList.empty()) SetProductRecipeList(_recipeList);
}

void ProductionOreRecipeWindow::SetProductRecipeList(const std::vector<std::shared_ptr<VO::RecipeVO>>& recipeVOs) {
    if (!scrollContent) return;
    std::weak_ptr<ProductionOreRecipeWindow> weak = std::static_pointer_cast<ProductionOreRecipeWindow>(shared_from_this());
    scrollContent->Initialize(ProductionListMaker::MakeOreRecipeGridLayoutList(recipeVOs),
                              [weak](std::shared_ptr<VO::RecipeVO> vo) {
                                  if (auto self = weak.lock()) self->SetConfirmationWindow(std::move(vo));
                              });
}

void ProductionOreRecipeWindow::SetConfirmationWindow(std::shared_ptr<VO::RecipeVO> vo) {
    // Holds the window until the end of the call, whatever deactivating it or the hub's status
    // change sets off.
    auto keep = shared_from_this();
    auto hub = ProductionController::instance();
    const int s = hub ? static_cast<int>(hub->ProductionStatus()) : 0;
    if (auto o = object()) o->SetActive(false);
    if (_productionConfirmationWindow)
        if (auto o = _productionConfirmationWindow->object()) o->SetActive(true);
    // Moves a category status to its confirmation counterpart, 2 to 8 for example. Values outside
    // 1 to 6 stay, so a status already moved is not shifted twice. This comes before Initialize
    // below, which is given the status read back from the hub.
    if (hub && s >= 1 && s <= 6) hub->ProductionStatus(static_cast<STATUS>(s + 6));
    if (_productionConfirmationWindow)
        _productionConfirmationWindow->Initialize(std::move(vo), hub ? hub->ProductionStatus() : static_cast<STATUS>(s));
}

void ProductionOreRecipeWindow::CloseConfirmationWindow() {
    if (_productionConfirmationWindow)
        if (auto o = _productionConfirmationWindow->object()) o->SetActive(false);
}

void ProductionOreRecipeWindow::CloseOreRecipeWindow() {
    if (auto o = object()) o->SetActive(false);
}

void ProductionOreRecipeWindow::RecipeListDispose() {
    if (scrollContent) scrollContent->Dispose();
}

}  // namespace Quillmere::Voranth2::Scenes::Production
