#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class Button : public Cloneable<Button, Selectable>, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace Platform
