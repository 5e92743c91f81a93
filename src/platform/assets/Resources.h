#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace Platform {

// Template objects built into the application, by path. Callers copy what Load returns
// with Instantiate. One set per frame loop: a reset loop starts empty.
class Resources {
public:
    // The application (or a test) makes `templateObject` available under `path`.
    static void Register(const std::string& path, std::shared_ptr<SceneObject> templateObject);
    // The template under `path`; null when none is registered or it has been destroyed.
    static std::shared_ptr<SceneObject> Load(const std::string& path);
    static void Reset();
};

}  // namespace Platform
