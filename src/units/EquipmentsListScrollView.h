#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/TableViewController.h"
#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "units/EquipmentsListItem.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// A grid of owned pieces with numbered selection cursors; the scene's shadow type says
// which pieces are greyed while pieces are being picked.
class EquipmentsListScrollView
    : public Platform::Cloneable<EquipmentsListScrollView,
                                Core::TableViewController<std::shared_ptr<VO::EquipmentVO>>> {
public:
    enum class ShadowState { none = 0, remove = 1, set = 2 };
    enum class ShadowType { none = 0, equip = 1, produce = 2, material = 3 };

    ShadowType _shadowType = ShadowType::none;
    float _cellWidthAtIndex = 128.0f;
    float _cellHeightAtIndex = 128.0f;
    // Every cell that has shown a piece, in the order of their first use.
    std::vector<std::weak_ptr<EquipmentsListItem>> _keyRingsItemList;

    // A selection passed in is the caller's own list, shared; null keeps the current one.
    void Init(std::vector<std::shared_ptr<VO::EquipmentVO>> list, bool fixPos,
              std::shared_ptr<std::vector<int>> selectedList, ShadowState state);
    void SetCursors(ShadowState state);
    void SetCursor(EquipmentsListItem& cell);
    // The first selected piece as the registry holds it (null when it no longer does);
    // with nothing selected, an empty piece.
    std::shared_ptr<VO::EquipmentVO> FindSelectedEquipment() const;
    // The selected pieces in registry order.
    std::vector<std::shared_ptr<VO::EquipmentVO>> FindAllSelectedEquipments() const;
    void SetUnitVO(const std::shared_ptr<VO::UnitVO>& unit) { _unitVO = unit; }

    float CellHeightAtIndex(int) override { return _cellHeightAtIndex; }
    float CellWidthAtIndex(int) override { return _cellWidthAtIndex; }

    // The grid `name` under `parent`, four pieces a row: each cell's placeholder makes the
    // piece's picture (with its level and wearer's face) in front of a numbered cursor.
    static std::shared_ptr<EquipmentsListScrollView> Build(const std::string& name,
                                                           const std::shared_ptr<Platform::SceneObject>& parent,
                                                           ShadowType shadowType);

    ShadowState shadowState() const { return _shadowState; }
    const std::shared_ptr<std::vector<int>>& selectedList() const { return _selectedList; }

private:
    // Whether the piece is greyed in the current state; empty leaves its shadow as it is.
    std::optional<bool> Shadowed(const VO::EquipmentVO& piece, bool selected) const;

    ShadowState _shadowState = ShadowState::none;
    std::shared_ptr<std::vector<int>> _selectedList = std::make_shared<std::vector<int>>();
    std::shared_ptr<VO::UnitVO> _unitVO;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
