/*
 * Manages the slots of a party: loading, copying, adding and removing units, and checks on their
 * magic points. A slot's unit_index, not its place in the vector, says where the unit stands, so
 * the vector may be in any order. Slots hold only unit ids; a unit the player no longer owns keeps
 * its slot, and the magic point checks skip it.
 */
#include "model/units/PartyVO.h"

#include <boost/json.hpp>

#include <algorithm>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"
#include "model/player/Registry.h"
#include "model/units/UnitVO.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<PartyVO> PartyVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<PartyVO>();
    Core::Util::Utils::json2vo(*vo, json);
    vo->partyUnitVOs = BuildPartyUnitVOs(JsonRead::At(json, "party_units"));
    return vo;
}

std::vector<std::shared_ptr<PartyUnitVO>> PartyVO::BuildPartyUnitVOs(const boost::json::value& json) {
    std::vector<std::shared_ptr<PartyUnitVO>> slots;
    for (const auto& element : JsonRead::Array(json)) slots.push_back(PartyUnitVO::Create(RegistrySync::Record(element)));
    return slots;
}

std::shared_ptr<PartyVO> PartyVO::Create(int index, KINDS kind) {
    auto vo = std::make_shared<PartyVO>();
    vo->index = index;
    vo->kind = static_cast<int>(kind);
    return vo;
}

std::vector<std::shared_ptr<UnitVO>> PartyVO::unitVOs() const {
    std::vector<std::shared_ptr<UnitVO>> units;
    // Entries may be null for units no longer owned; the list stays parallel to partyUnitVOs and
    // to unitIds.
    for (const auto& slot : partyUnitVOs) units.push_back(slot->unitVO());
    return units;
}

std::vector<int> PartyVO::unitIds() const {
    std::vector<int> ids;
    for (const auto& slot : partyUnitVOs) ids.push_back(slot->unit_id);
    return ids;
}

// Finds the lowest position no slot uses: with 0 and 2 taken it gives 1.
std::optional<int> PartyVO::FreeUnitIndex() const {
    for (int i = 0; i < PARTY_UNIT_NUM; ++i)
        if (std::none_of(partyUnitVOs.begin(), partyUnitVOs.end(), [&](const auto& s) { return s->unit_index == i; }))
            return i;
    return std::nullopt;
}

// A result of 0 can mean either that position 0 is free or that nothing is.
int PartyVO::emptyUnitIndex() const { return FreeUnitIndex().value_or(0); }

std::string PartyVO::id() const { return std::to_string(kind) + "-" + std::to_string(index); }

std::shared_ptr<PartyVO> PartyVO::Clone() const {
    auto copy = std::make_shared<PartyVO>();
    copy->index = index;
    copy->kind = kind;
    // New slot objects are made, so moving units in the copy leaves this party's positions alone.
    for (const auto& slot : partyUnitVOs) copy->partyUnitVOs.push_back(PartyUnitVO::Create(slot->unit_id, slot->unit_index));
    return copy;
}

void PartyVO::AddUnitVO(const UnitVO& unitVO) {
    // With every position taken there is nowhere to go: a full party stays as it is
    // (emptyUnitIndex's 0 would put a second unit at position 0).
    const auto free = FreeUnitIndex();
    if (!free) return;
    for (const auto& slot : partyUnitVOs)
        if (slot->unit_id == unitVO.id) {
            // A unit already in the party is moved, not added twice. With units at 0 and 1, adding
            // the one at 0 again puts it at 2 and frees 0.
            slot->unit_index = *free;
            return;
        }
    // Counts slots as well as positions, because loaded slots could share a position and leave one
    // free in a party that already has its full number.
    if (partyUnitVOs.size() >= static_cast<size_t>(PARTY_UNIT_NUM)) return;
    partyUnitVOs.push_back(PartyUnitVO::Create(unitVO.id, *free));
}

void PartyVO::RemoveUnitVO(const UnitVO& unitVO) {
    auto it = std::find_if(partyUnitVOs.begin(), partyUnitVOs.end(),
                           [&](const auto& s) { return s->unit_id == unitVO.id; });
    if (it == partyUnitVOs.end()) return;
    // Read before the erase, which invalidates the iterator. Later positions then close the gap:
    // removing position 1 from 0, 1, 2, 3 leaves 0, 1, 2.
    const int removed = (*it)->unit_index;
    partyUnitVOs.erase(it);
    for (const auto& slot : partyUnitVOs)
        if (slot->unit_index > removed) --slot->unit_index;
}

std::vector<std::shared_ptr<PartyUnitVO>> PartyVO::ValidPartyUnitVOs() const {
    std::vector<std::shared_ptr<PartyUnitVO>> valid;
    for (const auto& slot : partyUnitVOs)
        if (slot->unitVO()) valid.push_back(slot);
    return valid;
}

bool PartyVO::IsLessMpUnit(int percent) const {
    auto valid = ValidPartyUnitVOs();
    // False when no slot has an owned unit.
    return std::any_of(valid.begin(), valid.end(), [&](const auto& s) { return s->IsLessMp(percent); });
}

bool PartyVO::IsFullMpAllUnits() const {
    auto valid = ValidPartyUnitVOs();
    // True when no slot has an owned unit, since all_of holds for an empty range.
    return std::all_of(valid.begin(), valid.end(), [](const auto& s) { return s->IsFullMp(); });
}

}  // namespace Quillmere::Voranth2::VO
