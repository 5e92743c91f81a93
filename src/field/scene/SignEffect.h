#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"

namespace Platform {
class CapsuleCollider;
class Projector;
}  // namespace Platform

namespace Quillmere::Voranth2::Scenes::Field {

// The ring projected on the ground around a field object where its trigger area is. It grows
// when the object shows, pulses while shown and shrinks when the object hides; linked to the
// object's trigger capsule, growing and shrinking the ring grows and shrinks the trigger too.
class SignEffect : public Platform::Cloneable<SignEffect> {
public:
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float PulseSeconds = 1.0f;
    static constexpr float PulseSize = 0.1f;

    SignEffect() = default;
    SignEffect(const SignEffect& o) : Cloneable(o) {}

    // Follows the collider's radius from now on (its resting size), and starts the pulse;
    // without a collider only the scale is kept.
    void LinkCollider(const std::shared_ptr<Platform::CapsuleCollider>& collider, float scale);
    // Later sizes no longer touch the collider.
    void UnLinkCollider();
    void SetSize(float size);
    void SetVisible(bool visible);
    // Shown and grown from 0 to the resting size over a second, then pulsing.
    void StartShow();
    // Shrunk to 0 over a second from where it is, then hidden.
    void StartHide();
    // The pulse: between where it is and 0.1 above the resting size, a second each way.
    void StartTween();
    void StopTween();

    // The projected ring's size (times the object's scale on the projector).
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float value);
    // The size that the linked trigger's radius follows, and the ring with it.
    float linkedSize() const { return _linkedSize; }
    void setLinkedSize(float value);

    float SettedSize = 0.0f;
    float scale = 1.0f;
    Platform::Ref<Platform::Projector> projector;
    std::shared_ptr<Platform::CapsuleCollider> capsuleCollider() const { return _collider.lock(); }
    Platform::TweenHandle tween;
    bool IsVisible() const { return _visible; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Pulse(float from, float to);
    std::weak_ptr<SignEffect> Weak();

    std::weak_ptr<Platform::CapsuleCollider> _collider;
    float _orthographicSize = 0.0f;
    float _linkedSize = 0.0f;
    bool _visible = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
