#pragma once

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/TableViewCell.h"
#include "core/ui/ViewController.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/ScrollRect.h"

namespace Quillmere::Core {

// A virtualised list inside the scroll view on the same object: only the cells that cover
// the visible band (the view widened by `visibleRectPadding`) exist, copied from `cellBase`,
// and scrolling moves cells from one end to the other and binds them to other items.
// Coordinates are those of the content rectangle: its top edge is y = 0, rows go down
// into negative y, columns right into positive x. Cells are never destroyed.
template <class T>
class TableViewController : public ViewController {
public:
    // The band the cells must cover: x is its left edge, y its upper edge.
    struct BandRect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        float left() const { return x; }
        float right() const { return x + width; }
        float upper() const { return y; }
        float lower() const { return y - height; }
    };
    using Cell = TableViewCell<T>;

    std::vector<T> tableData;
    Platform::RectOffset padding;
    float spacingHeight = 4.0f;
    float spacingWidth = 4.0f;
    bool isGrid = false;
    int constraintCount = 5;
    int raneNum = 3;
    std::shared_ptr<Platform::SceneObject> cellBase;
    std::list<std::shared_ptr<Cell>> cells;
    BandRect visibleRect;
    Platform::RectOffset visibleRectPadding;
    glm::vec2 prevScrollPos{0.0f, 0.0f};

    std::shared_ptr<Platform::ScrollRect> CachedScrollView() {
        if (!cachedScrollView) cachedScrollView = GetComponent<Platform::ScrollRect>();
        return cachedScrollView.get();
    }

    void OnScrollPosChanged(glm::vec2 scrollPos) {
        if (isGrid)
            OnGridScrollPosChanged(scrollPos);
        else if (ScrollsVertically())
            OnVerticalScrollPosChanged(scrollPos);
        else
            OnHorizontalScrollPosChanged(scrollPos);
    }

    virtual void Dispose() {
        for (auto& cell : cells) cell->Dispose();
    }

protected:
    TableViewController() = default;
    TableViewController(const TableViewController& other)
        : ViewController(other),
          tableData(other.tableData),
          padding(other.padding),
          spacingHeight(other.spacingHeight),
          spacingWidth(other.spacingWidth),
          isGrid(other.isGrid),
          constraintCount(other.constraintCount),
          raneNum(other.raneNum),
          cellBase(other.cellBase),
          visibleRectPadding(other.visibleRectPadding) {}

    void Awake() override { OnCreate(); }
    // Runs when the component is created.
    virtual void OnCreate() {}
    virtual float CellHeightAtIndex(int index) { return 0.0f; }
    virtual float CellWidthAtIndex(int index) { return 0.0f; }

    void Start() override {
        if (cellBase) cellBase->SetActive(false);
        if (auto scroll = CachedScrollView())
            _scrollSubscription = scroll->onValueChanged.Subscribe([this](glm::vec2 pos) { OnScrollPosChanged(pos); });
    }

    void UpdateContents(bool fixPos) {
        if (isGrid)
            UpdateGridContents(fixPos);
        else if (ScrollsVertically())
            UpdateVerticalContents(fixPos);
        else
            UpdateHorizontalContents(fixPos);
    }

    // Rebinds every cell to the item at its index without moving it.
    void UpdateCells() {
        for (auto& cell : cells) UpdateCellForIndex(*cell, cell->DataIndex());
    }

    void UpdateContentSize() {
        auto content = Content();
        if (!content) return;
        const int n = Count();
        if (isGrid) {
            const int rows = static_cast<int>(std::ceil(static_cast<double>(n) / Constraint()));
            float height = 0.0f;
            for (int r = 0; r < rows; ++r) height += CellHeightAtIndex(r);
            height += spacingHeight * static_cast<float>(rows - 1) + padding.top + padding.bottom;
            if (rows == 0) height = static_cast<float>(padding.top + padding.bottom);
            content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
        } else if (ScrollsVertically()) {
            float height = 0.0f;
            for (int i = 0; i < n; ++i) height += CellHeightAtIndex(i);
            height += n > 0 ? spacingHeight * static_cast<float>(n - 1) : 0.0f;
            content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                               height + padding.top + padding.bottom);
        } else {
            float width = 0.0f;
            for (int i = 0; i < n; ++i) width += CellWidthAtIndex(i);
            width += n > 0 ? spacingWidth * static_cast<float>(n - 1) : 0.0f;
            content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                               width + padding.left + padding.right);
        }
    }

