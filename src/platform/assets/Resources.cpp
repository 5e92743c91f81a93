#include "platform/assets/Resources.h"

#include <map>

#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct Registry {
    std::map<std::string, std::shared_ptr<SceneObject>> templates;
};
}  // namespace

void Resources::Register(const std::string& path, std::shared_ptr<SceneObject> templateObject) {
    PerLoop<Registry>::Get().templates[path] = std::move(templateObject);
}

std::shared_ptr<SceneObject> Resources::Load(const std::string& path) {
    auto& templates = PerLoop<Registry>::Get().templates;
    auto it = templates.find(path);
    if (it == templates.end() || !IsAlive(it->second)) return nullptr;
    return it->second;
}

void Resources::Reset() { PerLoop<Registry>::Reset(); }

}  // namespace Platform
