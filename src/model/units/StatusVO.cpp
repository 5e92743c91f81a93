/*
 * Builds a new StatusVO for each call and lets json2vo fill it from the record.
 */
#include "model/units/StatusVO.h"

#include "core/util/Utils.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<StatusVO> StatusVO::Create(const boost::json::value& json) {
    auto status = std::make_shared<StatusVO>();
    Core::Util::Utils::json2vo(*status, json);
    return status;
}

}  // namespace Quillmere::Voranth2::VO
