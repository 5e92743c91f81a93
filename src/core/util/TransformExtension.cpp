#include "core/util/TransformExtension.h"

void TransformExtension::SetPosition(Platform::Transform& self, float x, float y, float z) {
    self.setPosition({x, y, z});
}

void TransformExtension::SetLocalPosition(Platform::Transform& self, float x, float y, float z) {
    self.setLocalPosition({x, y, z});
}

void TransformExtension::SetLocalPosition(Platform::Transform& self, float x, float y) {
    self.setLocalPosition({x, y, self.localPosition().z});
}

void TransformExtension::SetLocalPositionY(Platform::Transform& self, float y) {
    const auto p = self.localPosition();
    self.setLocalPosition({p.x, y, p.z});
}

void TransformExtension::AddLocalPositionY(Platform::Transform& self, float y) {
    self.Translate(self.rotation() * glm::vec3(0.0f, y, 0.0f));
}

void TransformExtension::SetLocalScale(Platform::Transform& self, float x, float y, float z) {
    self.setLocalScale({x, y, z});
}

void TransformExtension::SetEulerAngles(Platform::Transform& self, float x, float y, float z) {
    self.setEulerAngles({x, y, z});
}
