/*
 * Provides the common base for lists that show several entries per cell, and its two concrete
 * lists. The template answers the scroller's questions about count and height from _rows and
 * rowTemplate, while each subclass adds its callback and the GetCellView that binds a row. Rows
 * arrive through a subclass's Initialize and leave through Dispose.
 */
#pragma once

#include <memory>
#include <vector>

#include "items/NecessaryItemIconController.h"
#include "items/ProductionRecipeController.h"
#include "platform/ui/ListScroller.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The data side of a list whose cells are rows of several entries: the rows, the row
// template (its height is every row's) and the binding of each visible row.
template <class RowCell, class Entry>
class RowListScroller : public Platform::ListScrollerDelegate {
public:
    std::shared_ptr<Platform::ListScroller> scroller;
    std::shared_ptr<RowCell> rowTemplate;

    int GetNumberOfCells(Platform::ListScroller&) override { return static_cast<int>(_rows.size()); }
    // The index is ignored, as all rows share the template's height. Without a template or its
    // RectTransform the height is 0.
    float GetCellViewSize(Platform::ListScroller&, int) override {
        auto rect = rowTemplate ? rowTemplate->template GetComponent<Platform::RectTransform>() : nullptr;
        return rect ? rect->rect().height : 0.0f;
    }
    // When rows are set: removes every cell and forgets the rows.
    void Dispose() {
        // With no rows set the scroller is not touched. Otherwise the cells are removed before the
        // rows, so none is left standing for a row already forgotten.
        if (_rows.empty()) return;
        if (Platform::IsAlive(scroller)) scroller->ClearAll();
        _rows.clear();
    }
    const std::vector<std::vector<std::shared_ptr<Entry>>>& rows() const { return _rows; }

protected:
    // Gives null when the list's cell is not a RowCell, so callers test the result before binding
    // it.
    std::shared_ptr<RowCell> TakeRow(Platform::ListScroller& list) {
        return std::dynamic_pointer_cast<RowCell>(list.GetCellView(rowTemplate));
    }
    // The outer index is the scroller's data index, the inner one the column within the row.
    std::vector<std::vector<std::shared_ptr<Entry>>> _rows;
};

// The crafting recipe list.
class RecipeListScroller : public Platform::Cloneable<RecipeListScroller>,
                           public RowListScroller<ProductionRecipeController, VO::RecipeVO> {
public:
    void Initialize(const std::vector<std::vector<std::shared_ptr<VO::RecipeVO>>>& rows,
                    ProductionRecipeController::Callback callback);
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& list, int dataIndex,
                                                            int cellIndex) override;

protected:
    // A plain copy would leave both pointers on the source's scroller and template. Rows and
    // callback need no remapping.
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(scroller);
        map.Remap(rowTemplate);
    }

private:
    ProductionRecipeController::Callback _callback;
};

// The crafting material list.
class NecessaryItemScroller : public Platform::Cloneable<NecessaryItemScroller>,
                              public RowListScroller<NecessaryItemIconController, VO::RecipeMaterialItemMasterVO> {
public:
    void Initialize(const std::vector<std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>>& rows,
                    NecessaryItemIconController::Callback callback, int maxCount,
                    const std::vector<std::vector<int>>& itemIndexList);
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& list, int dataIndex,
                                                            int cellIndex) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(scroller);
        map.Remap(rowTemplate);
    }

private:
    NecessaryItemIconController::Callback _callback;
    int _maxCount = 0;
    // Runs parallel to _rows, one list of piece positions per row; it may be shorter than _rows.
    std::vector<std::vector<int>> _itemIndexList;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
