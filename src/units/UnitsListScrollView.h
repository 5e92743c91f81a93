#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/TableViewController.h"
#include "units/UnitsListItem.h"
#include "units/UnitsListItemVO.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The table form of a unit list, ready for a screen that binds it.
class UnitsListScrollView : public Platform::Cloneable<UnitsListScrollView, Core::TableViewController<UnitsListItemVO>> {
public:
    float _cellWidthAtIndex = 100.0f;
    float _cellHeightAtIndex = 100.0f;
    // Every cell that has shown a row, once each.
    std::vector<std::weak_ptr<UnitsListItem>> _unitsItemList;

    void Init(std::vector<UnitsListItemVO> vos, bool fixPos);
    // The first row of the same unit id takes `unitVO`; the visible cells redraw.
    void UpdateTableData(const std::shared_ptr<VO::UnitVO>& unitVO);
    // Only the first row of the same unit id is selected; nothing redraws.
    void UpdateTableDataIsSelected(const std::shared_ptr<VO::UnitVO>& unitVO);

    float CellHeightAtIndex(int) override { return _cellHeightAtIndex; }
    float CellWidthAtIndex(int) override { return _cellWidthAtIndex; }

    // The table `name` under `parent`: a horizontal scroll view whose cell template holds a
    // face icon, an overlay text, the growth badge and the selection frame.
    static std::shared_ptr<UnitsListScrollView> Build(const std::string& name,
                                                      const std::shared_ptr<Platform::SceneObject>& parent);
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
