/*
 * Feeds the scroller with cells: Initilze stores the entries and settings and registers this
 * object as delegate, and the delegate methods then answer with count, width and bound cells. Data
 * indices count the empty entries too. Framing reaches only a cell that is visible at that moment.
 */
#include "units/UnitListScroller.h"

#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void UnitListScroller::Initilze(const std::vector<std::shared_ptr<VO::UnitVO>>& list, std::function<void(int)> callback,
                                SortStatus sortStatus, bool partyOrganizeFlg, bool possessionFlg, Position position) {
    m_list = list;
    if (partyOrganizeFlg) m_list.insert(m_list.begin(), nullptr);
    // With both flags set two empty entries lead, so a list of 3 units gives 5 cells and the first
    // unit sits at index 2.
    if (possessionFlg) m_list.insert(m_list.begin(), nullptr);
    _callback = std::move(callback);
    _sortStatus = sortStatus;
    _position = position;
    _partyOrganizeFlg = partyOrganizeFlg;
    _possessionFlg = possessionFlg;
    iconIndexNum = 0;
    // Registered last, since the delegate methods read the fields set above.
    if (Platform::IsAlive(m_scroller))
        m_scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

int UnitListScroller::GetNumberOfCells(Platform::ListScroller&) { return static_cast<int>(m_list.size()); }

float UnitListScroller::GetCellViewSize(Platform::ListScroller&, int) {
    auto rect = cellTemplate ? cellTemplate->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

std::shared_ptr<Platform::ListScrollerCell> UnitListScroller::GetCellView(Platform::ListScroller& scroller,
                                                                          int dataIndex, int) {
    auto cell = std::dynamic_pointer_cast<UnitIconController>(scroller.GetCellView(cellTemplate));
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(m_list.size())) return cell;
    // The weak reference lets the callback outlive the list without keeping it alive. The value it
    // writes is handed to cells bound later, which is how a selection survives scrolling.
    std::weak_ptr<UnitListScroller> self = std::static_pointer_cast<UnitListScroller>(shared_from_this());
    cell->Initilize(m_list[static_cast<size_t>(dataIndex)], dataIndex, _callback, _sortStatus, _partyOrganizeFlg,
                    _possessionFlg, _position,
                    [self](int unitId) {
                        if (auto list = self.lock(); list && !list->destroyed()) list->iconIndexNum = unitId;
                    },
                    iconIndexNum);
    return cell;
}

std::shared_ptr<UnitIconController> UnitListScroller::VisibleCell(int dataIndex) const {
    if (!Platform::IsAlive(m_scroller)) return nullptr;
    return std::dynamic_pointer_cast<UnitIconController>(m_scroller->GetCellViewAtDataIndex(dataIndex));
}

void UnitListScroller::ReloadIcon(int dataIndex) {
    if (auto cell = VisibleCell(dataIndex)) cell->SetFrame(true);
}

void UnitListScroller::JumpIndex(int dataIndex) {
    // Jumps only when the cell is not visible, so a list already showing it stays still.
    if (!VisibleCell(dataIndex) && Platform::IsAlive(m_scroller)) m_scroller->JumpToDataIndex(dataIndex);
    ReloadIcon(dataIndex);
}

void UnitListScroller::NoMoveReload(int dataIndex) {
    // The refresh reloads the active cells, so the frame is set after it to have the last word.
    if (Platform::IsAlive(m_scroller)) m_scroller->RefreshActiveCellViews();
    ReloadIcon(dataIndex);
}

void UnitListScroller::ClearUnitList() {
    // Only the scroller is cleared; m_list keeps its entries.
    if (Platform::IsAlive(m_scroller)) m_scroller->ClearAll();
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
