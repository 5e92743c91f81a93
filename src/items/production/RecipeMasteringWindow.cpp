/*
 * Plays the announcement of newly learnable recipes and then the list of crafted products.
 * RecipeMasteringWindow::Initialize stores the whole craft result and starts a coroutine that
 * shows one recipe after another. A tap starts the closing coroutine, which ends in
 * SetProductResult: that hides the window and hands recipe, products and status to
 * ProductRecipeResult. A tap there runs the two callbacks given to SetAction, so these have to be
 * set before the list is closed.
 */
#include "items/production/RecipeMasteringWindow.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "core/util/WaitForAnimation.h"
#include "items/ProductionRecipeController.h"
#include "items/production/ProductionConfirmationWindow.h"
#include "items/production/ProductionUi.h"

namespace Quillmere::Voranth2::Scenes::Production {

// --- result list ----------------------------------------------------------------------------

ProductRecipeResult::ProductRecipeResult(const ProductRecipeResult& o)
    : Cloneable(o), _backGround(o._backGround), rowTemplate(o.rowTemplate), listRoot(o.listRoot) {}

// The copy constructor takes over the source's references, so each is passed through the clone map
// here. A new scene reference needs a line in both places; recipe, rows, callbacks and tap handle
// are not copied.
void ProductRecipeResult::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(rowTemplate);
    map.Remap(listRoot);
}

void ProductRecipeResult::Awake() {
    if (!_backGround) return;
    // The handler holds the window weakly: a strong pointer stored in its own button's
    // subscription would keep the window alive.
    std::weak_ptr<ProductRecipeResult> weak = std::static_pointer_cast<ProductRecipeResult>(shared_from_this());
    _tap = _backGround->onClick.Subscribe([weak] {
        // recipeVO is read at the time of the tap, so this one subscription serves each later
        // Initialize.
        if (auto self = weak.lock()) self->CloseWindow(self->recipeVO);
    });
}

// Replaces both callbacks; either may be empty, and CloseWindow then skips it.
void ProductRecipeResult::SetAction(std::function<void(std::shared_ptr<VO::RecipeVO>, STATUS)> vo,
                                    std::function<void()> callback) {
    _callback = std::move(vo);
    action = std::move(callback);
}

// Groups the products by code and makes one row per code, in order of first appearance. Codes 7,
// 3, 7 give a row for 7 with count 2, then a row for 3 with count 1; null items are skipped.
void ProductRecipeResult::Initialize(std::shared_ptr<VO::RecipeVO> recipeVOs,
                                     const std::vector<std::shared_ptr<VO::ItemMasterVO>>& itemMasterList, STATUS val,
                                     std::function<void()>) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySESummonResult();
    productionStatus = val;
    if (auto o = object()) o->SetActive(true);
    recipeVO = std::move(recipeVOs);
    // Rows of the previous craft go first, otherwise they would stay in the list beside the new
    // ones.
    Ui::ClearClones(listRoot);
    _rows.clear();
    std::vector<int> codes;
    for (const auto& item : itemMasterList)
        if (item && std::find(codes.begin(), codes.end(), item->code) == codes.end()) codes.push_back(item->code);
    for (int code : codes) {
        std::shared_ptr<VO::ItemMasterVO> first;
        int count = 0;
        for (const auto& item : itemMasterList)
            if (item && item->code == code) {
                if (!first) first = item;
                ++count;
            }
        // The text is recorded before the template check, so rows() is filled even when no row
        // object can be made.
        _rows.push_back(first->name + " " + ProbabilityController::timesText + std::to_string(count));
        if (!rowTemplate || !listRoot) continue;
        auto row = Platform::Instantiate(rowTemplate->object(), listRoot);
        if (!row) continue;
        // The row just recorded gives the zero-based index: the third row has index 2 and sits at
        // y = -200.
        Ui::Place(row, static_cast<int>(_rows.size()) - 1, {0.0f, -100.0f});
        row->transform().setLocalScale({0.68f, 0.68f, 1.0f});
        if (auto cell = row->GetComponent<ProbabilityController>()) cell->InitializeProductResult(first, count);
        row->SetActive(true);
    }
}

void ProductRecipeResult::CloseWindow(std::shared_ptr<VO::RecipeVO> vo) {
    // Keeps the window alive to the end of the method, since a callback may release the last other
    // reference to it.
    auto keep = shared_from_this();
    if (auto o = object()) o->SetActive(false);
    // Runs on a local copy, so a callback that calls SetAction does not replace the function being
    // executed. The window is already hidden by now, and `action` follows second.
    if (auto callback = _callback) callback(vo, productionStatus);
    if (auto restore = action) restore();
    Ui::PlayCancel();
}

