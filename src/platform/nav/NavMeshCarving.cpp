/*
 * Bends a planned path round the footprints of carving obstacles, working in the x-z plane and
 * asking NavMesh only for surface points. Carve collects the footprints, pulls back an end that
 * lies inside one, then walks the legs from the start on and asks Detour for a way round where
 * Clip finds a crossing. The tests rely on footprints being convex and counter-clockwise, an order
 * FootprintOf settles. Nothing is kept between calls, so obstacles count as they stand at the
 * moment of the call.
 */
#include "platform/nav/NavMeshCarving.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

constexpr float kEpsilon = 1e-5f;
// Detour corners stand this far outside a footprint, so the next leg only grazes it.
constexpr float kMargin = 1e-3f;
// Counted over one Carve call: a detour may lead into further footprints, and the 33rd crossing is
// given no detour, so the path ends there and the loop terminates.
constexpr int kMaxDetours = 32;

glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }
float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// The part of segment a-b inside the convex footprint, as parameters; nothing when it only
// touches the edge or misses.
std::optional<std::pair<float, float>> Clip(const glm::vec2& a, const glm::vec2& b, const NavMeshCarving::Footprint& f) {
    // Each edge narrows the span from t0 to t1: one the segment enters through raises t0, one it
    // leaves through lowers t1. For the square (0,0)-(2,2), going from (-1,1) to (3,1) meets x = 0
    // at t = 2/8 = 0.25 and x = 2 at t = 6/8 = 0.75, so the result is (0.25, 0.75).
    float t0 = 0.0f, t1 = 1.0f;
    const glm::vec2 d = b - a;
    for (size_t i = 0; i < f.size(); ++i) {
        const glm::vec2 e = f[(i + 1) % f.size()] - f[i];
        // Inside is to the left of each edge: Cross(e, p - f[i]) > 0.
        const float num = Cross(e, a - f[i]);
        const float den = Cross(e, d);
        if (std::abs(den) < kEpsilon) {
            if (num <= kEpsilon) return std::nullopt;  // parallel and outside (or on) this edge
            continue;
        }
        const float t = -num / den;
        if (den > 0.0f) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t1 - t0 <= kEpsilon) return std::nullopt;
    }
    return std::make_pair(t0, t1);
}

// Points on the edge count as outside, so a corner standing on a footprint's border is not treated
// as caught in it.
bool Inside(const glm::vec2& p, const NavMeshCarving::Footprint& f) {
    for (size_t i = 0; i < f.size(); ++i)
        if (Cross(f[(i + 1) % f.size()] - f[i], p - f[i]) <= kEpsilon) return false;
    return true;
}

NavMeshCarving::Footprint Grow(const NavMeshCarving::Footprint& f, float by) {
    glm::vec2 c(0.0f);
    for (const auto& p : f) c += p;
    c /= static_cast<float>(f.size());
    NavMeshCarving::Footprint g;
    for (const auto& p : f) {
        const glm::vec2 d = p - c;
        const float l = glm::length(d);
        g.push_back(l > 0.0f ? p + d / l * by : p);
    }
    return g;
}

// The surface point under an x-z point, when the surface is there.
std::optional<glm::vec3> OnSurface(const glm::vec2& p, float height) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition({p.x, height, p.y}, hit, 2.0f)) return std::nullopt;
    // SamplePosition may answer with a point beside p, so the x-z distance decides whether the
    // surface is under it.
    if (glm::length(Flat(hit.position) - p) > 1e-3f) return std::nullopt;
    return hit.position;
}

// The shortest way from a to b round the footprint through its (grown) corners.
std::optional<std::vector<glm::vec3>> Detour(const glm::vec3& a, const glm::vec3& b, const NavMeshCarving::Footprint& f) {
    const auto corners = Grow(f, kMargin);
    const int n = static_cast<int>(corners.size());
    auto at = [&](int k) { return corners[static_cast<size_t>(((k % n) + n) % n)]; };
    std::optional<std::vector<glm::vec3>> best;
    float bestLength = std::numeric_limits<float>::max();
    // Tries runs of 1 to n neighbouring corners, both ways round. Only the first and last legs
    // need the Clip test, as the legs between run along the grown edges, outside f.
    for (int dir : {1, -1})
        for (int i = 0; i < n; ++i) {
            if (Clip(Flat(a), at(i), f)) continue;
            for (int steps = 0; steps < n; ++steps) {
                if (Clip(at(i + dir * steps), Flat(b), f)) continue;
                std::vector<glm::vec2> chain;
                for (int k = 0; k <= steps; ++k) chain.push_back(at(i + dir * k));
                float length = glm::length(chain.front() - Flat(a)) + glm::length(Flat(b) - chain.back());
                for (size_t k = 1; k < chain.size(); ++k) length += glm::length(chain[k] - chain[k - 1]);
                if (length >= bestLength) continue;
                std::vector<glm::vec3> points;
                bool onSurface = true;
                for (const auto& c : chain) {
                    auto p = OnSurface(c, (a.y + b.y) * 0.5f);
                    if (!p) {
                        onSurface = false;
                        break;
                    }
                    points.push_back(*p);
                }
                if (!onSurface) continue;
                bestLength = length;
                best = std::move(points);
            }
        }
    return best;
}

