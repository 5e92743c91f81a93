/*
 * Edits the player's main parties slot by slot and keeps the models, the overlays and the unit
 * list in step. All slots lie in one flat list, and calcPartyNumber turns an index into party and
 * position. _PartyLists holds the saved state, tempPTLists the working copy. Initilize loads the
 * saved parties and selects slot 0; after that a tap goes to OnClickSelectFrame and a chosen unit
 * to SetUnit, which removes, swaps or places it. Looking up a slot's loader also moves _posSide
 * and targetModelForm, so code that reads them has to aim them at the selected slot first.
 */
#include "units/PartyInfomationController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/sound/SESoundAssets.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "units/ClickPartyFrameController.h"
#include "units/PartyModelLoader.h"
#include "units/SortMainController.h"
#include "units/UnitInfomationController.h"

namespace Quillmere::Voranth2::Scenes::Party {

namespace {
// Without a sound instance the confirmation is silent.
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

// The first descendant of `root` with that name; inactive ones only when asked.
std::shared_ptr<Platform::SceneObject> FindBelow(const std::shared_ptr<Platform::SceneObject>& root,
                                                 const std::string& name, bool includeInactive) {
    if (!root) return nullptr;
    // Depth first: a child's whole branch is searched before its next sibling, so with equal names
    // the one in the earlier branch wins.
    for (const auto& child : root->children()) {
        // An inactive child is skipped together with everything below it.
        if (!includeInactive && !child->activeInHierarchy()) continue;
        if (child->name() == name) return child;
        if (auto found = FindBelow(child, name, includeInactive)) return found;
    }
    return nullptr;
}

// Null for a position without a named holder; GetTargetModel then looks for "PositionCircle" with
// the number.
const char* HolderName(int position) {
    switch (position) {
        case 1: return "FrontModel";
        case 2: return "Middle1Model";
        case 3: return "Middle2Model";
        case 4: return "BackModel";
        default: return nullptr;
    }
}

// The party rules treat two units with one unit_code as the same unit, even if their ids differ.
// An empty slot matches nothing.
bool SameCode(const PartyInfomationController::UnitPtr& a, const VO::UnitVO& b) {
    return a && a->unit_code == b.unit_code;
}
}  // namespace

// One list for the whole program, shared by all instances of the controller.
PartyInfomationController::Slots& PartyInfomationController::IconTempPTList() {
    static Slots list;
    return list;
}

// Compares the id and not the unit_code, so another copy of the same unit does not count as
// seated. -1 means the unit is in no slot.
int PartyInfomationController::SlotOf(const VO::UnitVO& unit) {
    const auto& list = IconTempPTList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->id == unit.id) return static_cast<int>(i);
    return -1;
}

// Both numbers count from 1. Index 0 gives {1, 1}; index PARTY_LIMIT - 1 has remainder 0, which
// stands for the last position, and gives {1, PARTY_LIMIT}; the next index gives {2, 1}.
std::pair<int, int> PartyInfomationController::calcPartyNumber(int index) {
    const int position = (index + 1) % PARTY_LIMIT;
    return {index / PARTY_LIMIT + 1, position == 0 ? PARTY_LIMIT : position};
}

std::shared_ptr<Platform::SceneObject> PartyInfomationController::PartyObject(int party) const {
    switch (party) {
        case 1: return _party1Objects;
        case 2: return _party2Objects;
        case 3: return _party3Objects;
        default: return nullptr;
    }
}

// Sets two members at once: _posSide from the position, and targetModelForm from the holder found
// under the party's object. Without a party object it returns early and changes neither.
void PartyInfomationController::GetTargetModel(int party, int position) {
    auto root = PartyObject(party);
    if (!root) return;
    std::string holder;
    switch (position) {
        case 1: _posSide = POS_SIDE::FRONT; break;
        case 2:
        case 3: _posSide = POS_SIDE::MIDDLE; break;
        case 4: _posSide = POS_SIDE::BACK; break;
        default: break;
    }
    holder = HolderName(position) ? HolderName(position) : "PositionCircle" + std::to_string(position);
    // Searches active objects only, so while a party's objects are hidden its loader is not found
    // and targetModelForm becomes null.
    auto object = FindBelow(root, holder, false);
    targetModelForm = object ? object->GetComponent<PartyModelLoader>() : nullptr;
}

