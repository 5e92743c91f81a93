#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace Platform {

// Triangles in the object's local space; rays meet the faces from either side, overlaps
// use the box around them. One enabled without triangles takes its object's mesh filter's.
class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices each

    Shape WorldShape() const override;

protected:
    void OnEnable() override;
    std::optional<ShapeMath::Hit> RaycastShape(const Ray& ray, float maxDistance) const override;
};

}  // namespace Platform
