/*
 * Resolves anchors, pivots and size deltas into actual rectangles by recursing up the parents to
 * the root canvas, or to a screen-sized rectangle where there is none. Nothing is cached, so
 * results follow the current fields and cost grows with depth. LayoutOf carries position and scale
 * in canvas units, while OwnSize carries unscaled size alone and serves parentSize, rect and the
 * size setter. The screen-point functions first map the point onto the canvas, and the local one
 * then undoes LayoutOf's scaling and offset.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace Platform {

namespace {
UiRect ScreenRect(const SceneObject& object) {
    auto canvas = Canvas::RootCanvasOf(object);
    glm::vec2 size = canvas ? canvas->canvasSize() : glm::vec2(Canvas::kDefaultScreenWidth, Canvas::kDefaultScreenHeight);
    return {0.0f, 0.0f, size.x, size.y};
}

// Passed from parent to child during the recursion; the scale lets a child turn its parent's
// canvas size back into the units its own fields use.
struct Layout {
    UiRect rect;      // canvas units
    glm::vec2 scale;  // canvas units per unit of the object's own layout
};

glm::vec2 Xy(const glm::vec3& v) { return {v.x, v.y}; }

Layout LayoutOf(const SceneObject& object) {
    auto canvas = object.GetComponent<Canvas>();
    // The walk ends at the root canvas, whose own RectTransform and scale are ignored.
    if (canvas && canvas->isRootCanvas()) return {ScreenRect(object), glm::vec2(1.0f)};
    auto parent = object.parent();
    Layout outer = parent ? LayoutOf(*parent) : Layout{ScreenRect(object), glm::vec2(1.0f)};
    const glm::vec2 ownScale = Xy(object.transform().localScale());
    auto rt = object.GetComponent<RectTransform>();
    // The object takes its parent's rectangle unchanged, yet its scale still reaches its children.
    if (!rt) return {outer.rect, outer.scale * ownScale};
    const glm::vec2 parentMin(outer.rect.x, outer.rect.y);
    const glm::vec2 parentCanvasSize = outer.rect.size();
    // sizeDelta is in unscaled units, so the parent's size is divided by its scale first; a zero
    // scale gives size 0 instead of a division by zero.
    const glm::vec2 parentOwnSize(outer.scale.x != 0.0f ? parentCanvasSize.x / outer.scale.x : 0.0f,
                                  outer.scale.y != 0.0f ? parentCanvasSize.y / outer.scale.y : 0.0f);
    const glm::vec2 span = rt->anchorMax - rt->anchorMin;
    // For a parent 800 wide from x 0 at scale 2, its own width is 400. Anchors 0.25 to 0.75 with
    // sizeDelta 20 give 220.
    const glm::vec2 size = rt->sizeDelta + span * parentOwnSize;
    const glm::vec2 anchorRef = parentMin + parentCanvasSize * (rt->anchorMin + span * rt->pivot);
    // Continuing that example with pivot 0.5 and anchored position 10: the reference is 400, the
    // pivot lands at 420, and the scaled width 440 spans 200 to 640.
    const glm::vec2 pivotPoint = anchorRef + rt->anchoredPosition * outer.scale;
    // The object's own scale enters only after the pivot point is fixed, so scaling grows the
    // rectangle around its pivot without moving it.
    const glm::vec2 scale = outer.scale * ownScale;
    const glm::vec2 scaled = size * scale;
    const glm::vec2 min = pivotPoint - scaled * rt->pivot;
    return {{min.x, min.y, scaled.x, scaled.y}, scale};
}

// The size of the object's own layout rectangle, before any scale.
glm::vec2 OwnSize(const SceneObject& object) {
    auto canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) return ScreenRect(object).size();
    auto parent = object.parent();
    glm::vec2 outer = parent ? OwnSize(*parent) : ScreenRect(object).size();
    auto rt = object.GetComponent<RectTransform>();
    if (!rt) return outer;
    // This must agree with the size formula in LayoutOf. A full stretch in a parent of 400 with
    // sizeDelta -20 gives 380.
    return rt->sizeDelta + (rt->anchorMax - rt->anchorMin) * outer;
}
}  // namespace

glm::vec2 RectTransform::parentSize() const {
    auto o = object();
    if (!o) return {0.0f, 0.0f};
    auto parent = o->parent();
    return parent ? OwnSize(*parent) : ScreenRect(*o).size();
}

UiRect RectTransform::rect() const {
    glm::vec2 size = sizeDelta + (anchorMax - anchorMin) * parentSize();
    // The pivot is the origin: a 100 by 40 element with a centred pivot starts at (-50, -20).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Moves the lower-left corner while the upper-right stays. With pivot 0.5, size 100 and position
// 0, setting -30 gives size 80 and position 10, so the far edge remains at 50.
void RectTransform::setOffsetMin(const glm::vec2& value) {
    glm::vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMax(const glm::vec2& value) {
    glm::vec2 offset = value - offsetMax();
    sizeDelta += offset;
    // Shifting by the pivot's share of the growth keeps offsetMin where it was.
    anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // Subtracts what the anchors already span: 300 wanted in a parent of 400 with span 0.5 stores
    // 100. The parent's size is read now, so a stretched element changes again if its parent is
    // resized later.
    sizeDelta[i] = size - parentSize()[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::GetLocalCorners(glm::vec2 corners[4]) const {
    UiRect r = rect();
    corners[0] = {r.xMin(), r.yMin()};
    corners[1] = {r.xMin(), r.yMax()};
    corners[2] = {r.xMax(), r.yMax()};
    corners[3] = {r.xMax(), r.yMin()};
}

UiRect RectTransform::CanvasRect(const SceneObject& object) { return LayoutOf(object).rect; }

namespace {
// The screen point in the canvas's own pixels.
glm::vec2 OnCanvasScreen(const Canvas& canvas, const Camera* camera, const glm::vec2& screenPoint) {
    if (!camera || canvas.renderMode != Canvas::RenderMode::ScreenSpaceCamera) return screenPoint;
    const glm::vec3 viewport = camera->ScreenToViewportPoint(glm::vec3(screenPoint, 0.0f));
    // A viewport point of (0.5, 0.5) on a 1920 by 1080 canvas screen becomes (960, 540).
    return glm::vec2(viewport) * canvas.screenSize;
}
}  // namespace

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                       glm::vec2& localPoint) {
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, localPoint);
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                       const Camera* camera, glm::vec3& worldPoint) {
    auto o = rect.object();
    if (!o) return false;
    auto canvas = Canvas::RootCanvasOf(*o);
    if (!canvas) return false;
    // Stays in pixels, with no division by the scale factor, and takes its depth from the element.
    // On failure worldPoint is left untouched.
    worldPoint = glm::vec3(OnCanvasScreen(*canvas, camera, screenPoint), o->transform().position().z);
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                       const Camera* camera, glm::vec2& localPoint) {
    auto o = rect.object();
    if (!o) return false;
    auto canvas = Canvas::RootCanvasOf(*o);
    if (!canvas) return false;
    const glm::vec2 screenPointOnCanvas = OnCanvasScreen(*canvas, camera, screenPoint);
    const float factor = canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
    const Layout layout = LayoutOf(*o);
    // The layout keeps only the rectangle, so the pivot point is recovered from it: 200 + 440 *
    // 0.5 = 420.
    const glm::vec2 pivotPoint(layout.rect.x + layout.rect.width * rect.pivot.x,
                               layout.rect.y + layout.rect.height * rect.pivot.y);
    // A zero scale is read as 1 to keep the division defined.
    const glm::vec2 scale(layout.scale.x != 0.0f ? layout.scale.x : 1.0f, layout.scale.y != 0.0f ? layout.scale.y : 1.0f);
    // Pixels become canvas units, then an offset from the pivot, then the element's own units.
    // With factor 2 and scale 2, pixel 920 gives 460, 40 and finally 20.
    localPoint = (screenPointOnCanvas / factor - pivotPoint) / scale;
    return true;
}

}  // namespace Platform
