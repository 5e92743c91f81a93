/*
 * Keeps the walkable surfaces of the current loop and answers nearest-point and path queries over
 * them. Each surface is a polygon set built once from its data and stored under a handle. Both
 * queries go through Locate to choose a surface; a path then stays on that one surface and is bent
 * round obstacles at the end.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <vector>

#include "platform/nav/NavMeshCarving.h"
#include "platform/nav/NavPolygonSet.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct Surfaces {
    // Starts at 1 because 0 reports a refused surface. Clearing the surfaces does not reset it, so
    // old handles are not given out again.
    uint64_t nextHandle = 1;
    std::vector<std::pair<uint64_t, std::shared_ptr<const NavPolygonSet>>> sets;
};
Surfaces& Current() { return PerLoop<Surfaces>::Get(); }

// The surface and polygon nearest `p` within `reach`.
const NavPolygonSet* Locate(const glm::vec3& p, float reach, int& poly, glm::vec3& point) {
    const NavPolygonSet* found = nullptr;
    float best = reach;
    for (const auto& [handle, set] : Current().sets) {
        glm::vec3 q;
        // The search shrinks to the best distance so far: with a reach of 2 and a hit at 1.5, the
        // next surface is searched within 1.5 and must be strictly nearer to win. On a tie the
        // earlier surface stays.
        const int i = set->Nearest(p, best, q);
        if (i < 0) continue;
        const float d = glm::length(q - p);
        if (!found || d < best) {
            found = set.get();
            best = d;
            poly = i;
            point = q;
        }
    }
    return found;
}
}  // namespace

uint64_t NavMesh::AddNavMeshData(const NavMeshData& data, std::string* error) {
    std::string why;
    auto set = NavPolygonSet::Build(data, why);
    if (!set) {
        if (error) *error = why;
        return 0;
    }
    auto& s = Current();
    const uint64_t handle = s.nextHandle++;
    s.sets.emplace_back(handle, std::move(set));
    return handle;
}

void NavMesh::RemoveNavMeshData(uint64_t handle) {
    std::erase_if(Current().sets, [&](const auto& e) { return e.first == handle; });
}

void NavMesh::RemoveAllNavMeshData() { Current().sets.clear(); }

int NavMesh::surfaceCount() { return static_cast<int>(Current().sets.size()); }

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    int poly = -1;
    glm::vec3 point;
    if (!Locate(source, maxDistance, poly, point)) return false;
    hit.position = point;
    hit.distance = glm::length(point - source);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask, NavMeshPath& path,
                            float clearance) {
    path.ClearCorners();
    int startPoly = -1;
    glm::vec3 start;
    const NavPolygonSet* set = Locate(source, kStartReach, startPoly, start);
    if (!set) return false;
    glm::vec3 end;
    // No limit here, unlike at the start: a target far off the surface is moved to its nearest
    // point.
    const int endPoly = set->Nearest(target, std::numeric_limits<float>::max(), end);
    if (endPoly < 0) return false;
    set->FindPath(startPoly, start, endPoly, end, path);
    if (path.status == NavMeshPathStatus::PathInvalid) return false;
    NavMeshCarving::Carve(path, clearance);
    return true;
}

}  // namespace Platform
