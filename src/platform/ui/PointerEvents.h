#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace Platform {

class Camera;
class SceneObject;

// What the event system knows about one pointer gesture, in screen pixels.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = true;
    std::shared_ptr<SceneObject> pointerEnter;  // the object the pointer hit
    std::shared_ptr<SceneObject> pointerPress;  // the object that took the press
    std::shared_ptr<SceneObject> pointerDrag;   // the object that takes the drag
    // The camera of the canvas that took the press; null for an overlay canvas.
    std::shared_ptr<Camera> pressEventCamera;
};

// Components take pointer events by implementing these; the event system gives each event
// to the nearest object, from the hit object upwards, that has a handler for it, and there to
// every handler component in component order.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// A drag released over the object (before the dragged object hears the end of its drag).
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

}  // namespace Platform
