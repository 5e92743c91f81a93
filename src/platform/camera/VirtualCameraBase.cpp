/*
 * Keeps a per-loop registry of enabled rigs and computes each rig's pose. Enabling a rig lists it
 * and gives it a fresh serial; UpdateState then takes the subclass's body position, lets a
 * collider correct it, aims from the result and writes the pose to the rig's object.
 */
#include "platform/camera/VirtualCameraBase.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/camera/CameraCollider.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
// Holds weak pointers, so being listed does not keep a rig alive; expired entries are swept
// whenever a rig is enabled or disabled.
struct Rigs {
    uint64_t nextSerial = 1;
    std::vector<std::weak_ptr<VirtualCameraBase>> enabled;
};
Rigs& Registry() { return PerLoop<Rigs>::Get(); }
}  // namespace

void VirtualCameraBase::OnEnable() {
    auto& r = Registry();
    // Dropping an earlier entry first keeps each rig listed once, at the end.
    std::erase_if(r.enabled, [&](const auto& w) { return w.expired() || w.lock().get() == this; });
    r.enabled.push_back(std::static_pointer_cast<VirtualCameraBase>(shared_from_this()));
    _serial = r.nextSerial++;
}

// Only the serial changes; the rig keeps its place in the list that enabledRigs walks.
void VirtualCameraBase::MoveToTopOfPrioritySubqueue() { _serial = Registry().nextSerial++; }

void VirtualCameraBase::OnDisable() {
    std::erase_if(Registry().enabled, [&](const auto& w) { return w.expired() || w.lock().get() == this; });
}

std::vector<std::shared_ptr<VirtualCameraBase>> VirtualCameraBase::enabledRigs() {
    std::vector<std::shared_ptr<VirtualCameraBase>> rigs;
    for (const auto& w : Registry().enabled)
        if (auto r = w.lock(); r && r->isActiveAndEnabled()) rigs.push_back(std::move(r));
    return rigs;
}

glm::quat VirtualCameraBase::AimRotation(const glm::vec3& from) const {
    auto o = object();
    const glm::quat own = o ? o->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    auto target = lookAt.get();
    if (!target) return own;
    const glm::vec3 d = target->transform().position() - from;
    // A target at the camera's own position gives no direction, and normalizing a zero vector
    // would yield NaN.
    if (glm::dot(d, d) <= 1e-12f) return own;
    const glm::vec3 f = glm::normalize(d);
    // Straight up or down has no horizon; keep the z axis as the up hint then.
    const glm::vec3 up = std::abs(f.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(f, up);
}

CameraState VirtualCameraBase::UpdateState(float deltaTime) {
    CameraState s;
    s.position = BodyPosition(deltaTime);
    if (auto collider = GetComponent<CameraCollider>(); collider && collider->enabled())
        s.position = collider->Resolve(lookAt.get(), s.position);
    // Aimed after the collider has run, so the camera still faces the target from where it was
    // moved to.
    s.rotation = AimRotation(s.position);
    s.fieldOfView = fieldOfView;
    if (auto o = object()) {
        o->transform().setPosition(s.position);
        o->transform().setRotation(s.rotation);
    }
    return s;
}

}  // namespace Platform
