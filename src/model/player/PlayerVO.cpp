/*
 * Maps a public profile by member name and resolves its favourite unit against the master data on
 * demand, so a changed favorite_unit_code takes effect at the next call.
 */
#include "model/player/PlayerVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<PlayerVO> PlayerVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<PlayerVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

std::shared_ptr<UnitMasterVO> PlayerVO::favoriteUnitMasterVO() const {
    return MasterVO::GetUnitMasterVO(favorite_unit_code);
}

std::string PlayerVO::favorite_unit_asset_name() const {
    auto unit = favoriteUnitMasterVO();
    return unit ? unit->asset_name : std::string();
}

}  // namespace Quillmere::Voranth2::VO
