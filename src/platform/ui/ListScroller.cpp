/*
 * Keeps a long list cheap by giving active objects to the items that overlap the view and pooling
 * the rest for reuse. ReloadData caches the item lengths from the delegate in _sizes, and
 * positions, content length and visibility are all computed from that cache. Scroll events,
 * SetScrollPosition and reloads lead to RefreshVisible, which moves cells between _active and
 * _recycled and asks the delegate to bind newcomers. The delegate in turn calls GetCellView to
 * draw from the pool. Lengths must therefore be cached before the content is sized or the position
 * clamped.
 */
#include "platform/ui/ListScroller.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"
#include "platform/log/Log.h"

namespace Platform {

void ListScroller::Start() { Subscribe(); }

// Reached from both Start and ReloadData, since a reload may come before Start; a handle already
// held makes the second call do nothing.
void ListScroller::Subscribe() {
    if (_scrollSubscription) return;
    if (auto scroll = Scroll()) {
        std::weak_ptr<Component> self = weak_from_this();
        _scrollSubscription = scroll->onValueChanged.Subscribe([this, self](glm::vec2) {
            // The weak pointer is locked before any member is touched, because the raw `this`
            // alone cannot tell whether the scroller still exists.
            if (auto alive = self.lock(); alive && !alive->destroyed()) RefreshVisible();
        });
    }
}

std::shared_ptr<RectTransform> ListScroller::Content() const {
    auto scroll = Scroll();
    return scroll ? scroll->content.get() : nullptr;
}

// Measures the viewport, or the scroller's own rectangle when there is none; with neither, the
// length is 0.
float ListScroller::ViewLength() const {
    std::shared_ptr<RectTransform> view;
    if (auto scroll = Scroll()) view = scroll->viewport.get();
    if (!view) view = GetComponent<RectTransform>();
    if (!view) return 0.0f;
    const UiRect r = view->rect();
    return scrollDirection == ScrollDirection::Vertical ? r.height : r.width;
}

// Sums from the front on each call, so the cost grows with the index. With paddingStart 10, sizes
// 50 and 50 and spacing 5, item 1 starts at 10 + 50 + 5 = 65.
float ListScroller::CellStart(int dataIndex) const {
    float at = paddingStart;
    for (int i = 0; i < dataIndex && i < static_cast<int>(_sizes.size()); ++i) at += _sizes[static_cast<size_t>(i)] + spacing;
    return at;
}

float ListScroller::ContentLength() const {
    const int n = static_cast<int>(_sizes.size());
    float length = paddingStart + paddingEnd;
    for (float s : _sizes) length += s;
    // Spacing lies between cells only: two cells of 50 with spacing 5 and paddings of 10 give 125.
    // An empty list is just its paddings.
    if (n > 1) length += spacing * static_cast<float>(n - 1);
    return length;
}

float ListScroller::ScrollPosition() const {
    auto content = Content();
    if (!content) return 0.0f;
    // Content moves up (positive y) or left (negative x) as the list advances, so the horizontal
    // sign is flipped to keep the position positive. SetScrollPosition must mirror this.
    return scrollDirection == ScrollDirection::Vertical ? content->anchoredPosition.y : -content->anchoredPosition.x;
}

void ListScroller::SetScrollPosition(float position) {
    auto content = Content();
    if (!content) return;
    // A content of 125 in a view of 60 scrolls at most 65; content shorter than the view stays at
    // 0.
    const float most = std::max(0.0f, ContentLength() - ViewLength());
    position = std::clamp(position, 0.0f, most);
    if (auto scroll = Scroll()) scroll->StopMovement();
    if (scrollDirection == ScrollDirection::Vertical)
        content->anchoredPosition.y = position;
    else
        content->anchoredPosition.x = -position;
    RefreshVisible();
}

// A null delegate empties the list, as the reload then finds no items.
void ListScroller::Delegate(const std::shared_ptr<ListScrollerDelegate>& delegate) {
    _delegate = delegate;
    ReloadData();
}

void ListScroller::ReloadData() {
    Subscribe();
    // Walks a copy, since deactivating a cell can run other code while the list is being emptied.
    for (auto& cell : std::vector<std::shared_ptr<ListScrollerCell>>(_active)) Recycle(cell);
    _active.clear();
    _sizes.clear();
    auto delegate = _delegate.lock();
    if (delegate) {
        const int n = std::max(0, delegate->GetNumberOfCells(*this));
        // Negative counts and lengths become 0, so cell starts never run backwards through a bad
        // length.
        for (int i = 0; i < n; ++i) _sizes.push_back(std::max(0.0f, delegate->GetCellViewSize(*this, i)));
    }
    if (auto content = Content()) {
        const auto axis = scrollDirection == ScrollDirection::Vertical ? RectTransform::Axis::Vertical
                                                                       : RectTransform::Axis::Horizontal;
        content->SetSizeWithCurrentAnchors(axis, ContentLength());
    }
    // Writing the position back to itself clamps it to the new length and binds the cells in view.
    // A position of 300 becomes 65 if the list now allows only 65.
    SetScrollPosition(ScrollPosition());
}

std::shared_ptr<ListScrollerCell> ListScroller::GetCellView(const std::shared_ptr<ListScrollerCell>& cellTemplate) {
    if (!cellTemplate || !cellTemplate->object()) return nullptr;
    // The template's name is the pool key, so templates that share a name also share recycled
    // cells.
    const std::string identifier = cellTemplate->object()->name();
    for (auto it = _recycled.begin(); it != _recycled.end(); ++it) {
        auto cell = *it;
        if (!IsAlive(cell) || !cell->object()) continue;
        if (cell->cellIdentifier != identifier) continue;
        // The cell leaves the pool before it is activated, so code run by the activation cannot be
        // handed the same cell. The iterator is invalid after the erase, hence the immediate
        // return.
        _recycled.erase(it);
        cell->object()->SetActive(true);
        return cell;
    }
    auto content = Content();
    auto copy = Instantiate(cellTemplate->object(), content ? content->object() : object(), false);
    if (!copy) return nullptr;
    auto cell = copy->GetComponent<ListScrollerCell>();
    if (!cell) {
        // A copy without a cell component cannot be tracked by the scroller, so it is removed
        // rather than left under the content.
        DestroyImmediate(copy);
        return nullptr;
    }
    cell->cellIdentifier = identifier;
    copy->SetActive(true);
    return cell;
}

std::shared_ptr<ListScrollerCell> ListScroller::GetCellViewAtDataIndex(int dataIndex) const {
    for (const auto& cell : _active)
        if (IsAlive(cell) && cell->dataIndex == dataIndex) return cell;
    return nullptr;
}

void ListScroller::JumpToDataIndex(int dataIndex) {
    // Clamping needs an upper bound of at least 0, which an empty list does not have.
    if (_sizes.empty()) return;
    dataIndex = std::clamp(dataIndex, 0, static_cast<int>(_sizes.size()) - 1);
    SetScrollPosition(CellStart(dataIndex));
}

void ListScroller::RefreshActiveCellViews() {
    for (auto& cell : std::vector<std::shared_ptr<ListScrollerCell>>(_active))
        if (IsAlive(cell)) UnhandledError::Call([&] { cell->RefreshCellView(); });
}

void ListScroller::ClearAll() {
    auto all = _active;
    all.insert(all.end(), _recycled.begin(), _recycled.end());
    // The members are emptied before any cell is destroyed, working from the copy. The delegate
    // stays set, so ReloadData can fill the list again.
    _active.clear();
    _recycled.clear();
    _sizes.clear();
    for (auto& cell : all)
        if (IsAlive(cell) && cell->object()) Destroy(cell->object());
    if (auto content = Content()) {
        const auto axis = scrollDirection == ScrollDirection::Vertical ? RectTransform::Axis::Vertical
                                                                       : RectTransform::Axis::Horizontal;
        content->SetSizeWithCurrentAnchors(axis, ContentLength());
    }
}

// Only hides and pools the cell; the caller must take it out of _active.
void ListScroller::Recycle(const std::shared_ptr<ListScrollerCell>& cell) {
    if (!IsAlive(cell) || !cell->object()) return;
    cell->object()->SetActive(false);
    _recycled.push_back(cell);
}

void ListScroller::Place(ListScrollerCell& cell, int dataIndex) {
    auto rect = cell.GetComponent<RectTransform>();
    if (!rect) return;
    const float start = CellStart(dataIndex);
    const float size = _sizes[static_cast<size_t>(dataIndex)];
    // Both anchors and the pivot sit at the top-left corner, where y points up, so a vertical cell
    // starting at 65 goes to y = -65. Only the size along the list is changed.
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    if (scrollDirection == ScrollDirection::Vertical) {
        rect->anchoredPosition = {0.0f, -start};
        rect->sizeDelta.y = size;
    } else {
        rect->anchoredPosition = {start, 0.0f};
        rect->sizeDelta.x = size;
    }
}

void ListScroller::RefreshVisible() {
    // A cell bound here may scroll the list; the outer pass finishes the work.
    if (_refreshing) return;
    _refreshing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_refreshing};