NavMeshCarving::Footprint FootprintOf(const NavMeshObstacle& o, float clearance) {
    auto object = o.object();
    const auto& t = object->transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    NavMeshCarving::Footprint f;
    if (o.shape == NavMeshObstacle::Shape::Box) {
        // Clearance is added after scaling, so it stays in world units on a scaled object.
        const glm::vec3 half = o.size * scale * 0.5f + glm::vec3(clearance);
        const glm::vec3 local[4] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
        const glm::vec3 centre = t.TransformPoint(o.center);
        for (const auto& l : local) f.push_back(Flat(centre + t.rotation() * (l * half)));
    } else {
        // Dividing by cos(pi/8) puts the octagon's edges, not its corners, at the wanted distance:
        // radius 0.5 at scale 1 with clearance 0.5 gives 1 / 0.924 = 1.082 to the corners and 1 to
        // the middles of the edges.
        const float r = (o.radius * std::max(scale.x, scale.z) + clearance) / std::cos(std::numbers::pi_v<float> / 8.0f);
        const glm::vec2 c = Flat(t.TransformPoint(o.center));
        for (int k = 0; k < 8; ++k) {
            const float a = std::numbers::pi_v<float> / 8.0f + static_cast<float>(k) * std::numbers::pi_v<float> / 4.0f;
            f.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
        }
    }
    // Counter-clockwise in x-z, whatever the rotation did.
    float area = 0.0f;
    // Twice the signed area; negative means clockwise, which would swap inside and outside for
    // Clip and Inside.
    for (size_t i = 0; i < f.size(); ++i) area += Cross(f[i], f[(i + 1) % f.size()]);
    if (area < 0.0f) std::reverse(f.begin(), f.end());
    return f;
}

}  // namespace

std::vector<NavMeshCarving::Footprint> NavMeshCarving::Footprints(float clearance) {
    std::vector<Footprint> all;
    for (const auto& o : NavMeshObstacle::enabledObstacles())
        if (o->carving && o->isActiveAndEnabled()) all.push_back(FootprintOf(*o, std::max(clearance, 0.0f)));
    return all;
}

void NavMeshCarving::Carve(NavMeshPath& path, float clearance) {
    if (path.corners.size() < 2) return;
    const auto footprints = Footprints(clearance);
    if (footprints.empty()) return;
    auto& c = path.corners;
    // An end inside a footprint moves back along its last leg to where the leg enters it.
    for (const auto& f : footprints) {
        // This has to come before the leg pass: a leg to a point inside a footprint cuts it from
        // any corner, so Detour would find no way and the path would turn partial.
        if (!Inside(Flat(c.back()), f) || Inside(Flat(c.front()), f)) continue;
        const glm::vec3 from = c[c.size() - 2];
        const auto grown = Grow(f, kMargin);
        if (auto cut = Clip(Flat(from), Flat(c.back()), grown)) {
            const glm::vec3 stop = from + (c.back() - from) * std::max(cut->first, 0.0f);
            if (auto p = OnSurface(Flat(stop), stop.y)) c.back() = *p;
        }
        // The end may have moved back onto the corner before it; that empty leg is dropped, unless
        // it is the only one.
        if (c.size() > 2 && glm::length(c.back() - c[c.size() - 2]) <= kEpsilon) c.pop_back();
    }
    int detours = 0;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        for (const auto& f : footprints) {
            if (Inside(Flat(c[i]), f) || !Clip(Flat(c[i]), Flat(c[i + 1]), f)) continue;
            auto way = ++detours <= kMaxDetours ? Detour(c[i], c[i + 1], f) : std::nullopt;
            if (!way) {
                // No way round on the surface: the path ends in front of the obstacle.
                const auto [t0, t1] = *Clip(Flat(c[i]), Flat(c[i + 1]), Grow(f, kMargin));
                const glm::vec3 stop = c[i] + (c[i + 1] - c[i]) * std::max(t0, 0.0f);
                c.resize(i + 1);
                if (glm::length(stop - c[i]) > kEpsilon) c.push_back(stop);
                // A path stopped at its very start still has two corners, both the start.
                if (c.size() == 1) c.push_back(c[0]);
                path.status = NavMeshPathStatus::PathPartial;
                return;
            }
            c.insert(c.begin() + static_cast<long>(i) + 1, way->begin(), way->end());
            break;
        }
    }
}

}  // namespace Platform
