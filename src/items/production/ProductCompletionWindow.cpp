/*
 * Plays the result of a craft one product at a time and then hands over to the next window.
 * Initialize flattens the products into a list and starts a coroutine that shows each entry, adds
 * one exp and waits for its animation. Update meanwhile moves the gauge towards the target set by
 * SetCompletionUI. A tap, the skip button or the end of a multiple craft leads to
 * SetResultsWindow, which acts once per opening and picks the mastering window or the result list.
 */
#include "items/production/ProductCompletionWindow.h"

#include <algorithm>
#include <cmath>

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/WaitForAnimation.h"
#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionUi.h"
#include "items/production/RecipeMasteringWindow.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
// Prints whole values without decimals, so 120.0 becomes "120"; std::to_string on a float would
// give "120.000000".
std::string Number(float v) {
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}
}  // namespace

// Copies the wired objects and the two animation settings. The recipe, product list, counters,
// subscriptions and coroutine handles start from their defaults, so a copy shares no running
// presentation with its source.
ProductCompletionWindow::ProductCompletionWindow(const ProductCompletionWindow& o)
    : Cloneable(o),
      _backGroundObj(o._backGroundObj), productCompleteAnim(o.productCompleteAnim), skipAnimButton(o.skipAnimButton),
      productName(o.productName), productRecipeName(o.productRecipeName), expGauge(o.expGauge),
      currentLevelNum(o.currentLevelNum), requiredNum(o.requiredNum), itemIcon(o.itemIcon),
      recipeMasteringWindow(o.recipeMasteringWindow), productRecipeResult(o.productRecipeResult),
      normalizedTime(o.normalizedTime), layerNum(o.layerNum) {}

// Covers the same pointers that the copy constructor takes over, which until then still refer to
// the source's objects. A newly wired member belongs in both places.
void ProductCompletionWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGroundObj); map.Remap(productCompleteAnim); map.Remap(skipAnimButton); map.Remap(productName);
    map.Remap(productRecipeName); map.Remap(expGauge); map.Remap(currentLevelNum); map.Remap(requiredNum);
    map.Remap(itemIcon); map.Remap(recipeMasteringWindow); map.Remap(productRecipeResult);
}

void ProductCompletionWindow::Awake() {}

// Drops the tap handles and stops the gauge in Update; Initialize subscribes again at the next
// opening.
void ProductCompletionWindow::OnDisable() {
    _taps.clear();
    isActiveAnimation = false;
}

// Repeats each product by its count: {A, B} with {2, 1} gives A, A, B. The shorter input sets the
// length, and a count of zero or less adds nothing.
std::vector<std::shared_ptr<VO::ItemMasterVO>> ProductCompletionWindow::SetResultsRecipeList(
    const std::vector<std::shared_ptr<VO::ItemMasterVO>>& vo, const std::vector<int>& num) {
    std::vector<std::shared_ptr<VO::ItemMasterVO>> list;
    for (size_t i = 0; i < vo.size() && i < num.size(); ++i)
        for (int k = 0; k < num[i]; ++k) list.push_back(vo[i]);
    return list;
}