    const float from = ScrollPosition();
    const float to = from + ViewLength();
    const int n = static_cast<int>(_sizes.size());
    std::vector<int> wanted;
    for (int i = 0; i < n; ++i) {
        const float start = CellStart(i);
        const float end = start + _sizes[static_cast<size_t>(i)];
        // Strict comparisons leave out a cell that merely touches an edge: with the view at 60 to
        // 120, a cell at 10 to 60 is out and one at 65 to 115 is in.
        if (end > from && start < to) wanted.push_back(i);
    }
    std::vector<std::shared_ptr<ListScrollerCell>> kept;
    for (auto& cell : _active) {
        if (!IsAlive(cell)) continue;
        if (std::find(wanted.begin(), wanted.end(), cell->dataIndex) != wanted.end())
            kept.push_back(cell);
        else
            Recycle(cell);
    }
    _active = kept;
    auto delegate = _delegate.lock();
    // Without a delegate the cells still in view stay, but no new ones can be bound.
    if (!delegate) return;
    for (int d : wanted) {
        // A cell that stayed in view is not bound again, so changed data needs ReloadData or
        // RefreshActiveCellViews.
        if (GetCellViewAtDataIndex(d)) continue;
        const int cellIndex = static_cast<int>(_active.size());
        std::shared_ptr<ListScrollerCell> cell;
        UnhandledError::Call([&] { cell = delegate->GetCellView(*this, d, cellIndex); });
        // The delegate's code may have destroyed this scroller, in which case nothing more may be
        // placed.
        if (destroyed()) return;
        if (!IsAlive(cell)) {
            Log::Warning("the list's delegate gave no cell for item " + std::to_string(d));
            continue;
        }
        // Set after the delegate returns, so during its call a recycled cell still carries its
        // previous indices; the delegate has to bind from its arguments.
        cell->dataIndex = d;
        cell->cellIndex = cellIndex;
        Place(*cell, d);
        _active.push_back(cell);
    }
    // New cells were appended behind the kept ones: kept 3 and 4 plus a new 2 become 2, 3, 4.
    std::sort(_active.begin(), _active.end(), [](const auto& a, const auto& b) { return a->dataIndex < b->dataIndex; });
}

}  // namespace Platform
