/*
 * Makes party slots from JSON or from given values, and reads magic points through the owned unit,
 * which is found again by id each time.
 */
#include "model/units/PartyUnitVO.h"

#include "core/util/UtilsJson.h"
#include "model/units/UnitVOs.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<PartyUnitVO> PartyUnitVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<PartyUnitVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

std::shared_ptr<PartyUnitVO> PartyUnitVO::Create(int unit_id, int unit_index) {
    auto vo = std::make_shared<PartyUnitVO>();
    vo->unit_id = unit_id;
    vo->unit_index = unit_index;
    return vo;
}

std::shared_ptr<UnitVO> PartyUnitVO::unitVO() const { return UnitVOs::FindById(unit_id); }

bool PartyUnitVO::IsLessMp(int percent) const {
    auto unit = unitVO();
    if (!unit) return false;
    const int max = unit->max_mp();
    // Avoids dividing by zero.
    if (max == 0) return false;
    // The bound is inclusive: 30 of 120 is 0.25 and passes for percent 25.
    return static_cast<float>(unit->real_mp) / static_cast<float>(max) <= static_cast<float>(percent) / 100.0f;
}

bool PartyUnitVO::IsFullMp() const {
    // Unlike IsLessMp, a unit with a maximum of 0 and no points counts as full.
    auto unit = unitVO();
    return unit && unit->real_mp == unit->max_mp();
}

}  // namespace Quillmere::Voranth2::VO
