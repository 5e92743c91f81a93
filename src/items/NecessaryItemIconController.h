#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/RecipeMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "platform/ui/ListScroller.h"

namespace Quillmere::Voranth2::Scenes {

// One row of the crafting material list. Only its binding lives here so far.
class NecessaryItemIconController
    : public Platform::Cloneable<NecessaryItemIconController, Platform::ListScrollerCell> {
public:
    // (data index, position, flag, the equipment piece chosen)
    using Callback = std::function<void(int, int, bool, std::shared_ptr<VO::EquipmentVO>)>;

    void InitializeGridLayout(const std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>& row, int cellIndex,
                              Callback callback, int maxCount, const std::vector<int>& itemIndices) {
        _row = row;
        _cellIndex = cellIndex;
        _callback = std::move(callback);
        _maxCount = maxCount;
        _itemIndices = itemIndices;
    }
    const std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>& row() const { return _row; }
    int boundCellIndex() const { return _cellIndex; }
    int maxCount() const { return _maxCount; }
    const std::vector<int>& itemIndices() const { return _itemIndices; }
    const Callback& callback() const { return _callback; }

private:
    std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>> _row;
    int _cellIndex = 0;
    Callback _callback;
    int _maxCount = 0;
    std::vector<int> _itemIndices;
};

}  // namespace Quillmere::Voranth2::Scenes
