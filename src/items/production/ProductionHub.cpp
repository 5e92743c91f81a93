// The production hub's objects, made in code as the headless build lays out every screen.
#include "items/production/ProductionHub.h"

#include <string>

#include "core/ui/LongPressableButton.h"
#include "items/NecessaryItemIconController.h"
#include "items/ProductionRecipeController.h"
#include "items/RowListScrollers.h"
#include "items/production/ProductCompletionWindow.h"
#include "items/production/ProductionConfirmationWindow.h"
#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionOreRecipeWindow.h"
#include "items/production/ProductionSelectMaterial.h"
#include "items/production/RecipeMasteringWindow.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
using Platform::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

// Base of the other builders here: an object with a RectTransform, placed by its anchored position
// and sized by sizeDelta. A null parent gives an object without a parent. Siblings are drawn in
// the order they are made, so the order of calls in the builders below decides what covers what.
Obj Box(const std::string& name, const Obj& parent, glm::vec2 at = {}, glm::vec2 size = {0, 0}) {
    auto o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

// Returns the Text component, so callers that need the scene object go through object(). The box
// is 200 by 40 whatever the text.
std::shared_ptr<Platform::Text> Label(const std::string& name, const Obj& parent, glm::vec2 at = {},
                                      const std::string& text = {}) {
    auto t = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    // Labels lie over buttons, and one that took raycasts would swallow the tap meant for the
    // button underneath.
    t->raycastTarget = false;
    t->text = text;
    return t;
}

// The Button and the Image that receives its taps sit on the same object, and the caption is a
// child named "Text".
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    // An empty caption makes no label at all. The production button relies on this: Confirmation
    // adds its "Text" label separately in order to keep a pointer to it.
    if (!caption.empty()) Label("Text", o, {}, caption);
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::RawImage> Picture(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size) {
    auto image = Box(name, parent, at, size)->AddComponent<Platform::RawImage>();
    // Rows create their button first and their pictures after it, so the pictures lie on top and
    // have to let taps through.
    image->raycastTarget = false;
    return image;
}

// Uses an Image where Picture uses a RawImage. Its 160 by 12 matches the base and frame pictures
// that the recipe rows lay at the same position, so it fits exactly between them.
std::shared_ptr<Platform::Image> Gauge(const std::string& name, const Obj& parent, glm::vec2 at) {
    auto image = Box(name, parent, at, {160, 12})->AddComponent<Platform::Image>();
    image->raycastTarget = false;
    return image;
}

// Sets just the name. Each call makes a new object, so the "base_rank_1" of MaterialCell and that
// of ChooserRow have equal names but different pointers; compare them by name, not by address.
std::shared_ptr<const Platform::Texture> Texture(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// Gives the object an animator with three states on the layer "Base": Idle for 1 second, and the
// two named ones for `length` each. The names come from constants of the window class, so the
// window and its controller agree on them; a name typed by hand here could drift from what the
// window plays.
std::shared_ptr<Platform::Animator> Animated(const Obj& o, const std::string& in, const std::string& out, float length) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("Base", "Idle", 1.0f);
    controller->AddState("Base", in, length);
    controller->AddState("Base", out, length);
    auto animator = o->AddComponent<Platform::Animator>();
    animator->setController(controller);
    return animator;
}

// A tap area over the screen below the title bar.
std::shared_ptr<Platform::Button> Backdrop(const std::string& name, const Obj& parent) {
    // Centred at -60 with a height of 600, it spans -360 to 240 on a screen 720 high. That leaves
    // the top 120 units free, where the title and the close button sit at 320.
    return MakeButton(name, parent, {0, -60}, {1280, 600});
}

// A vertical list in a view, its rows from `rowTemplate`.
template <class Scroller, class Row>
std::shared_ptr<Scroller> List(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                               const std::shared_ptr<Row>& rowTemplate) {
    auto view = Box(name, parent, at, size);
    // Gives the view a graphic of its own, so that a drag starting between the rows still lands on
    // it.
    view->AddComponent<Platform::Image>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    // Starts with no height, since there are no rows yet; the width is that of the view.
    auto content = Box("Content", view, {0, 0}, {size.x, 0});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    // Anchors and pivot sit together at the top left corner, so the content grows downwards from
    // the top of the view as its height increases. With a centred pivot it would grow both ways
    // and the first row would move.
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    scroll->content = contentRect;
    auto scroller = view->AddComponent<Platform::ListScroller>();
    // The general scroller and the typed list share the view object with the ScrollRect. Chooser
    // depends on this when it goes from the list's scroller to the ScrollRect with GetComponent.
    auto list = view->AddComponent<Scroller>();
    list->scroller = scroller;
    list->rowTemplate = rowTemplate;
    return list;
}

// The three entries of a recipe row.
std::shared_ptr<ProductionRecipeController> RecipeRow(const Obj& templates) {
    // One row shows up to three recipes. The vectors of the row run in parallel: index i in each
    // of them belongs to the same box, so each pass of the loop must push exactly one element to
    // every vector.
    auto o = Box("RecipeRow", templates, {}, {900, 160});
    auto row = o->AddComponent<ProductionRecipeController>();
    for (int i = 0; i < 3; ++i) {
        // The centres are -300, 0 and 300. Boxes 280 wide leave gaps of 20 and span -440 to 440,
        // inside the 900 of the row.
        auto box = Box("RecipeListBox" + std::to_string(i), o, {300.0f * static_cast<float>(i) - 300.0f, 0.0f}, {280, 150});
        row->recipeListBox.push_back(box);
        row->clickBtns.push_back(MakeButton("RecipeButton", box, {}, {280, 150}));
        row->recipeIconBases.push_back(Picture("IconBase", box, {-90, 0}, {90, 90}));
        row->itemIcons.push_back(Picture("Icon", box, {-90, 0}, {90, 90}));
        row->titleLines.push_back(Picture("TitleLine", box, {40, 40}, {180, 4}));
        row->recipeNames.push_back(Label("RecipeName", box, {40, 50}));
        row->currentLevels.push_back(Label("CurrentLevel", box, {40, 0}));
        row->maxLevels.push_back(Label("MaxLevel", box, {40, -20}));
        // Base, gauge and frame share one position and are made in this order, so the frame is
        // drawn over the filling and the filling over the base.
        row->expGaugeBases.push_back(Picture("ExpGaugeBase", box, {40, -40}, {160, 12}));
        row->expGauges.push_back(Gauge("ExpGauge", box, {40, -40}));
        row->expGaugeFrames.push_back(Picture("ExpGaugeFrame", box, {40, -40}, {160, 12}));
        auto producible = Box("ProducibleFrame", box, {}, {280, 150});
        producible->SetActive(false);
        row->producibleFrames.push_back(producible);
    }
    return row;
}

// The main product row or a prerequisite row of the confirmation.
std::shared_ptr<ProductionRecipeController> ConfirmationRow(const std::string& name, const Obj& templates) {
    // Uses the same component as RecipeRow but fills its single fields and leaves the vectors
    // empty. Code working on a ProductionRecipeController must know which kind of row it has,
    // since indexing recipeListBox here would run past an empty vector.
    auto o = Box(name, templates, {}, {500, 110});
    auto row = o->AddComponent<ProductionRecipeController>();
    row->frame = Box("Frame", o, {}, {500, 110});
    row->recipeIconBase = Picture("IconBase", o, {-190, 0}, {90, 90});
    row->itemIcon = Picture("Icon", o, {-190, 0}, {90, 90});
    row->titleLine = Picture("TitleLine", o, {40, 30}, {300, 4});
    row->recipeName = Label("RecipeName", o, {40, 40});
    row->currentLevel = Label("CurrentLevel", o, {40, 0});
    row->maxLevel = Label("MaxLevel", o, {200, 0});
    row->expGaugeBase = Picture("ExpGaugeBase", o, {40, -35}, {160, 12});
    row->expGauge = Gauge("ExpGauge", o, {40, -35});
    row->expGaugeFrame = Picture("ExpGaugeFrame", o, {40, -35}, {160, 12});
    row->producibleFrame = Box("ProducibleFrame", o, {}, {500, 110});
    return row;
}

// Serves both the product list of the confirmation and the rows of the result list; just the
// object name differs. The weight label is therefore also the place for the count in a result row.
std::shared_ptr<ProbabilityController> ProductCell(const std::string& name, const Obj& templates) {
    auto o = Box(name, templates, {}, {400, 130});
    auto cell = o->AddComponent<ProbabilityController>();
    cell->recipeIconBase = Box("IconBase", o, {-140, 0}, {120, 120});
    cell->itemIcon = Shared::ItemIconManager::Build("ItemIcon", o, {-140, 0});
    // As large as the whole cell and made after the icon, so a tap anywhere on the cell reaches
    // this button.
    cell->clickItemInfoButton = MakeButton("ProductButton", o, {}, {400, 130});
    cell->recipeName = Label("ProductName", o, {60, 20});
    cell->weightText = Label("Weight", o, {60, -20});
    return cell;
}

// A single material of the confirmation, filling the single fields of NecessaryItemIconController.
// ChooserRow fills the vectors of the same component instead.
std::shared_ptr<NecessaryItemIconController> MaterialCell(const Obj& templates) {
    auto o = Box("MaterialCell", templates, {}, {140, 170});
    auto cell = o->AddComponent<NecessaryItemIconController>();
    cell->iconBase = Picture("IconBase", o, {}, {120, 120});
    cell->iconBaseFrame = Picture("IconBaseFrame", o, {}, {120, 120});
    cell->recipebookBase = Box("RecipeBookBase", o, {}, {120, 120});
    cell->itemIcon = Picture("Icon", o, {}, {120, 120});
    cell->clickItemDetailButton = MakeButton("MaterialButton", o, {}, {120, 120});
    cell->getItemNum = Label("ItemNum", o, {0, -75});
    // A plain box here despite the field's name: it has no Image or Button and takes no taps. The
    // corresponding entries in ChooserRow are real buttons.
    cell->clickEquipmentButton = Box("WornMark", o, {40, 40}, {30, 30});
    cell->selectingFrame = Box("SelectingFrame", o, {}, {120, 120});
    cell->iconChara = Box("IconChara", o, {40, -40}, {40, 40});
    // The field holds the label's scene object, not its Text, so the whole mark can be switched on
    // and off. Its wording comes from the confirmation window's constant and is set once here.
    cell->shortageTextObj = Label("Shortage", o, {0, 75}, ProductionConfirmationWindow::shortageText)->object();
    cell->baseRankOne = Texture("base_rank_1");
    cell->baseRankTwo = Texture("base_rank_2");
    cell->baseRankThree = Texture("base_rank_3");
    return cell;
}

// One row of the material chooser with chunkSizeNum entries. As in RecipeRow, the vectors are
// parallel and index i means the same entry in each; the three rank textures are shared by the
// whole row.
std::shared_ptr<NecessaryItemIconController> ChooserRow(const Obj& templates) {
    auto o = Box("SelectMaterialRow", templates, {}, {700, 140});
    auto row = o->AddComponent<NecessaryItemIconController>();
    row->baseRankOne = Texture("base_rank_1");
    row->baseRankTwo = Texture("base_rank_2");
    row->baseRankThree = Texture("base_rank_3");
    for (int i = 0; i < ProductionSelectMaterial::chunkSizeNum; ++i) {
        // Entries stand 140 apart starting at -280, so the first three are at -280, -140 and 0.
        // The row is 700 wide, room for five such steps, and the offset centres exactly five; a
        // change of chunkSizeNum needs both numbers adjusted.
        auto entry = Box("Material" + std::to_string(i), o, {140.0f * static_cast<float>(i) - 280.0f, 0.0f}, {130, 130});
        row->materialList.push_back(entry);
        row->iconBases.push_back(Picture("IconBase", entry, {}, {120, 120}));
        row->recipebookBases.push_back(Box("RecipeBookBase", entry, {}, {120, 120}));
        row->itemIcons.push_back(Picture("Icon", entry, {}, {120, 120}));
        row->getItemNums.push_back(Label("ItemNum", entry, {0, -55}));
        row->materialButtons.push_back(MakeButton("MaterialEntryButton", entry, {}, {120, 120}));
        // Made after the material button, so it lies on top and takes the taps in its corner. It
        // covers 25 to 55 on both axes, within the 60 that the material button reaches from its
        // centre.
        auto worn = MakeButton("WornMark", entry, {40, 40}, {30, 30});
        row->clickEquipmentButtons.push_back(worn);
        auto frame = Box("SelectingFrame", entry, {}, {120, 120});
        // Hidden in the template, so a cloned row starts with nothing marked as selected.
        frame->SetActive(false);
        row->frameObject.push_back(frame);
        auto chara = Box("IconChara", entry, {40, -40}, {40, 40});
        row->iconCharaObjects.push_back(chara);
        row->iconCharaImages.push_back(Picture("Face", chara, {}, {40, 40}));
    }
    return row;
}

std::shared_ptr<ProductionSelectMaterial> Chooser(const Obj& parent, const Obj& templates) {
    auto root = Box("ProductionSelectMaterial", parent, {}, {1280, 720});
    // The hub's root is inactive while all this is built, but the window needs its own flag as
    // well: without it, the chooser would appear as soon as the hub is shown. The other child
    // windows do the same.
    root->SetActive(false);
    auto chooser = root->AddComponent<ProductionSelectMaterial>();
    // Keeps the backdrop as a scene object, while the result, mastering and completion windows
    // keep theirs as a Button.
    chooser->_backGround = Backdrop("SelectMaterialBackGround", root)->object();
    chooser->titleText = Label("SelectMaterialTitle", root, {0, 300});
    chooser->scrollContent =
        List<Shared::NecessaryItemScroller>("SelectMaterialList", root, {0, 0}, {700, 420}, ChooserRow(templates));
    // The list's own content object, not a second container, so anything placed under or removed
    // from this root affects the rows of scrollContent.
    chooser->selectItemlistRoot = chooser->scrollContent->scroller->GetComponent<Platform::ScrollRect>()->content->object();
    chooser->cancelButton = MakeButton("SelectMaterialCancelButton", root, {-150, -290}, {200, 60}, "キャンセル");
    chooser->decideButton = MakeButton("SelectMaterialDecideButton", root, {150, -290}, {200, 60}, "決定");
    return chooser;
}

// A plain box holds the rows here, without a scroller, so rows cloned under listRoot are not
// scrolled or recycled by this setup.
std::shared_ptr<ProductRecipeResult> ResultList(const Obj& parent, const Obj& templates) {
    auto root = Box("ProductRecipeResult", parent, {}, {1280, 720});
    root->SetActive(false);
    auto result = root->AddComponent<ProductRecipeResult>();
    result->_backGround = Backdrop("ProductResultBackGround", root);
    result->listRoot = Box("ProductResultList", root, {}, {800, 500});
    result->rowTemplate = ProductCell("ProductResultRow", templates);
    return result;
}

// Takes the result list as an argument because the announcement leads on to it. It must be the
// same instance that the completion window and the confirmation hold, otherwise they would fill
// and show different lists.
std::shared_ptr<RecipeMasteringWindow> Mastering(const Obj& parent, const std::shared_ptr<ProductRecipeResult>& result) {
    auto root = Box("RecipeMasteringWindow", parent, {}, {1280, 720});
    root->SetActive(false);
    auto window = root->AddComponent<RecipeMasteringWindow>();
    window->_backGround = Backdrop("RecipeMasteringBackGround", root);
    window->recipeMasteringAnim =
        Animated(root, RecipeMasteringWindow::stateName_Start, RecipeMasteringWindow::stateName_End, 0.5f);
    window->productRecipeName = Label("MasteredRecipeName", root, {0, 0});
    window->itemIcon = Picture("MasteredRecipeIcon", root, {0, 120}, {120, 120});
    window->productRecipeResult = result;
    return window;
}

// Needs the mastering window and the result list to exist already, which fixes the order of
// construction in BuildProductionHub. The window holds both, so it can go on to either.
std::shared_ptr<ProductCompletionWindow> Completion(const Obj& parent, const std::shared_ptr<RecipeMasteringWindow>& mastering,
                                                    const std::shared_ptr<ProductRecipeResult>& result) {
    auto root = Box("ProductCompletionWindow", parent, {}, {1280, 720});
    root->SetActive(false);
    auto window = root->AddComponent<ProductCompletionWindow>();
    window->_backGroundObj = Backdrop("CompletionBackGround", root);
    window->productCompleteAnim =
        Animated(root, ProductCompletionWindow::stateName_In, ProductCompletionWindow::stateName_Out, 0.5f);
    window->skipAnimButton = MakeButton("CompletionSkipButton", root, {540, 300}, {160, 60}, "スキップ");
    window->productName = Label("CompletionProductName", root, {0, 150});
    window->productRecipeName = Label("CompletionRecipeName", root, {0, 200});
    window->itemIcon = Shared::ItemIconManager::Build("CompletionItemIcon", root, {0, 0});
    window->expGauge = Gauge("CompletionExpGauge", root, {0, -150});
    window->currentLevelNum = Label("CompletionExp", root, {-60, -180});
    window->requiredNum = Label("CompletionRequired", root, {60, -180});
    window->recipeMasteringWindow = mastering;
    window->productRecipeResult = result;
    return window;
}

// Builds the confirmation with its templates and roots. The links to the detail, chooser,
// completion and result windows are still null on return; BuildProductionHub sets them once those
// windows exist.
std::shared_ptr<ProductionConfirmationWindow> Confirmation(const Obj& parent, const Obj& templates) {
    auto root = Box("ProductionConfirmationWindow", parent, {}, {1280, 640});
    root->SetActive(false);
    auto window = root->AddComponent<ProductionConfirmationWindow>();
    // The two rows are built alike but are separate templates, so a change made to one does not
    // show in clones of the other.
    window->productTemplate = ConfirmationRow("ProductRow", templates);
    window->preRecipeTemplate = ConfirmationRow("PreRecipeRow", templates);
    window->probabilityTemplate = ProductCell("ProbabilityRow", templates);
    window->necessaryItemTemplate = MaterialCell(templates);
    window->productRoot = Box("ProductRoot", root, {-350, 200}, {500, 120});
    window->preRecipeRoot = Box("PreRecipeRoot", root, {-350, 50}, {500, 200});
    auto probability = Box("ProbabilityList", root, {300, 150}, {500, 300});
    probability->AddComponent<Platform::ScrollRect>()->horizontal = false;
    window->probabilitylistRoot = Box("Content", probability, {}, {500, 0});
    window->necessaryItemlistRoot = Box("NecessaryItemList", root, {-350, -150}, {600, 180});
    auto counter = Box("QuantityCounter", root, {300, -150}, {400, 80});
    auto stepper = counter->AddComponent<Core::LongPressableButton>();
    stepper->minusButton = MakeButton("ProductionMinusButton", counter, {-120, 0}, {70, 70}, "-");
    stepper->plusButton = MakeButton("ProductionPlusButton", counter, {60, 0}, {70, 70}, "+");
    window->longPressableButton = stepper;
    window->materialCountObject = Picture("QuantityFrame", counter, {-30, 0}, {100, 70});
    window->materialCount = Label("Quantity", counter, {-30, 0});
    // The stepper and the window share one Text, so a quantity written by either shows in the same
    // label.
    stepper->materialCount = window->materialCount;
    window->maxButton = MakeButton("ProductionMaxButton", counter, {150, 0}, {80, 70}, "MAX");
    window->productionButton = MakeButton("ProductionButton", root, {300, -250}, {260, 80});
    // Kept in a field because the caption changes with the state of the recipe, unlike the fixed
    // captions passed to MakeButton.
    window->productionButtonText = Label("Text", window->productionButton->object());
    return window;
}
}  // namespace

