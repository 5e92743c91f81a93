#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/field/RecipeVOs.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes {

// What the hub asks of the recipe list window (built by the crafting screens above the field).
class ProductionRecipeListWindow : public Platform::Component {
public:
    virtual void Initialize() = 0;
    virtual void CloseOreRecipeWindow() = 0;
    virtual void CloseConfirmationWindow() = 0;
};

// What the hub asks of the equipment material chooser.
class ProductionMaterialChooser : public Platform::Component {
public:
    virtual void CloseSelectUseMaterial() = 0;
};

// The production pot's hub: the category menu over the crafting windows, and the one status
// saying which of them is in front, so that the close button steps back one level at a time.
class ProductionController : public Platform::Cloneable<ProductionController> {
public:
    enum class PRODUCTION_STATUS : int {
        MAIN_MENU = 0,
        PRODUCTION_ORE = 1,
        PRODUCTION_WOOD = 2,
        PRODUCTION_COLLECT = 3,
        PRODUCTION_FISHING = 4,
        PRODUCTION_EVENTS = 5,
        PRODUCTION_ALL = 6,
        PRODUCTION_OREINFO = 7,
        PRODUCTION_WOODINFO = 8,
        PRODUCTION_COLLECTINFO = 9,
        PRODUCTION_FISHINGINFO = 10,
        PRODUCTION_EVENTSINFO = 11,
        PRODUCTION_ALLINFO = 12,
        ITEM_DETAIL = 13,
        SELECT_MATERIAL = 14,
        PRODCTION_RESULTS = 15,
    };

    static constexpr const char* mainTitle = "生産";
    static constexpr const char* oreTitle = "鉱石";
    static constexpr const char* woodTitle = "木工";
    static constexpr const char* collectTitle = "採取";
    static constexpr const char* fishingTitle = "釣り";
    static constexpr const char* eventsTitle = "イベント";
    static constexpr const char* allTitle = "全て";

    std::shared_ptr<Platform::SceneObject> _backGround;
    std::shared_ptr<Platform::Button> closeButton, oreButton, woodWorkingButton, collectedButton, fishingButton,
        eventsButton, allButton;
    std::shared_ptr<Platform::Text> titleText;
    std::shared_ptr<Platform::SceneObject> mainMenu;
    std::shared_ptr<ProductionRecipeListWindow> productionOreRecipeWindow;
    std::shared_ptr<Production::ProductionItemDetail> productionItemDetail;
    std::shared_ptr<ProductionMaterialChooser> productionSelectMaterial;

    // The live hub; null while none stands.
    static std::shared_ptr<ProductionController> instance();

    // Keeps the close action and hides the main menu's button.
    void ShowProduction(std::function<void()> callback);

    PRODUCTION_STATUS ProductionStatus() const { return _productionStatus; }
    // Also refreshes the close button: inert, with a grey title, only in PRODCTION_RESULTS.
    void ProductionStatus(PRODUCTION_STATUS value);

    void SetClickButtonAction(int status, std::shared_ptr<VO::RecipeVO> vo);
    void SetBackButtonAction(int status);
    void UpdateOreRecipe();
    // Whether this hub holds an input lock now.
    bool holdsInputLock() const { return _locked; }

    ProductionController() = default;
    ProductionController(const ProductionController& o);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetButtonStatus();
    void LockInput();
    void UnlockInput();

    std::function<void()> _callback;
    std::shared_ptr<VO::RecipeVO> vo;
    PRODUCTION_STATUS _productionStatus = PRODUCTION_STATUS::MAIN_MENU;
    bool _locked = false;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes
