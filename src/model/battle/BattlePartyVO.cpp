/*
 * Builds the battle parties from server data, places their units in the formation and shares out
 * the screen positions. Units live in PlayerBattleUnitVOs and are linked into parties here, so
 * both lists refer to the same unit objects. Server updates are first tried on copies and only
 * then applied, one unit element at a time. UpdatePartyPosition moves positions between the
 * parties and a shared queue, which therefore has to be reset together with the party list.
 */
#include "model/battle/BattlePartyVO.h"

#include <algorithm>

#include "model/ModelEnvironment.h"
#include "model/master/MasterRowReading.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

// A new party holds no position until UpdatePartyPosition or SetPartyPosition gives it one.
std::shared_ptr<BattlePartyVO> BattlePartyVO::Create() {
    auto party = std::make_shared<BattlePartyVO>();
    party->partyPosition = POSITION_UNSET;
    return party;
}

std::shared_ptr<BattlePartyVO> BattlePartyVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<BattlePartyVO> vo,
                                                              const boost::json::value& unit) {
    if (!vo) vo = Create();
    Core::Util::Utils::json2vo(*vo, json);
    // The party's own fields are mapped first, because AddUnitVO copies its player id and name
    // onto the unit.
    vo->AddUnitVO(PlayerBattleUnitVOs::CreateAndUpdate(unit));
    return vo;
}

// Filled from the local player's state instead of a server party; party_index is left to the
// caller.
std::shared_ptr<BattlePartyVO> BattlePartyVO::CreateMyParty() {
    auto party = Create();
    const auto& me = *PlayerState::MyPlayer();
    party->name = me.name;
    party->player_id = me.id;
    party->player_rank = me.rank;
    party->favorite_asset_name = me.favorite_unit_asset_name();
    return party;
}

// Null units and ids already in the party are ignored, so repeated updates do not add a unit
// twice.
void BattlePartyVO::AddUnitVO(const std::shared_ptr<PlayerBattleUnitVO>& unitVO) {
    if (!unitVO || FindUnitById(unitVO->id)) return;
    unitVO->player_id = player_id;
    unitVO->player_name = name;
    unitVO->partyPosition = partyPosition;
    // Forward takes slot 0 and back slot 3. Middle units fill up from slot 1: with one already
    // present, the next gets 1 + 1 = 2. The count relies on the new unit not being in unitVOs yet.
    int slot = 0;
    if (unitVO->IsForward())
        slot = 0;
    else if (unitVO->IsBack())
        slot = 3;
    else
        slot = 1 + static_cast<int>(std::count_if(unitVOs.begin(), unitVOs.end(), [](const auto& u) { return u->IsMiddle(); }));
    if (slot < static_cast<int>(formationUnits.size())) {
        unitVO->formationIndex = slot;
        formationUnits[static_cast<size_t>(slot)] = unitVO;
    } else {
        Platform::Log::Warning("[BattlePartyVO] no formation slot for unit " + std::to_string(unitVO->id));
        // The unit still joins unitVOs below and takes part in the party's state; -1 marks that it
        // has no place in the formation.
        unitVO->formationIndex = -1;
    }
    unitVOs.push_back(unitVO);
}

std::shared_ptr<PlayerBattleUnitVO> BattlePartyVO::FindUnitById(int id) const {
    for (const auto& unit : unitVOs)
        if (unit->id == id) return unit;
    return nullptr;
}

// Units carry their own copy of the position, so a change has to go through here to keep them in
// step.
void BattlePartyVO::SetPartyPosition(int position) {
    partyPosition = position;
    for (const auto& unit : unitVOs) unit->partyPosition = position;
}

bool BattlePartyVO::IsActive() const {
    return std::any_of(unitVOs.begin(), unitVOs.end(), [](const auto& u) { return u->active; });
}

bool BattlePartyVO::IsAlive() const {
    return std::any_of(unitVOs.begin(), unitVOs.end(), [](const auto& u) { return u->battle_real_hp > 0; });
}

