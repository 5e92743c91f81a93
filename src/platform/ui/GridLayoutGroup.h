#pragma once

#include <glm/glm.hpp>

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// Equal cells of `cellSize`, `spacing` apart, filled row by row from the top left; each
// shown child is sized to its cell. The number of columns is as many as fit the width
// (Flexible), `constraintCount` (FixedColumnCount), or as many as `constraintCount` rows
// need (FixedRowCount).
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    // Columns and rows for `count` children in a rectangle of `width`.
    glm::ivec2 CellCounts(int count, float width) const;

protected:
    void Place(std::vector<Child>& children, const glm::vec2& size) override;
    glm::vec2 Needed(const std::vector<Child>& children, const glm::vec2& size) const override;
};

}  // namespace Platform
