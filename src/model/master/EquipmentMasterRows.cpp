#include "model/master/EquipmentMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<EquipmentMasterVO> EquipmentMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<EquipmentMasterVO>(json);
    row->equipment_type = static_cast<EQUIPMENT_TYPE>(JsonRead::Int(JsonRead::At(json, "equipment_type")));
    if (const auto* attr = Present(json, "equipment_base_attr_master")) row->base_attr = StatusVO::Create(*attr);
    if (const auto* roles = Present(json, "required_roles")) row->required_roles = NewIntList(*roles);
    return row;
}

std::shared_ptr<EquipmentLevelMasterVO> EquipmentLevelMasterVO::Create(const boost::json::value& json) {
    return Mapped<EquipmentLevelMasterVO>(json);
}

std::shared_ptr<EquipmentLevelAttrMasterVO> EquipmentLevelAttrMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<EquipmentLevelAttrMasterVO>(json);
    Core::Util::Utils::json2vo(*row->statusVO, json);
    return row;
}

std::shared_ptr<EquipmentLevelPassiveMasterVO> EquipmentLevelPassiveMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<EquipmentLevelPassiveMasterVO>(json);
    if (const auto* groups = Present(json, "ability_groups")) row->ability_groups = NewIntList(*groups);
    return row;
}

std::shared_ptr<EquipmentComposingMasterVO> EquipmentComposingMasterVO::Create(const boost::json::value& json) {
    return Mapped<EquipmentComposingMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