// The exact opposite of IsAlive, also for a party without units: that one counts as destroyed and
// not alive.
bool BattlePartyVO::IsDestruction() const {
    return std::all_of(unitVOs.begin(), unitVOs.end(), [](const auto& u) { return u->battle_real_hp <= 0; });
}

int BattlePartyVO::NowLimitPoint() const {
    if (ModelEnvironment::TutorialBattleServerIsOff()) return limit_point;
    // With a tutorial battle server on, the points are scaled down and the fraction is cut off:
    // 100 / 2.8 = 35.7 gives 35.
    return static_cast<int>(static_cast<float>(limit_point) / 2.8f);
}

// The free positions, shared by all parties. The front is handed out next and released ones join
// at the back.
std::deque<int>& BattlePartyVOs::partyPositionQueue() {
    static std::deque<int> queue{0, 1, 2};
    return queue;
}

void BattlePartyVOs::ResetPartyPositionQueue() { partyPositionQueue() = {0, 1, 2}; }

void BattlePartyVOs::Clear() {
    List().clear();
    // The dropped parties may have held positions; refilling the queue makes all three available
    // again.
    ResetPartyPositionQueue();
}

void BattlePartyVOs::Remove(const std::shared_ptr<BattlePartyVO>& party) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), party);
    if (it != list.end()) list.erase(it);
}

// Groups the local player's units by party_index, making a party the first time an index appears.
void BattlePartyVOs::CreateMyParty(const boost::json::value& units) {
    // Every unit is read before a party is made.
    PlayerBattleUnitVOs::CreateAndUpdate(JsonRead::Array(units));
    for (const auto& element : units.get_array()) {
        // Fetches the unit object registered by the pass above, so the party shares it instead of
        // holding a second copy.
        auto unit = PlayerBattleUnitVOs::FindByID(JsonRead::Int(JsonRead::At(element, "id")));
        auto party = FindByPartyIndex(unit->party_index);
        if (!party) {
            party = BattlePartyVO::CreateMyParty();
            // Set before the next element is read, so later units with the same index find this
            // party.
            party->party_index = unit->party_index;
            List().push_back(party);
        }
        party->AddUnitVO(unit);
    }
}

// Like the lookups below, returns the first match in list order, or null when there is none.
BattlePartyVOs::RowPtr BattlePartyVOs::FindByPartyIndex(int party_index) {
    return FindFirst([&](const BattlePartyVO& p) { return p.party_index == party_index; });
}
BattlePartyVOs::RowPtr BattlePartyVOs::FindByPlayerId(int player_id) {
    return FindFirst([&](const BattlePartyVO& p) { return p.player_id == player_id; });
}
BattlePartyVOs::RowPtr BattlePartyVOs::FindByPartyId(int party_id) {
    return FindFirst([&](const BattlePartyVO& p) { return p.party_id == party_id; });
}
BattlePartyVOs::RowPtr BattlePartyVOs::FindByPartyPosition(int partyPosition) {
    return FindFirst([&](const BattlePartyVO& p) { return p.partyPosition == partyPosition; });
}
BattlePartyVOs::RowPtr BattlePartyVOs::FindByBattleIndex(int battle_index) {
    return FindFirst([&](const BattlePartyVO& p) {
        // The battle index belongs to the units, so a party matches when one of its units carries
        // it.
        return std::any_of(p.unitVOs.begin(), p.unitVOs.end(), [&](const auto& u) { return u->battle_index == battle_index; });
    });
}
BattlePartyVOs::RowPtr BattlePartyVOs::FindMyParty() { return FindByPlayerId(PlayerState::MyPlayer()->id); }

BattlePartyVO::Formation BattlePartyVOs::GetPlayerBattleUnits(int party_index) {
    auto party = FindByPartyIndex(party_index);
    // An unknown index gives a default formation, so callers need no null check on a party.
    return party ? party->formationUnits : BattlePartyVO::Formation{};
}

void BattlePartyVOs::DisableActionInquiry() {
    if (auto mine = FindMyParty())
        for (const auto& unit : mine->unitVOs) unit->action_inquiry = false;
}

