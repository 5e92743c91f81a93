/*
 * Tests collider volumes against each other and against rays, all in world space. Overlap picks
 * one of three tests by kind: segment distance for two capsules, a search along the segment for a
 * capsule and a box, and separating axes for two boxes. The ray functions share no state and
 * return a distance with a unit normal, or nothing. They count on Ray having made the direction
 * unit length, so that the ray parameter is a distance.
 */
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Shape Shape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = std::max(radius, 0.0f);
    return s;
}

Shape Shape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    s.half = glm::abs(half);
    return s;
}

Bounds Shape::bounds() const {
    Bounds b;
    if (kind == Kind::Capsule) {
        b.center = (a + this->b) * 0.5f;
        b.extents = glm::abs(this->b - a) * 0.5f + glm::vec3(radius);
        return b;
    }
    const glm::mat3 m = glm::mat3_cast(rotation);
    b.center = center;
    // Columns of `m` are the box's axes, and the reach along a world axis is the sum of their
    // absolute shares: a box of half 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414
    // along x.
    for (int i = 0; i < 3; ++i) b.extents[i] = std::abs(m[0][i]) * half.x + std::abs(m[1][i]) * half.y + std::abs(m[2][i]) * half.z;
    return b;
}

namespace ShapeMath {

namespace {

constexpr float kEpsilon = 1e-6f;

// Finds the closest points p1 + d1 * s and p2 + d2 * t, with s and t held in 0 to 1. A segment
// shorter than about 0.001 counts as a point, which avoids dividing by its tiny squared length.
float SegmentSegmentDistance(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) return glm::length(p1 - p2);
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have a zero denominator and many closest pairs, so s may start at
            // 0.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the closest point on the first segment, so s is solved again for
            // that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

float PointBoxDistance(const glm::vec3& p, const Shape& box) {
    const glm::vec3 local = glm::inverse(box.rotation) * (p - box.center);
    const glm::vec3 outside = glm::max(glm::abs(local) - box.half, glm::vec3(0.0f));
    return glm::length(outside);
}

bool CapsuleBox(const Shape& c, const Shape& box) {
    // Distance to a convex set is convex along the segment, so a ternary search finds its least.
    float lo = 0.0f, hi = 1.0f;
    auto at = [&](float t) { return PointBoxDistance(c.a + (c.b - c.a) * t, box); };
    // Each round keeps two thirds of the range, so about 29 rounds reach 1e-5 and the cap of 40 is
    // a backstop.
    for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (at(m1) <= at(m2)) hi = m2; else lo = m1;
    }
    return at((lo + hi) * 0.5f) <= c.radius + kEpsilon;
}

// Two boxes are apart exactly when some axis separates their projections; it is enough to try the
// 3 + 3 face normals and the 9 cross products of their edges.
bool BoxBox(const Shape& s, const Shape& t) {
    const glm::mat3 A = glm::mat3_cast(s.rotation), B = glm::mat3_cast(t.rotation);
    const glm::vec3 d = t.center - s.center;
    glm::vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = A[i];
    for (int i = 0; i < 3; ++i) axes[n++] = B[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 c = glm::cross(A[i], B[j]);
            // Parallel edges give a zero cross product that cannot be normalised, and the face
            // normals already cover that case.
            if (glm::dot(c, c) > kEpsilon) axes[n++] = glm::normalize(c);
        }
    for (int k = 0; k < n; ++k) {
        const glm::vec3& axis = axes[k];
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += s.half[i] * std::abs(glm::dot(A[i], axis));
            rb += t.half[i] * std::abs(glm::dot(B[i], axis));
        }
        if (std::abs(glm::dot(d, axis)) > ra + rb + kEpsilon) return false;
    }
    return true;
}

}  // namespace

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= kEpsilon) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

bool Overlap(const Shape& s, const Shape& t) {
    if (s.kind == Shape::Kind::Capsule && t.kind == Shape::Kind::Capsule)
        return SegmentSegmentDistance(s.a, s.b, t.a, t.b) <= s.radius + t.radius + kEpsilon;
    if (s.kind == Shape::Kind::Capsule) return CapsuleBox(s, t);
    if (t.kind == Shape::Kind::Capsule) return CapsuleBox(t, s);
    return BoxBox(s, t);
}

