/*
 * Tests rays against each triangle but gives overlaps only a world-aligned box. Both transform the
 * local vertices on every call, so a moved object needs no update, at a cost that grows with the
 * mesh.
 */
#include "platform/physics/MeshCollider.h"

#include <limits>

#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
glm::mat4 WorldMatrix(const Component& c) {
    auto o = c.object();
    return o ? o->transform().localToWorldMatrix() : glm::mat4(1.0f);
}
}  // namespace

void MeshCollider::OnEnable() {
    // The mesh data is copied, and only while `vertices` is empty, so later edits to the shared
    // mesh or a second enable do not refresh it. It happens before the base call so that the
    // collider is registered with its geometry in place.
    if (vertices.empty())
        if (auto filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh) {
            vertices = filter->sharedMesh->vertices;
            triangles = filter->sharedMesh->triangles;
        }
    Collider::OnEnable();
}

Shape MeshCollider::WorldShape() const {
    const glm::mat4 m = WorldMatrix(*this);
    // Without vertices the bounds below would stay at their inverted start values, so a zero-size
    // box at the object's origin is returned instead.
    if (vertices.empty()) return Shape::Box(glm::vec3(m[3]), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(0.0f));
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& v : vertices) {
        const glm::vec3 w(m * glm::vec4(v, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Shape::Box((lo + hi) * 0.5f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), (hi - lo) * 0.5f);
}

std::optional<ShapeMath::Hit> MeshCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    const glm::mat4 m = WorldMatrix(*this);
    const int count = static_cast<int>(vertices.size());
    std::optional<ShapeMath::Hit> best;
    // Writing `i + 2 < size` avoids unsigned wrap-around on an empty list and ignores leftover
    // indices: 7 indices give two faces.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;  // a broken face is skipped
        const glm::vec3 p0(m * glm::vec4(vertices[static_cast<size_t>(a)], 1.0f));
        const glm::vec3 p1(m * glm::vec4(vertices[static_cast<size_t>(b)], 1.0f));
        const glm::vec3 p2(m * glm::vec4(vertices[static_cast<size_t>(c)], 1.0f));
        // The best distance so far becomes the limit for the next face; on a tie the earlier face
        // is kept.
        auto h = ShapeMath::RayTriangle(ray, p0, p1, p2, best ? best->distance : maxDistance);
        if (h && (!best || h->distance < best->distance)) best = h;
    }
    return best;
}

}  // namespace Platform
