#pragma once

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// Snaps the scroll view on its object to whole pages, one per child of the content, and
// tells of every page change.
class ScrollSnap : public Cloneable<ScrollSnap> {
public:
    UiEvent<int> onPageChange;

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
        if (auto scroll = GetComponent<ScrollRect>())
            scroll->setHorizontalNormalizedPosition(count > 1 ? static_cast<float>(page) / (count - 1) : 0.0f);
        onPageChange.Invoke(page);
    }

private:
    int _currentPage = 0;
};

}  // namespace Platform
