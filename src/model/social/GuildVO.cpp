#include "model/social/GuildVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<GuildVO> GuildVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<GuildVO> vo) {
    if (json.is_null()) return nullptr;
    if (!vo) vo = std::make_shared<GuildVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

}  // namespace Quillmere::Voranth2::VO
