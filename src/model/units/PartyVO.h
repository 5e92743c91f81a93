#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/units/PartyUnitVO.h"

namespace Quillmere::Voranth2::VO {

struct UnitVO;

// One party: up to four owned units in slots 0 to 3. The slot list keeps the server's
// order (or the order of adding), not necessarily the slot order.
struct PartyVO {
    static constexpr int PARTY_NUM = 3;
    static constexpr int PARTY_UNIT_NUM = 4;
    enum class KINDS : int { MAIN = 0 };

    int kind = 0;
    // The party's number within its kind, 0 to 2.
    int index = 0;
    std::vector<std::shared_ptr<PartyUnitVO>> partyUnitVOs;

    // "kind" and "index" by name, then the slots of the required array "party_units".
    static std::shared_ptr<PartyVO> Create(const boost::json::value& json);
    static std::vector<std::shared_ptr<PartyUnitVO>> BuildPartyUnitVOs(const boost::json::value& json);
    static std::shared_ptr<PartyVO> Create(int index, KINDS kind);

    // The slots' units in list order, null for a unit no longer owned.
    std::vector<std::shared_ptr<UnitVO>> unitVOs() const;
    std::vector<int> unitIds() const;
    // The smallest free slot position; 0 when all four are used.
    int emptyUnitIndex() const;
    // kind, "-", index.
    std::string id() const;
    std::shared_ptr<PartyVO> Clone() const;
    // A unit already placed moves to the first free position; another is appended there.
    // A party with no free position is left as it is.
    void AddUnitVO(const UnitVO& unitVO);
    // Removes the unit's slot and closes the gap in the positions after it.
    void RemoveUnitVO(const UnitVO& unitVO);
    // The slots whose unit is still owned.
    std::vector<std::shared_ptr<PartyUnitVO>> ValidPartyUnitVOs() const;
    bool IsLessMpUnit(int percent) const;
    // True also for a party without owned units.
    bool IsFullMpAllUnits() const;

private:
    // The smallest position no slot uses; none when all four are used.
    std::optional<int> FreeUnitIndex() const;
};

BOOST_DESCRIBE_STRUCT(PartyVO, (), (kind, index, partyUnitVOs))

}  // namespace Quillmere::Voranth2::VO
