/*
 * Shows one recipe before crafting, with its prerequisites, possible products, materials and a
 * quantity picker, and then sends the craft. Initialize works out whether crafting is possible and
 * rebuilds the rows; the quantity controls all feed SetProductButtonText. Pressing the production
 * button collects equipment pieces, takes worn ones off one after another and then sends the forge
 * request. The reply is grouped by item and given to productAnimation. Detail and selection panels
 * switch the hub status, and ResetProductionStatus returns it to the one this window was opened
 * with.
 */
#include "items/production/ProductionConfirmationWindow.h"

#include <algorithm>
#include <climits>

#include "items/production/ProductCompletionWindow.h"
#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionSelectMaterial.h"
#include "items/production/ProductionUi.h"
#include "items/production/RecipeMasteringWindow.h"
#include "model/master/MasterVO.h"
#include "net/proxies/RecipeProxy.h"
#include "net/proxies/UnitProxy.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
// Does nothing while no hub instance exists, so callers need no check of their own.
void SetHubStatus(ProductionController::PRODUCTION_STATUS status) {
    if (auto hub = ProductionController::instance()) hub->ProductionStatus(status);
}
}  // namespace

// --- product cell ----------------------------------------------------------------------------

ProbabilityController::ProbabilityController(const ProbabilityController& o)
    : Cloneable(o),
      clickItemInfoButton(o.clickItemInfoButton),
      itemIcon(o.itemIcon),
      recipeIconBase(o.recipeIconBase),
      recipeName(o.recipeName),
      weightText(o.weightText) {}

// Redirects the pointers the copy constructor copied; the callback and the tap are not copied and
// are set by Initialize.
void ProbabilityController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(clickItemInfoButton);
    map.Remap(itemIcon);
    map.Remap(recipeIconBase);
    map.Remap(recipeName);
    map.Remap(weightText);
}

// Fills a cell for a possible product: the name and weight come from the reward row, while the
// icon and the tap use the item passed in. A missing reward item leaves the name empty.
void ProbabilityController::Initialize(std::shared_ptr<VO::ItemMasterVO> item, const VO::RecipeRewardItemMasterVO& reward,
                                       std::function<void(std::shared_ptr<VO::ItemMasterVO>)> callback) {
    Ui::Show(recipeIconBase, false);
    Ui::ShowOf(itemIcon, true);
    _callback = std::move(callback);
    auto rewardItem = reward.item_master();
    if (recipeName) recipeName->text = rewardItem ? rewardItem->name : std::string();
    if (weightText) weightText->text = std::to_string(reward.weight) + percentText;
    SetIcon(item);
    if (clickItemInfoButton) {
        std::weak_ptr<ProbabilityController> weak = std::static_pointer_cast<ProbabilityController>(shared_from_this());
        // The item is captured by the subscription, but the callback is read from the member at
        // the time of the click. A cell that is gone, or a null item, makes the tap do nothing.
        _tap = clickItemInfoButton->onClick.Subscribe([weak, item] {
            auto self = weak.lock();
            if (self && self->_callback && item) self->_callback(item);
        });
    }
}

// Reuses the cell for a finished product, with a count in place of the weight. The info button is
// hidden, as no callback is set on this path.
void ProbabilityController::InitializeProductResult(std::shared_ptr<VO::ItemMasterVO> item, int countNum) {
    Ui::ShowOf(clickItemInfoButton, false);
    Ui::Show(recipeIconBase, false);
    Ui::ShowOf(itemIcon, true);
    if (recipeName) recipeName->text = item ? item->name : std::string();
    if (weightText) weightText->text = timesText + std::to_string(countNum);
    SetIcon(item);
}

// With a null item the previous icon stays as it was.
void ProbabilityController::SetIcon(const std::shared_ptr<VO::ItemMasterVO>& item) {
    if (!itemIcon || !item) return;
    itemIcon->Initialize(item, 0, nullptr, 0);
    itemIcon->HideItemName();
    itemIcon->HideItemNum();
    itemIcon->HideSelectFrame();
    itemIcon->HideBackFrame();
    itemIcon->HideBaseRoundFrame();
    itemIcon->SetIconSize(0.9f);
}

// --- the window --------------------------------------------------------------------------------

