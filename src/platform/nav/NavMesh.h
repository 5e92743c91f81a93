#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"

namespace Platform {

// The walkable surfaces of the running frame loop and the queries over them. Separate
// surfaces do not connect to each other.
class NavMesh {
public:
    static constexpr int kAllAreas = -1;
    // How far from the surface a path's start may lie.
    static constexpr float kStartReach = 2.0f;

    // Adds a surface; 0 (and `error` set) when its polygons are refused.
    static uint64_t AddNavMeshData(const NavMeshData& data, std::string* error = nullptr);
    static void RemoveNavMeshData(uint64_t handle);
    static void RemoveAllNavMeshData();
    static int surfaceCount();

    // The point of any surface nearest `source` within `maxDistance`.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas);
    // A path from the surface point under `source` to the one nearest `target` on the same
    // surface; partial when the two are not connected. False (path invalid) when `source`
    // is off every surface. The path goes round carving obstacles, keeping `clearance`
    // (an agent's radius) from them.
    static bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask, NavMeshPath& path,
                              float clearance = 0.0f);
};

}  // namespace Platform
