#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// Lays its children out in a grid of equal cells.
class GridLayoutGroup : public Cloneable<GridLayoutGroup> {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
};

}  // namespace Platform
