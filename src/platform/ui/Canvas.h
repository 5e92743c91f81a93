#pragma once

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// A UI root. Its rectangle is the screen divided by the scale factor; canvases draw by
// sorting order, a nested canvas keeps its parent's order unless it overrides it.
class Canvas : public Cloneable<Canvas> {
public:
    static constexpr float kDefaultScreenWidth = 1280.0f;
    static constexpr float kDefaultScreenHeight = 720.0f;

    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera that draws a ScreenSpaceCamera canvas; the canvas fills its viewport.
    Ref<Camera> worldCamera;
    glm::vec2 screenSize{kDefaultScreenWidth, kDefaultScreenHeight};  // pixels
    float scaleFactor = 1.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    glm::vec2 canvasSize() const { return scaleFactor > 0.0f ? screenSize / scaleFactor : screenSize; }
    bool isRootCanvas() const;
    // The top-level canvas above (or on) the object; null when none.
    static std::shared_ptr<Canvas> RootCanvasOf(const SceneObject& object);
    // The sorting order the object draws with.
    static int SortingOrderOf(const SceneObject& object);
};

// Fades and gates a UI subtree: the alpha multiplies down the tree, and interaction and
// raycast blocking need every group up to (and including) one that ignores its parents.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    static float EffectiveAlpha(const SceneObject& object);
};

}  // namespace Platform
