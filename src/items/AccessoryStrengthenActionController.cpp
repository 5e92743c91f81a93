/*
 * Decides whether a tap may change the material choice, then reports it and flips the icon's
 * frame. The limit comes from the shared strengthening panel, so each tap sees the preview left by
 * earlier ones.
 */
#include "items/AccessoryStrengthenActionController.h"

#include "items/AccessoryStrengthenController.h"
#include "items/inventory/ItemDisplayRules.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// Level 8 with 2 added levels and a maximum of 10 is full once NextExpNum is 0. A missing panel,
// accessory or master counts as not full.
bool AccessoryStrengthenActionController::MaterialIsFull() {
    auto screen = AccessoryStrengthenController::instance();
    if (!screen || !screen->EquipmentVO()) return false;
    auto master = screen->EquipmentVO()->master();
    if (!master) return false;
    return screen->EquipmentVO()->level + screen->OverExp() == Inventory::Display::MaxLevel(*master) &&
           screen->NextExpNum == 0;
}

void AccessoryStrengthenActionController::SetButtonAction(int cellIndex, int itemIndex, Action action,
                                                          const std::shared_ptr<VO::EquipmentVO>&,
                                                          std::function<void(int)> callback, int index) {
    if (!callback) return;
    std::weak_ptr<AccessoryStrengthenActionController> self =
        std::static_pointer_cast<AccessoryStrengthenActionController>(shared_from_this());
    Subscribe([self, callback, action, cellIndex, itemIndex, index] {
        auto icon = self.lock();
        if (!icon) return;
        // Read before the callbacks run, so action receives the state from before the tap.
        const bool wasSelected = icon->selected();
        // A selected icon can still be given back.
        if (!wasSelected && MaterialIsFull()) return;
        callback(index);
        if (action) action(cellIndex, itemIndex, wasSelected);
        // Either call may have destroyed the icon, so its frame is touched only after this test.
        if (icon->destroyed()) return;
        if (icon->selected())
            icon->DisableSelectFrame();
        else
            icon->EnableSelectFrame();
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
