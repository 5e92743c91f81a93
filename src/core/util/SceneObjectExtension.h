#pragma once

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

// Setters over a whole hierarchy.
class SceneObjectExtension {
public:
    static void SetLayer(const std::shared_ptr<Platform::SceneObject>& sceneObject, int layerNo,
                         bool needSetChildrens);
    // `layerName` must be a defined layer; any other name changes nothing.
    static void SetLayer(const std::shared_ptr<Platform::SceneObject>& sceneObject, const std::string& layerName,
                         bool needSetChildrens);
    static void SetMaterial(const std::shared_ptr<Platform::SceneObject>& sceneObject,
                            const std::shared_ptr<Platform::Material>& setMaterial, bool needSetChildrens);
};
