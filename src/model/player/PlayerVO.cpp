#include "model/player/PlayerVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<PlayerVO> PlayerVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<PlayerVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

}  // namespace Quillmere::Voranth2::VO
