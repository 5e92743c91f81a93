#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The window layer and its templates, built in code below `parent`: the layer object
// "WindowManager" and, beside it, the inactive holder of the templates.
struct WindowLayout {
    static std::shared_ptr<Platform::SceneObject> Build(const std::shared_ptr<Platform::SceneObject>& parent);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
