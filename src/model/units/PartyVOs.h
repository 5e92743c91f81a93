#pragma once

#include <boost/json/fwd.hpp>

#include <memory>
#include <vector>

#include "model/units/PartyVO.h"

namespace Quillmere::Voranth2::VO {

struct UnitVO;

// The player's parties, replaced whole each time the server's party list is loaded.
class PartyVOs {
public:
    using Parties = std::vector<std::shared_ptr<PartyVO>>;

    // In server order.
    static Parties& List();
    // The order of the parties that GetPartyIndexFor reports; no model operation fills it.
    static Parties& SelectedList();
    // The kind whose parties GetPartyVOFor searches.
    static PartyVO::KINDS& SelectedPartyKind();

    // List becomes one party per element, in order; a party that fails to read (a null
    // one included) fails the whole reply and leaves List as it was.
    static void Create(const boost::json::value& json);
    static void Add(std::shared_ptr<PartyVO> partyVO);
    static void Remove(int kind, int index);
    static std::shared_ptr<PartyVO> Find(int kind, int index);
    static Parties FindAll(int kind);
    static std::shared_ptr<PartyVO> GetMainParty();
    static std::shared_ptr<PartyVO> GetPartyVOFor(const UnitVO& unitVO);
    // The position in SelectedList of the unit's party; -1 when it has none or that party
    // is not selected.
    static int GetPartyIndexFor(const UnitVO& unitVO);
    // 4 x the party's place in List (every kind counts) + the unit's place in its slot
    // list; -1 when no party holds it.
    static int GetPartyUnitIndexFor(const UnitVO& unitVO);
    // Every party's owned units, in list order.
    static std::vector<std::shared_ptr<UnitVO>> GetAllUnitVOs();

    // Back to the start-up state: no parties, none selected, the main kind.
    static void Reset();

private:
    struct State;
    static State& Get();
};

}  // namespace Quillmere::Voranth2::VO
