/*
 * Keeps the player's parties in one shared state that is built on first access and emptied by
 * Reset. Create swaps in a whole server list, while Add and Remove change it in place. The lookups
 * walk that list from the front, so the first match wins and the order of the parties matters. The
 * unit lookups compare ids read from the slots, and UnitVO relies on them for its party tests.
 */
#include "model/units/PartyVOs.h"

#include <boost/json.hpp>

#include <algorithm>

#include "core/util/JsonRead.h"
#include "model/player/PlayerRegistries.h"
#include "model/player/Registry.h"
#include "model/units/UnitVO.h"

namespace Quillmere::Voranth2::VO {

struct PartyVOs::State {
    Parties list;
    Parties selected;
    PartyVO::KINDS selectedKind = PartyVO::KINDS::MAIN;
};

PartyVOs::State& PartyVOs::Get() {
    // The initialiser runs once, so Reset is enlisted a single time however often the state is
    // read. Reset itself calls Get, so it must not run before this initialiser has finished.
    static State& state = []() -> State& {
        static State s;
        PlayerRegistries::Enlist(&PartyVOs::Reset);
        return s;
    }();
    return state;
}

PartyVOs::Parties& PartyVOs::List() { return Get().list; }
PartyVOs::Parties& PartyVOs::SelectedList() { return Get().selected; }
PartyVO::KINDS& PartyVOs::SelectedPartyKind() { return Get().selectedKind; }

void PartyVOs::Reset() {
    auto& state = Get();
    state.list.clear();
    state.selected.clear();
    state.selectedKind = PartyVO::KINDS::MAIN;
}

void PartyVOs::Create(const boost::json::value& json) {
    // Read whole first: a bad party leaves the held list as it was.
    auto parties = RegistrySync::BuildAll<PartyVO>(json, [](const boost::json::value& e) { return PartyVO::Create(e); });
    List() = std::move(parties);
}

void PartyVOs::Add(std::shared_ptr<PartyVO> partyVO) {
    if (partyVO) List().push_back(std::move(partyVO));
}

void PartyVOs::Remove(int kind, int index) {
    auto found = Find(kind, index);
    if (!found) return;
    auto& list = List();
    // Erases by pointer, so of two parties with the same kind and index only the first goes. Find
    // took the party from this list, so the search here succeeds.
    list.erase(std::find(list.begin(), list.end(), found));
}

std::shared_ptr<PartyVO> PartyVOs::Find(int kind, int index) {
    for (const auto& party : List())
        if (party->kind == kind && party->index == index) return party;
    return nullptr;
}

PartyVOs::Parties PartyVOs::FindAll(int kind) {
    Parties found;
    for (const auto& party : List())
        if (party->kind == kind) found.push_back(party);
    return found;
}

std::shared_ptr<PartyVO> PartyVOs::GetMainParty() {
    for (const auto& party : List())
        if (party->kind == static_cast<int>(PartyVO::KINDS::MAIN)) return party;
    return nullptr;
}

std::shared_ptr<PartyVO> PartyVOs::GetPartyVOFor(const UnitVO& unitVO) {
    const int kind = static_cast<int>(SelectedPartyKind());
    for (const auto& party : List()) {
        if (party->kind != kind) continue;
        auto ids = party->unitIds();
        if (std::find(ids.begin(), ids.end(), unitVO.id) != ids.end()) return party;
    }
    return nullptr;
}

int PartyVOs::GetPartyIndexFor(const UnitVO& unitVO) {
    auto party = GetPartyVOFor(unitVO);
    if (!party) return -1;
    const auto& selected = SelectedList();
    // Compares pointers, not kind and index: a Clone of the party in SelectedList is not a match
    // and gives -1.
    auto it = std::find(selected.begin(), selected.end(), party);
    return it == selected.end() ? -1 : static_cast<int>(it - selected.begin());
}

int PartyVOs::GetPartyUnitIndexFor(const UnitVO& unitVO) {
    int partyCount = 0;
    for (const auto& party : List()) {
        int idCount = 0;
        for (int id : party->unitIds()) {
            // The third slot of the second party gives 4 * 1 + 2 = 6.
            if (id == unitVO.id) return 4 * partyCount + idCount;
            ++idCount;
        }
        ++partyCount;
    }
    return -1;
}

std::vector<std::shared_ptr<UnitVO>> PartyVOs::GetAllUnitVOs() {
    std::vector<std::shared_ptr<UnitVO>> units;
    for (const auto& party : List())
        for (auto& unit : party->unitVOs())
            if (unit) units.push_back(std::move(unit));
    return units;
}

}  // namespace Quillmere::Voranth2::VO
