#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

// Casts its material onto what lies in front of it (shadows, footprints), as state.
class Projector : public Cloneable<Projector> {
public:
    std::shared_ptr<Material> material;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    int ignoreLayers = 0;
};

}  // namespace Platform
