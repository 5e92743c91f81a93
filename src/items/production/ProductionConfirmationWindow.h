/*
 * Declares the production confirmation screen and the product cell that it shares with the result
 * list. The window takes a recipe and a status through Initialize, and its quantity, its recipe
 * and its list of equipment used as material are private state read through the accessors. The
 * widget pointers and row templates are public because the code that builds the screen fills them
 * from outside, and they have to be in place before the window is used. Both classes derive from
 * Cloneable with their own copy constructor and OnCloned, so a new pointer member has to be
 * considered in both places.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/LongPressableButton.h"
#include "field/ui/ProductionController.h"
#include "items/NecessaryItemIconController.h"
#include "items/ProductionRecipeController.h"
#include "model/field/RecipeVOs.h"
#include "model/master/ItemMasterVO.h"
#include "model/player/EquipmentVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Production {

// Declared rather than included, because the window holds them just through shared_ptr. A source
// file that calls into one of them needs its full header.
class ProductionItemDetail;
class ProductionSelectMaterial;
class ProductCompletionWindow;
class ProductRecipeResult;

// A product cell of the confirmation window (with its weight) or a row of the result list
// (with its count).
class ProbabilityController : public Platform::Cloneable<ProbabilityController, Platform::ListScrollerCell> {
public:
    std::shared_ptr<Platform::Button> clickItemInfoButton;
    std::shared_ptr<Shared::ItemIconManager> itemIcon;
    std::shared_ptr<Platform::SceneObject> recipeIconBase;
    std::shared_ptr<Platform::Text> recipeName;
    std::shared_ptr<Platform::Text> weightText;
    static constexpr const char* percentText = "%";
    static constexpr const char* timesText = "×";

    // Declaring the copy constructor below suppresses the implicit default one, and adding the
    // component to an object without arguments needs it.
    ProbabilityController() = default;
    ProbabilityController(const ProbabilityController& o);

    void Initialize(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, const VO::RecipeRewardItemMasterVO& rewardVO,
                    std::function<void(std::shared_ptr<VO::ItemMasterVO>)> callback);
    void InitializeProductResult(std::shared_ptr<VO::ItemMasterVO> itemResource, int countNum);
    void SetIcon(const std::shared_ptr<VO::ItemMasterVO>& itemMasterVO);

protected:
    void OnDestroy() override { _tap.Reset(); }
    // Copying a shared_ptr shares what it points to, so a member copied as it is would still refer
    // to the template's button and texts. The map is what this hook gets for finding the clone's
    // own.
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::function<void(std::shared_ptr<VO::ItemMasterVO>)> _callback;
    Platform::HookHandle _tap;
};

// The production confirmation: the recipe, its prerequisites, the possible products, the
// materials, the quantity and the production button. Keeps the hub's status in step with
// the child windows it opens.
class ProductionConfirmationWindow : public Platform::Cloneable<ProductionConfirmationWindow> {
public:
    using STATUS = ProductionController::PRODUCTION_STATUS;
    enum class BUTTON_STATUS : int { MINUS_BUTTON = 0, PLUS_BUTTON = 1, MAX_BUTTON = 2 };

    std::shared_ptr<ProductionRecipeController> productTemplate, preRecipeTemplate;
    std::shared_ptr<ProbabilityController> probabilityTemplate;
    std::shared_ptr<NecessaryItemIconController> necessaryItemTemplate;
    // The scene objects of productionItemDetail and productionSelectMaterial below. Each pair has
    // to refer to the same window, so replace both together.
    std::shared_ptr<Platform::SceneObject> itemInfoObject, selectUseMaterialObject;
    std::shared_ptr<Platform::Button> maxButton;
    std::shared_ptr<Platform::Text> materialCount;
    std::shared_ptr<Platform::Graphic> materialCountObject;
    std::shared_ptr<Platform::Button> productionButton;
    std::shared_ptr<Platform::Text> productionButtonText;
    std::shared_ptr<ProductCompletionWindow> productAnimation;
    std::shared_ptr<ProductionItemDetail> productionItemDetail;
    std::shared_ptr<ProductionSelectMaterial> productionSelectMaterial;
    std::shared_ptr<ProductRecipeResult> productRecipeResult;
    std::shared_ptr<Core::LongPressableButton> longPressableButton;
    // Parents for the rows, kept apart from the templates. probabilitylistRoot is the content box
    // inside the scrolling view, not the view itself.
    std::shared_ptr<Platform::SceneObject> productRoot, preRecipeRoot, probabilitylistRoot, necessaryItemlistRoot;

    static constexpr const char* producibleText = "生産";
    static constexpr const char* unlearnedText = "未習得";
    static constexpr const char* shortageText = "素材不足";
    static constexpr const char* initializeText = "0";
    static constexpr int producibleInitializeNum = 1;
    static constexpr int unproducibleInitializeNum = 0;
    inline static const Platform::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    // 0.5019608 is 128/255, a half grey; alpha stays at 1, so a greyed control dims without
    // turning transparent.
    inline static const Platform::Color grayoutColor{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};

    ProductionConfirmationWindow() = default;
    ProductionConfirmationWindow(const ProductionConfirmationWindow& o);

    void Initialize(std::shared_ptr<VO::RecipeVO> vo, STATUS val);
    void SetProductionButton();
    void SetQuantityNum(const VO::RecipeMasterVO& vo);
    void SetProductButtonText(int currentCount);
    void ChangeButtonUIStatus(int currentCount);
    void OnClickNumAdjustmentButton(BUTTON_STATUS val, int currentCount, int maxCount);
    void ProductionButtonController();
    void AfterMakeProduct(const std::vector<std::vector<int>>& itemCodeList);
    void SetItemInfo(std::shared_ptr<VO::ItemMasterVO> vo);
    void SetEquipmentItemInfo(std::shared_ptr<VO::ItemMasterVO> vo);
    void SetSelectUseMaterial(std::shared_ptr<VO::RecipeMaterialItemMasterVO> vo);
    void ResetProductionStatus();
    // Taken by value, so the vector belongs to the callee, while the equipment VOs in it stay
    // shared with the caller.
    void UpdateRecipeMaterialList(std::vector<std::shared_ptr<VO::EquipmentVO>> voList);

    const std::shared_ptr<VO::RecipeVO>& GetRecipeVO() const { return _recipeVO; }
    STATUS saveStatus() const { return _saveStatus; }
    int materialCurrentCount() const { return _materialCurrentCount; }
    int materialMaxCount() const { return _materialMaxCount; }
    // A reference to the live member: copy the list before any call that may replace it.
    const std::vector<std::shared_ptr<VO::EquipmentVO>>& materialVOList() const { return _materialVOList; }
    bool forging() const { return _forging; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void AdjustmentMaxButtonColor(bool changeStatus);
    void AdjustmentObjColorController(bool changeColor);
    static void AdjustmentButtonColor(bool changeStatus, const std::shared_ptr<Platform::Button>& buttonObj);
    void IsPressDown();
    void SetMainProductInfo();
    void SetPreconditionRecipe();
    void SetProductProbabilityRecipe();
    void SetProductNecessaryItemRecipe();
    void SendForge(std::vector<int> ids);
    // Both vectors come by value, so they can be moved into work that outlasts this call without
    // depending on the caller's locals.
    void UnequipThenForge(std::vector<std::pair<int, int>> worn, std::vector<int> ids);

    std::shared_ptr<VO::RecipeVO> _recipeVO;
    STATUS _saveStatus = STATUS::MAIN_MENU;
    int _materialCurrentCount = 0;
    int _materialMaxCount = 0;
    BUTTON_STATUS _buttonStatus = BUTTON_STATUS::MINUS_BUTTON;
    // Null until a material is set, unlike the counters, which start at 0.
    std::shared_ptr<VO::RecipeMaterialItemMasterVO> RecipeMaterial;
    int recipeLevel = 0;
    int recipeExp = 0;
    std::vector<std::shared_ptr<VO::EquipmentVO>> _materialVOList;
    bool _forging = false;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
