/*
 * Checks a walkable surface, links its polygons and answers nearest-point and path queries on it.
 * Build turns each polygon counter-clockwise in x-z, and ContainsXZ and Funnel depend on that
 * order. FindPath runs an A* search from polygon to polygon, then hands the route to Funnel, which
 * pulls it tight into corners. Containment and turning are judged in x-z alone, while Nearest and
 * the search measure distance in 3D, which tells stacked floors apart.
 */
#include "platform/nav/NavPolygonSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>

namespace Platform {

namespace {

constexpr float kEpsilon = 1e-6f;

// Positive when `b` turns counter-clockwise from `a`, seen in the x-z plane.
float Cross(const glm::vec3& a, const glm::vec3& b) { return a.x * b.z - a.z * b.x; }
glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

// The first bad polygon ends the build with null and a message in `error`; on success `error` is
// left untouched.
std::shared_ptr<const NavPolygonSet> NavPolygonSet::Build(const NavMeshData& data, std::string& error) {
    auto set = std::make_shared<NavPolygonSet>();
    set->_vertices = data.vertices;
    const int count = static_cast<int>(data.vertices.size());
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> edges;  // (poly, edge) by vertex pair
    for (size_t p = 0; p < data.polygons.size(); ++p) {
        Poly poly;
        poly.v = data.polygons[p];
        const size_t n = poly.v.size();
        if (n < 3) {
            error = "polygon " + std::to_string(p) + " has fewer than three corners";
            return nullptr;
        }
        for (int i : poly.v)
            if (i < 0 || i >= count) {
                error = "polygon " + std::to_string(p) + " names vertex " + std::to_string(i) + " of " + std::to_string(count);
                return nullptr;
            }
        float area = 0.0f;
        for (size_t i = 0; i < n; ++i)
            area += Cross(data.vertices[static_cast<size_t>(poly.v[i])], data.vertices[static_cast<size_t>(poly.v[(i + 1) % n])]);
        if (std::abs(area) <= kEpsilon) {
            error = "polygon " + std::to_string(p) + " has no area";
            return nullptr;
        }
        // The sum is twice the signed area. Corners (0,0), (0,1), (1,1) in x-z add up to 0 - 1 + 0
        // = -1, so that polygon is clockwise and gets reversed.
        if (area < 0.0f) std::reverse(poly.v.begin(), poly.v.end());
        for (size_t i = 0; i < n; ++i) {
            const glm::vec3& a = data.vertices[static_cast<size_t>(poly.v[i])];
            const glm::vec3& b = data.vertices[static_cast<size_t>(poly.v[(i + 1) % n])];
            const glm::vec3& c = data.vertices[static_cast<size_t>(poly.v[(i + 2) % n])];
            // Every turn must go left or straight on. The test needs the order settled above,
            // since a clockwise polygon turns right at its corners.
            if (Cross(b - a, c - b) < -kEpsilon) {
                error = "polygon " + std::to_string(p) + " is not convex";
                return nullptr;
            }
            poly.centre += a;
        }
        poly.centre /= static_cast<float>(n);
        // neighbour[i] belongs to the edge from v[i] to v[i+1], so it is filled after the
        // reversal; -1 marks an edge that joins nothing.
        poly.neighbour.assign(n, -1);
        for (size_t i = 0; i < n; ++i) {
            const int a = poly.v[i], b = poly.v[(i + 1) % n];
            edges[{std::min(a, b), std::max(a, b)}].emplace_back(static_cast<int>(p), static_cast<int>(i));
        }
        set->_polys.push_back(std::move(poly));
    }
    for (const auto& [key, sides] : edges)
        if (sides.size() == 2) {  // an edge of three or more polygons joins none of them
            set->_polys[static_cast<size_t>(sides[0].first)].neighbour[static_cast<size_t>(sides[0].second)] = sides[1].first;
            set->_polys[static_cast<size_t>(sides[1].first)].neighbour[static_cast<size_t>(sides[1].second)] = sides[0].first;
        }
    return set;
}

// Height plays no part, and points on the edge count as inside, so a point on a shared edge lies
// in both polygons.
bool NavPolygonSet::ContainsXZ(int poly, const glm::vec3& p) const {
    const auto& v = _polys[static_cast<size_t>(poly)].v;
    for (size_t i = 0; i < v.size(); ++i) {
        const glm::vec3& a = _vertices[static_cast<size_t>(v[i])];
        const glm::vec3& b = _vertices[static_cast<size_t>(v[(i + 1) % v.size()])];
        if (Cross(b - a, p - a) < -kEpsilon) return false;
    }
    return true;
}

// Splits the polygon into a fan of triangles from v[0] and blends the corner heights of the one
// holding p. With a = (0,0,0), b = (4,2,0), c = (0,1,4) and p at x 1, z 2, s is 4/16 = 0.25 and t
// is 8/16 = 0.5, giving 0.25 * 2 + 0.5 * 1 = 1.
float NavPolygonSet::HeightAt(int poly, const glm::vec3& p) const {
    const auto& v = _polys[static_cast<size_t>(poly)].v;
    const glm::vec2 q = Flat(p);
    const glm::vec3& a = _vertices[static_cast<size_t>(v[0])];
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        const glm::vec3& b = _vertices[static_cast<size_t>(v[i])];
        const glm::vec3& c = _vertices[static_cast<size_t>(v[i + 1])];
        const glm::vec2 v0 = Flat(b) - Flat(a), v1 = Flat(c) - Flat(a), v2 = q - Flat(a);
        const float d = v0.x * v1.y - v1.x * v0.y;
        if (std::abs(d) <= kEpsilon) continue;
        const float s = (v2.x * v1.y - v1.x * v2.y) / d;
        const float t = (v0.x * v2.y - v2.x * v0.y) / d;
        if (s >= -1e-4f && t >= -1e-4f && s + t <= 1.0f + 1e-4f) return a.y + s * (b.y - a.y) + t * (c.y - a.y);
    }
    return _polys[static_cast<size_t>(poly)].centre.y;
}

// Over the polygon the answer is the point straight above or below p, even on a slope; otherwise
// it is the nearest of the edge points, each placed along its edge in x-z but compared by 3D
// distance.
glm::vec3 NavPolygonSet::ClosestPoint(int poly, const glm::vec3& p) const {
    if (ContainsXZ(poly, p)) return {p.x, HeightAt(poly, p), p.z};
    const auto& v = _polys[static_cast<size_t>(poly)].v;
    glm::vec3 best(0.0f);
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < v.size(); ++i) {
        const glm::vec3& a = _vertices[static_cast<size_t>(v[i])];
        const glm::vec3& b = _vertices[static_cast<size_t>(v[(i + 1) % v.size()])];
        const glm::vec2 ab = Flat(b) - Flat(a);
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? std::clamp(glm::dot(Flat(p) - Flat(a), ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 q = a + (b - a) * t;
        const float d = glm::length(q - p);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

// Looks at every polygon; `point` is written only when one lies within maxDistance, and the result
// is -1 otherwise. On a tie the lower index stays.
int NavPolygonSet::Nearest(const glm::vec3& p, float maxDistance, glm::vec3& point) const {
    int found = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < polygonCount(); ++i) {
        const glm::vec3 q = ClosestPoint(i, p);
        const float d = glm::length(q - p);
        if (d <= maxDistance && d < bestDistance - kEpsilon) {
            bestDistance = d;
            found = i;
            point = q;
        }
    }
    return found;
}

void NavPolygonSet::FindPath(int startPoly, const glm::vec3& start, int endPoly, const glm::vec3& end,
                             NavMeshPath& path) const {
    path.ClearCorners();
    const size_t n = _polys.size();
    if (startPoly < 0 || endPoly < 0 || static_cast<size_t>(startPoly) >= n || static_cast<size_t>(endPoly) >= n) return;
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<glm::vec3> entry(n);
    std::vector<int> parent(n, -1);
    std::vector<bool> closed(n, false);
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    cost[static_cast<size_t>(startPoly)] = 0.0f;
    entry[static_cast<size_t>(startPoly)] = start;
    open.emplace(glm::length(end - start), startPoly);
    int best = startPoly;
    // best is the searched polygon that comes nearest to the end; beginning with the start
    // polygon, it gives a goal even when nothing else is linked.
    float bestGap = glm::length(ClosestPoint(startPoly, end) - end);
    bool reached = false;
    while (!open.empty()) {
        const int poly = open.top().second;
        open.pop();
        const size_t pi = static_cast<size_t>(poly);
        // A polygon is queued again whenever a cheaper way in turns up; entries left over once it
        // is closed are skipped here.
        if (closed[pi]) continue;
        closed[pi] = true;
        if (poly == endPoly) {
            reached = true;
            break;
        }
        const float gap = glm::length(ClosestPoint(poly, end) - end);
        if (gap < bestGap - kEpsilon) {
            bestGap = gap;
            best = poly;
        }
        const Poly& P = _polys[pi];
        for (size_t e = 0; e < P.v.size(); ++e) {
            const int nb = P.neighbour[e];
            if (nb < 0 || closed[static_cast<size_t>(nb)]) continue;
            // Cost is measured through the middles of the shared edges. From (0,0,0) across the
            // edge (2,0,0)-(2,0,2) the middle is (2,0,1) and the leg costs sqrt(5), about 2.24.
            const glm::vec3 mid = (_vertices[static_cast<size_t>(P.v[e])] + _vertices[static_cast<size_t>(P.v[(e + 1) % P.v.size()])]) * 0.5f;
            const float g = cost[pi] + glm::length(mid - entry[pi]);
            if (g < cost[static_cast<size_t>(nb)]) {
                cost[static_cast<size_t>(nb)] = g;
                entry[static_cast<size_t>(nb)] = mid;
                parent[static_cast<size_t>(nb)] = poly;
                open.emplace(g + glm::length(end - mid), nb);
            }
        }
    }
    const int last = reached ? endPoly : best;
    const glm::vec3 goal = reached ? end : ClosestPoint(best, end);
    std::vector<int> route;
    // The start polygon is closed first and so never gets a parent; its -1 ends the walk back.
    for (int p = last; p >= 0; p = parent[static_cast<size_t>(p)]) route.push_back(p);
    std::reverse(route.begin(), route.end());
    Funnel(route, start, goal, path.corners);
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

void NavPolygonSet::Funnel(const std::vector<int>& route, const glm::vec3& start, const glm::vec3& end,
                           std::vector<glm::vec3>& corners) const {
    // The shared edges in walking order, each as (left, right) seen along the walk.
    std::vector<std::pair<glm::vec3, glm::vec3>> portals{{start, start}};
    for (size_t k = 0; k + 1 < route.size(); ++k) {
        const Poly& P = _polys[static_cast<size_t>(route[k])];
        for (size_t e = 0; e < P.v.size(); ++e)
            if (P.neighbour[e] == route[k + 1]) {
                // Counter-clockwise: leaving across (v[e], v[e+1]) has v[e+1] on the left.
                portals.emplace_back(_vertices[static_cast<size_t>(P.v[(e + 1) % P.v.size()])],
                                     _vertices[static_cast<size_t>(P.v[e])]);
                break;
            }
    }
    portals.emplace_back(end, end);

    corners.clear();
    corners.push_back(start);
    // left and right bound the directions in which apex sees through the portals passed so far.
    // From (0,0) through an edge with left (2,1) and right (2,-1) to the end (3,4), the end lies
    // beyond the left side (cross 2*4 - 1*3 = 5), so (2,1) becomes a corner and the path is (0,0),
    // (2,1), (3,4).
    glm::vec3 apex = start, left = start, right = start;
    size_t apexIndex = 0, leftIndex = 0, rightIndex = 0;
    auto same = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(Flat(a) - Flat(b)) <= 1e-5f; };
    for (size_t i = 1; i < portals.size(); ++i) {
        const glm::vec3& l = portals[i].first;
        const glm::vec3& r = portals[i].second;
        if (Cross(right - apex, r - apex) >= 0.0f) {  // the right side closes in
            // A side still at the apex has no direction, so it takes the next point wherever that
            // lies.
            if (same(apex, right) || Cross(left - apex, r - apex) < 0.0f) {
                right = r;
                rightIndex = i;
            } else {  // it crossed the left side: the left point is a corner
                corners.push_back(left);
                apex = left;
                apexIndex = leftIndex;
                right = left = apex;
                rightIndex = leftIndex = apexIndex;
                // The scan restarts just after the portal that gave the corner, because the
                // portals beyond it have to be seen from the new apex.
                i = apexIndex;
                continue;
            }
        }
        if (Cross(left - apex, l - apex) <= 0.0f) {  // the left side closes in
            if (same(apex, left) || Cross(right - apex, l - apex) > 0.0f) {
                left = l;
                leftIndex = i;
            } else {
                corners.push_back(right);
                apex = right;
                apexIndex = rightIndex;
                right = left = apex;
                rightIndex = leftIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    // The exact end replaces a last corner on the same x-z spot, but a path whose start is its end
    // still gets both, so there are never fewer than two corners.
    if (!same(corners.back(), end) || corners.size() == 1) corners.push_back(end);
    else corners.back() = end;
}

}  // namespace Platform
