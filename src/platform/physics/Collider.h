#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace Platform {

class Rigidbody;

// A volume that rays hit and triggers overlap, on its object's layer and with its tag.
// A trigger reports overlaps each fixed step instead of blocking; a pair reports only when
// one side has a rigidbody and the layer matrix lets the two layers meet.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // local to the object

    // The rigidbody on this object or the nearest ancestor.
    std::shared_ptr<Rigidbody> attachedRigidbody() const;
    // World-space box around the volume.
    Bounds bounds() const;
    // The nearest hit of the ray within `maxDistance`.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The volume in world space, for overlaps.
    virtual Shape WorldShape() const = 0;

    // Registration order: overlaps and equal-distance hits come out in this order.
    uint64_t registrationId() const { return _registrationId; }

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

    void OnEnable() override;
    void OnDisable() override;
    // The volume's own ray test; the shape's by default.
    virtual std::optional<ShapeMath::Hit> RaycastShape(const Ray& ray, float maxDistance) const;
    glm::vec3 WorldCenter() const;

private:
    uint64_t _registrationId = 0;
};

}  // namespace Platform
