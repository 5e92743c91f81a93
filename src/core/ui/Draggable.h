/*
 * Declares an element that can be dragged, reports the start, movement and end of a drag through
 * events, and can be sent back to where it began. StartDrag fills the private drag state and
 * CleanUp clears it. A subclass can change how a screen point maps to a world position without
 * touching that flow.
 */
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace Quillmere::Core {

// A knob that follows the pointer from a drag's start until the primary button is up.
class Draggable : public Platform::Cloneable<Draggable> {
public:
    Platform::UiEvent<glm::vec2> onStartDrag;
    Platform::UiEvent<glm::vec2> onDragging;
    Platform::UiEvent<glm::vec2> onEndDrag;
    // When null, the element's own position is what follows the pointer.
    Platform::Ref<Platform::RectTransform> _knob;

    Draggable() = default;
    // Copies the knob alone; listeners and a running drag stay with the original.
    Draggable(const Draggable& o) : Platform::Cloneable<Draggable>(o), _knob(o._knob) {}

    void StartDrag(const std::shared_ptr<Platform::Camera>& camera);
    void Cancel();
    bool dragging() const { return _dragging; }

protected:
    void Awake() override;
    void OnDestroy() override { CleanUp(); }
    // The copied reference still names the original's knob until it is remapped.
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(_knob); }

    virtual glm::vec3 GetPositionFromScreenPoint(glm::vec2 p);
    void OnDragStart(glm::vec2 p);
    void OnDragging(glm::vec2 p);
    void OnDragEnd(glm::vec2 p);

private:
    std::shared_ptr<Platform::RectTransform> LayoutRect();
    void MoveTo(glm::vec2 p);
    void CleanUp();

    Platform::Ref<Platform::RectTransform> _layoutRect;
    bool _dragging = false;
    Platform::Ref<Platform::Camera> _eventCamera;
    // Holds a value only during a drag of an element with a RectTransform; Cancel restores
    // positions only then.
    std::optional<glm::vec3> _dragStartPosition;
    glm::vec3 _dragStartLocal{0.0f};  // where the drag moves the element from
    Platform::Disposable _draggingSubscription;
    Platform::Disposable _endDragSubscription;
};

}  // namespace Quillmere::Core
