#pragma once

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

// Keeps a UI element over a point of the 3D world (the followed transform plus `offset`).
class UIController : public Platform::Cloneable<UIController> {
public:
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::SceneObject> targetTfm;
    Platform::Ref<Platform::Camera> mainCamera;  // the scene's main camera
    glm::vec3 offset{0.0f, 1.5f, 0.0f};

    UIController() = default;
    UIController(const UIController& o)
        : Platform::Cloneable<UIController>(o), canvas(o.canvas), targetTfm(o.targetTfm), mainCamera(o.mainCamera),
          offset(o.offset) {}

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(canvas);
        map.Remap(targetTfm);
    }
    void Start() override {
        if (auto c = canvas.get()) canvasRectTfm = c->GetComponent<Platform::RectTransform>();
        myRectTfm = GetComponent<Platform::RectTransform>();
    }
    void Update() override;

private:
    Platform::Ref<Platform::RectTransform> canvasRectTfm;
    Platform::Ref<Platform::RectTransform> myRectTfm;
};

}  // namespace Quillmere::Core
