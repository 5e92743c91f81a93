/*
 * Keeps the unit list and tap action of the strip and passes work on cells to the scroller, while
 * it handles the scroll position itself. SetCenterItem and UpDateUnitList store an index and a
 * normalized position, then start a short timer whose tick scrolls and frames the icon.
 */
#include "units/UnitListController.h"

#include <algorithm>

#include "platform/rx/Timers.h"
#include "platform/ui/ScrollRect.h"
#include "units/UnitListScroller.h"

namespace Quillmere::Voranth2::Scenes {

void UnitListController::Initialize(const UnitList& unitList, std::function<void(int)> action,
                                    SortSelectController::UNIT_SORT_STATUS sort, bool partyFlag, bool possesionFlg) {
    // Copied first because the argument may be moved away below; UpDateUnitList needs this copy to
    // fill the strip again.
    _action = action;
    _unitList = unitList;
    if (Platform::IsAlive(_scrollContent))
        _scrollContent->Initilze(unitList, std::move(action), sort, partyFlag, possesionFlg, position);
}

void UnitListController::ClearUnitList() {
    if (Platform::IsAlive(_scrollContent)) _scrollContent->ClearUnitList();
}

void UnitListController::NoMoveReload(int index) {
    if (Platform::IsAlive(_scrollContent)) _scrollContent->NoMoveReload(index);
}

void UnitListController::SetFrame(int index) {
    if (Platform::IsAlive(_scrollContent)) _scrollContent->ReloadIcon(index);
}

void UnitListController::SetCenterItem(int index) {
    if (_unitList.empty()) return;
    _index = index;
    // With 10 units, index 5 gives 0.5 and the last index 9 gives 0.9; the empty check above
    // prevents a division by zero.
    countnum = static_cast<float>(index) / static_cast<float>(_unitList.size());
    Delay();
}

void UnitListController::UpDateUnitList(int index, SortSelectController::UNIT_SORT_STATUS sort, bool partyFlag,
                                        Position) {
    _index = index;
    // Read before the strip is cleared, so that the tick can restore the place it had before the
    // refill.
    if (Platform::IsAlive(_scrollRect)) countnum = _scrollRect->horizontalNormalizedPosition();
    ClearUnitList();
    Initialize(_unitList, _action, sort, partyFlag, false);
    Delay();
}

void UnitListController::Delay() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // A one-shot timer ends with its tick; a strip destroyed meanwhile is not touched.
    Platform::Timers::Timer(kDelay)
        .Subscribe([weak](const int64_t&) {
            auto self = std::static_pointer_cast<UnitListController>(weak.lock());
            if (self && !self->destroyed()) self->DelayMethods();
        })
        .Release();
}

void UnitListController::DelayMethods() {
    // Scrolling goes first because a frame can only be put on a visible cell.
    if (Platform::IsAlive(_scrollRect)) _scrollRect->setHorizontalNormalizedPosition(std::clamp(countnum, 0.0f, 1.0f));
    SetFrame(_index);
}

}  // namespace Quillmere::Voranth2::Scenes
