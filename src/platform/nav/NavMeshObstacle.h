#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// Something agents keep clear of, sized as a capsule (radius, height) or a box (size).
// With `carving`, paths planned while it is active go round its footprint.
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

    // Every enabled obstacle of an active object.
    static std::vector<std::shared_ptr<NavMeshObstacle>> enabledObstacles();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
