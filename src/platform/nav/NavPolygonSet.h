#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"

namespace Platform {

// A checked, connected form of one surface, answering nearest-point and path queries.
class NavPolygonSet {
public:
    // Null with `error` set for a polygon of fewer than three corners, an index out of
    // range, or a polygon that is not convex seen from above.
    static std::shared_ptr<const NavPolygonSet> Build(const NavMeshData& data, std::string& error);

    int polygonCount() const { return static_cast<int>(_polys.size()); }
    // The polygon nearest `p` within `maxDistance`, and the point on it; -1 when none.
    int Nearest(const glm::vec3& p, float maxDistance, glm::vec3& point) const;
    // A* over the polygons from `startPoly`, then the funnel through the shared edges.
    void FindPath(int startPoly, const glm::vec3& start, int endPoly, const glm::vec3& end, NavMeshPath& path) const;

private:
    struct Poly {
        std::vector<int> v;  // counter-clockwise in x-z
        std::vector<int> neighbour;  // per edge (v[i], v[i+1]): the polygon across, or -1
        glm::vec3 centre{0.0f};
    };
    glm::vec3 ClosestPoint(int poly, const glm::vec3& p) const;
    bool ContainsXZ(int poly, const glm::vec3& p) const;
    float HeightAt(int poly, const glm::vec3& p) const;
    void Funnel(const std::vector<int>& route, const glm::vec3& start, const glm::vec3& end,
                std::vector<glm::vec3>& corners) const;

    std::vector<glm::vec3> _vertices;
    std::vector<Poly> _polys;
};

}  // namespace Platform