private:
    int Count() const { return static_cast<int>(tableData.size()); }
    // A row holds at least one cell.
    int Constraint() const { return std::max(1, constraintCount); }
    bool ScrollsVertically() {
        auto scroll = CachedScrollView();
        return scroll && scroll->vertical;
    }
    std::shared_ptr<Platform::RectTransform> Content() {
        auto scroll = CachedScrollView();
        return scroll ? scroll->content.get() : nullptr;
    }
    static bool Inside(float value, float high, float low) { return value <= high && value >= low; }

    void UpdateVisibleRect() {
        glm::vec2 contentPos{0.0f};
        if (auto content = Content()) contentPos = content->anchoredPosition;
        Platform::UiRect own{};
        if (auto rect = CachedLayoutRect()) own = rect->rect();
        visibleRect.x = static_cast<float>(visibleRectPadding.left) - contentPos.x;
        visibleRect.y = static_cast<float>(visibleRectPadding.top) - contentPos.y;
        visibleRect.width = own.width + visibleRectPadding.left + visibleRectPadding.right;
        visibleRect.height = own.height + visibleRectPadding.top + visibleRectPadding.bottom;
    }

    void UpdateCellForIndex(Cell& cell, int index) {
        cell.DataIndex(index);
        auto object = cell.object();
        if (!object) return;
        if (index >= 0 && index < Count()) {
            object->SetActive(true);
            cell.UpdateContent(tableData[static_cast<size_t>(index)]);
            cell.Height(CellHeightAtIndex(index));
            cell.Width(CellWidthAtIndex(index));
        } else {
            object->SetActive(false);
        }
    }

    std::shared_ptr<Cell> CreateCellForIndex(int index) {
        if (!cellBase) return nullptr;
        auto clone = Platform::Instantiate(cellBase);
        if (!clone) return nullptr;
        clone->SetActive(true);
        auto cell = clone->GetComponent<Cell>();
        auto rect = clone->GetComponent<Platform::RectTransform>();
        if (!cell || !rect) {
            Platform::Log::Error("the table view's cell template has no cell or no layout rectangle");
            Platform::DestroyImmediate(clone);
            return nullptr;
        }
        const glm::vec3 scale = clone->transform().localScale();
        const glm::vec2 sizeDelta = rect->sizeDelta;
        const glm::vec2 offsetMin = rect->offsetMin();
        const glm::vec2 offsetMax = rect->offsetMax();
        clone->SetParent(cellBase->parent(), false);
        clone->transform().setLocalScale(scale);
        rect->sizeDelta = sizeDelta;
        rect->setOffsetMin(offsetMin);
        rect->setOffsetMax(offsetMax);
        UpdateCellForIndex(*cell, index);
        cells.push_back(cell);
        return cell;
    }

    // Moves a cell from one end of the list to the other; false when the move left it where
    // it was, which only zero sizes with zero spacing do: the caller's loop stops there.
    template <class Place>
    bool MoveFirstToEnd(Place&& place) {
        auto cell = cells.front();
        const glm::vec2 before = cell->CachedLayoutRect()->anchoredPosition;
        place(*cell);
        cells.push_back(cell);
        cells.pop_front();
        return cell->CachedLayoutRect()->anchoredPosition != before;
    }
    template <class Place>
    bool MoveLastToFront(Place&& place) {
        auto cell = cells.back();
        const glm::vec2 before = cell->CachedLayoutRect()->anchoredPosition;
        place(*cell);
        cells.push_front(cell);
        cells.pop_back();
        return cell->CachedLayoutRect()->anchoredPosition != before;
    }

    // Walks the rows down from the top padding (row r is CellHeightAtIndex(r) high) to the
    // first one with its top or bottom edge in the band; -1 when there is none. `top`
    // receives that row's top.
    int FirstRowInBand(float& top) {
        top = -static_cast<float>(padding.top);
        for (int r = 0; r < Count(); ++r) {
            const float bottom = top - CellHeightAtIndex(r);
            if (Inside(top, visibleRect.upper(), visibleRect.lower()) ||
                Inside(bottom, visibleRect.upper(), visibleRect.lower()))
                return r;
            top = bottom - spacingHeight;
        }
        return -1;
    }

    // Content moving up (y falling) reuses cells towards the end of the list.
    template <class Reuse>
    void FollowVerticalScroll(glm::vec2 pos, Reuse&& reuse) {
        UpdateVisibleRect();
        if (pos.y < prevScrollPos.y)
            reuse(1);
        else if (pos.y > prevScrollPos.y)
            reuse(-1);
        prevScrollPos = pos;
    }

    void ScrollToTopIf(bool fixPos, bool vertical) {
        if (!fixPos) return;
        auto scroll = CachedScrollView();
        if (!scroll) return;
        scroll->StopMovement();
        if (auto content = Content())
            content->anchoredPosition = vertical ? glm::vec2(content->anchoredPosition.x, 0.0f)
                                                 : glm::vec2(0.0f, content->anchoredPosition.y);
    }

    // --- vertical -------------------------------------------------------------

    void UpdateVerticalContents(bool fixPos) {
        ScrollToTopIf(fixPos, true);
        UpdateContentSize();
        UpdateVisibleRect();
        if (cells.empty()) {
            float top = 0.0f;
            const int first = FirstRowInBand(top);
            if (first >= 0)
                if (auto cell = CreateCellForIndex(first)) cell->Top(glm::vec2(0.0f, top));
        } else {
            std::shared_ptr<Cell> previous;
            for (auto& cell : cells) {
                if (!previous) {
                    UpdateCellForIndex(*cell, 0);
                    cell->Top(glm::vec2(0.0f, -static_cast<float>(padding.top)));
                } else {
                    UpdateCellForIndex(*cell, previous->DataIndex() + 1);
                    cell->Top(previous->Bottom() - glm::vec2(0.0f, spacingHeight));
                }
                previous = cell;
            }
        }
        FillVisibleRectWithVerticalCells();
    }

    void FillVisibleRectWithVerticalCells() {
        if (cells.empty()) return;
        auto last = cells.back();
        glm::vec2 nextTop = last->Bottom() - glm::vec2(0.0f, spacingHeight);
        while (last->DataIndex() + 1 < Count() && nextTop.y >= visibleRect.lower()) {
            auto cell = CreateCellForIndex(last->DataIndex() + 1);
            if (!cell) return;
            cell->Top(nextTop);
            last = cell;
            nextTop = last->Bottom() - glm::vec2(0.0f, spacingHeight);
        }
    }

    void OnVerticalScrollPosChanged(glm::vec2 pos) {
        FollowVerticalScroll(pos, [this](int direction) { ReuseVerticalCells(direction); });
    }

    void ReuseVerticalCells(int direction) {
        if (cells.empty() || direction == 0) return;
        if (direction > 0) {
            while (cells.front()->Bottom().y > visibleRect.upper()) {
                auto last = cells.back();
                bool moved = MoveFirstToEnd([&](Cell& cell) {
                    UpdateCellForIndex(cell, last->DataIndex() + 1);
                    cell.Top(last->Bottom() - glm::vec2(0.0f, spacingHeight));
                });
                if (!moved) break;
            }
            FillVisibleRectWithVerticalCells();
        } else {
            while (cells.back()->Top().y < visibleRect.lower()) {
                auto first = cells.front();
                bool moved = MoveLastToFront([&](Cell& cell) {
                    UpdateCellForIndex(cell, first->DataIndex() - 1);
                    cell.Bottom(first->Top() + glm::vec2(0.0f, spacingHeight));
                });
                if (!moved) break;
            }
        }
    }

    // --- horizontal -----------------------------------------------------------

    void UpdateHorizontalContents(bool fixPos) {
        ScrollToTopIf(fixPos, false);
        UpdateContentSize();
        UpdateVisibleRect();
        if (cells.empty()) {
            glm::vec2 left(static_cast<float>(padding.left), 0.0f);
            for (int i = 0; i < Count(); ++i) {
                glm::vec2 right = left + glm::vec2(CellWidthAtIndex(i), 0.0f);
                if (Inside(left.x, visibleRect.right(), visibleRect.left()) ||
                    Inside(right.x, visibleRect.right(), visibleRect.left())) {
                    if (auto cell = CreateCellForIndex(i)) {
                        cell->Left(left);
                        FillVisibleRectWithHorizontalCells();
                    }
                    break;
                }
                left = right + glm::vec2(spacingWidth, 0.0f);
            }
        } else {
            std::shared_ptr<Cell> previous;
            for (auto& cell : cells) {
                if (!previous) {
                    UpdateCellForIndex(*cell, 0);
                    cell->Left(glm::vec2(static_cast<float>(padding.left), 0.0f));
                } else {
                    UpdateCellForIndex(*cell, previous->DataIndex() + 1);
                    cell->Left(previous->Right() + glm::vec2(spacingWidth, 0.0f));
                }
                previous = cell;
            }
        }
    }

    void FillVisibleRectWithHorizontalCells() {
        if (cells.empty()) return;
        auto last = cells.back();
        glm::vec2 nextLeft = last->Right() + glm::vec2(spacingWidth, 0.0f);
        while (last->DataIndex() + 1 < Count() && nextLeft.x <= visibleRect.right()) {
            auto cell = CreateCellForIndex(last->DataIndex() + 1);
            if (!cell) return;
            cell->Left(nextLeft);
            last = cell;
            nextLeft = last->Right() + glm::vec2(spacingWidth, 0.0f);
        }
    }

    void OnHorizontalScrollPosChanged(glm::vec2 pos) {
        UpdateVisibleRect();
        if (pos.x < prevScrollPos.x)
            ReuseHorizontalCells(-1);
        else if (pos.x > prevScrollPos.x)
            ReuseHorizontalCells(1);
        prevScrollPos = pos;
    }

    void ReuseHorizontalCells(int direction) {
        if (cells.empty() || direction == 0) return;
        if (direction > 0) {
            while (cells.front()->Right().x < visibleRect.left()) {
                auto last = cells.back();
                bool moved = MoveFirstToEnd([&](Cell& cell) {
                    UpdateCellForIndex(cell, last->DataIndex() + 1);
                    cell.Left(last->Right() + glm::vec2(spacingWidth, 0.0f));
                });
                if (!moved) break;
            }
            FillVisibleRectWithHorizontalCells();
        } else {
            while (cells.back()->Left().x > visibleRect.right()) {
                auto first = cells.front();
                bool moved = MoveLastToFront([&](Cell& cell) {
                    UpdateCellForIndex(cell, first->DataIndex() - 1);
                    cell.Right(first->Left() - glm::vec2(spacingWidth, 0.0f));
                });
                if (!moved) break;
            }
        }
    }

    // --- grid -----------------------------------------------------------------

    static void PlaceTopThenLeft(Cell& cell, const glm::vec2& point) {
        cell.Top(point);
        cell.Left(point);
    }

    void UpdateGridContents(bool fixPos) {
        ScrollToTopIf(fixPos, true);
        UpdateContentSize();
        UpdateVisibleRect();
        const glm::vec2 origin(static_cast<float>(padding.left), -static_cast<float>(padding.top));
        if (cells.empty()) {
            float top = 0.0f;
            const int r = FirstRowInBand(top);
            // The first cell of the first visible row, in that row's first column.
            if (r >= 0)
                if (auto cell = CreateCellForIndex(r * Constraint())) {
                    PlaceTopThenLeft(*cell, glm::vec2(origin.x, top));
                    FillVisibleRectWithGridCells(1);
                }
        } else {
            std::shared_ptr<Cell> previous;
            int k = 0;
            for (auto& cell : cells) {
                if (!previous) {
                    UpdateCellForIndex(*cell, 0);
                    cell->Left(origin);
                    cell->Top(origin);
                } else {
                    UpdateCellForIndex(*cell, previous->DataIndex() + 1);
                    glm::vec2 point = k % Constraint() != 0
                                          ? glm::vec2(previous->Right().x + spacingWidth, previous->Top().y)
                                          : glm::vec2(origin.x, previous->Bottom().y - spacingHeight);
                    PlaceTopThenLeft(*cell, point);
                }
                previous = cell;
                ++k;
            }
        }
    }

    void FillVisibleRectWithGridCells(int firstCount) {
        if (cells.empty()) return;
        auto last = cells.back();
        int a = last->DataIndex() + 1;
        float y0 = last->Top().y;
        glm::vec2 p(last->Right().x + spacingWidth, y0);
        while (a < Count() && y0 >= visibleRect.lower()) {
            while (firstCount < Constraint()) {
                auto cell = CreateCellForIndex(a);
                if (!cell) return;
                cell->Left(p);
                p = glm::vec2(cell->Right().x + spacingWidth, y0);
                ++a;
                ++firstCount;
            }
            y0 -= CellHeightAtIndex(0) + spacingHeight;
            p = glm::vec2(static_cast<float>(padding.left), y0);
            // Every row after a full one starts empty.
            firstCount = 0;
        }
    }

    void OnGridScrollPosChanged(glm::vec2 pos) {
        FollowVerticalScroll(pos, [this](int direction) { ReuseGridCells(direction); });
    }

    void ReuseGridCells(int direction) {
        if (cells.empty() || direction == 0) return;
        const int c = Constraint();
        if (direction > 0) {
            while (cells.front()->Bottom().y > visibleRect.upper()) {
                bool moved = true;
                for (int i = 0; i < c && moved; ++i) {
                    auto last = cells.back();
                    moved = MoveFirstToEnd([&](Cell& cell) {
                        UpdateCellForIndex(cell, last->DataIndex() + 1);
                        glm::vec2 point(last->Right().x + spacingWidth, last->Top().y);
                        if (visibleRect.width <= last->Right().x + spacingWidth + CellWidthAtIndex(0))
                            point = glm::vec2(static_cast<float>(padding.left), last->Bottom().y - spacingHeight);
                        PlaceTopThenLeft(cell, point);
                    });
                }
                if (!moved) break;
            }
        } else {
            while (cells.back()->Top().y <= visibleRect.lower()) {
                bool moved = true;
                for (int i = 0; i < c && moved; ++i) {
                    auto first = cells.front();
                    moved = MoveLastToFront([&](Cell& cell) {
                        UpdateCellForIndex(cell, first->DataIndex() - 1);
                        const float w0 = CellWidthAtIndex(0);
                        glm::vec2 point(first->Left().x - w0 - spacingWidth, first->Top().y);
                        if (first->Left().x - spacingWidth - w0 < 0.0f)
                            point = glm::vec2((w0 + spacingWidth) * static_cast<float>(c - 1) + padding.left,
                                              first->Top().y + CellHeightAtIndex(0) + spacingHeight);
                        PlaceTopThenLeft(cell, point);
                    });
                }
                if (!moved) break;
            }
        }
    }

    Platform::Ref<Platform::ScrollRect> cachedScrollView;
    Platform::HookHandle _scrollSubscription;
};

}  // namespace Quillmere::Core