ProductionConfirmationWindow::ProductionConfirmationWindow(const ProductionConfirmationWindow& o)
    : Cloneable(o),
      productTemplate(o.productTemplate), preRecipeTemplate(o.preRecipeTemplate),
      probabilityTemplate(o.probabilityTemplate), necessaryItemTemplate(o.necessaryItemTemplate),
      itemInfoObject(o.itemInfoObject), selectUseMaterialObject(o.selectUseMaterialObject), maxButton(o.maxButton),
      materialCount(o.materialCount), materialCountObject(o.materialCountObject),
      productionButton(o.productionButton), productionButtonText(o.productionButtonText),
      productAnimation(o.productAnimation), productionItemDetail(o.productionItemDetail),
      productionSelectMaterial(o.productionSelectMaterial), productRecipeResult(o.productRecipeResult),
      longPressableButton(o.longPressableButton), productRoot(o.productRoot), preRecipeRoot(o.preRecipeRoot),
      probabilitylistRoot(o.probabilitylistRoot), necessaryItemlistRoot(o.necessaryItemlistRoot) {}

// Must name the same members as the copy constructor, or a cloned window would go on using its
// source's widgets.
void ProductionConfirmationWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(productTemplate); map.Remap(preRecipeTemplate); map.Remap(probabilityTemplate);
    map.Remap(necessaryItemTemplate); map.Remap(itemInfoObject); map.Remap(selectUseMaterialObject);
    map.Remap(maxButton); map.Remap(materialCount); map.Remap(materialCountObject); map.Remap(productionButton);
    map.Remap(productionButtonText); map.Remap(productAnimation); map.Remap(productionItemDetail);
    map.Remap(productionSelectMaterial); map.Remap(productRecipeResult); map.Remap(longPressableButton);
    map.Remap(productRoot); map.Remap(preRecipeRoot); map.Remap(probabilitylistRoot); map.Remap(necessaryItemlistRoot);
}

// Wires the fixed controls once. Initialize runs for every recipe shown, so subscribing there
// would add another handler each time.
void ProductionConfirmationWindow::Awake() {
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    if (longPressableButton)
        longPressableButton->SetAction([weak] {
            if (auto self = weak.lock()) self->IsPressDown();
        });
    // The result list can reopen this window with a recipe and status through the first callback,
    // or only restore the hub status through the second.
    if (productRecipeResult)
        productRecipeResult->SetAction(
            [weak](std::shared_ptr<VO::RecipeVO> vo, STATUS status) {
                if (auto self = weak.lock()) self->Initialize(std::move(vo), status);
            },
            [weak] {
                if (auto self = weak.lock()) self->ResetProductionStatus();
            });
    if (maxButton)
        _taps.push_back(maxButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock())
                self->OnClickNumAdjustmentButton(BUTTON_STATUS::MAX_BUTTON, self->_materialCurrentCount, self->_materialMaxCount);
        }));
    if (productionButton)
        _taps.push_back(productionButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->ProductionButtonController();
        }));
}

void ProductionConfirmationWindow::OnDestroy() { _taps.clear(); }

// While a button is held, the minus, plus and max buttons follow the count of the long-press
// control.
void ProductionConfirmationWindow::Update() {
    if (longPressableButton && longPressableButton->IsPressButton()) ChangeButtonUIStatus(longPressableButton->CountNum());
}

// Translates the control's own enum into this class's; a status other than minus or plus leaves
// the last value in place.
void ProductionConfirmationWindow::IsPressDown() {
    if (!longPressableButton) return;
    const auto status = longPressableButton->ButtonStatus();
    if (status == Core::BUTTON_STATUS::MINUS_BUTTON) _buttonStatus = BUTTON_STATUS::MINUS_BUTTON;
    if (status == Core::BUTTON_STATUS::PLUS_BUTTON) _buttonStatus = BUTTON_STATUS::PLUS_BUTTON;
}

// Prepares the window for another recipe. Chosen pieces and RecipeMaterial belong to the previous
// recipe and are dropped first; SetProductNecessaryItemRecipe finds RecipeMaterial again.
void ProductionConfirmationWindow::Initialize(std::shared_ptr<VO::RecipeVO> vo, STATUS val) {
    if (longPressableButton) longPressableButton->ButtonEventDispose();
    _materialVOList.clear();
    _saveStatus = val;
    _recipeVO = std::move(vo);
    _forging = false;
    RecipeMaterial = nullptr;
    // The steps below dereference the recipe and its master without checking, so this test has to
    // come before them.
    if (!_recipeVO || !_recipeVO->master()) return;
    SetProductionButton();
    // Rows are cloned from templates at each call; without clearing, those of the previous recipe
    // would remain in the lists.
    Ui::ClearClones(productRoot);
    Ui::ClearClones(preRecipeRoot);
    Ui::ClearClones(probabilitylistRoot);
    Ui::ClearClones(necessaryItemlistRoot);
    SetMainProductInfo();
    SetPreconditionRecipe();
    SetProductProbabilityRecipe();
    SetProductNecessaryItemRecipe();
}