// Resets the state of an earlier run before starting a new one. The recipe and the flattened list
// must be set before the coroutine starts and before SetProductionVoice, since both read them.
void ProductCompletionWindow::Initialize(std::shared_ptr<VO::RecipeVO> recipeVOs,
                                         const std::vector<std::shared_ptr<VO::ItemMasterVO>>& vo,
                                         const std::vector<int>& num, int makeRecipeCount, STATUS val,
                                         std::function<void()> callback, int preRecipeLv, int preRecipeExp) {
    if (_backGroundObj) _backGroundObj->interactable = true;
    if (auto o = object()) o->SetActive(true);
    isActiveAnimation = false;
    _listLoopCount = 0;
    getExp = 0;
    _closing = false;
    _handedOver = false;
    recipeVO = std::move(recipeVOs);
    _itemMasterVOList = SetResultsRecipeList(vo, num);
    makeRecipesCount = makeRecipeCount;
    // Old handles go first, so a window opened twice does not answer one tap twice.
    _taps.clear();
    // The button callbacks hold a weak pointer, so a subscription does not keep the window alive.
    std::weak_ptr<ProductCompletionWindow> weak = std::static_pointer_cast<ProductCompletionWindow>(shared_from_this());
    if (skipAnimButton)
        _taps.push_back(skipAnimButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickSkipButton();
        }));
    if (_backGroundObj)
        _taps.push_back(_backGroundObj->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnBackgroundTap();
        }));
    action = std::move(callback);
    productionStatus = val;
    // preLevel and preExp keep the values from before the craft for later comparison, while
    // preRecipeLevel and startExp move along with the displayed count.
    preLevel = preRecipeLevel = preRecipeLv;
    preExp = startExp = preRecipeExp;
    _presentation = StartCoroutine(StartWindowInAnimation());
    SetProductionVoice();
}

Platform::Routine ProductCompletionWindow::StartWindowInAnimation() {
    while (true) {
        // The speed is reset for each product, so a background tap hurries only the product on
        // screen.
        if (productCompleteAnim) productCompleteAnim->speed = initializeAnimationSpeed;
        _listLoopCount += 1;
        // The counter is one-based and already raised here: with three products, the fourth pass
        // ends the loop.
        if (_listLoopCount > static_cast<int>(_itemMasterVOList.size())) {
            // After several crafts the window closes by itself. After a single craft it stays on
            // the last product until a background tap or the skip button.
            if (makeRecipesCount >= 2) {
                if (!_closing) {
                    _closing = true;
                    _close = StartCoroutine(CloseCompletionWindow());
                }
            } else {
                co_await Platform::NextFrame();
            }
            co_return;
        }
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEProduct();
        SetCompletionUI(_itemMasterVOList[static_cast<size_t>(_listLoopCount - 1)]);
        if (productCompleteAnim) productCompleteAnim->Play(stateName_In, layerNum, normalizedTime);
        co_await Platform::NextFrame();
        if (productCompleteAnim) co_await WaitForAnimation(productCompleteAnim, layerNum);
    }
}

// Gives 0 when the recipe or the level row is missing, which SetCompletionUI treats as having no
// further level to count towards.
int ProductCompletionWindow::NextExp(int level) const {
    // The requirements of the recipe's own level group.
    auto row = recipeVO ? VO::MasterVO::GetRecipeLevelMasterVO(recipeVO->level_group(), level) : nullptr;
    return row ? row->next_exp : 0;
}

