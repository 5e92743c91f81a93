#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class SceneObject;

// The first object of that name in the loaded scenes (load order, then the persistent
// one), searched depth first; inactive objects too when `includeInactive`.
std::shared_ptr<SceneObject> FindObjectByName(const std::string& name, bool includeInactive);
// Every object with that tag, inactive ones too when `includeInactive`.
std::vector<std::shared_ptr<SceneObject>> FindObjectsByTag(const std::string& tag, bool includeInactive);

}  // namespace Platform
