#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

#include "model/master/AbilityMasterRows.h"

namespace Quillmere::Voranth2::VO {

// An awakening node a unit has acquired.
struct AwakeAbilityVO {
    int id = 0;
    int unit_id = 0;
    int awake_ability_code = 0;

    static std::shared_ptr<AwakeAbilityVO> Create(const boost::json::value& json);

    // Kept once found; a missing row is looked up again on the next read.
    std::shared_ptr<AwakeAbilityMasterVO> master() const;

private:
    mutable std::shared_ptr<AwakeAbilityMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(AwakeAbilityVO, (), (id, unit_id, awake_ability_code))

}  // namespace Quillmere::Voranth2::VO
