#pragma once

#include <glm/glm.hpp>

#include "platform/scene/SceneObject.h"

namespace Platform {

using Color = glm::vec4;  // r, g, b, a from 0 to 1

// Something drawn on a canvas: a colour, and whether pointer hits stop on it.
class Graphic : public Cloneable<Graphic> {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    // Active, enabled, a raycast target, and not in a canvas group that lets hits through.
    bool TakesRaycasts() const;
};

}  // namespace Platform