namespace {

// A trial run of one party object on copies, so a bad element changes no party and no
// unit; false for a party that is not applied (no player).
bool TryParty(const boost::json::value& json) {
    // Checked before the units are read, so a party without a player is skipped whatever its units
    // hold.
    if (JsonRead::Int(JsonRead::At(json, "player_id")) <= 0) return false;
    const auto& units = JsonRead::Array(JsonRead::At(json, "units"));
    BattlePartyVO scratch;
    Core::Util::Utils::json2vo(scratch, json);
    for (const auto& element : units) {
        // The results of these reads are dropped; they are made so that a missing or wrongly typed
        // key throws during the trial.
        JsonRead::Int(JsonRead::At(element, "battle_index"));
        JsonRead::Int(JsonRead::At(element, "party_id"));
        const int id = JsonRead::Int(JsonRead::At(element, "id"));
        auto held = PlayerBattleUnitVOs::FindByID(id);
        // A unit already held is tried on a deep copy, since the update writes into the object it
        // is given.
        PlayerBattleUnitVO::CreateAndUpdate(element, held ? held->DeepCopy() : nullptr);
    }
    return true;
}

}  // namespace

// Accepts one party object or an array of them. A bad element throws in the first loop, before the
// second has changed anything.
void BattlePartyVOs::CreateAndUpdate(const boost::json::value& json) {
    if (json.is_array()) {
        // Every party is tried before the first one changes.
        for (const auto& party : json.get_array()) TryParty(party);
        for (const auto& party : json.get_array()) CreateAndUpdateInternal(party);
        return;
    }
    CreateAndUpdateInternal(json);
    PlayerBattleUnitVOs::SortPartyIndex();
}

void BattlePartyVOs::CreateAndUpdateInternal(const boost::json::value& json) {
    // For a single object this is the only trial; for an array it repeats the one made by the
    // caller.
    if (!TryParty(json)) return;
    const auto& units = json.at("units").get_array();
    for (const auto& element : units) {
        const int battle_index = JsonRead::Int(JsonRead::At(element, "battle_index"));
        const int party_id = JsonRead::Int(JsonRead::At(element, "party_id"));
        // The battle index is tried first, and party_id only when no party has a unit with that
        // index.
        auto existing = FindByBattleIndex(battle_index);
        if (!existing) existing = FindByPartyId(party_id);
        auto party = BattlePartyVO::CreateAndUpdate(json, existing, element);
        // Stored after each unit, so the next element with the same party_id finds the party made
        // for this one.
        party->party_id = party_id;
        if (!existing) List().push_back(party);
    }
}

// Gives the parties in play a position and takes it back from the others. Once a party has an
// active unit, only active parties are in play; before that, those with a living unit are.
void BattlePartyVOs::UpdatePartyPosition() {
    auto& list = List();
    const bool anyActive = std::any_of(list.begin(), list.end(), [](const RowPtr& p) { return p->IsActive(); });
    auto inPlay = [&](const BattlePartyVO& p) { return anyActive ? p.IsActive() : p.IsAlive(); };
    auto& queue = partyPositionQueue();
    // Releasing comes first, so a freed position can be reused in the same call. With an empty
    // queue, a party leaving position 1 makes room for a waiting party, which then gets 1.
    for (const auto& party : list)
        if (!inPlay(*party) && party->partyPosition != BattlePartyVO::POSITION_UNSET) {
            queue.push_back(party->partyPosition);
            party->SetPartyPosition(BattlePartyVO::POSITION_UNSET);
        }
    for (const auto& party : list) {
        // Parties that already have a position keep it, so nobody on screen changes place.
        if (!inPlay(*party) || party->partyPosition != BattlePartyVO::POSITION_UNSET) continue;
        if (queue.empty()) break;  // beyond three in play: wait for a released position
        party->SetPartyPosition(queue.front());
        queue.pop_front();
    }
}

}  // namespace Quillmere::Voranth2::VO
