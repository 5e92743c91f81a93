/*
 * Turns recipe records into the text, gauge, icon and tint of recipe cells. The grid form keeps
 * its row in data, frames a recipe when both its materials and its prerequisites pass, sends taps
 * to the stored callback and finally hides unused entries. The two single-cell forms subscribe no
 * taps and speak through tint, with gray for unmet prerequisites or a prerequisite recipe the
 * player has no record of. The tests themselves are delegated to ProductionListMaker.
 */
#include "items/ProductionRecipeController.h"

#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionUi.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::Scenes {

namespace Ui = Production::Ui;
using Production::ProductionListMaker;

// Here data and _callback are copied as well, so a clone still reports the source's row. The taps
// are not, so it has no subscriptions of its own until InitializeGridLayout runs on it.
ProductionRecipeController::ProductionRecipeController(const ProductionRecipeController& o)
    : Cloneable(o),
      frame(o.frame), itemIcon(o.itemIcon), recipeName(o.recipeName), currentLevel(o.currentLevel),
      maxLevel(o.maxLevel), expGauge(o.expGauge), producibleFrame(o.producibleFrame),
      recipeIconBase(o.recipeIconBase), titleLine(o.titleLine), expGaugeBase(o.expGaugeBase),
      expGaugeFrame(o.expGaugeFrame), clickBtns(o.clickBtns), recipeListBox(o.recipeListBox),
      itemIcons(o.itemIcons), recipeNames(o.recipeNames), currentLevels(o.currentLevels), maxLevels(o.maxLevels),
      expGauges(o.expGauges), producibleFrames(o.producibleFrames), recipeIconBases(o.recipeIconBases),
      titleLines(o.titleLines), expGaugeBases(o.expGaugeBases), expGaugeFrames(o.expGaugeFrames), data(o.data),
      _callback(o._callback) {}

// Only scene elements are remapped. The records in data are model objects, which the clone goes on
// sharing with its source.
void ProductionRecipeController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(frame); map.Remap(itemIcon); map.Remap(recipeName); map.Remap(currentLevel); map.Remap(maxLevel);
    map.Remap(expGauge); map.Remap(producibleFrame); map.Remap(recipeIconBase); map.Remap(titleLine);
    map.Remap(expGaugeBase); map.Remap(expGaugeFrame);
    auto all = [&](auto& list) {
        for (auto& e : list) map.Remap(e);
    };
    all(clickBtns); all(recipeListBox); all(itemIcons); all(recipeNames); all(currentLevels); all(maxLevels);
    all(expGauges); all(producibleFrames); all(recipeIconBases); all(titleLines); all(expGaugeBases);
    all(expGaugeFrames);
}

// A missing level row gives an empty gauge, as does a next_exp of 0, which would otherwise be a
// divisor. With exp 30 and next_exp 120 the fill is 0.25.
float ProductionRecipeController::GaugeFill(const VO::RecipeVO& vo) {
    auto level = vo.level_master();
    if (!level || level->next_exp == 0) return 0.0f;
    return static_cast<float>(vo.exp) / static_cast<float>(level->next_exp);
}

// Walks the equipment table on each call and takes the first row whose item has the same asset
// name. A missing table or no match falls through to the recipe's own address.
std::string ProductionRecipeController::IconAddress(const VO::RecipeMasterVO& master) {
    if (auto table = VO::MasterVO::Instance()->EquipmentMasterVOs)
        for (const auto& equipment : *table) {
            if (!equipment) continue;
            auto item = equipment->item_master();
            if (item && item->asset_name == master.asset_name) return equipment->EquipmentIconAssetAddress();
        }
    return master.IconAssetAddress();
}

// A recipe without a master row fails this test but passes SetPreRecipe, so in the grid it is this
// test that keeps such a recipe from being framed.
bool ProductionRecipeController::SetNecessaryMaterial(const VO::RecipeVO& vo) {
    auto master = vo.master();
    return master && ProductionListMaker::NecessaryMaterialContidionsMaster(*master);
}

// A recipe with no preconditions passes at once; ProductionListMaker is asked only when there is
// something to check.
bool ProductionRecipeController::SetPreRecipe(const VO::RecipeVO& vo) {
    auto master = vo.master();
    if (!master || static_cast<int>(master->recipe_precondition_masters.size()) == initializeNum) return true;
    return ProductionListMaker::PreRecipeConditionsMaster(vo);
}

