#pragma once

#include <glm/glm.hpp>

#include "platform/scene/SceneObject.h"

namespace Platform {

class Camera;

// An axis-aligned rectangle: x, y is its lower-left corner, y pointing up.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    bool Contains(const glm::vec2& p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
    bool operator==(const UiRect&) const = default;
};

// The layout rectangle of a UI element inside its parent's rectangle: anchors (fractions of
// the parent), pivot (fraction of itself), anchored position (pivot from the anchor point)
// and size delta (size beyond the anchors' span). Rotation plays no part in UI geometry.
class RectTransform : public Cloneable<RectTransform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Size of the parent's rectangle (the canvas or screen at the top).
    glm::vec2 parentSize() const;
    // This element's rectangle relative to its pivot.
    UiRect rect() const;
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void setOffsetMin(const glm::vec2& value);
    void setOffsetMax(const glm::vec2& value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom-left, top-left, top-right, bottom-right, relative to the pivot.
    void GetLocalCorners(glm::vec2 corners[4]) const;

    // The object's rectangle in the units of its top-level canvas. An object without a
    // RectTransform fills its parent's rectangle; the top is the screen in canvas units.
    static UiRect CanvasRect(const SceneObject& object);
    // The point of the element's own space (from its pivot) under a screen point, the
    // canvas filling the screen; false when the element is not on a canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   glm::vec2& localPoint);
    // The same seen through `camera`: a canvas that a camera draws fills the camera's
    // viewport, so the point is taken relative to that viewport. Overlay canvases, and a
    // null camera, read the screen point as it is.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    // The point in pixels of the canvas's own screen (where UI world positions live) under
    // a screen point seen through `camera`, on the plane of `rect`; false off any canvas.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec3& worldPoint);
};

}  // namespace Platform
