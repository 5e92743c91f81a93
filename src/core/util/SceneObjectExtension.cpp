#include "core/util/SceneObjectExtension.h"

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/LayerMask.h"

void SceneObjectExtension::SetLayer(const std::shared_ptr<Platform::SceneObject>& sceneObject, int layerNo,
                                    bool needSetChildrens) {
    if (!sceneObject) return;
    sceneObject->setLayer(layerNo);
    if (!needSetChildrens) return;
    for (const auto& child : sceneObject->children()) SetLayer(child, layerNo, true);
}

void SceneObjectExtension::SetLayer(const std::shared_ptr<Platform::SceneObject>& sceneObject,
                                    const std::string& layerName, bool needSetChildrens) {
    if (!sceneObject) return;
    const int layer = Platform::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        Platform::Log::Warning("no layer named \"" + layerName + "\"; the layers stay as they are");
        return;
    }
    SetLayer(sceneObject, layer, needSetChildrens);
}

void SceneObjectExtension::SetMaterial(const std::shared_ptr<Platform::SceneObject>& sceneObject,
                                       const std::shared_ptr<Platform::Material>& setMaterial,
                                       bool needSetChildrens) {
    if (!sceneObject) return;
    if (auto renderer = sceneObject->GetComponent<Platform::Renderer>()) renderer->setMaterial(setMaterial);
    if (!needSetChildrens) return;
    for (const auto& child : sceneObject->children()) SetMaterial(child, setMaterial, true);
}
