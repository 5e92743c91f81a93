#include "core/debug/HideRelease.h"

#include "core/save/DebugStatus.h"
#include "platform/device/Device.h"

namespace Quillmere::Core {

namespace {
std::vector<Platform::Ref<Platform::SceneObject>>& List() {
    static std::vector<Platform::Ref<Platform::SceneObject>> list;
    return list;
}
}  // namespace

const std::vector<Platform::Ref<Platform::SceneObject>>& HideRelease::entries() { return List(); }

void HideRelease::ChangeActive(bool active) {
    // A copy: activating an object may start more of these.
    auto list = List();
    for (const auto& entry : list)
        if (auto o = entry.get()) o->SetActive(active);
}

void HideRelease::Reset() { List().clear(); }

void HideRelease::Start() {
    auto o = object();
    if (!o) return;
    List().emplace_back(o);
    bool developmentBuild = Platform::Device::Facts().isDevelopmentBuild;
    if (!developmentBuild && !LocalSaveData::DebugStatus::Instance().DebugMenuEnable) o->SetActive(false);
}

}  // namespace Quillmere::Core
