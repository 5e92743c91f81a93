#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// Something agents keep clear of, sized as a capsule (radius, height) or a box (size).
class NavMeshObstacle : public Cloneable<NavMeshObstacle> {
public:
    enum class Shape { Capsule, Box };
    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    bool carveOnlyStationary = true;
};

}  // namespace Platform