// Called once per product, and each call normally counts one exp. The gauge is put at the value
// before this product and _maxExpNum at the value after it, so Update animates the difference.
void ProductCompletionWindow::SetCompletionUI(const std::shared_ptr<VO::ItemMasterVO>& vo) {
    Ui::ShowOf(itemIcon, true);
    isActiveAnimation = true;
    if (productName) productName->text = vo ? vo->name : std::string();
    if (productRecipeName && recipeVO) productRecipeName->text = recipeVO->master() ? recipeVO->name() : std::string();
    SetIcon(vo);
    if (!recipeVO) return;
    auto gauge = [&](float fill) {
        if (expGauge) expGauge->setFillAmount(fill);
    };
    // The zero check prevents a division by zero at a level with no requirement.
    auto ratio = [&](float v) { return nextExpNum == 0.0f ? 0.0f : v / nextExpNum; };
    // Nothing gained: neither the level nor the exp moved (a level-up may end on the same exp).
    if (recipeVO->level != 0 && recipeVO->level == preLevel && recipeVO->exp == preExp && nextExpNum == 0.0f) {
        auto level = recipeVO->level_master();
        if (currentLevelNum) currentLevelNum->text = expText + std::to_string(recipeVO->exp);
        if (requiredNum) requiredNum->text = slashText + std::to_string(level ? level->next_exp : 0);
        gauge(0.0f);
        return;
    }
    // recipeVO holds the level after the craft. Equality means the displayed count has reached
    // that level, so its own requirement applies; otherwise the count is still climbing through an
    // earlier level.
    if (recipeVO->level == preRecipeLevel) {
        auto level = recipeVO->level_master();
        nextExpNum = static_cast<float>(level ? level->next_exp : 0);
        getExp += 1;
        if (nextExpNum == 0.0f) {
            SetMaxValue();
        } else {
            // With startExp 5, the first product and a requirement of 10, v is 6: the gauge starts
            // at 0.5, the target is 0.6 and the text reads "Exp.6".
            const int v = startExp + getExp;
            gauge(ratio(static_cast<float>(v - 1)));
            if (currentLevelNum) currentLevelNum->text = expText + std::to_string(v);
            _maxExpNum = ratio(static_cast<float>(v));
        }
    } else {
        getExp += 1;
        nextExpNum = static_cast<float>(NextExp(preRecipeLevel));
        if (nextExpNum == 0.0f) {
            SetMaxValue();
        } else {
            int v = startExp + getExp;
            // Level-up: with startExp 8 and a requirement of 10, the second product gives v = 10.
            // The displayed level rises, both counters return to 0, and the gauge restarts empty
            // against the next level's requirement.
            if (v >= static_cast<int>(nextExpNum)) {
                preRecipeLevel += 1;
                getExp = 0;
                startExp = 0;
                v = 0;
                nextExpNum = static_cast<float>(NextExp(preRecipeLevel));
            }
            gauge(getExp != 0 ? ratio(static_cast<float>(startExp + getExp - 1)) : ratio(static_cast<float>(startExp)));
            if (currentLevelNum) currentLevelNum->text = expText + std::to_string(v);
            _maxExpNum = ratio(static_cast<float>(v));
        }
    }
    if (requiredNum) requiredNum->text = slashText + Number(nextExpNum);
}

// Used where no further exp is required: the text shows the exp stored in the recipe instead of
// the running count.
void ProductCompletionWindow::SetMaxValue() {
    if (currentLevelNum && recipeVO) currentLevelNum->text = expText + std::to_string(recipeVO->exp);
}

void ProductCompletionWindow::SetIcon(const std::shared_ptr<VO::ItemMasterVO>& item) {
    if (!itemIcon || !item) return;
    itemIcon->Initialize(item, 0, nullptr, 0);
    itemIcon->HideItemName();
    itemIcon->HideItemNum();
    itemIcon->HideSelectFrame();
    itemIcon->HideBackFrame();
    itemIcon->HideBaseRoundFrame();
    itemIcon->SetIconSize(1.0f);
}

// The fill grows by 0.1 * 15 = 1.5 times deltaTime, so a deltaTime of 0.02 adds 0.03. It is capped
// at _maxExpNum and cannot pass the current product's share.
void ProductCompletionWindow::Update() {
    if (!isActiveAnimation || !expGauge) return;
    float fill = expGauge->fillAmount() + gaugeNum * Platform::Time::deltaTime() * multiplyNum;
    if (fill > _maxExpNum) fill = _maxExpNum;
    expGauge->setFillAmount(fill);
}

// After a single craft the tap closes the window; after several it only speeds up the current
// product's animation.
void ProductCompletionWindow::OnBackgroundTap() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
    if (makeRecipesCount < 2) {
        // The coroutine that shows the products tests the same flag, so the closing animation is
        // started once even if a tap coincides with the end of the list.
        if (!_closing) {
            _closing = true;
            _close = StartCoroutine(CloseCompletionWindow());
        }
    } else if (productCompleteAnim) {
        productCompleteAnim->speed = skipAnimationSpeed;
    }
}