std::shared_ptr<PartyModelLoader> PartyInfomationController::LoaderAt(int index) {
    const auto [party, position] = calcPartyNumber(index);
    // Cleared first, because GetTargetModel can return early and would otherwise leave the loader
    // of the slot looked up before.
    targetModelForm = nullptr;
    GetTargetModel(party, position);
    return Platform::IsAlive(targetModelForm) ? targetModelForm : nullptr;
}

void PartyInfomationController::RemoveModel(int index) {
    if (auto loader = LoaderAt(index)) loader->DestroyModel(nullptr);
}

void PartyInfomationController::LoadSelectable(int index, const UnitPtr& unit) {
    auto loader = LoaderAt(index);
    if (!loader || !unit) return;
    // The callback holds the controller weakly: a tap that comes after the controller is gone does
    // nothing, and the callback does not keep it alive.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    loader->LoadModel(
        unit,
        [weak](int slot) {
            auto self = std::static_pointer_cast<PartyInfomationController>(weak.lock());
            if (self && !self->destroyed()) self->OnClickSelectFrame(slot);
        },
        index);
}

void PartyInfomationController::UnitInfomationEnable(int party, int position, const UnitPtr& unit) {
    auto overlay = _unitInfomationController;
    if (!Platform::IsAlive(overlay)) return;
    // One overlay controller serves all slots. SetTargetObject aims it at a slot, and the helpers
    // below likewise aim it before they switch anything.
    overlay->CurrentUnitVO(unit);
    overlay->SetTargetObject(party, position);
    overlay->SetCost();
    overlay->SetLevel();
    overlay->SetName();
    overlay->EnableInfomation();
}

void PartyInfomationController::UnitInfomationDisable(int party, int position) {
    if (!Platform::IsAlive(_unitInfomationController)) return;
    _unitInfomationController->SetTargetObject(party, position);
    _unitInfomationController->DisableInfomation();
}

void PartyInfomationController::UnitInfomationFrameEnable(int party, int position) {
    if (!Platform::IsAlive(_unitInfomationController)) return;
    _unitInfomationController->SetTargetObject(party, position);
    _unitInfomationController->EnableSelectFrame();
}

void PartyInfomationController::UnitInfomationFrameDisable(int party, int position) {
    if (!Platform::IsAlive(_unitInfomationController)) return;
    _unitInfomationController->SetTargetObject(party, position);
    _unitInfomationController->DisableSelectFrame();
}

void PartyInfomationController::ShowOverlay(int index, const UnitPtr& unit) {
    const auto [party, position] = calcPartyNumber(index);
    UnitInfomationEnable(party, position, unit);
}

void PartyInfomationController::HideOverlay(int index) {
    const auto [party, position] = calcPartyNumber(index);
    UnitInfomationDisable(party, position);
}

void PartyInfomationController::Highlight(int index, bool on) {
    const auto [party, position] = calcPartyNumber(index);
    on ? UnitInfomationFrameEnable(party, position) : UnitInfomationFrameDisable(party, position);
}

void PartyInfomationController::Circle(int index, bool on) {
    const auto [party, position] = calcPartyNumber(index);
    // Inactive objects are included, because a circle that was switched off has to be found again
    // to be switched on.
    auto circle = FindBelow(PartyObject(party), "SelectionCircle" + std::to_string(position) + "White", true);
    if (circle) circle->SetActive(on);
}

