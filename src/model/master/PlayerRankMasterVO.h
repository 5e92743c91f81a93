/*
 * Holds the values of one player rank as four integers that start at 0, listed for Boost.Describe
 * so that generic code can reach them by name.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

#include "model/master/MasterValue.h"

namespace Quillmere::Voranth2::VO {

// What one player rank allows ("player_rank_masters").
struct PlayerRankMasterVO {
    int rank = 0;
    int max_ap = 0;
    int max_cost = 0;
    int next_exp = 0;

    static std::shared_ptr<PlayerRankMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(PlayerRankMasterVO, (), (rank, max_ap, max_cost, next_exp))

}  // namespace Quillmere::Voranth2::VO
