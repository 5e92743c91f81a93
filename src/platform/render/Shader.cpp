/*
 * Keeps one table of shaders by name, which Declare fills and Find only reads, so looking up an
 * unknown name adds nothing.
 */
#include "platform/render/Shader.h"

#include <map>

#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct Shaders {
    std::map<std::string, std::shared_ptr<const Shader>> byName;
};
}  // namespace

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    const auto& all = PerLoop<Shaders>::Get().byName;
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

std::shared_ptr<const Shader> Shader::Declare(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& slot = PerLoop<Shaders>::Get().byName[name];
    // Only a new name finds an empty slot; declaring it again returns the same object.
    if (!slot) slot = std::make_shared<Shader>(name);
    return slot;
}

}  // namespace Platform
