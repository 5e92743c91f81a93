#pragma once

#include <boost/json/fwd.hpp>

#include <memory>
#include <vector>

#include "model/player/PlayerVO.h"
#include "model/units/UnitVO.h"

namespace Quillmere::Voranth2::VO {

// A raid participant with the units of their party.
struct RaidPlayerVO {
    std::shared_ptr<PlayerVO> playerVO;
    std::vector<std::shared_ptr<UnitVO>> partyUnitVOs;

    // "player" and "units" are required; the units are mapped by name only.
    static std::shared_ptr<RaidPlayerVO> Create(const boost::json::value& json);
};

// A player rank change.
struct RankUpVO {
    int before_rank = 0;
    int before_max_ap = 0;
    int before_max_job_level = 0;
    int after_rank = 0;
    int after_max_ap = 0;
    int after_max_job_level = 0;
};

}  // namespace Quillmere::Voranth2::VO
