/*
 * Takes the position from the first source that has one: an enabled dolly with a path, the follow
 * target plus offset, the rig's own object.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/TrackedDolly.h"

namespace Platform {

glm::vec3 VirtualCamera::BodyPosition(float deltaTime) {
    if (auto dolly = GetComponent<TrackedDolly>(); dolly && dolly->enabled()) {
        if (auto p = dolly->Position()) return *p;
    }
    if (auto target = follow.get()) return target->transform().position() + followOffset;
    auto o = object();
    return o ? o->transform().position() : glm::vec3(0.0f);
}

}  // namespace Platform
