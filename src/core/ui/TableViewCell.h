#pragma once

#include <glm/glm.hpp>
#include <stdexcept>

#include "core/ui/ViewController.h"

namespace Quillmere::Core {

// One row (or grid cell) of a TableViewController<T>. Subclasses show an item in
// UpdateContent and derive through Platform::Cloneable so the template can be copied.
template <class T>
class TableViewCell : public ViewController {
public:
    // Index of the bound item; -1 or past the end marks a hidden cell.
    int DataIndex() const { return _dataIndex; }
    void DataIndex(int index) { _dataIndex = index; }

    virtual void UpdateContent(const T& itemData) {}
    virtual void Dispose() {}

    float Height() { return Rect().sizeDelta.y; }
    void Height(float value) { Rect().sizeDelta.y = value; }
    float Width() { return Rect().sizeDelta.x; }
    void Width(float value) { Rect().sizeDelta.x = value; }

    // Edge points in the parent's space: the anchored position moved to an edge of the
    // rectangle. Setting one moves the cell so that edge lands on the value.
    glm::vec2 Top() { return Rect().anchoredPosition + TopOffset(); }
    void Top(const glm::vec2& value) { Rect().anchoredPosition = value - TopOffset(); }
    glm::vec2 Left() { return Rect().anchoredPosition + LeftOffset(); }
    void Left(const glm::vec2& value) { Rect().anchoredPosition = value - LeftOffset(); }
    glm::vec2 Bottom() { return Rect().anchoredPosition + BottomOffset(); }
    void Bottom(const glm::vec2& value) { Rect().anchoredPosition = value - BottomOffset(); }
    glm::vec2 Right() { return Rect().anchoredPosition + RightOffset(); }
    void Right(const glm::vec2& value) { Rect().anchoredPosition = value - RightOffset(); }

protected:
    TableViewCell() = default;
    TableViewCell(const TableViewCell& other) : ViewController(other), _dataIndex(other._dataIndex) {}

private:
    Platform::RectTransform& Rect() {
        auto rect = CachedLayoutRect();
        if (!rect) throw std::logic_error("a table view cell needs a layout rectangle");
        return *rect;
    }
    void Corners(glm::vec2 corners[4]) { Rect().GetLocalCorners(corners); }
    glm::vec2 TopOffset() {
        glm::vec2 c[4];
        Corners(c);
        return {0.0f, c[1].y};
    }
    glm::vec2 LeftOffset() {
        glm::vec2 c[4];
        Corners(c);
        return {c[0].x, 0.0f};
    }
    glm::vec2 BottomOffset() {
        glm::vec2 c[4];
        Corners(c);
        return {0.0f, c[3].y};
    }
    glm::vec2 RightOffset() {
        glm::vec2 c[4];
        Corners(c);
        return {c[3].x, 0.0f};
    }

    int _dataIndex = 0;
};

}  // namespace Quillmere::Core
