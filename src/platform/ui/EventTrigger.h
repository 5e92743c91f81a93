/*
 * Lets code listen for pointer events without writing a handler component. Each override passes
 * its event to Raise, which invokes the listeners stored in _events under that kind. As it
 * implements these handler interfaces itself, EventSystem picks its object as receiver even when
 * no listener was added: on a row inside a scrolling list, it takes the drag that would otherwise
 * reach the list.
 */
#pragma once

#include <map>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Takes every pointer event on its object and hands it to the listeners added for its kind.
class EventTrigger : public Cloneable<EventTrigger>,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    using Listener = std::function<void(PointerEventData&)>;

    // The id belongs to the event of this type, so RemoveListener must be given the same type.
    UiEvent<PointerEventData&>::ListenerId AddListener(EventTriggerType type, Listener listener) {
        return _events[type].AddListener(std::move(listener));
    }
    void RemoveListener(EventTriggerType type, UiEvent<PointerEventData&>::ListenerId id) { _events[type].RemoveListener(id); }
    void RemoveAllListeners() { _events.clear(); }

    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

private:
    void Raise(EventTriggerType type, PointerEventData& e) {
        // Uses find, as indexing would add an empty event for each kind raised.
        if (auto it = _events.find(type); it != _events.end()) it->second.Invoke(e);
    }
    std::map<EventTriggerType, UiEvent<PointerEventData&>> _events;
};

}  // namespace Platform
