/*
 * Builds the rune rows: the plain fields by mapping, then the enum fields from required keys, cast
 * from their numbers.
 */
#include "model/master/RuneMasterRows.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<RuneMasterVO> RuneMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<RuneMasterVO>(json);
    row->rune_position = static_cast<RUNE_POSITION>(ValueRead::Int(ValueRead::At(json, "rune_position")));
    return row;
}

std::shared_ptr<RuneLevelMasterVO> RuneLevelMasterVO::Create(const MasterValue& json) {
    return Mapped<RuneLevelMasterVO>(json);
}

std::shared_ptr<RunePassiveAttrMasterVO> RunePassiveAttrMasterVO::Create(const MasterValue& json) {
    // This variant also fills the row's StatusVO, which MappedPart points to; the stat keys lie
    // beside the row's own keys, not in a nested object.
    auto row = MappedWithPart<RunePassiveAttrMasterVO>(json);
    row->rarity = static_cast<RARITY>(ValueRead::Int(ValueRead::At(json, "rarity")));
    return row;
}

}  // namespace Quillmere::Voranth2::VO
