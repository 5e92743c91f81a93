#pragma once

#include <memory>

#include "model/player/EquipmentVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes {

// The accessory strengthening screen. Only what its material icons read lives here so far:
// the accessory being strengthened, the levels the chosen material would add and the
// experience still missing for the next of them.
class AccessoryStrengthenController : public Platform::Cloneable<AccessoryStrengthenController> {
public:
    // The open screen; null when none is open.
    static std::shared_ptr<AccessoryStrengthenController> instance();

    const std::shared_ptr<VO::EquipmentVO>& EquipmentVO() const { return _equipmentVO; }
    void EquipmentVO(std::shared_ptr<VO::EquipmentVO> target) { _equipmentVO = std::move(target); }
    int OverExp() const { return _overExp; }
    void OverExp(int levels) { _overExp = levels; }
    int NextExpNum = 0;

protected:
    void Awake() override;

private:
    std::shared_ptr<VO::EquipmentVO> _equipmentVO;
    int _overExp = 0;
};

}  // namespace Quillmere::Voranth2::Scenes
