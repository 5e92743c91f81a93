/*
 * Creates acquired awakening nodes from JSON and resolves their master row on demand.
 */
#include "model/units/AwakeAbilityVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<AwakeAbilityVO> AwakeAbilityVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<AwakeAbilityVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

std::shared_ptr<AwakeAbilityMasterVO> AwakeAbilityVO::master() const {
    // Only a found row ends the lookups; callers must still check for null, since no exception is
    // raised here.
    if (!_master) _master = MasterVO::GetAwakeAbilityMasterVO(awake_ability_code);
    return _master;
}

}  // namespace Quillmere::Voranth2::VO
