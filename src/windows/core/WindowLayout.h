#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The window layer and its templates, built in code below `parent`: the layer object
// "WindowManager" and, beside it, the inactive holder of the templates.
struct WindowLayout {
    static std::shared_ptr<Platform::SceneObject> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    // The template slots of the live window layer that the game opens windows from and
    // that are empty, by name; "window layer" alone when there is no layer.
    static std::vector<std::string> MissingTemplates();
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
