#pragma once

#include <glm/glm.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

// Base of the widgets a user operates. It takes the press itself, so a press on a widget
// inside a larger handler (a scroll view, a trigger) stays with the widget.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};  // tint while neither pressed nor disabled

    // Interactable, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // Held down by the pointer.
    bool isPressed() const { return _pressed && IsInteractable(); }

    void OnPointerDown(PointerEventData& event) override { _pressed = IsInteractable(); }
    void OnPointerUp(PointerEventData& event) override { _pressed = false; }

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : Component(other), PointerDownHandler(), PointerUpHandler(), interactable(other.interactable), normalColor(other.normalColor) {}
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace Platform
