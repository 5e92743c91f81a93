#include "field/scene/SignEffect.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

void SignEffect::LinkCollider(const std::shared_ptr<Platform::CapsuleCollider>& collider, float scale) {
    _collider = collider;
    _scale = scale;
    if (!collider) return;
    SettedSize = collider->radius;
    StartTween();
}

void SignEffect::SetVisible(bool visible) {
    if (visible)
        StartShow();
    else
        StartHide();
}

void SignEffect::StartShow() {
    _visible = true;
    if (auto o = object()) o->SetActive(true);
}

void SignEffect::StartHide() {
    _visible = false;
    if (auto o = object()) o->SetActive(false);
}

void SignEffect::StartTween() {
    // The sign lies on the ground under the object, as wide as its trigger.
    if (auto o = object()) o->transform().setLocalScale(glm::vec3(SettedSize, 1.0f, SettedSize));
}

}  // namespace Quillmere::Voranth2::Scenes::Field
