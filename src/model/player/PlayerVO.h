#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/player/ServerDate.h"

namespace Quillmere::Voranth2::VO {

struct UnitMasterVO;

// The public profile of any player (the own one is MyPlayerVO).
struct PlayerVO {
    int id = 0;
    std::string player_ch;
    std::string name;
    std::string display_id;
    int rank = 0;
    // Read by hand by MyPlayerVO::CreateAndUpdate only.
    ServerDate::LocalTime last_accessed_at = ServerDate::Earliest();
    int favorite_unit_code = 0;

    // A new profile mapped by name.
    static std::shared_ptr<PlayerVO> Create(const boost::json::value& json);

    // The unit master row of favorite_unit_code, looked up on every call; null when none.
    std::shared_ptr<UnitMasterVO> favoriteUnitMasterVO() const;
    // Its asset name; empty when there is no such row.
    std::string favorite_unit_asset_name() const;
};

BOOST_DESCRIBE_STRUCT(PlayerVO, (), (id, player_ch, name, display_id, rank, last_accessed_at, favorite_unit_code))

}  // namespace Quillmere::Voranth2::VO
