/*
 * Start switches on each direct child of the component's object, but only when the device facts
 * report a development build.
 */
#include "core/debug/ForDebug.h"

#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core::LocalDebug {

void ForDebug::Start() {
    if (!Platform::Device::Facts().isDevelopmentBuild) return;
    auto self = object();
    if (!self) return;
    for (const auto& child : self->children()) child->SetActive(true);
}

}  // namespace Quillmere::Core::LocalDebug
