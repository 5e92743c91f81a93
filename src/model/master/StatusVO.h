#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string_view>

#include "model/master/MasterValue.h"

namespace Quillmere::Voranth2::VO {

// The stat block; a stat is addressed by its member name.
struct StatusVO {
    int hp = 0;
    int mp = 0;
    int p_offense = 0;
    int p_defense = 0;
    int m_offense = 0;
    int m_defense = 0;
    int mind = 0;
    int agility = 0;
    int resistance_blow = 0;
    int resistance_fire = 0;
    int resistance_water = 0;
    int resistance_wind = 0;
    int resistance_holy = 0;
    int resistance_dark = 0;
    int double_ratio = 0;
    int critical_ratio = 0;
    int counter_ratio = 0;
    int mining_count = 0;
    int harvesting_count = 0;
    int felling_count = 0;
    int fishing_count = 0;

    static std::shared_ptr<StatusVO> Create(const MasterValue& json);

    // The stat of that field name; MissingMemberException for a name that is no stat.
    int Get(std::string_view name) const;

    // New blocks: `vo2` minus `vo1`, and `vo1` plus `vo2`, in hp, mp, the offenses and
    // defenses, agility, mind, double_ratio and the six resistances; critical_ratio,
    // counter_ratio and the gathering counts stay 0. A result beyond the int range
    // stops at its end.
    static std::shared_ptr<StatusVO> GetDiffStatusVO(const StatusVO& vo1, const StatusVO& vo2);
    static std::shared_ptr<StatusVO> GetSumStatusVO(const StatusVO& vo1, const StatusVO& vo2);
};

BOOST_DESCRIBE_STRUCT(StatusVO, (),
                      (hp, mp, p_offense, p_defense, m_offense, m_defense, mind, agility, resistance_blow,
                       resistance_fire, resistance_water, resistance_wind, resistance_holy, resistance_dark,
                       double_ratio, critical_ratio, counter_ratio, mining_count, harvesting_count, felling_count,
                       fishing_count))

}  // namespace Quillmere::Voranth2::VO