void PartyInfomationController::Initilize(std::function<void()> callback) {
    // Without this reset a second set-up with slot 0 still selected would end early in
    // OnClickSelectFrame(0), and neither the list nor the callback would be told.
    party_index_num = kNoSelection;
    _posSide = POS_SIDE::FRONT;
    _callback = std::move(callback);

    auto parties = VO::PartyVOs::FindAll(static_cast<int>(VO::PartyVO::KINDS::MAIN));
    // The sort is stable, so if two parties share an index, the one that FindAll gave first is
    // used.
    std::stable_sort(parties.begin(), parties.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    _PartyLists = Empty();
    for (int p = 0; p < PARTY_SET_MAX; ++p) {
        auto it = std::find_if(parties.begin(), parties.end(), [p](const auto& party) { return party && party->index == p; });
        if (it == parties.end()) continue;  // an empty party of that index
        // Each entry goes to its own position, so a party saved with a gap keeps its units
        // where they stood.
        for (const auto& entry : (*it)->partyUnitVOs) {
            if (!entry) continue;
            if (entry->unit_index < 0 || entry->unit_index >= PARTY_LIMIT) {
                Platform::Log::Warning("[PartyInfomationController] party " + std::to_string(p) + ": unit " +
                                       std::to_string(entry->unit_id) + " at position " +
                                       std::to_string(entry->unit_index) + " skipped");
                continue;
            }
            // Position 0 of party index 1 lands at PARTY_LIMIT, right after the last slot of party
            // index 0.
            const size_t slot = static_cast<size_t>(p * PARTY_LIMIT + entry->unit_index);
            // Tests the stored unit, not the entry: if the first entry's unit is no longer owned,
            // a second entry for the position can still fill it.
            if (_PartyLists[slot]) {
                Platform::Log::Warning("[PartyInfomationController] party " + std::to_string(p) + ": position " +
                                       std::to_string(entry->unit_index) + " given twice; unit " +
                                       std::to_string(entry->unit_id) + " skipped");
                continue;
            }
            _PartyLists[slot] = entry->unitVO();  // a unit no longer owned leaves the slot empty
        }
    }
    _loaded = true;
    // From here on edits go to the copy, and _PartyLists stays as the state to compare with and
    // return to.
    tempPTLists = _PartyLists;
    RefreshIconList();

    for (int i = 0; i < PARTY_MAX; ++i) {
        const auto& unit = tempPTLists[static_cast<size_t>(i)];
        if (unit) {
            LoadSelectable(i, unit);
            ShowOverlay(i, unit);
            if (i == 0) Highlight(i, true);
        } else {
            HideOverlay(i);
        }
    }
    if (Platform::IsAlive(_ClickPartyFrameController)) {
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        // Registered for empty slots as well, since only filled ones get a select callback through
        // their model.
        for (int i = 0; i < PARTY_MAX; ++i)
            _ClickPartyFrameController->Initial(
                [weak](int index) {
                    auto self = std::static_pointer_cast<PartyInfomationController>(weak.lock());
                    if (self && !self->destroyed()) self->OnClickSelectFrame(index);
                },
                i);
    }
    // Also runs the callback just stored and plays the decide sound, so the caller must be ready
    // for both before Initilize returns.
    OnClickSelectFrame(0);
}

void PartyInfomationController::OnClickSelectFrame(int index) {
    if (index < 0 || index >= PARTY_MAX) {
        Platform::Log::Warning("[PartyInfomationController] no slot " + std::to_string(index));
        return;
    }
    // Tapping the selected slot again changes nothing: no callback and no sound.
    if (index == party_index_num) return;
    // The old slot's marks go off before party_index_num is overwritten, as it is the only record
    // of which slot they are on.
    if (party_index_num != kNoSelection) {
        Circle(party_index_num, false);
        Highlight(party_index_num, false);
    }
    party_index_num = index;
    Circle(index, true);
    const auto [party, position] = calcPartyNumber(index);
    // Sets _posSide for the new slot, which the list position below is chosen from.
    GetTargetModel(party, position);
    Highlight(index, true);

    if (Platform::IsAlive(_sortMainController)) {
        const int listPosition = _posSide == POS_SIDE::FRONT ? 1 : _posSide == POS_SIDE::MIDDLE ? 2 : 3;
        _sortMainController->UpdatePosition(listPosition);
        if (const auto& unit = tempPTLists[static_cast<size_t>(index)]) {
            const auto& list = _sortMainController->SortUnitList();
            // The units are compared by pointer. A unit at place 2 of the sorted list is in cell
            // 3.
            const auto at = std::find(list.begin(), list.end(), unit);
            // Cell 0 of the party list is the empty cell.
            _sortMainController->NoMoveReload(static_cast<int>(at - list.begin()) + 1);
        }
    }
    // Calls a copy, so the function stays alive even if the call replaces _callback.
    if (auto callback = _callback) callback();
    Decide();
}

// Judges the unit against _posSide, which the caller must have aimed at the selected slot. A unit
// whose role cannot be read is logged and refused.
bool PartyInfomationController::Suits(const VO::UnitVO& unit) const {
    try {
        switch (_posSide) {
            case POS_SIDE::FRONT: return unit.isFrontRole();
            case POS_SIDE::MIDDLE: return unit.isMiddleRole();
            case POS_SIDE::BACK: return unit.isBackRole();
        }
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[PartyInfomationController] unit without its role: ") + e.what());
    }
    return false;
}

// Three outcomes for a unit that suits the slot: the unit already there is taken out, another
// occupant is swapped, and an empty slot is filled. A unit of the wrong role is refused without a
// sound or message.
void PartyInfomationController::SetUnit(const UnitPtr& unit) {
    if (!unit || party_index_num == kNoSelection) return;
    const int selected = party_index_num;
    const auto [party, position] = calcPartyNumber(selected);
    // Loader look-ups for other slots may have moved _posSide since the selection, so it is aimed
    // again before Suits reads it.
    GetTargetModel(party, position);
    if (!Suits(*unit)) return;
    auto& slot = tempPTLists[static_cast<size_t>(selected)];
    if (slot == unit) {
        RemoveModel(selected);
        slot = nullptr;
        RefreshIconList();
        HideOverlay(selected);
        return;
    }
    if (slot) {
        RemoveModel(selected);
        // The step passed in runs before swapUnit returns, so capturing `this` is enough. It
        // writes the selected slot last, since swapUnit still reads the old occupant from there.
        swapUnit(unit, [this, selected, unit] {
            tempPTLists[static_cast<size_t>(selected)] = unit;
            RefreshIconList();
        });
        return;
    }
    checkEqualUnit(unit, [this, selected, unit] {
        tempPTLists[static_cast<size_t>(selected)] = unit;
        RefreshIconList();
    });
}

// Puts the old occupant where the new unit stood. With A in the selected slot 0 and B in slot 5,
// choosing B leaves B in 0 and A in 5. If the new unit stands in no other slot, the old occupant
// simply leaves the parties.
void PartyInfomationController::swapUnit(const UnitPtr& unit, const std::function<void()>& then) {
    const int selected = party_index_num;
    const auto displaced = tempPTLists[static_cast<size_t>(selected)];
    bool placed = false;
    for (int i = 0; i < PARTY_MAX; ++i) {
        if (i == selected || !SameCode(tempPTLists[static_cast<size_t>(i)], *unit)) continue;
        RemoveModel(i);
        if (placed) {
            // A code that the saved parties held twice: the displaced unit goes to the first
            // place only, so no code ends up in two slots.
            tempPTLists[static_cast<size_t>(i)] = nullptr;
            HideOverlay(i);
            continue;
        }
        placed = true;
        if (auto loader = LoaderAt(i)) loader->LoadModelAction(displaced);
        ShowOverlay(i, displaced);
        tempPTLists[static_cast<size_t>(i)] = displaced;
    }
    LoadSelectable(selected, unit);
    ShowOverlay(selected, unit);
    Highlight(selected, true);
    // Called for what it sets, not for its result: targetModelForm and _posSide end on the
    // selected slot after the look-ups in the loop.
    LoaderAt(selected);
    then();
}

// Moves the unit instead of copying it: slots that hold its unit_code are emptied before it is
// placed. It expects the selected slot to be empty, so the loop need not skip it.
void PartyInfomationController::checkEqualUnit(const UnitPtr& unit, const std::function<void()>& then) {
    const int selected = party_index_num;
    for (int i = 0; i < PARTY_MAX; ++i) {
        if (!SameCode(tempPTLists[static_cast<size_t>(i)], *unit)) continue;
        RemoveModel(i);
        tempPTLists[static_cast<size_t>(i)] = nullptr;
        HideOverlay(i);
    }
    LoadSelectable(selected, unit);
    ShowOverlay(selected, unit);
    Highlight(selected, true);
    LoaderAt(selected);
    then();
}

// The sound confirms a real removal; with no selection or an empty slot nothing happens.
void PartyInfomationController::ClearUnit() {
    if (party_index_num == kNoSelection) return;
    const int selected = party_index_num;
    if (!tempPTLists[static_cast<size_t>(selected)]) return;
    tempPTLists[static_cast<size_t>(selected)] = nullptr;
    RefreshIconList();
    RemoveModel(selected);
    HideOverlay(selected);
    Decide();
}

void PartyInfomationController::clearPartyUnit() {
    for (int i = 0; i < PARTY_MAX; ++i) {
        tempPTLists[static_cast<size_t>(i)] = nullptr;
        HideOverlay(i);
        RemoveModel(i);
    }
    // The slots are already empty here, so selecting slot 0 does not scroll the list to a unit. If
    // slot 0 was selected before, the call returns at once.
    OnClickSelectFrame(0);
    RefreshIconList();
}

// Compares slot by slot, so moving a unit counts as a change. Units are compared by unit_code, so
// a different copy of the same unit does not.
bool PartyInfomationController::isPartyChanged() const {
    if (_PartyLists.size() != tempPTLists.size()) return true;
    for (size_t i = 0; i < tempPTLists.size(); ++i) {
        const auto& now = tempPTLists[i];
        const auto& saved = _PartyLists[i];
        if (static_cast<bool>(now) != static_cast<bool>(saved)) return true;
        if (now && saved && now->unit_code != saved->unit_code) return true;
    }
    return false;
}

// Looks at the first PARTY_LIMIT slots, which are party 1; the other parties may still hold units.
bool PartyInfomationController::isMainPartyEmpty() const {
    return std::all_of(tempPTLists.begin(), tempPTLists.begin() + PARTY_LIMIT, [](const auto& u) { return !u; });
}

// Gathers the codes of the units that owned units name as their possession_unit, then looks for
// one of those codes in the working copy, unsaved edits included.
bool PartyInfomationController::hasPossessionUnitInParty() const {
    std::vector<int> codes;
    for (const auto& owned : VO::UnitVOs::List())
        if (owned)
            if (auto possessor = owned->possession_unit()) codes.push_back(possessor->unit_code);
    return std::any_of(tempPTLists.begin(), tempPTLists.end(), [&](const auto& unit) {
        return unit && std::find(codes.begin(), codes.end(), unit->unit_code) != codes.end();
    });
}

// Makes the working copy the saved state, so isPartyChanged is false until the next edit. Nothing
// is sent from here.
void PartyInfomationController::PartyListUpdate() { _PartyLists = tempPTLists; }

// Drops unsaved edits and redraws the overlays, but leaves the models alone; ReloadbeforePartyList
// is the variant that reloads them too. Before the first load it does nothing.
void PartyInfomationController::UpDateInfomation() {
    if (!_loaded) return;
    tempPTLists = _PartyLists;
    RefreshIconList();
    for (int i = 0; i < PARTY_MAX; ++i) {
        HideOverlay(i);
        if (const auto& unit = tempPTLists[static_cast<size_t>(i)]) ShowOverlay(i, unit);
    }
}

void PartyInfomationController::ReloadbeforePartyList() {
    // Before the first load there is no saved state to return to, so the slots are emptied.
    tempPTLists = _loaded ? _PartyLists : Empty();
    RefreshIconList();
    for (int i = 0; i < PARTY_MAX; ++i) {
        RemoveModel(i);
        HideOverlay(i);
        if (const auto& unit = tempPTLists[static_cast<size_t>(i)]) {
            if (auto loader = LoaderAt(i)) loader->LoadModelAction(unit);
            ShowOverlay(i, unit);
        }
    }
}

void PartyInfomationController::MakeAutoPartyProccess(const Slots& slots) {
    tempPTLists = Empty();
    // A shorter proposal leaves the remaining slots empty, and entries past the last slot are
    // ignored.
    for (size_t i = 0; i < tempPTLists.size() && i < slots.size(); ++i) tempPTLists[i] = slots[i];
    // All old models go in a pass of their own, before the first new one is loaded.
    for (int i = 0; i < PARTY_MAX; ++i) RemoveModel(i);
    for (int i = 0; i < PARTY_MAX; ++i) {
        const auto& unit = tempPTLists[static_cast<size_t>(i)];
        if (!unit) {
            HideOverlay(i);
            continue;
        }
        LoadSelectable(i, unit);
        ShowOverlay(i, unit);
        Highlight(i, i == party_index_num);
    }
    RefreshIconList();
    // Cell 0 is the list's empty cell, so the list returns to its start and not to a unit.
    if (Platform::IsAlive(_sortMainController)) _sortMainController->NoMoveReload(0);
    OnClickSelectFrame(0);
}

void PartyInfomationController::ChangeCostLevelDisplay() {
    if (!Platform::IsAlive(_unitInfomationController)) return;
    // Read once before the loop, so that all slots get the same new value whatever the calls in
    // the loop change.
    const bool flag = _unitInfomationController->CostFlag();
    for (int i = 0; i < PARTY_MAX; ++i) {
        const auto [party, position] = calcPartyNumber(i);
        _unitInfomationController->SetTargetObject(party, position);
        _unitInfomationController->CostFlag(!flag);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Party
