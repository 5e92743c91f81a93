#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Ray.h"
#include "platform/render/Bounds.h"

namespace Platform {

// A collider's volume in world space, as the overlap tests see it: a capsule (a sphere
// when both ends meet) or an oriented box.
struct Shape {
    enum class Kind { Capsule, Box };
    Kind kind = Kind::Capsule;
    glm::vec3 a{0.0f}, b{0.0f};  // capsule segment
    float radius = 0.0f;
    glm::vec3 center{0.0f};      // box
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 half{0.0f};

    static Shape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
    static Shape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half);

    Bounds bounds() const;
};

namespace ShapeMath {
// Whether two volumes touch or overlap.
bool Overlap(const Shape& s, const Shape& t);
// The nearest hit of the ray with a volume within `maxDistance`: its distance and normal.
struct Hit {
    float distance;
    glm::vec3 normal;
};
std::optional<Hit> RaySphere(const Ray& ray, const glm::vec3& center, float radius, float maxDistance);
std::optional<Hit> RayCapsule(const Ray& ray, const glm::vec3& a, const glm::vec3& b, float radius, float maxDistance);
std::optional<Hit> RayBox(const Ray& ray, const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half,
                          float maxDistance);
std::optional<Hit> RayTriangle(const Ray& ray, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                               float maxDistance);
glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
}  // namespace ShapeMath

}  // namespace Platform
