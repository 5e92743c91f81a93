#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

namespace Quillmere::Voranth2::VO {

struct UnitVO;

// One occupied slot of a party.
struct PartyUnitVO {
    int unit_id = 0;
    // Slot position 0 to 3 within the party.
    int unit_index = 0;

    static std::shared_ptr<PartyUnitVO> Create(const boost::json::value& json);
    static std::shared_ptr<PartyUnitVO> Create(int unit_id, int unit_index);

    // Looked up on every read; null when the player no longer owns the unit.
    std::shared_ptr<UnitVO> unitVO() const;
    // Magic points at most `percent` % of the maximum (single precision); false for a
    // zero maximum or a unit no longer owned.
    bool IsLessMp(int percent) const;
    bool IsFullMp() const;
};

BOOST_DESCRIBE_STRUCT(PartyUnitVO, (), (unit_id, unit_index))

}  // namespace Quillmere::Voranth2::VO
