#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/field/RecipeVOs.h"
#include "model/master/RecipeMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes {

// A recipe cell: a grid row of the recipe list (up to three recipes), the main product
// row of the confirmation window, or one of its prerequisite rows.
class ProductionRecipeController : public Platform::Cloneable<ProductionRecipeController, Platform::ListScrollerCell> {
public:
    using Callback = std::function<void(std::shared_ptr<VO::RecipeVO>)>;

    // The single-cell elements of the confirmation rows.
    std::shared_ptr<Platform::SceneObject> frame;
    std::shared_ptr<Platform::RawImage> itemIcon;
    std::shared_ptr<Platform::Text> recipeName, currentLevel, maxLevel;
    std::shared_ptr<Platform::Image> expGauge;
    std::shared_ptr<Platform::SceneObject> producibleFrame;
    std::shared_ptr<Platform::Graphic> recipeIconBase, titleLine, expGaugeBase, expGaugeFrame;
    // The entries of a grid row, index-aligned.
    std::vector<std::shared_ptr<Platform::Button>> clickBtns;
    std::vector<std::shared_ptr<Platform::SceneObject>> recipeListBox;
    std::vector<std::shared_ptr<Platform::RawImage>> itemIcons;
    std::vector<std::shared_ptr<Platform::Text>> recipeNames, currentLevels, maxLevels;
    std::vector<std::shared_ptr<Platform::Image>> expGauges;
    std::vector<std::shared_ptr<Platform::SceneObject>> producibleFrames;
    std::vector<std::shared_ptr<Platform::Graphic>> recipeIconBases, titleLines, expGaugeBases, expGaugeFrames;

    inline static const Platform::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    inline static const Platform::Color grayoutColor{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};
    static constexpr int initializeNum = 0;
    static constexpr int initializeLevel = 1;
    static constexpr int adjustNum = 1;
    static constexpr const char* levelText = "Lv.";
    static constexpr const char* needLevelText = "必要レベル：";
    static constexpr const char* currentLevelText = "現在のレベル：";

    ProductionRecipeController() = default;
    ProductionRecipeController(const ProductionRecipeController& o);

    void InitializeGridLayout(const std::vector<std::shared_ptr<VO::RecipeVO>>& row, Callback callback);
    // The main product row of the confirmation window.
    void Initialize(const std::shared_ptr<VO::RecipeVO>& vo);
    // A prerequisite row; `recipeVO` is the player's own record of it, or null.
    void InitializePreRecipe(const VO::RecipePreconditionMasterVO& vo, const std::shared_ptr<VO::RecipeVO>& recipeVO);
    static bool SetNecessaryMaterial(const VO::RecipeVO& vo);
    static bool SetPreRecipe(const VO::RecipeVO& vo);
    static Platform::Color SetColor(bool isSetColor) { return isSetColor ? baseColor : grayoutColor; }
    void EnableSelectFrame(int index);
    void DisableSelectFrame(int index);
    void DeleteExcessObject();
    // exp / next_exp of the recipe's level row; 0 when the level asks for nothing more.
    static float GaugeFill(const VO::RecipeVO& vo);
    // The icon rule: the equipment whose asset is the recipe's, else the recipe's own.
    static std::string IconAddress(const VO::RecipeMasterVO& master);

    const std::vector<std::shared_ptr<VO::RecipeVO>>& row() const { return data; }
    const Callback& callback() const { return _callback; }

protected:
    void OnDisable() override { _taps.clear(); }
    void OnDestroy() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<std::shared_ptr<VO::RecipeVO>> data;
    Callback _callback;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes
