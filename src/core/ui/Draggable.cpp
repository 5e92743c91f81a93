/*
 * Runs a drag by polling: the event trigger starts it, then two per-frame subscriptions watch for
 * pointer movement and for the button's release. StartDrag stores the camera and start positions
 * before it calls OnDragStart, because placement and Cancel read them. Release, Cancel and
 * destruction all end in CleanUp, which returns the state to idle.
 */
#include "core/ui/Draggable.h"

#include <memory>

#include "platform/input/Input.h"
#include "platform/rx/Timers.h"
#include "platform/ui/EventTrigger.h"

namespace Quillmere::Core {

void Draggable::Awake() {
    auto self = object();
    if (!self) return;
    auto trigger = self->GetComponent<Platform::EventTrigger>();
    if (!trigger) trigger = self->AddComponent<Platform::EventTrigger>();
    Platform::Ref<Draggable> me = std::static_pointer_cast<Draggable>(shared_from_this());
    trigger->AddListener(Platform::EventTriggerType::BeginDrag, [me](Platform::PointerEventData& event) {
        if (auto d = me.get()) d->StartDrag(event.pressEventCamera);
    });
    // Drag events need no handling, since StartDrag's subscription follows the pointer.
    trigger->AddListener(Platform::EventTriggerType::Drag, [](Platform::PointerEventData&) {});
}

std::shared_ptr<Platform::RectTransform> Draggable::LayoutRect() {
    if (!_layoutRect) _layoutRect = GetComponent<Platform::RectTransform>();
    return _layoutRect.get();
}

void Draggable::StartDrag(const std::shared_ptr<Platform::Camera>& camera) {
    // Ignoring a second start keeps the stored start positions from being overwritten in mid-drag.
    if (!Platform::Input::GetMouseButton(0) || _dragging) return;
    _eventCamera = camera;
    _dragStartLocal = transform().localPosition();
    if (auto rect = LayoutRect()) _dragStartPosition = glm::vec3(rect->anchoredPosition, _dragStartLocal.z);
    // Must be set before OnDragStart: a listener there may call Cancel, which clears it, and the
    // check below then returns before anything is subscribed.
    _dragging = true;
    OnDragStart(Platform::Input::mousePosition());
    if (!_dragging) return;
    Platform::Ref<Draggable> me = std::static_pointer_cast<Draggable>(shared_from_this());
    // Shared with the lambda to keep the last position between frames; a resting pointer raises no
    // onDragging.
    auto last = std::make_shared<glm::vec2>(Platform::Input::mousePosition());
    _draggingSubscription = Platform::Timers::EveryUpdate().Subscribe([me, last](const int64_t&) {
        const glm::vec2 p = Platform::Input::mousePosition();
        if (p == *last) return;
        *last = p;
        if (auto d = me.get()) d->OnDragging(p);
    });
    _endDragSubscription = Platform::Timers::EveryUpdate().Subscribe([me](const int64_t&) {
        // While the button is held nothing happens; the first frame with it up ends the drag.
        if (Platform::Input::GetMouseButton(0)) return;
        if (auto d = me.get()) d->OnDragEnd(Platform::Input::mousePosition());
    });
}

glm::vec3 Draggable::GetPositionFromScreenPoint(glm::vec2 p) {
    auto self = object();
    auto parent = self ? self->parent() : nullptr;
    const float planeZ = parent ? parent->transform().position().z : 0.0f;
    // The fallback when there is no rectangle or the projection fails: the screen point itself, at
    // the parent's depth.
    glm::vec3 hit(p, planeZ);
    // Through the pressing camera onto the parent's rectangle: a canvas drawn by a camera
    // fills that camera's viewport, not the whole screen.
    auto rect = parent ? parent->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect) rect = LayoutRect();
    auto camera = _eventCamera.get();
    glm::vec3 onPlane;
    // Takes x and y from the projection but keeps the parent's z.
    if (rect && Platform::RectTransform::ScreenPointToWorldPointInRectangle(*rect, p, camera.get(), onPlane))
        hit = glm::vec3(glm::vec2(onPlane), planeZ);
    auto knob = _knob.get();
    const glm::vec3 knobWorld = knob ? knob->transform().position() : transform().position();
    // Shifts by the offset from knob to element, so that the knob lands under the pointer. With
    // the element at x 100, its knob at 120 and a hit at 300, the element goes to 280 and the knob
    // to 300.
    return hit + (transform().position() - knobWorld);
}

void Draggable::MoveTo(glm::vec2 p) { transform().setPosition(GetPositionFromScreenPoint(p)); }

void Draggable::OnDragStart(glm::vec2 p) {
    onStartDrag.Invoke(p);
    // A listener may have cancelled, and moving now would undo the restored position.
    if (_dragging) MoveTo(p);
}

void Draggable::OnDragging(glm::vec2 p) {
    onDragging.Invoke(p);
    MoveTo(p);
}

void Draggable::OnDragEnd(glm::vec2 p) {
    // Listeners run before the final move, while dragging() is still true.
    onEndDrag.Invoke(p);
    MoveTo(p);
    CleanUp();
}

void Draggable::Cancel() {
    if (_dragStartPosition) {
        if (auto rect = LayoutRect()) rect->anchoredPosition = glm::vec2(*_dragStartPosition);
        transform().setLocalPosition(_dragStartLocal);
    }
    CleanUp();
}

// Also runs from inside the end-of-drag callback, by way of OnDragEnd, and when no drag is active.
void Draggable::CleanUp() {
    _dragging = false;
    _draggingSubscription.Dispose();
    _endDragSubscription.Dispose();
    _dragStartPosition.reset();
    _eventCamera.reset();
}

}  // namespace Quillmere::Core
