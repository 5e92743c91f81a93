#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "units/SortSelectController.h"

namespace Platform {
class ScrollRect;
}

namespace Quillmere::Voranth2::Scenes {

namespace Shared {
class UnitListScroller;
}

// The horizontal strip of unit icons under a sort bar: shows the bar's list, reports taps
// by index, frames the selected icon and scrolls an icon into view.
class UnitListController : public Platform::Component {
public:
    // The formation row being filled; in party mode icons that do not suit it are greyed.
    enum class Position { FRONT = 1, MIDDLE = 2, BACK = 3, ALL = 4 };
    using UnitList = std::vector<std::shared_ptr<VO::UnitVO>>;
    static constexpr double kDelay = 0.1;

    std::shared_ptr<Platform::ScrollRect> _scrollRect;
    std::shared_ptr<Shared::UnitListScroller> _scrollContent;
    Position position{};

    void Initialize(const UnitList& unitList, std::function<void(int)> action, SortSelectController::UNIT_SORT_STATUS sort,
                    bool partyFlag, bool possesionFlg);
    void ClearUnitList();
    void NoMoveReload(int index);
    // Scrolls proportionally to the index, then frames it, a moment later.
    void SetCenterItem(int index);
    void SetFrame(int index);
    // The same list again, keeping the scroll position.
    void UpDateUnitList(int index, SortSelectController::UNIT_SORT_STATUS sort, bool partyFlag, Position position);
    void ControllOnClickAction(int, std::function<void(int)>) {}

    const UnitList& unitList() const { return _unitList; }

private:
    void DelayMethods();
    void Delay();

    std::function<void(int)> _action;
    UnitList _unitList;
    float countnum = 0.0f;
    int _index = 0;
};

}  // namespace Quillmere::Voranth2::Scenes