void ProductionRecipeController::InitializeGridLayout(const std::vector<std::shared_ptr<VO::RecipeVO>>& row,
                                                      Callback callback) {
    // The old row and its tap handles go first, so a recycled cell cannot report a recipe it no
    // longer shows.
    data.clear();
    _taps.clear();
    for (const auto& r : row)
        if (r) data.push_back(r);
    _callback = std::move(callback);
    auto at = [](auto& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
    for (size_t i = 0; i < data.size(); ++i) {
        const auto& recipe = data[i];
        auto master = recipe->master();
        Ui::Show(at(recipeListBox, i), true);
        Ui::ShowOf(at(maxLevels, i), false);
        if (auto t = at(recipeNames, i)) t->text = master ? master->name : std::string();
        if (master) Ui::LoadIcon(at(itemIcons, i), IconAddress(*master));
        if (auto t = at(currentLevels, i)) t->text = levelText + std::to_string(recipe->level);
        if (auto g = at(expGauges, i)) g->setFillAmount(GaugeFill(*recipe));
        // The frame is hidden before the test because EnableSelectFrame only switches it on;
        // without this a recycled cell would keep the frame of its former recipe.
        Ui::Show(at(producibleFrames, i), false);
        if (SetNecessaryMaterial(*recipe) && SetPreRecipe(*recipe)) EnableSelectFrame(static_cast<int>(i));
        // These four lists have the same element type, which lets one loop walk pointers to them;
        // the lists below differ in type and are tinted one by one.
        for (auto* list : {&recipeIconBases, &titleLines, &expGaugeBases, &expGaugeFrames})
            Ui::Tint(at(*list, i), baseColor);
        Ui::Tint(at(itemIcons, i), baseColor);
        Ui::Tint(at(recipeNames, i), baseColor);
        Ui::Tint(at(currentLevels, i), baseColor);
        Ui::Tint(at(expGauges, i), baseColor);
        if (auto button = at(clickBtns, i)) {
            // The handler does not extend the recipe's life; data holds the record while the row
            // is bound. If the record is gone, the tap only plays the sound.
            std::weak_ptr<VO::RecipeVO> weak = recipe;
            // Captured by value, so the handler needs neither this cell nor its current _callback.
            auto action = _callback;
            _taps.push_back(button->onClick.Subscribe([action, weak] {
                auto vo = weak.lock();
                if (action && vo) action(vo);
                Ui::PlayDecide();
            }));
        }
    }
    DeleteExcessObject();
}

// With three entries and two recipes the loop starts at 3 - 1 = 2 and hides just that entry. With
// more recipes than entries it does not run at all.
void ProductionRecipeController::DeleteExcessObject() {
    const int entries = static_cast<int>(recipeListBox.size());
    const int count = static_cast<int>(data.size());
    if (entries == count) return;
    for (int i = entries - adjustNum; i >= count && i >= initializeNum; --i) Ui::Show(recipeListBox[static_cast<size_t>(i)], false);
}

// An index beyond the frames is ignored, so the grid may call this for rows longer than the
// template provides for.
void ProductionRecipeController::EnableSelectFrame(int index) {
    if (index >= 0 && index < static_cast<int>(producibleFrames.size())) Ui::Show(producibleFrames[static_cast<size_t>(index)], true);
}

void ProductionRecipeController::DisableSelectFrame(int index) {
    if (index >= 0 && index < static_cast<int>(producibleFrames.size())) Ui::Show(producibleFrames[static_cast<size_t>(index)], false);
}

// A null recipe leaves the cell exactly as it was.
void ProductionRecipeController::Initialize(const std::shared_ptr<VO::RecipeVO>& vo) {
    if (!vo) return;
    auto master = vo->master();
    Ui::ShowOf(maxLevel, false);
    if (recipeName) recipeName->text = master ? master->name : std::string();
    if (master) Ui::LoadIcon(itemIcon, IconAddress(*master));
    if (currentLevel) currentLevel->text = levelText + std::to_string(vo->level);
    if (expGauge) expGauge->setFillAmount(GaugeFill(*vo));
    Ui::Show(frame, false);
    Ui::Show(producibleFrame, false);
    // Only the prerequisites decide the tint here; missing materials do not gray the row.
    const auto color = SetColor(SetPreRecipe(*vo));
    Ui::Tint(recipeIconBase, color); Ui::Tint(expGaugeBase, color); Ui::Tint(expGaugeFrame, color);
    Ui::Tint(expGauge, color); Ui::Tint(itemIcon, color); Ui::Tint(titleLine, color); Ui::Tint(recipeName, color);
    Ui::Tint(currentLevel, color); Ui::Tint(maxLevel, color);
}

void ProductionRecipeController::InitializePreRecipe(const VO::RecipePreconditionMasterVO& vo,
                                                     const std::shared_ptr<VO::RecipeVO>& recipeVO) {
    auto pre = vo.precondition_master();
    if (recipeName) recipeName->text = pre ? pre->name : std::string();
    if (pre) Ui::LoadIcon(itemIcon, IconAddress(*pre));
    Ui::Show(frame, false);
    Ui::Show(producibleFrame, false);
    Platform::Color color = baseColor;
    if (recipeVO) {
        // A record at level 0 is displayed as 1, yet the comparison below uses the real level.
        // With a required level of 3, level 0 shows a red 1, level 2 a red 2 and level 3 a plain
        // 3.
        const int shown = recipeVO->level == 0 ? initializeLevel : recipeVO->level;
        if (currentLevel)
            currentLevel->text = recipeVO->level < vo.precondition_level
                                     ? std::string(currentLevelText) + "<color=#ff0000>" + std::to_string(shown) + "</color>"
                                     : std::string(currentLevelText) + std::to_string(shown);
    } else {
        // No record at all is shown as level 0 and grayed, which sets it apart from a recorded
        // recipe whose level is merely too low: that one stays white with a red number.
        if (currentLevel) currentLevel->text = currentLevelText + std::to_string(initializeNum);
        color = grayoutColor;
    }
    // The maxLevel text carries the required level in this form, not a maximum.
    if (maxLevel) maxLevel->text = needLevelText + std::to_string(vo.precondition_level);
    Ui::Tint(recipeIconBase, color); Ui::Tint(itemIcon, color); Ui::Tint(titleLine, color);
    Ui::Tint(recipeName, color); Ui::Tint(currentLevel, color); Ui::Tint(maxLevel, color);
}

}  // namespace Quillmere::Voranth2::Scenes
