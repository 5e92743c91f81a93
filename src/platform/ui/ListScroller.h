#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Platform {

class ListScroller;

// The base of a list scroller's cells. `dataIndex` is the item it shows, `cellIndex` its
// place among the laid-out cells; the scroller sets both before asking the delegate.
class ListScrollerCell : public Cloneable<ListScrollerCell> {
public:
    int dataIndex = 0;
    int cellIndex = 0;
    // The name of the template it was made from; recycled cells are reused per template.
    std::string cellIdentifier;

    // Runs when the scroller refreshes its visible cells in place.
    virtual void RefreshCellView() {}
};

// What a list asks of its data: how many cells, the length of each along the list, and
// the bound cell for a data index (taken with ListScroller::GetCellView).
class ListScrollerDelegate {
public:
    virtual ~ListScrollerDelegate() = default;
    virtual int GetNumberOfCells(ListScroller& scroller) = 0;
    virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
    virtual std::shared_ptr<ListScrollerCell> GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

// A virtualised list on the scroll view of the same object: only the cells in view exist
// as active objects under the scroll view's content; a cell that leaves the view is
// deactivated and kept for the next cell of its template. The content hangs from its
// top-left corner; cells are laid from it downwards (vertical) or rightwards.
class ListScroller : public Cloneable<ListScroller> {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0.0f;
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;

    ListScroller() = default;
    ListScroller(const ListScroller& other)
        : Cloneable<ListScroller>(other),
          scrollDirection(other.scrollDirection),
          spacing(other.spacing),
          paddingStart(other.paddingStart),
          paddingEnd(other.paddingEnd) {}

    // Sets the delegate (held weakly: it is a component of the scene) and reloads.
    void Delegate(const std::shared_ptr<ListScrollerDelegate>& delegate);
    std::shared_ptr<ListScrollerDelegate> Delegate() const { return _delegate.lock(); }

    // Lays the list out again from the delegate, keeping the scroll position where it fits.
    void ReloadData();
    // A recycled cell of `cellTemplate`, or a new copy of it under the content; active.
    std::shared_ptr<ListScrollerCell> GetCellView(const std::shared_ptr<ListScrollerCell>& cellTemplate);
    // The visible cell bound to `dataIndex`; null when it is not in view.
    std::shared_ptr<ListScrollerCell> GetCellViewAtDataIndex(int dataIndex) const;
    // Puts the start of `dataIndex` at the start of the view at once (as far as the content
    // allows) and lays out the cells in view.
    void JumpToDataIndex(int dataIndex);
    // Runs every visible cell's refresh hook.
    void RefreshActiveCellViews();
    // Destroys every cell, visible and recycled.
    void ClearAll();

    const std::vector<std::shared_ptr<ListScrollerCell>>& activeCells() const { return _active; }
    int recycledCount() const { return static_cast<int>(_recycled.size()); }
    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    // The distance from the content's start to the view's start.
    float ScrollPosition() const;
    void SetScrollPosition(float position);

protected:
    void Start() override;
    void OnDestroy() override { _scrollSubscription = {}; }

private:
    std::shared_ptr<ScrollRect> Scroll() const { return GetComponent<ScrollRect>(); }
    std::shared_ptr<RectTransform> Content() const;
    float ViewLength() const;
    float CellStart(int dataIndex) const;
    float ContentLength() const;
    void Subscribe();
    void Recycle(const std::shared_ptr<ListScrollerCell>& cell);
    // Recycles what left the view and binds what came into it.
    void RefreshVisible();
    void Place(ListScrollerCell& cell, int dataIndex);

    std::weak_ptr<ListScrollerDelegate> _delegate;
    std::vector<float> _sizes;
    std::vector<std::shared_ptr<ListScrollerCell>> _active;
    std::vector<std::shared_ptr<ListScrollerCell>> _recycled;
    HookHandle _scrollSubscription;
    bool _refreshing = false;
};

}  // namespace Platform
