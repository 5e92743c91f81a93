#pragma once

#include "windows/icons/AccessoryIconController.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The material icon of the accessory strengthening screen: a tap toggles the accessory's
// selection as material, and is refused for an unselected icon once the chosen material
// already takes the target to its top level.
class AccessoryStrengthenActionController
    : public Platform::Cloneable<AccessoryStrengthenActionController, AccessoryIconController> {
public:
    AccessoryStrengthenActionController() = default;
    AccessoryStrengthenActionController(const AccessoryStrengthenActionController& other) = default;

    void SetButtonAction(int cellIndex, int itemIndex, Action action, const std::shared_ptr<VO::EquipmentVO>& equipmentVO,
                         std::function<void(int)> callback, int index) override;

    // True when the strengthening screen takes no more material.
    static bool MaterialIsFull();
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
