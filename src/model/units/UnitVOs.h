#pragma once

#include <boost/json/fwd.hpp>

#include "model/player/Registry.h"
#include "model/units/UnitVO.h"

namespace Quillmere::Voranth2::VO {

// The signed-in player's units. Replies update a unit in place or append it; a unit is
// never removed, so screens may keep holding it.
class UnitVOs : public Registry<UnitVOs, UnitVO> {
public:
    static RowPtr FindById(int id) { return FindByID(id); }
    static RowPtr FindByUnitCode(int unit_code);
    // A unit drawn uniformly; std::out_of_range when the registry is empty.
    static RowPtr GetRandom();

    // One unit object: updates the unit with its "id" or appends a new one, and returns
    // it. An array: the same for each element in order, returning null. The whole array
    // is read before anything changes; a missing "id" is KeyNotFoundException.
    static RowPtr CreateAndUpdate(const boost::json::value& json);

private:
    using Registry::Del;
};

}  // namespace Quillmere::Voranth2::VO
