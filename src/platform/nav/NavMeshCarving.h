#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavMeshPath.h"

namespace Platform {

// The footprints that carving obstacles cut out of the walkable surface, seen from above,
// and the detours that paths take round them. A footprint is convex: an obstacle's box, or
// an octagon round its capsule.
class NavMeshCarving {
public:
    using Footprint = std::vector<glm::vec2>;  // x-z corners, counter-clockwise

    // The footprints of every active carving obstacle, grown by `clearance`.
    static std::vector<Footprint> Footprints(float clearance);
    // Turns the path's legs round the footprints they cross, through corners that stand on
    // the surface; a leg with no such way round ends the path in front of the footprint
    // (partial): the way round is looked for next to the footprint only, not across the
    // rest of the surface. An end inside
    // a footprint moves back along its last leg to the footprint's edge. Starts inside a footprint are left alone.
    static void Carve(NavMeshPath& path, float clearance);
};

}  // namespace Platform
