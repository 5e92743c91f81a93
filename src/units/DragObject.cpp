/*
 * Lets a picture be dragged with the pointer and lets a zone react to drops. DragObject stores its
 * position when a drag begins and returns there when it ends; DropObject looks for its targets
 * under the release point. Both take their callbacks from outside.
 */
#include "units/DragObject.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

void DragObject::Awake() {
    auto parent = object() ? object()->parent() : nullptr;
    if (parent) parentRectTransform = parent->GetComponent<Platform::RectTransform>();
}

std::shared_ptr<Platform::RectTransform> DragObject::Rect() const {
    return object() ? object()->GetComponent<Platform::RectTransform>() : nullptr;
}

void DragObject::SetNumber(int num, std::function<void(int)> callback, std::function<void()> afterCallback) {
    number = num;
    _callback = std::move(callback);
    _afterCallback = std::move(afterCallback);
}

// The position is stored before the callback runs, so whatever the callback moves does not change
// where the picture returns. effectiveFlg is not consulted here, only in OnDrag.
void DragObject::OnBeginDrag(Platform::PointerEventData&) {
    if (auto rect = Rect()) prevPos = rect->anchoredPosition;
    if (_callback) {
        auto callback = _callback;  // the call may replace it
        callback(number);
    }
}

void DragObject::OnDrag(Platform::PointerEventData& event) {
    if (!effectiveFlg) return;
    auto parent = parentRectTransform.get();
    auto rect = Rect();
    if (!parent || !rect) return;
    auto camera = Platform::Camera::main();
    glm::vec2 local;
    // The anchored position is relative to the parent, so the screen point is converted into the
    // parent's rectangle; if that fails the picture stays put.
    if (!Platform::RectTransform::ScreenPointToLocalPointInRectangle(*parent, event.position, camera.get(), local)) return;
    rect->anchoredPosition = local;
    auto p = object()->transform().localPosition();
    object()->transform().setLocalPosition({p.x, p.y, 0.0f});
}

void DragObject::OnEndDrag(Platform::PointerEventData&) {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    if (_afterCallback) {
        auto after = _afterCallback;
        after();
    }
    auto self = weak.lock();
    if (!self || self->destroyed()) return;  // the callback may have removed the picture
    if (auto rect = Rect()) rect->anchoredPosition = prevPos;
    auto p = object()->transform().localPosition();
    object()->transform().setLocalPosition({p.x, p.y, 0.0f});
}

void DropObject::OnDrop(Platform::PointerEventData& event) {
    if (!effectiveFlg || !_callback) return;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    for (const auto& hit : Platform::EventSystem::Current().RaycastAll(event.position)) {
        auto self = weak.lock();
        // A callback may destroy this zone, so it is checked again before each hit.
        if (!self || self->destroyed()) return;
        if (hit && hit->name() == "DropTarget") {
            auto callback = _callback;
            callback();
        }
    }
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
