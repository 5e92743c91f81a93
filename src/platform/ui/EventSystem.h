#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

// How a pointer gesture aimed at an object ended.
enum class PointerResult {
    Delivered,        // the object (or the nearest handler above it) took it
    Blocked,          // a raycast target drawn above it took it instead
    Inactive,         // the object is gone or not active in the hierarchy
    NotHit,           // nothing on the object takes raycasts (canvas group or graphics)
    NotInteractable,  // it reached a widget that is not interactable
    NoHandler,        // nothing on the object or above it handles the gesture
};

// The UI event system: a single pointer that tests and the input layer drive. A gesture is
// aimed at an object's centre; the topmost raycast target under that point receives it,
// "topmost" being the higher canvas sorting order, then the later object in hierarchy order
// (later siblings and their children draw above earlier ones). One per frame loop.
class EventSystem {
public:
    static constexpr int kDefaultDragThreshold = 10;

    static EventSystem& Current();

    int pixelDragThreshold = kDefaultDragThreshold;

    // Press and release at the object's centre.
    PointerResult Tap(const std::shared_ptr<SceneObject>& target);
    // Press and release at a screen point, on whatever raycast target is topmost there.
    PointerResult TapAt(const glm::vec2& screenPosition);
    // Press at the object's centre, move by `delta` pixels in `steps` equal moves, release.
    PointerResult Drag(const std::shared_ptr<SceneObject>& target, const glm::vec2& delta, int steps = 1);

    // The pieces of a gesture, for presses held over frames. A new press ends any held one.
    PointerResult PointerDown(const std::shared_ptr<SceneObject>& target);
    void PointerMove(const glm::vec2& delta);
    void PointerUp();
    bool pointerHeld() const { return _held; }
    const PointerEventData& pointer() const { return _data; }

    // The topmost raycast target at a screen point; null when none.
    std::shared_ptr<SceneObject> RaycastAt(const glm::vec2& screenPosition) const;
    // Every raycast target at a screen point, topmost first.
    std::vector<std::shared_ptr<SceneObject>> RaycastAll(const glm::vec2& screenPosition) const;
    // The centre of the object's rectangle in screen pixels.
    static glm::vec2 ScreenPositionOf(const SceneObject& object);

private:
    struct Aim {
        PointerResult result = PointerResult::Inactive;
        std::shared_ptr<SceneObject> receiver;
    };
    Aim Resolve(const std::shared_ptr<SceneObject>& target) const;

    PointerEventData _data;
    bool _held = false;
};

// A tap on the object through the current event system.
inline PointerResult Tap(const std::shared_ptr<SceneObject>& target) { return EventSystem::Current().Tap(target); }

}  // namespace Platform