void ProductionConfirmationWindow::SetMainProductInfo() {
    if (!productTemplate || !productRoot) return;
    auto row = Platform::Instantiate(productTemplate->object(), productRoot);
    if (auto cell = row ? row->GetComponent<ProductionRecipeController>() : nullptr) cell->Initialize(_recipeVO);
    if (row) row->SetActive(true);
}

// Adds one row per prerequisite. The index advances only for non-null entries, so a skipped one
// leaves no gap.
void ProductionConfirmationWindow::SetPreconditionRecipe() {
    if (!preRecipeTemplate || !preRecipeRoot) return;
    int n = 0;
    for (const auto& p : ProductionListMaker::MakePreconditionRecipeList(*_recipeVO)) {
        if (!p) continue;
        auto row = Platform::Instantiate(preRecipeTemplate->object(), preRecipeRoot);
        Ui::Place(row, n++, {0.0f, -110.0f});
        if (auto cell = row ? row->GetComponent<ProductionRecipeController>() : nullptr)
            cell->InitializePreRecipe(*p, ProductionListMaker::HasPreList(*p));
        if (row) row->SetActive(true);
    }
}

void ProductionConfirmationWindow::SetProductProbabilityRecipe() {
    if (!probabilityTemplate || !probabilitylistRoot) return;
    // A recipe at level 0 has its products looked up as level 1.
    const int level = _recipeVO->level == 0 ? 1 : _recipeVO->level;
    auto tables = ProductionListMaker::MakeRewardRecipeList(*_recipeVO->master(), level);
    // A level without a reward table shows no products.
    if (tables.empty() || !tables.front()) return;
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    int n = 0;
    for (const auto& reward : tables.front()->recipe_reward_item_masters) {
        if (!reward) continue;
        auto item = ProductionListMaker::ProbabilityItemData(*reward);
        // Decided while the row is built and captured by the callback, so a tap opens the
        // equipment or the item detail without another lookup.
        const bool equipment = ProductionListMaker::isEquipmentItem(item) != nullptr;
        auto row = Platform::Instantiate(probabilityTemplate->object(), probabilitylistRoot);
        if (!row) continue;
        Ui::Place(row, n++, {0.0f, -90.0f});
        row->transform().setLocalScale({0.62f, 0.62f, 1.0f});
        if (auto cell = row->GetComponent<ProbabilityController>())
            cell->Initialize(item, *reward, [weak, equipment](std::shared_ptr<VO::ItemMasterVO> vo) {
                auto self = weak.lock();
                if (!self) return;
                if (equipment)
                    self->SetEquipmentItemInfo(std::move(vo));
                else
                    self->SetItemInfo(std::move(vo));
            });
        row->SetActive(true);
    }
}

// Builds the material cells and, along the way, records the equipment material in RecipeMaterial.
// If a recipe has several of them, the last one is kept.
void ProductionConfirmationWindow::SetProductNecessaryItemRecipe() {
    if (!necessaryItemTemplate || !necessaryItemlistRoot) return;
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    int n = 0;
    for (const auto& material : ProductionListMaker::MakeNecessaryItemList(*_recipeVO->master())) {
        if (!material) continue;
        auto item = ProductionListMaker::NecessaryItemData(*material);
        const int owned = ProductionListMaker::HasItemCount(*material);
        auto equipment = ProductionListMaker::isEquipmentItem(item);
        auto row = Platform::Instantiate(necessaryItemTemplate->object(), necessaryItemlistRoot);
        if (!row) continue;
        Ui::Place(row, n++, {130.0f, 0.0f});
        row->transform().setLocalScale({0.8f, 0.8f, 1.0f});
        row->SetActive(true);
        auto cell = row->GetComponent<NecessaryItemIconController>();
        if (!cell) continue;
        // An equipment material opens the selection of pieces when tapped, while any other
        // material opens the item detail.
        if (equipment) {
            RecipeMaterial = material;
            cell->Initialize(material, equipment, owned,
                             [weak](std::shared_ptr<VO::RecipeMaterialItemMasterVO> m) {
                                 if (auto self = weak.lock()) self->SetSelectUseMaterial(std::move(m));
                             },
                             nullptr);
        } else {
            cell->Initialize(material, nullptr, owned, nullptr, [weak](std::shared_ptr<VO::ItemMasterVO> i) {
                if (auto self = weak.lock()) self->SetItemInfo(std::move(i));
            });
        }
    }
}

