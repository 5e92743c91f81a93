/*
 * Declares the window that presents finished products, with its wired widgets, its timing
 * constants and the state of one presentation. Initialize starts everything; from there the
 * coroutines, Update and the button handlers cooperate through the private counters and flags. The
 * window ends by passing its recipe, product list, status and callback to one of two follow-up
 * windows. Read-only accessors expose the progress.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/ui/ProductionController.h"
#include "model/field/RecipeVOs.h"
#include "model/master/ItemMasterVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Production {

// Forward declarations are enough here because the header only holds shared_ptr members to these
// types; the source file includes what it calls.
class RecipeMasteringWindow;
class ProductRecipeResult;

// After a forge: the products one by one, the recipe's exp counted up by one per product
// with its level-ups, the favourite unit's line; then the mastering announcement or the
// result list.
class ProductCompletionWindow : public Platform::Cloneable<ProductCompletionWindow> {
public:
    using STATUS = ProductionController::PRODUCTION_STATUS;

    std::shared_ptr<Platform::Button> _backGroundObj;
    std::shared_ptr<Platform::Animator> productCompleteAnim;
    std::shared_ptr<Platform::Button> skipAnimButton;
    std::shared_ptr<Platform::Text> productName, productRecipeName;
    std::shared_ptr<Platform::Image> expGauge;
    std::shared_ptr<Platform::Text> currentLevelNum, requiredNum;
    std::shared_ptr<Shared::ItemIconManager> itemIcon;
    std::shared_ptr<RecipeMasteringWindow> recipeMasteringWindow;
    std::shared_ptr<ProductRecipeResult> productRecipeResult;

    static constexpr const char* slashText = "/";
    static constexpr const char* expText = "Exp.";
    static constexpr const char* stateName_In = "CompletionWindowIn";
    static constexpr const char* stateName_Out = "CompletionWindowOut";
    static constexpr float initializeAnimationSpeed = 1.0f;
    // Applied by a background tap during a multiple craft and undone when the next product starts
    // or the window closes.
    static constexpr float skipAnimationSpeed = 10.0f;
    // Multiplied by gaugeNum to give the gauge speed, so changing either one alters the same rate.
    static constexpr float multiplyNum = 15.0f;
    static constexpr float gaugeNum = 0.1f;
    // Index 1 is used when the products include the reward of lowest weight, index 0 otherwise.
    static constexpr const char* productVoice[2] = {"product_01", "product_02"};
    float normalizedTime = 0.0f;
    int layerNum = 0;

    ProductCompletionWindow() = default;
    ProductCompletionWindow(const ProductCompletionWindow& o);

    void Initialize(std::shared_ptr<VO::RecipeVO> recipeVOs, const std::vector<std::shared_ptr<VO::ItemMasterVO>>& vo,
                    const std::vector<int>& num, int makeRecipeCount, STATUS val, std::function<void()> callback,
                    int preRecipeLv, int preRecipeExp);
    // Static and free of side effects, so the expansion can be used without a window.
    static std::vector<std::shared_ptr<VO::ItemMasterVO>> SetResultsRecipeList(
        const std::vector<std::shared_ptr<VO::ItemMasterVO>>& vo, const std::vector<int>& num);
    void SetCompletionUI(const std::shared_ptr<VO::ItemMasterVO>& vo);
    void OnClickSkipButton();
    void SetResultsWindow();

    // The voice line last played ("" when none).
    const std::string& voiceName() const { return _voiceName; }
    int listLoopCount() const { return _listLoopCount; }
    // The fill at which the gauge stops for the current product, as a fraction of the level's
    // requirement.
    float maxExpNum() const { return _maxExpNum; }
    const std::vector<std::shared_ptr<VO::ItemMasterVO>>& ItemMasterVOList() const { return _itemMasterVOList; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Routine StartWindowInAnimation();
    Platform::Routine CloseCompletionWindow();
    void OnBackgroundTap();
    void SetMaxValue();
    void SetIcon(const std::shared_ptr<VO::ItemMasterVO>& item);
    void SetProductionVoice();
    void SetProductResult();
    int NextExp(int level) const;

    std::shared_ptr<VO::RecipeVO> recipeVO;
    std::vector<std::shared_ptr<VO::ItemMasterVO>> _itemMasterVOList;
    // Requirement of the level being displayed; 0 means there is nothing further to count towards.
    float nextExpNum = 0.0f;
    std::function<void()> action;
    STATUS productionStatus = STATUS::MAIN_MENU;
    // preLevel and preExp stay fixed during a run. preRecipeLevel, startExp and getExp describe
    // the displayed count, and a level-up sets the last two to 0.
    int preLevel = 0, preRecipeLevel = 0, preExp = 0, startExp = 0, getExp = 0;
    int makeRecipesCount = 0;
    bool isActiveAnimation = false;
    int _listLoopCount = 0;
    float _maxExpNum = 0.0f;
    // Set when the closing animation starts, whereas _handedOver is set when the next window takes
    // over; skipping sets only the latter.
    bool _closing = false;
    bool _handedOver = false;
    std::string _voiceName;
    Platform::RoutineHandle _presentation, _close;
    // Subscriptions of the current opening, replaced by Initialize and cleared in OnDisable.
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
