/*
 * Drives a ground ring through tweens that write a size into a projector and, while a collider is
 * linked, into that collider's radius. Two sizes are kept: the linked size moves trigger and ring
 * together for showing and hiding, while the pulse changes the ring alone, so the trigger stays
 * steady. One tween handle serves grow, pulse and shrink, so starting one stops the other. The
 * tween callbacks hold the component weakly and do nothing once it is gone.
 */
#include "field/scene/SignEffect.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

std::weak_ptr<SignEffect> SignEffect::Weak() { return std::static_pointer_cast<SignEffect>(shared_from_this()); }

void SignEffect::Awake() { projector = GetComponentInChildren<Platform::Projector>(true); }

void SignEffect::OnDestroy() { StopTween(); }

// The stored size stays unscaled, since the tweens read it back: with scale 2, a size of 1.5 is
// kept as 1.5 and reaches the projector as 3.
void SignEffect::setOrthographicSize(float value) {
    _orthographicSize = value;
    if (auto p = projector.get()) p->orthographicSize = value * scale;
}

void SignEffect::setLinkedSize(float value) {
    _linkedSize = value;
    if (auto collider = _collider.lock(); collider && !collider->destroyed()) collider->radius = value;
    setOrthographicSize(value);
}

// Takes the collider's present radius as the resting size, so link while it has its full radius
// and not during a grow or shrink.
void SignEffect::LinkCollider(const std::shared_ptr<Platform::CapsuleCollider>& collider, float linkedScale) {
    _collider = collider;
    scale = linkedScale;
    if (!collider) return;
    SettedSize = collider->radius;
    setOrthographicSize(SettedSize);
    StartTween();
}

void SignEffect::UnLinkCollider() { _collider.reset(); }

void SignEffect::SetSize(float size) {
    SettedSize = size;
    setOrthographicSize(size);
    StartTween();
}

void SignEffect::SetVisible(bool visible) {
    if (visible)
        StartShow();
    else
        StartHide();
}

void SignEffect::StopTween() {
    if (tween) tween->Kill();
    tween = nullptr;
}

// Starts at the present size, so the ring doesn't jump: from 1.5 with a resting size of 1.5 it
// runs to 1.6, and Pulse then swaps the ends.
void SignEffect::StartTween() { Pulse(_orthographicSize, SettedSize + PulseSize); }

void SignEffect::Pulse(float from, float to) {
    StopTween();
    auto weak = Weak();
    tween = Platform::Tweens::To(
        [weak] {
            auto self = weak.lock();
            return self ? self->_orthographicSize : 0.0f;
        },
        [weak](float v) {
            if (auto self = weak.lock()) self->setOrthographicSize(v);
        },
        to, PulseSeconds);
    // Back and forth for as long as the ring shows.
    tween->SetEase(Platform::Ease::SineInOut).SetTarget(shared_from_this()).OnComplete([weak, from, to] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Pulse(to, from);
    });
}

void SignEffect::StartShow() {
    _visible = true;
    if (auto o = object()) o->SetActive(true);
    setLinkedSize(0.0f);
    // Ends a running pulse or shrink, which would go on writing the same sizes.
    StopTween();
    auto weak = Weak();
    tween = Platform::Tweens::To(
        [weak] {
            auto self = weak.lock();
            return self ? self->_linkedSize : 0.0f;
        },
        [weak](float v) {
            if (auto self = weak.lock()) self->setLinkedSize(v);
        },
        SettedSize, ShowSeconds);
    tween->SetTarget(shared_from_this()).OnComplete([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->StartTween();
    });
}

void SignEffect::StartHide() {
    _visible = false;
    StopTween();
    auto weak = Weak();
    tween = Platform::Tweens::To(
        [weak] {
            auto self = weak.lock();
            return self ? self->_linkedSize : 0.0f;
        },
        [weak](float v) {
            if (auto self = weak.lock()) self->setLinkedSize(v);
        },
        0.0f, ShowSeconds);
    tween->SetTarget(shared_from_this()).OnComplete([weak] {
        if (auto self = weak.lock(); self && !self->destroyed())
            if (auto o = self->object()) o->SetActive(false);
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Field
