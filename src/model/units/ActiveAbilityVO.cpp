/*
 * Applies a record to a scratch copy and assigns it back only once mapping succeeds; an existing
 * object keeps its address, so its other holders see the update.
 */
#include "model/units/ActiveAbilityVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<ActiveAbilityVO> ActiveAbilityVO::CreateAndUpdate(const boost::json::value& json,
                                                                  std::shared_ptr<ActiveAbilityVO> vo) {
    ActiveAbilityVO next = vo ? *vo : ActiveAbilityVO{};
    Core::Util::Utils::json2vo(next, json);
    if (!vo) return std::make_shared<ActiveAbilityVO>(next);
    *vo = next;
    return vo;
}

}  // namespace Quillmere::Voranth2::VO
