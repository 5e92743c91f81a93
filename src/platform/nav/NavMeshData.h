#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Asset.h"

namespace Platform {

// A walkable surface as convex polygons over shared vertices; polygons that share an edge
// (the same two vertex indices) are connected.
class NavMeshData : public Asset {
public:
    std::vector<glm::vec3> vertices;
    std::vector<std::vector<int>> polygons;  // vertex indices, either winding
};

}  // namespace Platform
