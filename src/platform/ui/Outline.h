#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

// An outline drawn around the graphic on the same object.
class Outline : public Cloneable<Outline> {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
};

}  // namespace Platform