std::optional<Hit> RaySphere(const Ray& ray, const glm::vec3& center, float radius, float maxDistance) {
    const glm::vec3 m = ray.origin - center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // A ray starting inside meets nothing, as a surface is hit only from outside.
    if (c < 0.0f) return std::nullopt;
    // The nearer root of t * t + 2 * b * t + c = 0: from 5 units before the centre of a unit
    // sphere, b = -5 and c = 24, so t = 5 - 1 = 4.
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    return Hit{t, glm::normalize(ray.GetPoint(t) - center)};
}

std::optional<Hit> RayCapsule(const Ray& ray, const glm::vec3& a, const glm::vec3& b, float radius, float maxDistance) {
    std::optional<Hit> best;
    auto keep = [&](std::optional<Hit> h) {
        if (h && (!best || h->distance < best->distance)) best = h;
    };
    keep(RaySphere(ray, a, radius, maxDistance));
    keep(RaySphere(ray, b, radius, maxDistance));
    const glm::vec3 axis = b - a;
    const float len = glm::length(axis);
    if (len > kEpsilon) {
        const glm::vec3 u = axis / len;
        // The ray and the cylinder's side, both taken across the axis.
        const glm::vec3 m = ray.origin - a;
        const glm::vec3 dPerp = ray.direction - u * glm::dot(ray.direction, u);
        const glm::vec3 mPerp = m - u * glm::dot(m, u);
        const float A = glm::dot(dPerp, dPerp), B = glm::dot(dPerp, mPerp), C = glm::dot(mPerp, mPerp) - radius * radius;
        // A ray parallel to the axis never crosses the side, so a near-zero A is skipped, which
        // also keeps the division below finite.
        if (A > kEpsilon && C > 0.0f) {
            const float disc = B * B - A * C;
            if (disc >= 0.0f) {
                const float t = (-B - std::sqrt(disc)) / A;
                if (t >= 0.0f && t <= maxDistance) {
                    const glm::vec3 p = ray.GetPoint(t);
                    const float along = glm::dot(p - a, u);
                    // The side was solved as an endless cylinder; points past either end belong to
                    // the spheres.
                    if (along >= 0.0f && along <= len) keep(Hit{t, glm::normalize(p - (a + u * along))});
                }
            }
        }
    }
    return best;
}

// Works in the box's own frame, where the box is three pairs of planes; rotation keeps lengths, so
// distances found there hold in the world. `tMin` is the last entry and `tMax` the first exit.
std::optional<Hit> RayBox(const Ray& ray, const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half,
                          float maxDistance) {
    const glm::quat inv = glm::inverse(rotation);
    const glm::vec3 o = inv * (ray.origin - center);
    const glm::vec3 d = inv * ray.direction;
    float tMin = 0.0f, tMax = maxDistance;
    int axisHit = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kEpsilon) {
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin || (axisHit < 0 && t1 == tMin && tMin > 0.0f)) {
            tMin = t1;
            axisHit = i;
            sign = d[i] > 0.0f ? -1.0f : 1.0f;  // the face turned towards the ray
        }
        tMax = std::min(tMax, t2);
        // Entry after exit is a miss, which also covers a box behind the origin or past
        // `maxDistance`.
        if (tMin > tMax) return std::nullopt;
    }
    if (axisHit < 0) return std::nullopt;  // the origin is inside
    glm::vec3 n(0.0f);
    n[axisHit] = sign;
    return Hit{tMin, rotation * n};
}

std::optional<Hit> RayTriangle(const Ray& ray, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                               float maxDistance) {
    const glm::vec3 e1 = p1 - p0, e2 = p2 - p0;
    const glm::vec3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    // The ray runs parallel to the triangle's plane, or the triangle has almost no area.
    if (std::abs(det) < kEpsilon) return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = ray.origin - p0;
    // `u` and `v` are the weights of p1 and p2; the point is inside when neither is negative and
    // their sum is at most 1.
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float t = glm::dot(e2, q) * inv;
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    glm::vec3 n = glm::normalize(glm::cross(e1, e2));
    // Both sides can be hit, so the normal is turned against the ray.
    if (glm::dot(n, ray.direction) > 0.0f) n = -n;
    return Hit{t, n};
}

}  // namespace ShapeMath

}  // namespace Platform
