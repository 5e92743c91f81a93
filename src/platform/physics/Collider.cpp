/*
 * Holds what the collider kinds share: registration with the physics world while enabled, and ray
 * tests against the shape that WorldShape() supplies. Raycast() checks the input, lets the virtual
 * RaycastShape() find the hit, then fills in the result.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

std::shared_ptr<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const { return WorldShape().bounds(); }

glm::vec3 Collider::WorldCenter() const {
    auto* o = LiveObject();
    return o ? o->transform().TransformPoint(center) : center;
}

std::optional<ShapeMath::Hit> Collider::RaycastShape(const Ray& ray, float maxDistance) const {
    const Shape s = WorldShape();
    if (s.kind == Shape::Kind::Box) return ShapeMath::RayBox(ray, s.center, s.rotation, s.half, maxDistance);
    // Every kind other than Box is tested as a capsule, so a new shape kind needs its own branch
    // here.
    return ShapeMath::RayCapsule(ray, s.a, s.b, s.radius, maxDistance);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // The negated comparison also rejects a NaN distance, which `maxDistance < 0` would let
    // through. On a miss `hit` is left untouched.
    if (glm::dot(ray.direction, ray.direction) == 0.0f || !(maxDistance >= 0.0f)) return false;
    auto found = RaycastShape(ray, maxDistance);
    if (!found) return false;
    hit.distance = found->distance;
    hit.normal = found->normal;
    hit.point = ray.GetPoint(found->distance);
    hit.collider = std::const_pointer_cast<Collider>(std::static_pointer_cast<const Collider>(shared_from_this()));
    return true;
}

void Collider::OnEnable() {
    auto self = std::static_pointer_cast<Collider>(shared_from_this());
    // Each enable stores the id the world returns, replacing the one from an earlier enable.
    _registrationId = PhysicsWorld::Instance().Add(self);
}

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

}  // namespace Platform