// Builds the whole hub under `parent` and returns its controller, still inactive, so the caller
// decides when to activate it. The steps run from the bottom layer to the top and from dependency
// to user: templates first, then the menu and the recipe list, then the windows, and finally the
// links between them.
std::shared_ptr<ProductionController> BuildProductionHub(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Box("ProductionController", parent, {}, {1280, 720});
    root->SetActive(false);  // wired before its first awakening
    // Its own canvas, so that its buttons take taps wherever the HUD is.
    root->AddComponent<Platform::Canvas>();
    auto templates = Box("ProductionTemplates", root);
    // Inactive, so the templates below it are neither drawn nor updated; they exist to be cloned
    // under other parents.
    templates->SetActive(false);
    auto hub = root->AddComponent<ProductionController>();
    // Made before the menu and the windows, so it lies beneath them and gets just the taps they
    // leave.
    hub->_backGround = Backdrop("ProductionBackGround", root)->object();
    hub->titleText = Label("ProductionTitle", root, {-500, 320}, ProductionController::mainTitle);
    hub->closeButton = MakeButton("ProductionCloseButton", root, {580, 320}, {100, 60}, "閉じる");
    hub->mainMenu = Box("ProductionMainMenu", root, {}, {900, 400});
    // Names, captions and target fields are three parallel arrays matched by index. A new category
    // has to go into the same place in all three, and the loop count has to grow with them.
    const char* const names[] = {"ProductionOreButton", "ProductionWoodButton", "ProductionCollectButton",
                                 "ProductionFishingButton", "ProductionEventsButton", "ProductionAllButton"};
    const char* const captions[] = {ProductionController::oreTitle,     ProductionController::woodTitle,
                                    ProductionController::collectTitle, ProductionController::fishingTitle,
                                    ProductionController::eventsTitle,  ProductionController::allTitle};
    std::shared_ptr<Platform::Button>* buttons[] = {&hub->oreButton,     &hub->woodWorkingButton, &hub->collectedButton,
                                                    &hub->fishingButton, &hub->eventsButton,      &hub->allButton};
    // Lays out two rows of three: i % 3 picks the column and i / 3 the row. For i = 4 that is
    // column 1 and row 1, so x = -300 + 300 = 0 and y = 100 - 200 = -100.
    for (int i = 0; i < 6; ++i)
        *buttons[i] = MakeButton(names[i], hub->mainMenu,
                                 {-300.0f + 300.0f * static_cast<float>(i % 3), 100.0f - 200.0f * static_cast<float>(i / 3)},
                                 {260, 160}, captions[i]);

    auto list = Box("ProductionOreRecipeWindow", root, {0, -40}, {1280, 640});
    list->SetActive(false);
    auto recipes = list->AddComponent<ProductionOreRecipeWindow>();
    recipes->scrollContent = List<Shared::RecipeListScroller>("RecipeList", list, {0, -40}, {900, 480}, RecipeRow(templates));
    auto group = Box("RankTabs", list, {-300, 260}, {600, 60})->AddComponent<Platform::ToggleGroup>();
    // Ranks count from 1 but the vector from 0, so the tab of rank r ends up at
    // rankFilterButtons[r - 1]. The tabs stand at -200, -50 and 100.
    for (int rank = 1; rank <= 3; ++rank) {
        auto tab = Box("RankTab" + std::to_string(rank), group->object(), {-200.0f + 150.0f * static_cast<float>(rank - 1), 0.0f},
                       {140, 60});
        tab->AddComponent<Platform::Image>();
        Label("Text", tab, {}, "ランク" + std::to_string(rank));
        auto toggle = tab->AddComponent<Platform::Toggle>();
        // The state is set silently and before the tab joins the group, so the group receives each
        // tab in its final state: rank 1 on, the others off.
        toggle->SetIsOnWithoutNotify(rank == 1);
        toggle->setGroup(group);
        recipes->rankFilterButtons.push_back(toggle);
    }
    auto producible = Box("ProducibleToggle", list, {400, 260}, {200, 60});
    producible->AddComponent<Platform::Image>();
    Label("Text", producible, {}, "生産可能");
    recipes->producibleFilterButton = producible->AddComponent<Platform::Toggle>();
    // Starts switched off without raising a change event, and stays outside the tab group so it
    // can be combined with any rank.
    recipes->producibleFilterButton->SetIsOnWithoutNotify(false);

    auto confirmation = Confirmation(root, templates);
    // The confirmation hangs on the recipe list window; the hub itself is given no direct pointer
    // to it below.
    recipes->_productionConfirmationWindow = confirmation;
    auto detail = ProductionItemDetail::Build(root);
    auto chooser = Chooser(root, templates);
    auto result = ResultList(root, templates);
    auto mastering = Mastering(root, result);
    auto completion = Completion(root, mastering, result);
    // Drawn over the result list and the announcement, which open from it.
    mastering->object()->SetParent(root, false);
    // Setting the same parent again moves an object to the end of its siblings. The result list
    // goes after the announcement, so it also covers the announcement that leads to it.
    result->object()->SetParent(root, false);
    confirmation->itemInfoObject = detail->object();
    confirmation->selectUseMaterialObject = chooser->object();
    confirmation->productAnimation = completion;
    confirmation->productionItemDetail = detail;
    confirmation->productionSelectMaterial = chooser;
    confirmation->productRecipeResult = result;
    hub->productionOreRecipeWindow = recipes;
    // The same detail and chooser instances as the confirmation holds, so the hub and the
    // confirmation act on the same open windows.
    hub->productionItemDetail = detail;
    hub->productionSelectMaterial = chooser;
    // The close button and the title stay over every crafting window.
    hub->closeButton->object()->SetParent(root, false);
    // These moves have to stay last: a window parented to the root after them would cover the
    // title and the close button.
    hub->titleText->object()->SetParent(root, false);
    return hub;
}

}  // namespace Quillmere::Voranth2::Scenes::Production
