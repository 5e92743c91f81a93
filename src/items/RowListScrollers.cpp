/*
 * Feeds two row lists and binds their cells on demand. Initialize stores copies of what a binding
 * needs and then registers the object as the scroller's delegate; GetCellView later takes a cell
 * from the list and fills it from the stored row. The copies are needed because binding happens
 * after Initialize's arguments may be gone.
 */
#include "items/RowListScrollers.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void RecipeListScroller::Initialize(const std::vector<std::vector<std::shared_ptr<VO::RecipeVO>>>& rows,
                                    ProductionRecipeController::Callback callback) {
    _rows = rows;
    _callback = std::move(callback);
    // Registered last, so a query arriving during this call already finds the new rows. The
    // delegate interface comes from the other base class, hence the dynamic cast.
    if (Platform::IsAlive(scroller))
        scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

std::shared_ptr<Platform::ListScrollerCell> RecipeListScroller::GetCellView(Platform::ListScroller& list,
                                                                            int dataIndex, int) {
    auto row = TakeRow(list);
    // An index outside the rows returns the cell unbound, and a null cell is passed on as null.
    if (row && dataIndex >= 0 && dataIndex < static_cast<int>(_rows.size()))
        row->InitializeGridLayout(_rows[static_cast<size_t>(dataIndex)], _callback);
    return row;
}

void NecessaryItemScroller::Initialize(
    const std::vector<std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>>& rows,
    NecessaryItemIconController::Callback callback, int maxCount, const std::vector<std::vector<int>>& itemIndexList) {
    _rows = rows;
    _callback = std::move(callback);
    _maxCount = maxCount;
    _itemIndexList = itemIndexList;
    // Without a live scroller the data is still stored; only the registration is skipped.
    if (Platform::IsAlive(scroller))
        scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

std::shared_ptr<Platform::ListScrollerCell> NecessaryItemScroller::GetCellView(Platform::ListScroller& list,
                                                                               int dataIndex, int) {
    auto row = TakeRow(list);
    if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(_rows.size())) return row;
    // A row without its index list gets an empty one.
    const auto indices = dataIndex < static_cast<int>(_itemIndexList.size())
                             ? _itemIndexList[static_cast<size_t>(dataIndex)]
                             : std::vector<int>{};
    // The row's number, so a selection keeps its place when rows are recycled.
    row->InitializeGridLayout(_rows[static_cast<size_t>(dataIndex)], dataIndex, _callback, _maxCount, indices);
    return row;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