void ProductCompletionWindow::OnClickSkipButton() {
    // Holds the window alive to the end of the method, because members are still written after the
    // handover.
    auto keep = shared_from_this();
    if (!productCompleteAnim || productCompleteAnim->enabled()) SetResultsWindow();
    isActiveAnimation = false;
    Ui::PlayDecide();
}

// Plays the closing animation before handing over. The speed returns to normal first, since a tap
// may have left it at ten times.
Platform::Routine ProductCompletionWindow::CloseCompletionWindow() {
    Ui::PlayCancel();
    isActiveAnimation = false;
    if (productCompleteAnim) {
        productCompleteAnim->speed = initializeAnimationSpeed;
        productCompleteAnim->Play(stateName_Out, layerNum, 0.0f);
    }
    co_await Platform::NextFrame();
    if (productCompleteAnim) co_await WaitForAnimation(productCompleteAnim, layerNum);
    SetResultsWindow();
}

// Picks one of two lines for the favourite unit, depending on whether the products include the
// reward with the lowest weight. Without a unit, a voice or a recipe master, the name stays empty
// and nothing is played.
void ProductCompletionWindow::SetProductionVoice() {
    _voiceName.clear();
    auto me = VO::PlayerState::MyPlayer();
    auto unit = me ? me->favoriteUnitMasterVO() : nullptr;
    if (!unit || !unit->HasVoice() || !recipeVO || !recipeVO->master()) return;
    auto tables = recipeVO->master()->reward_masters(recipeVO->level);
    bool lowest = false;
    if (!tables.empty() && tables.front() && !tables.front()->recipe_reward_item_masters.empty()) {
        // Sorts a copy, so the master table keeps its order. With weights 60, 30 and 10 the item
        // of weight 10 comes first; on a tie the stable sort keeps the one listed earlier.
        auto items = tables.front()->recipe_reward_item_masters;
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->weight < b->weight; });
        const int code = items.front()->item_code;
        lowest = std::any_of(_itemMasterVOList.begin(), _itemMasterVOList.end(),
                             [&](const auto& p) { return p && p->code == code; });
    }
    const auto& asset = unit->voice_asset_name;
    _voiceName = asset + "_" + productVoice[lowest ? 1 : 0];
    if (auto* sound = Core::Sound::SoundManager::Instance())
        sound->PlayVoice(Core::AssetAddressPaths::GetUnitVoiceAssetAddress(asset, _voiceName), -1.0f);
}

void ProductCompletionWindow::SetResultsWindow() {
    // Skip and the closing coroutine can both arrive here; the flag lets only the first one
    // through until Initialize resets it.
    if (_handedOver) return;
    _handedOver = true;
    auto keep = shared_from_this();
    if (auto o = object()) o->SetActive(false);
    std::shared_ptr<VO::RecipeVO> owned;
    if (recipeVO && recipeVO->master())
        for (const auto& r : VO::RecipeVOs::List())
            if (r && r->master() && r->master()->code == recipeVO->master()->code) {
                owned = r;
                break;
            }
    if (owned && owned->level != preLevel) {
        std::vector<int> levels;
        // Collects each level gained: from 2 to 4 gives {3, 4}.
        for (int l = preLevel + 1; l <= owned->level; ++l) levels.push_back(l);
        auto learnable = ProductionListMaker::AchievedPreRecipeLevel(*owned, levels);
        // The mastering window opens only if those levels unlock something, and it then receives
        // the callback in place of the result list.
        if (!learnable.empty() && recipeMasteringWindow) {
            recipeMasteringWindow->Initialize(learnable, recipeVO, _itemMasterVOList, productionStatus, action);
            return;
        }
    }
    SetProductResult();
}

void ProductCompletionWindow::SetProductResult() {
    if (auto o = object()) o->SetActive(false);
    if (productRecipeResult) productRecipeResult->Initialize(recipeVO, _itemMasterVOList, productionStatus, action);
}

}  // namespace Quillmere::Voranth2::Scenes::Production
