/*
 * Stores a local position, rotation and scale plus a pointer back to the owning object, and
 * computes world values from them on demand. Local setters write the fields directly, while world
 * setters first convert through the parent found by way of the owner. Rotation setters leave a
 * unit quaternion behind, which the direction vectors and matrices rely on.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

class SceneObject;

// Placement of a scene object relative to its parent; world values follow the parent chain.
// Lives inside its object, so it is reached through the object and never outlives it.
class Transform {
public:
    // Keeps the owner's address, so the owner must stay at that address for as long as this lives.
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    // A copy would still point at the first object's owner and follow the wrong parent chain; this
    // also rules out moves.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *_owner; }

    const glm::vec3& localPosition() const { return _localPosition; }
    void setLocalPosition(const glm::vec3& p) { _localPosition = p; }
    const glm::quat& localRotation() const { return _localRotation; }
    // Callers may pass a quaternion that is not unit length; left so, it would distort the
    // matrices.
    void setLocalRotation(const glm::quat& r) { _localRotation = glm::normalize(r); }
    const glm::vec3& localScale() const { return _localScale; }
    void setLocalScale(const glm::vec3& s) { _localScale = s; }
    glm::vec3 localEulerAngles() const;  // degrees
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;  // degrees
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    // Forward is +Z. The three directions use rotation without scale, so they keep unit length on
    // a scaled object.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    // Inverts the full chain on every call, so keep the result when converting many points.
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // The delta is along world axes: the object's own rotation and its parent's scale do not
    // change the distance moved.
    void Translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }

private:
    friend class SceneObject;
    const Transform* ParentTransform() const;

    SceneObject* _owner;
    glm::vec3 _localPosition{0.0f};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

}  // namespace Platform
