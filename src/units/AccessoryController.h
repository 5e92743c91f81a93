#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The accessory page of the unit menu: six slots, of which the unit's enhancement stage
// unlocks the first max_equipment_count; an unlocked slot shows what is worn there and a
// tap reports the slot plus 2 (0 and 1 are the weapon and armour).
class AccessoryController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    static constexpr int MAX_EQUIP_KEYRING_NUM = 6;
    static constexpr int ADD_EQUIP_BULKY = 2;

    ObjectPtr _accessaryInfo;
    std::shared_ptr<const Platform::Texture> _lockEquip, _emptyEquip;
    // Place p holds the accessory worn at position p, or null.
    std::vector<std::shared_ptr<VO::EquipmentVO>> _keyRingUnitVOs;

    void initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback);

    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }

    static std::shared_ptr<AccessoryController> Build(const ObjectPtr& parent);

private:
    std::shared_ptr<VO::UnitVO> _unitVO;
    std::function<void(int)> _callback;
    int _build = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
