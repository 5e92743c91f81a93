/*
 * Passes a pointer click on to the registered listeners together with the clicked object, and
 * ignores it while no event exists.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace Quillmere::Core {

// Reports clicks on an otherwise empty area with its own object.
class RaycastBlocker : public Platform::Cloneable<RaycastBlocker>, public Platform::PointerClickHandler {
public:
    class ClickEvent : public Platform::UiEvent<std::shared_ptr<Platform::SceneObject>> {};

    std::shared_ptr<ClickEvent> clickHandler;

    RaycastBlocker() = default;
    // The copy shares the event object if one exists, so a listener added to either is then called
    // for clicks on both. An event first created after copying belongs to one side only.
    RaycastBlocker(const RaycastBlocker& other) : Platform::Cloneable<RaycastBlocker>(other), clickHandler(other.clickHandler) {}

    void OnPointerClick(Platform::PointerEventData&) override {
        if (clickHandler) clickHandler->Invoke(object());
    }
    void AddClickHandler(std::function<void(std::shared_ptr<Platform::SceneObject>)> handler) {
        if (!clickHandler) clickHandler = std::make_shared<ClickEvent>();
        clickHandler->AddListener(std::move(handler));
    }
};

}  // namespace Quillmere::Core
