/*
 * Runs the production menu as a set of numbered states kept in _productionStatus. Category taps go
 * through SetClickButtonAction, which records the state and opens the recipe window; close and
 * background taps go through SetBackButtonAction, whose argument picks the level to leave.
 * Enabling the hub locks the field input, and closing, disabling or destroying it gives that lock
 * back once. The hub that awoke last is the one instance() returns.
 */
#include "field/ui/ProductionController.h"

#include "core/sound/SESoundAssets.h"
#include "field/InputController.h"
#include "game/GameEnvironment.h"
#include "scenes/CanvasLayers.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// A weak reference, so looking the hub up does not extend its life and gives null once it is gone.
std::weak_ptr<ProductionController>& Live() {
    static std::weak_ptr<ProductionController> live;
    return live;
}
// Taking the sound as a member pointer keeps the null check of the sound object in one place.
void Sound(void (Core::Sound::SESoundAssets::*play)()) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) (se->*play)();
}
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGrey{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
}  // namespace

// _locked and _taps are left out on purpose of ownership: a copy has taken no input lock and makes
// its own subscriptions in Awake. `vo` is a shared pointer, so both hubs refer to the same recipe.
ProductionController::ProductionController(const ProductionController& o)
    : Cloneable(o),
      _backGround(o._backGround),
      closeButton(o.closeButton),
      oreButton(o.oreButton),
      woodWorkingButton(o.woodWorkingButton),
      collectedButton(o.collectedButton),
      fishingButton(o.fishingButton),
      eventsButton(o.eventsButton),
      allButton(o.allButton),
      titleText(o.titleText),
      mainMenu(o.mainMenu),
      productionOreRecipeWindow(o.productionOreRecipeWindow),
      productionItemDetail(o.productionItemDetail),
      productionSelectMaterial(o.productionSelectMaterial),
      _callback(o._callback),
      vo(o.vo),
      _productionStatus(o._productionStatus) {}

void ProductionController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    for (auto* b : {&closeButton, &oreButton, &woodWorkingButton, &collectedButton, &fishingButton, &eventsButton,
                    &allButton})
        map.Remap(*b);
    map.Remap(titleText);
    map.Remap(mainMenu);
    map.Remap(productionOreRecipeWindow);
    map.Remap(productionItemDetail);
    map.Remap(productionSelectMaterial);
}

std::shared_ptr<ProductionController> ProductionController::instance() { return Live().lock(); }

void ProductionController::Awake() {
    Live() = std::static_pointer_cast<ProductionController>(shared_from_this());
    ProductionStatus(PRODUCTION_STATUS::MAIN_MENU);
    std::weak_ptr<ProductionController> weak = std::static_pointer_cast<ProductionController>(shared_from_this());
    // The status is read when the tap comes, not when it is subscribed, so this one button leaves
    // whichever level is open.
    if (closeButton)
        _taps.push_back(closeButton->onClick.Subscribe([weak] {
            if (auto hub = weak.lock()) hub->SetBackButtonAction(static_cast<int>(hub->_productionStatus));
        }));
    // Each number is the status the button selects and also picks the title: fishing is 4 and
    // reads titles[3].
    const std::pair<std::shared_ptr<Platform::Button>*, int> categories[] = {
        {&oreButton, 1}, {&woodWorkingButton, 2}, {&collectedButton, 3},
        {&fishingButton, 4}, {&eventsButton, 5}, {&allButton, 6}};
    for (const auto& [button, status] : categories)
        if (*button)
            _taps.push_back((*button)->onClick.Subscribe([weak, status = status] {
                if (auto hub = weak.lock()) hub->SetClickButtonAction(status, hub->vo);
            }));
    // Unlike the close button, a background tap passes the main menu status whatever level is
    // open.
    if (_backGround)
        if (auto tap = _backGround->GetComponent<Platform::Button>())
            _taps.push_back(tap->onClick.Subscribe([weak] {
                if (auto hub = weak.lock()) hub->SetBackButtonAction(static_cast<int>(PRODUCTION_STATUS::MAIN_MENU));
            }));
}

void ProductionController::OnEnable() {
    LockInput();
    if (mainMenu) mainMenu->SetActive(true);
    if (auto canvas = CanvasLayers::Instance()) canvas->QuitOverlay();
}

void ProductionController::OnDisable() { UnlockInput(); }

