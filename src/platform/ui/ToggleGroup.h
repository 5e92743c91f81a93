#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {

class Toggle;

// Keeps at most one of its toggles on; with `allowSwitchOff` false the one on stays on.
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    std::vector<std::shared_ptr<Toggle>> toggles() const;
    std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(const std::shared_ptr<Toggle>& toggle);
    void Unregister(const Toggle* toggle);
    void NotifyToggleOn(const Toggle& on, bool sendCallback);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Platform