// --- mastering announcement --------------------------------------------------------------------

RecipeMasteringWindow::RecipeMasteringWindow(const RecipeMasteringWindow& o)
    : Cloneable(o),
      _backGround(o._backGround), recipeMasteringAnim(o.recipeMasteringAnim), productRecipeName(o.productRecipeName),
      itemIcon(o.itemIcon), productRecipeResult(o.productRecipeResult), normalizedTime(o.normalizedTime),
      layerNum(o.layerNum) {}

void RecipeMasteringWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(recipeMasteringAnim);
    map.Remap(productRecipeName);
    map.Remap(itemIcon);
    map.Remap(productRecipeResult);
}

// Can be called again for the next craft: the closing flag and the announced names are cleared
// before the coroutine starts, because it reads both.
void RecipeMasteringWindow::Initialize(std::vector<std::shared_ptr<VO::RecipeMasterVO>> voList,
                                       std::shared_ptr<VO::RecipeVO> recipeVOS,
                                       std::vector<std::shared_ptr<VO::ItemMasterVO>> masterVOList, STATUS val,
                                       std::function<void()> callback) {
    recipeVOList = std::move(voList);
    recipeVO = std::move(recipeVOS);
    itemMasterVOList = std::move(masterVOList);
    productionStatus = val;
    action = std::move(callback);
    _closing = false;
    _announced.clear();
    if (auto o = object()) o->SetActive(true);
    SetButton();
    // With no recipes the coroutine ends at once and the window stays open until it is tapped.
    StartCoroutine(StarRecipeMasteringAnimation(static_cast<int>(recipeVOList.size())));
}

void RecipeMasteringWindow::SetButton() {
    // Bound once for the window: one tap closes once.
    if (_tap || !_backGround) return;
    std::weak_ptr<RecipeMasteringWindow> weak = std::static_pointer_cast<RecipeMasteringWindow>(shared_from_this());
    _tap = _backGround->onClick.Subscribe([weak] {
        auto self = weak.lock();
        // The flag stays set until the next Initialize, so further taps during the end animation
        // start no second close.
        if (!self || self->_closing) return;
        self->_closing = true;
        self->StartCoroutine(self->CloseRecipeMasteringAnimation());
    });
}

Platform::Routine RecipeMasteringWindow::StarRecipeMasteringAnimation(int listCount) {
    // The size is tested again on each round because the list is a member that can be replaced
    // while the coroutine is suspended.
    for (int k = 0; k < listCount && k < static_cast<int>(recipeVOList.size()); ++k) {
        // A tap during an animation takes effect here: the remaining recipes are not shown, and
        // the end animation is not overwritten by another start.
        if (_closing) co_return;
        if (recipeMasteringAnim) recipeMasteringAnim->Play(stateName_Start, layerNum, normalizedTime);
        if (recipeVOList[static_cast<size_t>(k)]) SetUI(*recipeVOList[static_cast<size_t>(k)]);
        // One frame passes before the wait, so that the animator can enter the state just
        // requested.
        co_await Platform::NextFrame();
        if (recipeMasteringAnim) co_await WaitForAnimation(recipeMasteringAnim, layerNum);
    }
}

void RecipeMasteringWindow::SetUI(const VO::RecipeMasterVO& vo) {
    if (productRecipeName) productRecipeName->text = vo.name;
    _announced.push_back(vo.name);
    Ui::LoadIcon(itemIcon, ProductionRecipeController::IconAddress(vo));
}

Platform::Routine RecipeMasteringWindow::CloseRecipeMasteringAnimation() {
    if (recipeMasteringAnim) recipeMasteringAnim->Play(stateName_End, layerNum, 0.0f);
    co_await Platform::NextFrame();
    if (recipeMasteringAnim) co_await WaitForAnimation(recipeMasteringAnim, layerNum);
    SetProductResult();
}

// Hides this window before the result list opens. The local shared pointer keeps the window alive
// through both steps.
void RecipeMasteringWindow::SetProductResult() {
    auto keep = shared_from_this();
    if (auto o = object()) o->SetActive(false);
    if (productRecipeResult) productRecipeResult->Initialize(recipeVO, itemMasterVOList, productionStatus, action);
    Ui::PlayCancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Production
