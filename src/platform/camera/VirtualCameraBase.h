#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/camera/CameraState.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// A rig that proposes a camera pose. Of the enabled ones, the highest priority is live
// (the one enabled last among equals); the camera brain follows it.
class VirtualCameraBase : public Component {
public:
    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    float fieldOfView = 60.0f;

    // The pose for this frame; also placed on the rig's own object.
    CameraState UpdateState(float deltaTime);
    // Enabled rigs, in the order they were enabled.
    static std::vector<std::shared_ptr<VirtualCameraBase>> enabledRigs();
    uint64_t activationSerial() const { return _serial; }
    // Puts this rig first among those of its priority, as if it was enabled last.
    void MoveToTopOfPrioritySubqueue();

protected:
    VirtualCameraBase() = default;
    VirtualCameraBase(const VirtualCameraBase& other)
        : Component(other), priority(other.priority), follow(other.follow), lookAt(other.lookAt),
          fieldOfView(other.fieldOfView) {}

    virtual glm::vec3 BodyPosition(float deltaTime) = 0;
    // Turned towards `lookAt` when set, else the object's own rotation.
    glm::quat AimRotation(const glm::vec3& from) const;
    void OnEnable() override;
    void OnDisable() override;
    // A copied rig follows the copies of targets inside the copied tree.
    void OnCloned(const CloneMap& map) override {
        map.Remap(follow);
        map.Remap(lookAt);
    }

private:
    uint64_t _serial = 0;
};

}  // namespace Platform