// Crafting needs both the prerequisite recipes (a) and the materials (b). If both are lacking, the
// text names the prerequisites, because a is tested first.
void ProductionConfirmationWindow::SetProductionButton() {
    const bool a = ProductionListMaker::PreRecipeConditionsMaster(*_recipeVO);
    const bool b = ProductionListMaker::NecessaryMaterialContidionsMaster(*_recipeVO->master());
    if (a && b) {
        if (productionButtonText) {
            productionButtonText->text = producibleText;
            productionButtonText->color = baseColor;
        }
        if (productionButton) productionButton->normalColor = baseColor;
        _materialCurrentCount = producibleInitializeNum;
        SetQuantityNum(*_recipeVO->master());
        if (productionButton) productionButton->interactable = true;
    } else {
        if (productionButtonText) {
            productionButtonText->color = grayoutColor;
            productionButtonText->text = a ? shortageText : unlearnedText;
        }
        if (productionButton) {
            productionButton->normalColor = grayoutColor;
            productionButton->interactable = false;
        }
        _materialCurrentCount = unproducibleInitializeNum;
        _materialMaxCount = 0;
    }
    // Comes last because it draws the count that the branches above have just set.
    AdjustmentObjColorController(a && b);
}

// Finds how many crafts the materials allow: the smallest of owned / needed, rounded down. Owning
// 7 with 2 needed gives 3, owning 5 with 1 needed gives 5, so the limit is 3.
void ProductionConfirmationWindow::SetQuantityNum(const VO::RecipeMasterVO& vo) {
    // A material used zero times a craft sets no limit; with no limit at all, one craft.
    int max = INT_MAX;
    for (const auto& material : vo.recipe_material_item_masters) {
        if (!material || material->item_num <= 0) continue;
        const int owned = ProductionListMaker::HasItemCount(*material);
        // SetProductionButton calls this only after its material check has passed, so a material
        // normally meets its requirement here; one that does not is left out of the minimum.
        if (owned != 0 && owned >= material->item_num) max = std::min(max, owned / material->item_num);
    }
    _materialMaxCount = max == INT_MAX ? 1 : max;
    _materialCurrentCount = 1;
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    // Gives the control the new limit; the counts it reports come back through
    // SetProductButtonText.
    if (longPressableButton)
        longPressableButton->Initialize(_materialMaxCount, 1, 1, [weak](int n) {
            if (auto self = weak.lock()) self->SetProductButtonText(n);
        });
    AdjustmentMaxButtonColor(1 < _materialMaxCount);
}

// Brings the stored count, the long-press control, the text and the button states into line. A
// change of quantity should go through here, or these will disagree. Counts up to 9 are shown with
// initializeText in front.
void ProductionConfirmationWindow::SetProductButtonText(int n) {
    _materialCurrentCount = n;
    if (longPressableButton) longPressableButton->CountNum(n);
    if (materialCount) materialCount->text = n > 9 ? std::to_string(n) : initializeText + std::to_string(n);
    ChangeButtonUIStatus(n);
}

// Enables the buttons that can still change the count. With a limit of 3, a count of 1 allows
// plus, 2 allows both and 3 allows minus. A count of 0 disables both, and the max button follows
// plus.
void ProductionConfirmationWindow::ChangeButtonUIStatus(int n) {
    bool minus = false, plus = false;
    if (n == 1) {
        plus = _materialMaxCount != 1;
    } else if (n >= 2) {
        minus = true;
        plus = n < _materialMaxCount;
    }
    if (longPressableButton) {
        longPressableButton->AdjustmentMinusButtonUI(minus);
        longPressableButton->AdjustmentPlusButtonUI(plus);
    }
    AdjustmentMaxButtonColor(plus);
}

// Colour and interactable change together, so a greyed button cannot be pressed; a missing button
// is ignored.
void ProductionConfirmationWindow::AdjustmentButtonColor(bool changeStatus, const std::shared_ptr<Platform::Button>& b) {
    if (!b) return;
    b->normalColor = changeStatus ? baseColor : grayoutColor;
    b->interactable = changeStatus;
}

