#pragma once

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// Snaps the scroll view on its object to whole pages, one per child of the content, and
// tells of every page change. A swipe across the view pages: one that travels at least
// `swipeThreshold` pixels goes one page on in its direction (leftwards to the next page),
// a shorter one settles on the page nearest to where the drag left the content.
class ScrollSnap : public Cloneable<ScrollSnap>, public BeginDragHandler, public EndDragHandler {
public:
    UiEvent<int> onPageChange;
    float swipeThreshold = 100.0f;

    int CurrentPage() const { return _currentPage; }
    int PageCount() const {
        auto scroll = GetComponent<ScrollRect>();
        auto content = scroll ? scroll->content.get() : nullptr;
        auto o = content ? content->object() : nullptr;
        return o ? o->childCount() : 0;
    }
    // Goes to the page (clamped to the pages there are) and raises onPageChange when it changed.
    void GoToScreen(int page) {
        const int count = PageCount();
        if (count == 0) return;
        page = std::clamp(page, 0, count - 1);
        if (page == _currentPage) return;
        _currentPage = page;
        Settle(page, count);
        onPageChange.Invoke(page);
    }

    void OnBeginDrag(PointerEventData&) override { _swiping = isActiveAndEnabled(); }
    void OnEndDrag(PointerEventData& event) override {
        if (!_swiping || !isActiveAndEnabled()) return;
        _swiping = false;
        const int count = PageCount();
        auto scroll = GetComponent<ScrollRect>();
        if (count == 0 || !scroll) return;
        const float travel = event.position.x - event.pressPosition.x;
        int page;
        if (travel <= -swipeThreshold)
            page = _currentPage + 1;
        else if (travel >= swipeThreshold)
            page = _currentPage - 1;
        else
            page = static_cast<int>(std::lround(scroll->horizontalNormalizedPosition() * (count - 1)));
        page = std::clamp(page, 0, count - 1);
        // Back onto a whole page even when the page stays the same.
        Settle(page, count);
        GoToScreen(page);
    }

private:
    void Settle(int page, int count) {
        auto scroll = GetComponent<ScrollRect>();
        if (!scroll) return;
        scroll->setHorizontalNormalizedPosition(count > 1 ? static_cast<float>(page) / (count - 1) : 0.0f);
        scroll->StopMovement();
    }

    bool _swiping = false;
    int _currentPage = 0;
};

}  // namespace Platform
