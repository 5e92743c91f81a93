#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// Triangles in an object's local space.
struct Mesh {
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices each
};

// The mesh its object's renderer draws; a mesh collider added without a mesh takes it.
class MeshFilter : public Cloneable<MeshFilter> {
public:
    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace Platform
