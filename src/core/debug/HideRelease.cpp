#include "core/debug/HideRelease.h"

#include "core/save/DebugStatus.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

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
    if (Platform::Device::Facts().isDevelopmentBuild) return;
    // Hidden unless the switch can be read and is on, whatever the store does.
    bool debugMenu = false;
    try {
        debugMenu = LocalSaveData::DebugStatus::Instance().DebugMenuEnable;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("debug switches cannot be read: ") + e.what());
    }
    if (!debugMenu) o->SetActive(false);
}

}  // namespace Quillmere::Core