void ProductionConfirmationWindow::AdjustmentMaxButtonColor(bool changeStatus) { AdjustmentButtonColor(changeStatus, maxButton); }

void ProductionConfirmationWindow::AdjustmentObjColorController(bool changeColor) {
    SetProductButtonText(_materialCurrentCount);
    Ui::Tint(materialCountObject, changeColor ? baseColor : grayoutColor);
    Ui::Tint(materialCount, changeColor ? baseColor : grayoutColor);
}

// The max button jumps to maxCount; any other status just redraws the current count.
void ProductionConfirmationWindow::OnClickNumAdjustmentButton(BUTTON_STATUS val, int currentCount, int maxCount) {
    SetProductButtonText(val == BUTTON_STATUS::MAX_BUTTON ? maxCount : currentCount);
    Ui::PlayDecide();
}

// Collects what the request needs before anything is sent: the piece ids, the pieces being worn,
// and the recipe's present level and exp. The sound plays even when the press is then ignored
// because a craft is already under way.
void ProductionConfirmationWindow::ProductionButtonController() {
    Ui::PlayDecide();
    if (_forging || !_recipeVO || !_recipeVO->master()) return;
    auto master = _recipeVO->master();
    std::vector<int> ids;
    std::vector<std::pair<int, int>> worn;
    if (ProductionListMaker::IsNecessaryEquipItem(*master)) {
        // If the player chose no pieces, a list is made for the current quantity, so the request
        // does not depend on the selection panel having been used.
        if (_materialVOList.empty() && RecipeMaterial)
            _materialVOList = ProductionListMaker::EquipmentResourceList(*RecipeMaterial, _materialCurrentCount);
        for (const auto& piece : _materialVOList) {
            if (!piece) continue;
            ids.push_back(piece->id);
            // A unit_id other than 0 marks a piece as worn. It goes into both lists: it must be
            // taken off first and is still used as material.
            if (piece->unit_id != 0) worn.emplace_back(piece->unit_id, piece->id);
        }
    }
    // Recorded before the forge and later given to productAnimation as the starting point. A
    // recipe the player does not have yet stays at level 0 with 0 exp.
    recipeLevel = 0;
    recipeExp = 0;
    for (const auto& r : VO::RecipeVOs::List())
        if (r && r->recipe_code == master->code) {
            recipeLevel = r->level;
            recipeExp = r->exp;
            break;
        }
    // Must be set before the first request, because the unequip reply goes on only while it is
    // true.
    _forging = true;
    UnequipThenForge(std::move(worn), std::move(ids));
}

// Calls itself once per worn piece, each time from the success reply of the one before. With worn
// pieces 101 and 102 it removes 101, then 102, and with nothing left sends the forge; ids keeps
// the full list throughout.
void ProductionConfirmationWindow::UnequipThenForge(std::vector<std::pair<int, int>> worn, std::vector<int> ids) {
    if (worn.empty()) {
        SendForge(std::move(ids));
        return;
    }
    // One at a time, each awaited; a refusal sends nothing more and the window stays.
    const auto [unitId, pieceId] = worn.front();
    // Erased before the callback captures the list, so the next round gets only the remaining
    // pieces. unitId and pieceId are copies and stay valid after the erase.
    worn.erase(worn.begin());
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    auto recipe = _recipeVO;
    Proxy::UnitProxy().Unequip(
        unitId, pieceId,
        [weak, recipe, worn, ids] {
            auto self = weak.lock();
            // A reply may arrive after the window was destroyed or given another recipe; the chain
            // then stops and the forge is not sent for the wrong recipe.
            if (!self || self->destroyed() || self->_recipeVO != recipe || !self->_forging) return;
            self->UnequipThenForge(worn, ids);
        },
        [weak](const std::string&) {
            if (auto self = weak.lock()) self->_forging = false;
        });
}

// Sends the recipe code, the chosen quantity and the piece ids. The recipe is captured as well, so
// that the reply can be matched to what the window is showing.
void ProductionConfirmationWindow::SendForge(std::vector<int> ids) {
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    auto recipe = _recipeVO;
    Proxy::RecipeProxy().Forge(
        recipe->master()->code, _materialCurrentCount, ids,
        [weak, recipe](Proxy::RecipeProxy::ForgeResult result) {
            auto self = weak.lock();
            // Compares the pointers: a reply for a recipe that has since been replaced is dropped,
            // and the results are not presented.
            if (!self || self->destroyed() || self->_recipeVO != recipe) return;
            self->_forging = false;
            self->AfterMakeProduct(result);
        });
    // The forge has no error callback: a failure leaves the window as it was, ready again.
    if (auto self = weak.lock()) self->_forging = false;
}