void ProductionController::OnDestroy() {
    UnlockInput();
    _taps.clear();
    // Cleared only while it still names this hub; otherwise an old hub destroyed after a newer one
    // awoke would make the newer one unreachable.
    if (Live().lock().get() == this) Live().reset();
}

// The flag pairs each lock with one unlock. Closing the hub unlocks, and the OnDisable and
// OnDestroy that follow then do nothing instead of releasing a lock this hub no longer holds.
void ProductionController::LockInput() {
    if (_locked) return;
    _locked = true;
    GameEnvironment::Field().LockInput();
}

void ProductionController::UnlockInput() {
    if (!_locked) return;
    _locked = false;
    GameEnvironment::Field().UnlockInput();
}

// The callback is kept until the hub is closed with status 0, which also brings the main menu
// button back.
void ProductionController::ShowProduction(std::function<void()> callback) {
    _callback = std::move(callback);
    GameEnvironment::Home().SetMainMenuButtonShown(false);
}

// State changes go through here so that the close button and title colour follow; writing the
// field directly would leave them as they were.
void ProductionController::ProductionStatus(PRODUCTION_STATUS value) {
    _productionStatus = value;
    SetButtonStatus();
}

void ProductionController::SetButtonStatus() {
    const bool results = _productionStatus == PRODUCTION_STATUS::PRODCTION_RESULTS;
    if (closeButton) closeButton->interactable = !results;
    if (titleText) titleText->color = results ? kGrey : kWhite;
}

void ProductionController::SetClickButtonAction(int status, std::shared_ptr<VO::RecipeVO> recipe) {
    vo = std::move(recipe);
    ProductionStatus(static_cast<PRODUCTION_STATUS>(status));
    if (mainMenu) mainMenu->SetActive(false);
    static const char* const titles[] = {oreTitle, woodTitle, collectTitle, fishingTitle, eventsTitle, allTitle};
    // The range check keeps `status - 1` inside the six titles: 1 reads titles[0] and 6 reads
    // titles[5].
    if (status >= 1 && status <= 6) {
        if (productionOreRecipeWindow) productionOreRecipeWindow->Initialize();
        if (titleText) titleText->text = titles[status - 1];
    }
    Sound(&Core::Sound::SESoundAssets::PlaySEDecide);
}

void ProductionController::SetBackButtonAction(int status) {
    ProductionStatus(static_cast<PRODUCTION_STATUS>(status));
    // A child's close may take this hub away; keep it alive to the end of the step.
    auto keep = shared_from_this();
    if (status == 0) {
        if (mainMenu) mainMenu->SetActive(false);
        GameEnvironment::Home().SetMainMenuButtonShown(true);
        if (auto canvas = CanvasLayers::Instance()) canvas->EnterOverlay();
        // Only mainMenu was deactivated above, not the hub's own object, so the lock is given back
        // here rather than left to OnDisable.
        UnlockInput();
        Sound(&Core::Sound::SESoundAssets::PlaySECancel);
        // Runs a local copy, so the function stays intact even if it replaces _callback by calling
        // ShowProduction again.
        if (auto callback = _callback) callback();
        return;
    }
    if (status >= 1 && status <= 6) {
        if (mainMenu) mainMenu->SetActive(true);
        if (productionOreRecipeWindow) productionOreRecipeWindow->CloseOreRecipeWindow();
        ProductionStatus(PRODUCTION_STATUS::MAIN_MENU);
        if (titleText) titleText->text = mainTitle;
    } else if (status >= 7 && status <= 12) {
        if (mainMenu) mainMenu->SetActive(false);
        if (productionOreRecipeWindow) productionOreRecipeWindow->CloseConfirmationWindow();
        // States 7 to 12 are the confirmations of categories 1 to 6, in the same order. Going back
        // from 9 closes the confirmation, returns to 9 - 6 = 3 and initialises the recipe window
        // again for that category.
        ProductionStatus(static_cast<PRODUCTION_STATUS>(status - 6));
        if (productionOreRecipeWindow) productionOreRecipeWindow->Initialize();
    } else if (status == 13) {
        if (productionItemDetail) productionItemDetail->CloseItemInfo();
    } else if (status == 14) {
        if (productionSelectMaterial) productionSelectMaterial->CloseSelectUseMaterial();
    }
    Sound(&Core::Sound::SESoundAssets::PlaySECancel);
}

void ProductionController::UpdateOreRecipe() {
    if (productionOreRecipeWindow) productionOreRecipeWindow->Initialize();
}

}  // namespace Quillmere::Voranth2::Scenes
