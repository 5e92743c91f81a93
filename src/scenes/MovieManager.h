#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

// A persistent component found among the loaded objects on first use; its object then
// survives scene loads.
class MovieManager : public Platform::Cloneable<MovieManager> {
public:
    // Null when no object carries one.
    static std::shared_ptr<MovieManager> instance();
};

}  // namespace Quillmere::Voranth2
