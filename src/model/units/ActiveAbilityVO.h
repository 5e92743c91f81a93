#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

#include "model/units/ActiveAbilityBaseVO.h"

namespace Quillmere::Voranth2::VO {

// A unit's active ability outside battles.
class ActiveAbilityVO : public ActiveAbilityBaseVO {
public:
    ActiveAbilityVO() = default;
    ActiveAbilityVO(const ActiveAbilityVO&) = default;
    ActiveAbilityVO& operator=(const ActiveAbilityVO&) = default;

    // Maps the record onto `vo` (a new one when null): the keys present overwrite, the
    // master row already found stays. On a failing key `vo` is left as it was.
    static std::shared_ptr<ActiveAbilityVO> CreateAndUpdate(const boost::json::value& json,
                                                            std::shared_ptr<ActiveAbilityVO> vo);
};

BOOST_DESCRIBE_STRUCT(ActiveAbilityVO, (ActiveAbilityBaseVO), ())

}  // namespace Quillmere::Voranth2::VO
