#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quillmere::Core::Util {

// Turns an actor smoothly to face a target, at the actor's own height.
class LookAtTarget : public Platform::Cloneable<LookAtTarget> {
public:
    static constexpr float Duration = 0.5f;

    glm::vec3 lookAtPosition{0.0f};
    glm::vec3 endPosition{0.0f};

    LookAtTarget() = default;
    LookAtTarget(const LookAtTarget& other) : Platform::Cloneable<LookAtTarget>(other) {}

    // The turning routine; the caller runs it as a frame-spanning routine.
    Platform::Routine SetLookAtTarget(const std::shared_ptr<Platform::SceneObject>& target);

    const glm::vec3& nowPositioin() const { return _nowPositioin; }
    void nowPositioin(const glm::vec3& p) { _nowPositioin = p; }

protected:
    void OnDestroy() override {
        StopTween();
        lookAtTarget.reset();
    }

private:
    Platform::Routine Turn();
    void StopTween() {
        if (tween) tween->Kill();
        tween = nullptr;
    }
    void Face(const glm::vec3& point);

    Platform::Ref<Platform::SceneObject> lookAtTarget;
    glm::vec3 _nowPositioin{0.0f};
    Platform::TweenHandle tween;
};

}  // namespace Quillmere::Core::Util
