/*
 * Declares the two windows that follow a craft: the recipe announcement and the product list it
 * leads to. The announcement keeps the products, the recipe and the status while its animations
 * run, and passes them on only when it closes. Both windows are cloneable scene components, so
 * their public references are copied and then remapped, while the private state starts fresh in a
 * clone. Each holds its button subscription in a handle that is reset on destruction.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/ui/ProductionController.h"
#include "model/field/RecipeVOs.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/RecipeMasterRows.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {

// A forward declaration is enough, as this header only holds a shared pointer to the type.
class ProbabilityController;

// The products of a craft, one row per kind with its count; a tap reopens the confirmation.
class ProductRecipeResult : public Platform::Cloneable<ProductRecipeResult> {
public:
    using STATUS = ProductionController::PRODUCTION_STATUS;

    std::shared_ptr<Platform::Button> _backGround;
    // Instantiated once per kind of product under listRoot; without either of the two, only the
    // texts in rows() are made.
    std::shared_ptr<ProbabilityController> rowTemplate;
    std::shared_ptr<Platform::SceneObject> listRoot;

    ProductRecipeResult() = default;
    ProductRecipeResult(const ProductRecipeResult& o);

    void Initialize(std::shared_ptr<VO::RecipeVO> recipeVOs, const std::vector<std::shared_ptr<VO::ItemMasterVO>>& itemMasterList,
                    STATUS val, std::function<void()> callback);
    void CloseWindow(std::shared_ptr<VO::RecipeVO> vo);
    // The first callback receives the recipe and the status of the craft; the second takes nothing
    // and runs after it.
    void SetAction(std::function<void(std::shared_ptr<VO::RecipeVO>, STATUS)> vo, std::function<void()> callback);
    // The rows shown: "name ×count".
    const std::vector<std::string>& rows() const { return _rows; }

protected:
    void Awake() override;
    void OnDestroy() override { _tap.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::RecipeVO> recipeVO;
    std::function<void(std::shared_ptr<VO::RecipeVO>, STATUS)> _callback;
    // Set by Initialize and handed back unchanged to the first callback on closing.
    STATUS productionStatus = STATUS::MAIN_MENU;
    std::function<void()> action;
    std::vector<std::string> _rows;
    Platform::HookHandle _tap;
};

// Announces, one after the other, the recipes a craft has made learnable; a tap closes it
// and opens the result list.
class RecipeMasteringWindow : public Platform::Cloneable<RecipeMasteringWindow> {
public:
    using STATUS = ProductionController::PRODUCTION_STATUS;

    std::shared_ptr<Platform::Button> _backGround;
    std::shared_ptr<Platform::Animator> recipeMasteringAnim;
    std::shared_ptr<Platform::Text> productRecipeName;
    std::shared_ptr<Platform::RawImage> itemIcon;
    std::shared_ptr<ProductRecipeResult> productRecipeResult;
    // Start point passed to Play for the start state only; the end state is played from 0.0.
    float normalizedTime = 0.0f;
    // Used both for playing a state and for waiting on it, so the wait watches the layer that was
    // started.
    int layerNum = 0;
    // Both names have to match states of the assigned animator.
    static constexpr const char* stateName_Start = "RecipeMasteringStart";
    static constexpr const char* stateName_End = "RecipeMasteringEnd";

    RecipeMasteringWindow() = default;
    RecipeMasteringWindow(const RecipeMasteringWindow& o);

    void Initialize(std::vector<std::shared_ptr<VO::RecipeMasterVO>> voList, std::shared_ptr<VO::RecipeVO> recipeVOS,
                    std::vector<std::shared_ptr<VO::ItemMasterVO>> masterVOList, STATUS val, std::function<void()> callback);
    void SetUI(const VO::RecipeMasterVO& vo);
    // The recipes announced so far, in order.
    const std::vector<std::string>& announced() const { return _announced; }

protected:
    void OnDestroy() override { _tap.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // listCount is the number of recipes at the start; the routine also stops at the current end
    // of the list.
    Platform::Routine StarRecipeMasteringAnimation(int listCount);
    Platform::Routine CloseRecipeMasteringAnimation();
    void SetButton();
    void SetProductResult();

    // This list and the three members after it are held from Initialize on, because the coroutines
    // and the result list need them long after that call has returned.
    std::vector<std::shared_ptr<VO::RecipeMasterVO>> recipeVOList;
    std::shared_ptr<VO::RecipeVO> recipeVO;
    std::vector<std::shared_ptr<VO::ItemMasterVO>> itemMasterVOList;
    STATUS productionStatus = STATUS::MAIN_MENU;
    std::function<void()> action;
    // True from the first accepted tap until the next Initialize; it blocks further taps and ends
    // the announcement loop.
    bool _closing = false;
    std::vector<std::string> _announced;
    // A filled handle also tells SetButton that the tap is already bound.
    Platform::HookHandle _tap;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
