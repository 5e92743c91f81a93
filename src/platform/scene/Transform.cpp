/*
 * Derives world placement from stored local values by recursing up the parents on each call;
 * nothing is cached, so a moved parent shows at once and the cost grows with depth. World setters
 * run the other way: they bring the value into the parent's space and store only the local result.
 * A root has no parent, and its local values serve as world values.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"

namespace Platform {

// Null marks a root. The pointer is borrowed and valid only while the parent object lives.
const Transform* Transform::ParentTransform() const {
    auto parent = _owner->parent();
    return parent ? &parent->transform() : nullptr;
}

// Angles are recomputed from the quaternion, so they can differ from those set: (0, 120, 0) reads
// back as about (180, 60, 180), the same rotation.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::setLocalEulerAngles(const glm::vec3& degrees) { _localRotation = glm::quat(glm::radians(degrees)); }

// Scale applies first, then rotation, then translation: with scale 2, 90 degrees about Z and
// position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

// Needs non-zero scale on every axis of all ancestors, since a zero scale has no inverse.
void Transform::setPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    const Transform* parent = ParentTransform();
    // Normalizing keeps rounding errors from building up along a deep chain.
    return parent ? glm::normalize(parent->rotation() * _localRotation) : _localRotation;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    // Undoes the parent's turn on the left: under a parent at 30 degrees about Y, a world turn of
    // 90 about Y is stored as 60.
    _localRotation = glm::normalize(parent ? glm::inverse(parent->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(glm::quat(glm::radians(degrees))); }

// Multiplies per axis and ignores rotation, so it cannot express the shear of a child turned
// inside an unevenly scaled parent; the matrices do.
glm::vec3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->lossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // The fourth component 1 makes translation count; with 0 the vector would only be turned and
    // scaled.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

}  // namespace Platform
