#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Platform {
class CapsuleCollider;
}

namespace Quillmere::Voranth2::Scenes::Field {

// The sign under a field object that says it can be used. Its size follows the object's
// trigger; showing and hiding are plain for now (the tweens come with the minimap's work).
class SignEffect : public Platform::Cloneable<SignEffect> {
public:
    SignEffect() = default;
    SignEffect(const SignEffect& o) : Cloneable(o) {}

    // Sizes the sign to the collider's radius and starts its tween; without a collider
    // only the scale is kept.
    void LinkCollider(const std::shared_ptr<Platform::CapsuleCollider>& collider, float scale);
    void SetVisible(bool visible);
    void StartShow();
    void StartHide();
    void StartTween();

    float SettedSize = 0.0f;
    bool IsVisible() const { return _visible; }

private:
    std::weak_ptr<Platform::CapsuleCollider> _collider;
    float _scale = 1.0f;
    bool _visible = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
