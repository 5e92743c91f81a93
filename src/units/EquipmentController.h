#pragma once

#include <functional>
#include <memory>

#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The weapon and armour page of the unit menu: each slot's piece with its name, picture
// and stat changes; a tap on a slot reports 0 (weapon) or 1 (armour).
class EquipmentController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    enum class EQUIP_KIND : int { Weapon = 1, Armor = 2, Accessary = 3 };

    ObjectPtr _weaponInfo, _armorInfo;
    std::shared_ptr<const Platform::Texture> _emptyEquip;
    std::shared_ptr<VO::EquipmentVO> _weaponUnitVO, _armorUnitVO;

    void initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback);

    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }

    static std::shared_ptr<EquipmentController> Build(const ObjectPtr& parent);

private:
    void SetSlot(const ObjectPtr& area, const char* pictureName, const std::shared_ptr<VO::EquipmentVO>& piece,
                 int index);

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::function<void(int)> _callback;
    // Counts the builds, so a picture asked for by an earlier build lands nowhere.
    int _build = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
