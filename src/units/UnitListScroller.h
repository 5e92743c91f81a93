#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ListScroller.h"
#include "units/UnitIconController.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The data side of a unit list: the entries (a null entry is an empty "remove" cell), the
// binding of each visible cell and the selection remembered across recycling.
class UnitListScroller : public Platform::Cloneable<UnitListScroller>, public Platform::ListScrollerDelegate {
public:
    using SortStatus = UnitIconController::SortStatus;
    using Position = UnitIconController::Position;

    std::shared_ptr<Platform::ListScroller> m_scroller;
    std::shared_ptr<UnitIconController> cellTemplate;

    UnitListScroller() = default;
    UnitListScroller(const UnitListScroller& other)
        : Platform::Cloneable<UnitListScroller>(other), m_scroller(other.m_scroller), cellTemplate(other.cellTemplate) {}

    // Party mode puts one empty entry first, possession mode another; forgets the selection.
    void Initilze(const std::vector<std::shared_ptr<VO::UnitVO>>& list, std::function<void(int)> callback,
                  SortStatus sortStatus, bool partyOrganizeFlg, bool possessionFlg, Position position);
    void ReloadIcon(int dataIndex);
    void JumpIndex(int dataIndex);
    void NoMoveReload(int dataIndex);
    void ClearUnitList();

    const std::vector<std::shared_ptr<VO::UnitVO>>& list() const { return m_list; }
    int rememberedUnitId() const { return iconIndexNum; }
    // The bound cell of a data index while it is visible; null otherwise.
    std::shared_ptr<UnitIconController> VisibleCell(int dataIndex) const;

    int GetNumberOfCells(Platform::ListScroller& scroller) override;
    float GetCellViewSize(Platform::ListScroller& scroller, int dataIndex) override;
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& scroller, int dataIndex,
                                                            int cellIndex) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(m_scroller);
        map.Remap(cellTemplate);
    }

private:
    std::vector<std::shared_ptr<VO::UnitVO>> m_list;
    std::function<void(int)> _callback;
    SortStatus _sortStatus = SortStatus::RARITY;
    Position _position = Position::ALL;
    bool _partyOrganizeFlg = false;
    bool _possessionFlg = false;
    int iconIndexNum = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
