#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes {

// The persistent children of the root object, built in code: the scene loader, the sound
// manager and the canvas with its layers, overlays and window layer. Builds once; a root
// that has them already is left as it is.
struct RootLayout {
    static void Build(const std::shared_ptr<Platform::SceneObject>& root);
};

}  // namespace Quillmere::Voranth2::Scenes