// Turns the first code list of the reply into products and counts in order of first appearance:
// {5, 5, 9} gives the items 5 and 9 with the counts 2 and 1.
void ProductionConfirmationWindow::AfterMakeProduct(const std::vector<std::vector<int>>& itemCodeList) {
    std::vector<std::shared_ptr<VO::ItemMasterVO>> products;
    std::vector<int> counts;
    // Gives codes something to refer to when the reply is empty, in which case both lists stay
    // empty.
    const std::vector<int> none;
    const auto& codes = itemCodeList.empty() ? none : itemCodeList.front();
    std::vector<int> seen;
    for (int code : codes) {
        if (std::find(seen.begin(), seen.end(), code) != seen.end()) continue;
        seen.push_back(code);
        auto item = VO::MasterVO::GetItemMasterVO(code);
        // A code without a master record is left out of both lists, which keeps products and
        // counts aligned by index.
        if (!item) continue;
        products.push_back(item);
        counts.push_back(static_cast<int>(std::count(codes.begin(), codes.end(), code)));
    }
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    SetHubStatus(STATUS::PRODCTION_RESULTS);
    // Passes on the level and exp recorded before the request, along with a callback that restores
    // the hub status.
    if (productAnimation)
        productAnimation->Initialize(_recipeVO, products, counts, _materialCurrentCount, _saveStatus,
                                     [weak] {
                                         if (auto self = weak.lock()) self->ResetProductionStatus();
                                     },
                                     recipeLevel, recipeExp);
}

// Opens the detail panel for a plain item. The callback brings the hub back to the status this
// window was opened with.
void ProductionConfirmationWindow::SetItemInfo(std::shared_ptr<VO::ItemMasterVO> vo) {
    Ui::Show(itemInfoObject, true);
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    if (productionItemDetail)
        productionItemDetail->InitializeItem(std::move(vo), [weak] {
            if (auto self = weak.lock()) self->ResetProductionStatus();
        });
    SetHubStatus(STATUS::ITEM_DETAIL);
}

// The equipment counterpart of SetItemInfo, chosen by the flag captured in the product rows.
void ProductionConfirmationWindow::SetEquipmentItemInfo(std::shared_ptr<VO::ItemMasterVO> vo) {
    Ui::Show(itemInfoObject, true);
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    if (productionItemDetail)
        productionItemDetail->InitializeEquipmentItem(std::move(vo), [weak] {
            if (auto self = weak.lock()) self->ResetProductionStatus();
        });
    SetHubStatus(STATUS::ITEM_DETAIL);
}

// Opens the selection of pieces for the current quantity. If it is left without a choice, the list
// stays empty and ProductionButtonController fills it when pressed.
void ProductionConfirmationWindow::SetSelectUseMaterial(std::shared_ptr<VO::RecipeMaterialItemMasterVO> vo) {
    Ui::Show(selectUseMaterialObject, true);
    std::weak_ptr<ProductionConfirmationWindow> weak =
        std::static_pointer_cast<ProductionConfirmationWindow>(shared_from_this());
    // The chooser's own record is cleared at its opening, and with it an earlier choice.
    _materialVOList.clear();
    if (productionSelectMaterial)
        productionSelectMaterial->Initialize(
            std::move(vo), _materialCurrentCount,
            [weak](std::vector<std::shared_ptr<VO::EquipmentVO>> list) {
                if (auto self = weak.lock()) self->UpdateRecipeMaterialList(std::move(list));
            },
            [weak] {
                if (auto self = weak.lock()) self->ResetProductionStatus();
            });
    SetHubStatus(STATUS::SELECT_MATERIAL);
}

// Callbacks from the panels and follow-up windows end here; _saveStatus is the status passed to
// the latest Initialize.
void ProductionConfirmationWindow::ResetProductionStatus() { SetHubStatus(_saveStatus); }

// Replaces the whole choice instead of adding to it; the next press of the production button uses
// this list.
void ProductionConfirmationWindow::UpdateRecipeMaterialList(std::vector<std::shared_ptr<VO::EquipmentVO>> voList) {
    _materialVOList = std::move(voList);
}

}  // namespace Quillmere::Voranth2::Scenes::Production
