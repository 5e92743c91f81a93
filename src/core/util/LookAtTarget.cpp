/*
 * Turns the actor by tweening a point in space and facing that point on every update. The point
 * starts ahead of the actor and ends at the target's x and z on the actor's own height. The
 * routine waits out the turn's duration separately from the tween.
 */
#include "core/util/LookAtTarget.h"

#include <glm/gtc/quaternion.hpp>

namespace Quillmere::Core::Util {

Platform::Routine LookAtTarget::SetLookAtTarget(const std::shared_ptr<Platform::SceneObject>& target) {
    lookAtTarget = target;
    return Turn();
}

void LookAtTarget::Face(const glm::vec3& point) {
    auto& t = transform();
    const glm::vec3 direction = point - t.position();
    // A point at the actor's own position gives no direction, and normalizing a zero vector would
    // divide by zero.
    if (glm::length(direction) < 1e-6f) return;
    t.setRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

Platform::Routine LookAtTarget::Turn() {
    auto target = lookAtTarget.get();
    // Without a target there is nothing to turn to.
    if (!target || target->transform().position() == lookAtPosition) {
        co_await Platform::NextFrame();
        co_return;
    }
    const glm::vec3 targetPosition = target->transform().position();
    lookAtPosition = targetPosition;
    auto& t = transform();
    // An actor at (0, 1, 0) with a target at (3, 5, 4) ends up facing (3, 1, 4), so it does not
    // tilt upwards.
    endPosition = {targetPosition.x, t.position().y, targetPosition.z};
    _nowPositioin = t.position() + 2.0f * t.forward();
    // The old tween must go first, or two tweens would write the same point.
    StopTween();
    auto self = std::static_pointer_cast<LookAtTarget>(shared_from_this());
    std::weak_ptr<LookAtTarget> weak = self;
    tween = Platform::Tweens::To(
        [weak] {
            auto s = weak.lock();
            return s ? s->_nowPositioin : glm::vec3(0.0f);
        },
        [weak](const glm::vec3& p) {
            if (auto s = weak.lock()) s->_nowPositioin = p;
        },
        endPosition, Duration);
    tween->SetEase(Platform::Ease::CubicInOut).SetTarget(self);
    tween->OnUpdate([weak] {
        if (auto s = weak.lock()) s->Face(s->_nowPositioin);
    });
    tween->OnComplete([weak] {
        // No real position equals minus infinity, so after a finished turn the same target
        // position can start a new one.
        if (auto s = weak.lock()) s->lookAtPosition = glm::vec3(-std::numeric_limits<float>::infinity());
    });
    co_await Platform::WaitForSeconds(Duration);
    co_await Platform::NextFrame();
}

}  // namespace Quillmere::Core::Util
