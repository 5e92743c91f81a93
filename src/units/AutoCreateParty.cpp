/*
 * Proposes three parties of four from the owned units by giving each slot the strongest unit left
 * in the row that slot belongs to. MakeParty reads the units into Candidates, ranks them into a
 * front, a middle and a back list, and walks the twelve slots with one running index per list, so
 * a candidate used in one party isn't offered to the next. The running cost and list_index are
 * members because setLastUnit works from them once the limit stops the walk. Awake registers the
 * component, and Instance finds it again.
 */
#include "units/AutoCreateParty.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "model/master/MasterVO.h"
#include "model/master/PlayerRankMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Party {

namespace {
// Held weakly, so being registered doesn't keep a builder alive.
std::weak_ptr<AutoCreateParty>& Registered() {
    static std::weak_ptr<AutoCreateParty> instance;
    return instance;
}

// What the builder reads of a unit, read once; none for a unit whose master rows are
// missing (it is left out, with a log line).
struct Candidate {
    AutoCreateParty::UnitPtr unit;
    VO::Role role{};
    int power = 0;
    int cost = 0;
};

// One throwing getter drops the whole unit here, so the sorting and the cost sum in MakeParty work
// on plain numbers.
std::optional<Candidate> Read(const AutoCreateParty::UnitPtr& unit) {
    try {
        return Candidate{unit, unit->role(), unit->power(), unit->currentCost()};
    } catch (const std::exception& e) {
        Platform::Log::Warning("[AutoCreateParty] unit " + std::to_string(unit->id) + " left out: " + e.what());
        return std::nullopt;
    }
}

// The candidates of those roles with a skill set, strongest first; equal power keeps the
// registry order.
std::vector<Candidate> Ranked(const std::vector<Candidate>& pool, std::initializer_list<VO::Role> roles,
                              bool notPossessed) {
    std::vector<Candidate> out;
    for (const auto& c : pool) {
        if (std::find(roles.begin(), roles.end(), c.role) == roles.end()) continue;
        if (c.unit->skills().empty()) continue;
        if (notPossessed && c.unit->possession_unit()) continue;
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.power > b.power; });
    return out;
}

AutoCreateParty::Slots Units(const std::vector<Candidate>& list) {
    AutoCreateParty::Slots out;
    for (const auto& c : list) out.push_back(c.unit);
    return out;
}
}  // namespace

std::shared_ptr<AutoCreateParty> AutoCreateParty::Instance() {
    auto builder = Registered().lock();
    return builder && !builder->destroyed() ? builder : nullptr;
}

void AutoCreateParty::Awake() {
    Registered() = std::static_pointer_cast<AutoCreateParty>(shared_from_this());
    _list.clear();
}

void AutoCreateParty::OnDestroy() {
    // Another builder may have registered itself in the meantime; the test leaves that
    // registration in place.
    if (Registered().lock().get() == this) Registered().reset();
}

void AutoCreateParty::MakeParty(const std::function<void(const Slots&)>& callback) {
    all_cnt = currentCost = list_index = f_index = m_index = b_index = 0;
    const auto& me = VO::PlayerState::MyPlayer();
    auto rank = me ? VO::MasterVO::GetPlayerRankMasterVO(me->rank) : nullptr;
    // Without a player or a rank row the limit is 0, so the first candidate with a positive cost
    // ends the walk.
    TotalCost = rank ? rank->max_cost : 0;
    if (_list.empty()) _list.resize(PARTY_MAX);
    // The same vector is reused for each run, so a caller that keeps the reference from the
    // callback or list() sees it change; copy it to keep a proposal.
    std::fill(_list.begin(), _list.end(), nullptr);

    // Units that possess another stay out.
    const auto& owned = VO::UnitVOs::List();
    std::vector<UnitPtr> possessors;
    for (const auto& u : owned)
        if (u)
            if (auto p = u->possession_unit()) possessors.push_back(p);
    std::vector<Candidate> pool;
    for (const auto& u : owned) {
        // Compares pointers, so possession_unit() has to hand out the same objects as the owned
        // list.
        if (!u || std::find(possessors.begin(), possessors.end(), u) != possessors.end()) continue;
        if (auto c = Read(u)) pool.push_back(*c);
    }
    using VO::Role;
    const auto front = Ranked(pool, {Role::sword, Role::knuckle}, false);
    const auto middle = Ranked(pool, {Role::bow, Role::twin_sword, Role::spear, Role::axe}, false);
    auto back = Ranked(pool, {Role::ring}, true);
    const auto fans = Ranked(pool, {Role::fan}, true);
    // Fans come after all rings whatever their power: a ring of power 100 is placed before a fan
    // of power 900.
    back.insert(back.end(), fans.begin(), fans.end());

    for (int i = 0; i < PARTY_MAX; ++i) {
        const auto position = static_cast<partyPosition>(i % ONE_PARTY_NUM);
        const std::vector<Candidate>* candidates = &front;
        int* next = &f_index;
        // Steps 0, 1, 2, 3 write slots 0, 1, 3, 2: the back unit sits in the party's last slot but
        // is paid for before the second middle one. Both middle steps advance m_index, so they
        // take neighbouring candidates.
        switch (position) {
            case partyPosition::front: list_index = i; break;
            case partyPosition::mid1: list_index = i, candidates = &middle, next = &m_index; break;
            case partyPosition::back: list_index = i + 1, candidates = &back, next = &b_index; break;
            case partyPosition::mid2: list_index = i - 1, candidates = &middle, next = &m_index; break;
        }
        const int at = (*next)++;
        // A list that has run out leaves just this slot null; the other rows go on filling.
        if (at >= static_cast<int>(candidates->size())) continue;
        const auto& c = (*candidates)[static_cast<size_t>(at)];
        // Reaching the limit exactly is allowed: with a limit of 100 and 95 spent, a cost of 5
        // fits and 6 doesn't.
        if (currentCost + c.cost > TotalCost) {
            // The cost ran out here: this slot takes the last later candidate that fits, and
            // every later slot stays empty.
            setLastUnit(Units(*candidates), *next);
            break;
        }
        _list[static_cast<size_t>(list_index)] = c.unit;
        currentCost += c.cost;
        ++all_cnt;
    }
    if (callback) callback(_list);
}

// Needs list_index and the costs as MakeParty left them, and _list already at full size. MakeParty
// passes an index that is already past the candidate that was too dear.
void AutoCreateParty::setLastUnit(const Slots& candidates, int startingIndex) {
    const int room = TotalCost - currentCost;
    for (size_t i = static_cast<size_t>(std::max(startingIndex, 0)); i < candidates.size(); ++i) {
        const auto& unit = candidates[i];
        if (!unit) continue;
        int cost = 0;
        try {
            cost = unit->currentCost();
        } catch (const std::exception&) {
            continue;
        }
        // The loop goes on after a match, so a later one overwrites it: with 10 left and costs 12,
        // 8, 10, 15, the 8 goes in first and the 10 replaces it.
        if (cost <= room) _list[static_cast<size_t>(list_index)] = unit;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Party
