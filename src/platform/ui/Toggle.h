#pragma once

#include "platform/scene/CloneMap.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the state changes; a group may keep its last toggle on.
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    std::shared_ptr<ToggleGroup> group() const { return _group.get(); }
    // Joins the group (leaving any other); when on, the group's other toggles turn off.
    void setGroup(const std::shared_ptr<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& event) override {
        if (IsInteractable()) setIsOn(!_isOn);
    }

protected:
    void OnCloned(const CloneMap& map) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace Platform
